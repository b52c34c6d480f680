// Where the parts of a sheet's pictures go: packed tightly onto pages of at
// most 2048 x 2048 pixels (what every OpenGL ES 2 phone takes), each page cut
// to what it holds, with a gutter of clear pixels between neighbours.
#pragma once

#include <vector>

#include "tools/art/KeptPicture.h"

namespace art {

// The largest page a sheet may have.
constexpr int kMaxPageSide = 2048;
// Clear pixels between neighbouring parts on a page, so that a texel sampled
// at a part's very edge never comes from its neighbour.
constexpr int kGutter = 1;

struct PageSize {
  int width = 0, height = 0;
};
// The top-left pixel of a part on its page.
struct PartPlace {
  int page = 0, x = 0, y = 0;
};
struct SheetLayout {
  std::vector<PageSize> pages;
  std::vector<std::vector<PartPlace>> at;  // per picture, per part, in the order given
};

// Packs the parts of the pictures (a skyline, tallest first, on the page size
// of the least area), every picture's parts on one page: as many pictures as
// fit on the first page in the order given, the next on the second, and so
// on; a picture larger than a page gets a page of its own size. Parts of the
// same size and pixels on one page are kept once. The same pictures always
// give the same layout.
SheetLayout PackSheet(const std::vector<KeptPicture>& pictures, int maxSide = kMaxPageSide);

}  // namespace art
