// What a sprite sheet keeps of a picture: the parts of it that are not
// fully clear, cut as a few rectangles that do not overlap. Everything
// outside them is clear, so drawing the parts at their places gives the
// very pixels of the whole picture.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/art/Raster.h"

namespace art {

// A rectangle of a picture, from its top-left.
struct KeptPart {
  int left = 0, top = 0, w = 0, h = 0;
  bool operator==(const KeptPart&) const = default;
};

struct KeptPicture {
  int width = 0, height = 0;    // the whole picture
  std::vector<uint8_t> rgba;    // its pixels as written: 8-bit straight RGBA, rows from the top
  std::vector<KeptPart> parts;  // what the sheet keeps, in the order the cuts made them; never empty
  // Whether the sheet keeps less than the whole picture.
  bool Trimmed() const;
  // The pixels of one part, rows from the top.
  std::vector<uint8_t> PartPixels(const KeptPart& part) const;
};

// Cuts a picture down to its pixels that are not fully clear (alpha 0 as
// written), in at most maxParts rectangles: one rectangle around them all,
// split where a cut saves more texture memory than a part costs to draw. A
// wholly clear picture keeps its top-left pixel. maxParts 0 keeps the
// whole picture.
KeptPicture KeepPicture(const Image& image, int maxParts);

}  // namespace art
