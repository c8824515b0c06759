#pragma once
// The shapes a mesh renderer draws, as unit meshes on the GPU: a box of edge 1, a cylinder of
// diameter 1 and height 1 along y, a sphere of diameter 1, and a 1 by 1 plane facing +y, all
// centred on the origin. A renderer's size scales them.

#include <epoxy/gl.h>

#include <array>

#include "platform/engine/graphics/mesh_renderer.h"

namespace render {

inline constexpr int kShapeCount = 4;

class MeshSet {
 public:
  MeshSet();
  ~MeshSet();
  MeshSet(const MeshSet&) = delete;
  MeshSet& operator=(const MeshSet&) = delete;

  /// Binds the shape's vertex array and draws it (attributes 0 position, 1 normal).
  void Draw(engine::Shape shape) const;

 private:
  struct Gpu {
    GLuint vao = 0, vbo = 0;
    GLsizei vertices = 0;
  };
  std::array<Gpu, kShapeCount> meshes_{};
};

}  // namespace render
