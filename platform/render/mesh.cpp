/*
 * Builds the unit shapes as plain triangle lists, uploads each into its own vertex array and
 * buffer, and draws them by shape. There is no index buffer, so a corner shared by two triangles
 * is stored twice. The order of the list in the constructor must match the values of
 * engine::Shape, because drawing uses the enum directly as an index.
 */
#include "platform/render/mesh.h"

#include <cmath>
#include <vector>

namespace render {

namespace {

// Six packed floats, 24 bytes: the attribute pointers rely on the position at offset 0 and the
// normal at offset 12.
struct Vertex {
  float px, py, pz, nx, ny, nz;
};
using Vertices = std::vector<Vertex>;

constexpr float kPi = 3.14159265358979f;

// Takes the corners in order around the edge and splits them into triangles 0-1-2 and 0-2-3, with
// one flat normal for all six vertices.
void Quad(Vertices& out, const float (&corners)[4][3], const float (&normal)[3]) {
  for (int i : {0, 1, 2, 0, 2, 3})
    out.push_back({corners[i][0], corners[i][1], corners[i][2], normal[0], normal[1], normal[2]});
}

// Faces share no vertices, since each corner needs a different normal per face: 6 faces of 6
// vertices make 36.
Vertices Box() {
  Vertices v;
  const float h = 0.5f;
  Quad(v, {{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}, {1, 0, 0});
  Quad(v, {{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}}, {-1, 0, 0});
  Quad(v, {{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}, {0, 1, 0});
  Quad(v, {{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}}, {0, -1, 0});
  Quad(v, {{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}}, {0, 0, 1});
  Quad(v, {{h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}}, {0, 0, -1});
  return v;
}

// Each of the 24 sides adds six wall vertices and one triangle per cap, 288 vertices in all. Wall
// normals point out from the axis, so the lighting runs smoothly round the edge.
Vertices Cylinder() {
  Vertices v;
  constexpr int kSides = 24;
  for (int i = 0; i < kSides; ++i) {
    const float a0 = 2 * kPi * i / kSides, a1 = 2 * kPi * (i + 1) / kSides;
    const float x0 = 0.5f * std::cos(a0), z0 = 0.5f * std::sin(a0);
    const float x1 = 0.5f * std::cos(a1), z1 = 0.5f * std::sin(a1);
    const float n0[3] = {std::cos(a0), 0, std::sin(a0)}, n1[3] = {std::cos(a1), 0, std::sin(a1)};
    const Vertex side[6] = {{x0, -0.5f, z0, n0[0], 0, n0[2]}, {x1, -0.5f, z1, n1[0], 0, n1[2]},
                            {x1, 0.5f, z1, n1[0], 0, n1[2]},  {x0, -0.5f, z0, n0[0], 0, n0[2]},
                            {x1, 0.5f, z1, n1[0], 0, n1[2]},  {x0, 0.5f, z0, n0[0], 0, n0[2]}};
    v.insert(v.end(), side, side + 6);
    for (float y : {0.5f, -0.5f}) {
      // `y * 2` turns the cap's height of 0.5 or -0.5 into a unit normal up or down.
      v.push_back({0, y, 0, 0, y * 2, 0});
      v.push_back({x0, y, z0, 0, y * 2, 0});
      v.push_back({x1, y, z1, 0, y * 2, 0});
    }
  }
  return v;
}

// Ring 0 is the top pole and ring 16 the bottom one. Next to a pole two corners of a patch meet,
// so one of its two triangles has practically no area.
Vertices Sphere() {
  Vertices v;
  constexpr int kRings = 16, kSegments = 24;
  auto at = [](int ring, int segment) {
    const float theta = kPi * ring / kRings, phi = 2 * kPi * segment / kSegments;
    const float nx = std::sin(theta) * std::cos(phi), ny = std::cos(theta),
                nz = std::sin(theta) * std::sin(phi);
    return Vertex{nx * 0.5f, ny * 0.5f, nz * 0.5f, nx, ny, nz};
  };
  for (int r = 0; r < kRings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      const Vertex a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
      v.insert(v.end(), {a, b, c, a, c, d});
    }
  return v;
}

Vertices Plane() {
  Vertices v;
  Quad(v, {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}, {0, 1, 0});
  return v;
}

}  // namespace

MeshSet::MeshSet() {
  const Vertices shapes[kShapeCount] = {Box(), Cylinder(), Sphere(), Plane()};
  for (int i = 0; i < kShapeCount; ++i) {
    Gpu& m = meshes_[i];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shapes[i].size() * sizeof(Vertex)),
                 shapes[i].data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this call, so drawing later needs the vertex
    // array alone.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    m.vertices = static_cast<GLsizei>(shapes[i].size());
  }
  glBindVertexArray(0);
}

MeshSet::~MeshSet() {
  for (Gpu& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteVertexArrays(1, &m.vao);
  }
}

void MeshSet::Draw(engine::Shape shape) const {
  const Gpu& m = meshes_[static_cast<int>(shape)];
  glBindVertexArray(m.vao);
  glDrawArrays(GL_TRIANGLES, 0, m.vertices);
}

}  // namespace render
