#pragma once
// What a visible object is drawn with: a shape of a size, in its materials.

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/scene/asset.h"

namespace engine {

/// The shapes a mesh renderer draws, centred on its object.
enum class Shape {
  /// A box of size x, y, z.
  Box,
  /// An upright cylinder along the object's y axis: diameter size.x (across x) and size.z
  /// (across z), height size.y.
  Cylinder,
  /// An ellipsoid of diameters size.x, size.y, size.z (a sphere when they are equal).
  Sphere,
  /// A flat rectangle in the object's x-z plane, facing +y: size.x by size.z (size.y unused).
  Plane,
};

/// Draws with materials; only the first slot is the renderer's "material".
class MeshRenderer : public Component {
 public:
  Shape shape = Shape::Box;
  /// Full extents in metres along the object's axes; a unit box by default.
  Vec3 size{1, 1, 1};
  std::vector<Ref<Material>> materials{Ref<Material>()};
  /// The first material slot, for this renderer alone: the material is never copied.
  const Ref<Material>& material() const { return materials.front(); }
  void set_material(Ref<Material> m) { materials.front() = std::move(m); }
};

}  // namespace engine
