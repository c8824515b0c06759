#pragma once
// Scene objects: a tree of named, tagged objects with transforms and components.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace engine {

class Scene;

class SceneObject : public Lifetime {
 public:
  SceneObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  Scene& scene() const { return *scene_; }

  /// The object's own flag.
  bool activeSelf() const { return active_; }
  /// True when this object and every parent above it are active. Kept up to date as flags
  /// change and objects move, so it costs a load.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Changes the own flag. An object that becomes active in the hierarchy runs the creation
  /// handler of every component below it not yet created, and queues their starts.
  void SetActive(bool active);

  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  /// Names from the scene root joined with '/'.
  std::string Path() const;
  /// The descendant at a relative path ("Panel/Retry"), or nullptr.
  SceneObject* FindChild(std::string_view relativePath) const;

  /// Moves this object under `newParent` (nullptr: a root of its scene). With
  /// `keepWorldPose` the world position and rotation stay and the local ones are recomputed;
  /// without it the local values carry over and the world pose changes.
  void SetParent(SceneObject* newParent, bool keepWorldPose);
  SceneObject& AddChild(std::string name);
  /// Whether this object comes before `other` in scene-data order: roots in file order, each
  /// tree depth first, a parent before its children.
  bool Precedes(const SceneObject& other) const;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  Vec3 WorldPosition() const;
  Quat WorldRotation() const;
  void SetWorldPosition(Vec3 p);
  void SetWorldRotation(Quat q);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// The first component of type T in declared order, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    owned->passes_ = PassesOf<T>();
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  /// Adds an already built component (the scene loader's path). On a live, active object it
  /// is created at once and started at the next start pass.
  Component& Attach(std::unique_ptr<Component> component);

 private:
  friend class Scene;
  void DestroyTree();
  /// Sets the cached flag of this object and of the objects below it whose own flags are set,
  /// and tells the engine of each component whose flag changed.
  void PropagateActiveInHierarchy(bool active);
  /// Renumbers the siblings from `first` on after one left.
  static void Renumber(std::vector<std::unique_ptr<SceneObject>>& siblings, size_t first);

  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool activeInHierarchy_ = true;
  /// Position among its parent's children, or among the scene's roots.
  size_t siblingIndex_ = 0;
  Scene* scene_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  Quat localRotation_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
