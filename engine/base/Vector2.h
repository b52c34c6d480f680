#pragma once

#include <cmath>

namespace engine {

// A 2D vector of floats: positions and directions in the x/y plane (world
// units) and sizes on the UI canvas.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float xIn, float yIn) : x(xIn), y(yIn) {}

  constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(const Vector2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(const Vector2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vector2& o) const = default;

  // Length of the vector.
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Squared length; cheaper when only comparing.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // The vector scaled to length 1, or (0, 0) when it is (almost) zero.
  Vector2 Normalized() const {
    const float m = Magnitude();
    return m > 1e-6f ? Vector2{x / m, y / m} : Vector2{};
  }
  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
};

constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

}  // namespace engine
