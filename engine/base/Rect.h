#pragma once

namespace engine {

// An axis-aligned rectangle: x, y is the corner with the smallest coordinates.
// Which way y grows depends on the space it lives in, and each user says so.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr float CenterX() const { return x + width * 0.5f; }
  constexpr float CenterY() const { return y + height * 0.5f; }
  // Whether the point lies inside; the low edges count, the high edges do not.
  constexpr bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
