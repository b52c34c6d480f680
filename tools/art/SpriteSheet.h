// A sprite sheet being written: named pictures packed into one PNG (or a few
// pages) with the JSON description the engine loads (P.png + P.json at
// resource path P, P-2.png ... for further pages).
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

// The most parts a trimmed picture is cut into: each part is one more quad
// to draw, and past a few they save little.
constexpr int kMaxSpriteParts = 4;

// A number for the JSON files: four decimals, '.' before them whatever the
// user's locale ("1.5000", "-0.2500").
std::string FixedFour(float v);

// Writes path + ".png" (and path + "-2.png" ... for further pages) and
// path + ".json". Every sprite without a nine-slice border is trimmed: the
// sheet keeps only its parts that are not clear (KeepPicture) and records
// the whole picture's size and where each part lies in it. With trim false
// every sprite is kept whole, a reference to check trimmed sheets against.
// Returns false on an I/O failure.
bool WriteSheet(const std::string& path, float pixelsPerUnit, const std::vector<SheetSprite>& sprites,
                bool trim = true);

}  // namespace art
