#pragma once

#include <cmath>

#include "engine/base/Vector2.h"

namespace engine {

// A 3D vector of floats. The game is 2D: z only orders things in depth and
// is carried along unchanged by rotations (which are about the z axis).
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float xIn, float yIn, float zIn = 0.0f) : x(xIn), y(yIn), z(zIn) {}
  // A 2D vector with z = 0.
  constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit on purpose

  // The x/y part.
  constexpr Vector2 XY() const { return {x, y}; }

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(const Vector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(const Vector3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr bool operator==(const Vector3& o) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // The vector scaled to length 1, or zero when it is (almost) zero.
  Vector3 Normalized() const {
    const float m = Magnitude();
    return m > 1e-6f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
};

constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

}  // namespace engine
