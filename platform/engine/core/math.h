#pragma once
// Small vector and rotation types for transforms. Single precision, like the physics build.

#include <cmath>

namespace engine {

/// A point or extent on the screen or in the interface's reference pixels.
struct Vec2 {
  float x = 0, y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

/// A colour with opacity, each channel 0..1; alpha 1 is opaque.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  friend bool operator==(Color x, Color y) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

/// The world's extent, in metres: positions lie within +-kMaxWorldCoordinate on each axis (and
/// box edges are no longer). Beyond it a float's steps are coarser than a centimetre, and the
/// physics' products of sizes and masses run out of range.
inline constexpr float kMaxWorldCoordinate = 100000;

inline bool WithinWorld(Vec3 p) {
  return std::abs(p.x) <= kMaxWorldCoordinate && std::abs(p.y) <= kMaxWorldCoordinate &&
         std::abs(p.z) <= kMaxWorldCoordinate;
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Unit quaternion; the default is the identity rotation.
struct Quat {
  float w = 1, x = 0, y = 0, z = 0;

  friend bool operator==(Quat a, Quat b) = default;

  /// Rotation from Euler angles in degrees, applied Z, then X, then Y (yaw last).
  static Quat FromEulerDegrees(Vec3 degrees) {
    constexpr float kHalfRad = 3.14159265358979f / 360.0f;
    const float cx = std::cos(degrees.x * kHalfRad), sx = std::sin(degrees.x * kHalfRad);
    const float cy = std::cos(degrees.y * kHalfRad), sy = std::sin(degrees.y * kHalfRad);
    const float cz = std::cos(degrees.z * kHalfRad), sz = std::sin(degrees.z * kHalfRad);
    const Quat qx{cx, sx, 0, 0}, qy{cy, 0, sy, 0}, qz{cz, 0, 0, sz};
    return qy * qx * qz;
  }

  friend Quat operator*(Quat a, Quat b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
            a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
  }

  Quat Inverse() const { return {w, -x, -y, -z}; }

  Vec3 Rotate(Vec3 v) const {
    const Vec3 u{x, y, z};
    const Vec3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
  }

  Quat Normalized() const {
    const float n = std::sqrt(w * w + x * x + y * y + z * z);
    return n > 0 ? Quat{w / n, x / n, y / n, z / n} : Quat{};
  }
};

}  // namespace engine
