#pragma once
// Scene assets: sprites and materials, declared by name in a scene file and owned by the scene.

#include <string>

#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace engine {

class Asset : public Lifetime {
 public:
  explicit Asset(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

 private:
  friend class Scene;
  std::string name_;
};

/// An image a UI widget shows. Only its name matters headless.
class Sprite : public Asset {
 public:
  using Asset::Asset;
  static constexpr const char* kKind = "sprite";
};

/// A surface a mesh renderer draws with. Shared: assigning one to a renderer never copies it.
class Material : public Asset {
 public:
  using Asset::Asset;
  static constexpr const char* kKind = "material";
  Vec3 color{1, 1, 1};
};

}  // namespace engine
