#pragma once
// The 3D part of a frame: every active mesh renderer's shape in its material's colour, lit by
// the scene's directional light and ambient colour, and the cars' wheels where the vehicle
// layer puts them, seen through the first active camera. Reads the scene, changes nothing.

#include <memory>

#include "platform/engine/scene/scene.h"
#include "platform/render/gl_program.h"
#include "platform/render/mesh.h"

namespace render {

class ScenePass {
 public:
  explicit ScenePass(bool es);

  /// Clears to the sky colour and draws the scene into the bound framebuffer. A scene without
  /// an active camera shows the sky alone.
  void Draw(const engine::Scene* scene, int width, int height);

 private:
  GlProgram program_;
  MeshSet meshes_;
};

}  // namespace render
