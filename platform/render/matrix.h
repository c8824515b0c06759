#pragma once
// 4x4 matrices for the renderer, column-major as GL takes them.

#include <array>
#include <cmath>

#include "platform/engine/core/math.h"

namespace render {

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  friend Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += a.at(i, k) * b.at(k, j);
        r.at(i, j) = s;
      }
    return r;
  }

  /// Translation, then rotation, then scale applied to a point: T * R * S.
  static Mat4 Pose(engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale) {
    Mat4 r;
    const engine::Vec3 axes[3] = {rotation.Rotate({1, 0, 0}), rotation.Rotate({0, 1, 0}),
                                  rotation.Rotate({0, 0, 1})};
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int c = 0; c < 3; ++c) {
      r.at(0, c) = axes[c].x * s[c];
      r.at(1, c) = axes[c].y * s[c];
      r.at(2, c) = axes[c].z * s[c];
    }
    r.at(0, 3) = position.x;
    r.at(1, 3) = position.y;
    r.at(2, 3) = position.z;
    return r;
  }

  /// The view of a camera at `position` turned by `rotation`, looking along its +z with +y up.
  /// The scene's axes are left-handed (x right, y up, z forward), GL's eye space looks down -z:
  /// the view mirrors z.
  static Mat4 View(engine::Vec3 position, engine::Quat rotation) {
    const engine::Quat inverse = rotation.Inverse();
    Mat4 r = Pose({}, inverse, {1, 1, 1});
    const engine::Vec3 t = inverse.Rotate(position * -1.0f);
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    for (int c = 0; c < 4; ++c) r.at(2, c) = -r.at(2, c);
    return r;
  }

  static Mat4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(verticalFovDegrees * 3.14159265358979f / 360.0f);
    Mat4 r;
    r.m = {};
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    r.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.at(2, 3) = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    r.at(3, 2) = -1;
    return r;
  }

  /// `halfHeight` metres above and below the view's centre.
  static Mat4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    Mat4 r;
    r.at(0, 0) = 1 / (halfHeight * aspect);
    r.at(1, 1) = 1 / halfHeight;
    r.at(2, 2) = -2 / (farPlane - nearPlane);
    r.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
  }
};

}  // namespace render
