#pragma once
// A loaded scene: its root objects in file order, its assets and its physics world.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {

class Engine;
class PhysicsWorld;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  /// The engine running this scene; nullptr while the scene is being built or torn down.
  Engine* engine() const { return engine_; }

  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  SceneObject& CreateRoot(std::string name);
  /// The object at a path of names from a root ("Canvas/Retry"), or nullptr.
  SceneObject* Find(std::string_view path) const;

  Sprite& AddSprite(std::string name);
  Material& AddMaterial(std::string name);
  Sprite* FindSprite(std::string_view name) const;
  Material* FindMaterial(std::string_view name) const;
  /// FindSprite or FindMaterial, by the asset type.
  template <class A>
  A* FindAsset(std::string_view name) const {
    if constexpr (std::is_same_v<A, Sprite>)
      return FindSprite(name);
    else
      return FindMaterial(name);
  }
  const std::vector<std::unique_ptr<Sprite>>& sprites() const { return sprites_; }
  const std::vector<std::unique_ptr<Material>>& materials() const { return materials_; }

  PhysicsWorld& physics() { return *physics_; }

  /// The light that reaches every surface from all sides, r, g, b in 0..1 (scene data's
  /// "ambientColor"; a soft grey when the file has none).
  Vec3 ambientColor{0.4f, 0.4f, 0.4f};

  /// Visits objects depth first, roots in file order, children in order, until the callback
  /// returns false. It gets whether the object is active in the hierarchy, computed on the way.
  void ForEachObject(const std::function<bool(SceneObject&, bool activeInHierarchy)>& visit) const;

 private:
  friend class Engine;
  friend class SceneObject;
  /// Marks every object, component and asset destroyed, then frees them.
  void TearDown();

  std::string name_;
  Engine* engine_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<std::unique_ptr<Sprite>> sprites_;
  std::vector<std::unique_ptr<Material>> materials_;
  std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace engine
