#pragma once
// What a visible object is drawn with.

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/scene/asset.h"

namespace engine {

/// Draws with materials; only the first slot is the renderer's "material".
class MeshRenderer : public Component {
 public:
  std::vector<Ref<Material>> materials{Ref<Material>()};
  /// The first material slot, for this renderer alone: the material is never copied.
  const Ref<Material>& material() const { return materials.front(); }
  void set_material(Ref<Material> m) { materials.front() = std::move(m); }
};

}  // namespace engine
