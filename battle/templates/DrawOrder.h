#pragma once

// Sorting orders of the battle's sprites, bottom to top.
class DrawOrder {
 public:
  DrawOrder() = delete;
  static constexpr int Ground = 0;
  static constexpr int Decoration = 1;  // craters, trenches, streams
  static constexpr int TreadMarks = 2;
  static constexpr int Mines = 3;
  static constexpr int Remains = 4;     // wrecks, ruins, stumps
  static constexpr int LowObjects = 5;  // sandbags, hedgerows, low obstacles, rocks
  static constexpr int Vehicles = 6;
  static constexpr int Fences = 7;
  static constexpr int Buildings = 8;
  static constexpr int Fire = 9;
  static constexpr int Hulls = 10;
  static constexpr int Turrets = 11;
  static constexpr int Trees = 13;
  static constexpr int Shells = 14;
  static constexpr int Smoke = 15;
  static constexpr int Impacts = 16;
  static constexpr int Explosions = 17;
  static constexpr int Marks = 18;  // the lock-on mark
};
