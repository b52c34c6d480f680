#pragma once

#include <array>

// One wave of a command-base defence stage: the tank template keys of its five
// places, 999 for a place that stays empty.
class WaveDataClass {
 public:
  static constexpr int PlaceCount = 5;
  static constexpr int EmptyPlace = 999;

  // All five places start empty.
  WaveDataClass();

  std::array<int, PlaceCount> PanzerNumber;
};
