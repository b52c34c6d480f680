#pragma once

// A start position on the battle map, in the map's world units.
class PositionDataClass {
 public:
  PositionDataClass() = default;
  PositionDataClass(float px, float py) : x(px), y(py) {}

  float x = 0.0f;
  float y = 0.0f;
};
