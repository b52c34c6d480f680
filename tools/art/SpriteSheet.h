// A sprite sheet being written: named pictures packed into one PNG with
// the JSON description the engine loads (P.png + P.json at resource path P).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/art/Raster.h"

namespace art {

struct SheetSprite {
  std::string name;
  Image image;
  float pivotX = 0.5f, pivotY = 0.5f;  // normalised, (0,0) bottom-left
  int border[4] = {0, 0, 0, 0};        // nine-slice: left, bottom, right, top
  std::optional<float> pixelsPerUnit;  // overrides the sheet's value
};

struct SheetLayout {
  int width = 0, height = 0;
  std::vector<int> x, y;  // top-left of each sprite, in sheet order
};

// Shelf packing in sheet order after sorting by height; deterministic.
SheetLayout PackSprites(const std::vector<SheetSprite>& sprites, int maxWidth = 2048);

// A number for the JSON files: four decimals, '.' before them whatever the
// user's locale ("1.5000", "-0.2500").
std::string FixedFour(float v);

// Writes path + ".png" and path + ".json". Returns false on an I/O failure.
bool WriteSheet(const std::string& path, float pixelsPerUnit, const std::vector<SheetSprite>& sprites);

}  // namespace art
