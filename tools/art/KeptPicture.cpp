#include "tools/art/KeptPicture.h"

#include <algorithm>

#include "tools/art/SheetPacker.h"

namespace art {

namespace {

// A part must save at least this many texels (16 x 16) to be worth a draw of its own.
constexpr long long kPartCost = 256;

// Where a picture is not clear, counted over rectangles in constant time.
class Coverage {
 public:
  Coverage(const std::vector<uint8_t>& rgba, int w, int h) : w_(w), sums_(static_cast<std::size_t>(w + 1) * (h + 1)) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        At(x + 1, y + 1) =
            At(x, y + 1) + At(x + 1, y) - At(x, y) + (rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 0 ? 1 : 0);
  }
  // Pixels that are not clear in x0 <= x < x1, y0 <= y < y1.
  long long Count(int x0, int y0, int x1, int y1) const { return At(x1, y1) - At(x0, y1) - At(x1, y0) + At(x0, y0); }
  // The rectangle cut to the pixels in it that are not clear; false when it has none.
  bool Trim(KeptPart& r) const {
    int x0 = r.left, y0 = r.top, x1 = r.left + r.w, y1 = r.top + r.h;
    if (x0 >= x1 || y0 >= y1 || Count(x0, y0, x1, y1) == 0) return false;
    while (Count(x0, y0, x0 + 1, y1) == 0) ++x0;
    while (Count(x1 - 1, y0, x1, y1) == 0) --x1;
    while (Count(x0, y0, x1, y0 + 1) == 0) ++y0;
    while (Count(x0, y1 - 1, x1, y1) == 0) --y1;
    r = {x0, y0, x1 - x0, y1 - y0};
    return true;
  }

 private:
  long long At(int x, int y) const { return sums_[static_cast<std::size_t>(y) * (w_ + 1) + x]; }
  long long& At(int x, int y) { return sums_[static_cast<std::size_t>(y) * (w_ + 1) + x]; }
  int w_;
  std::vector<long long> sums_;
};

// Texture memory a part takes on its page, its gutter included.
long long Texels(const KeptPart& r) { return static_cast<long long>(r.w + kGutter) * (r.h + kGutter); }

struct Split {
  long long saves = 0;  // texels saved, less the cost of one more part
  KeptPart a, b;
};

// The straight cut across a part (down or across) that saves the most.
Split BestSplit(const Coverage& c, const KeptPart& r) {
  Split best;
  auto consider = [&](KeptPart a, KeptPart b) {
    // Both sides keep pixels: the part was trimmed, so a side is never wholly clear.
    if (!c.Trim(a) || !c.Trim(b)) return;
    const long long saves = Texels(r) - Texels(a) - Texels(b) - kPartCost;
    if (saves > best.saves) best = {saves, a, b};
  };
  for (int x = r.left + 1; x < r.left + r.w; ++x)
    consider({r.left, r.top, x - r.left, r.h}, {x, r.top, r.left + r.w - x, r.h});
  for (int y = r.top + 1; y < r.top + r.h; ++y)
    consider({r.left, r.top, r.w, y - r.top}, {r.left, y, r.w, r.top + r.h - y});
  return best;
}

}  // namespace

bool KeptPicture::Trimmed() const { return parts.size() != 1 || !(parts[0] == KeptPart{0, 0, width, height}); }

std::vector<uint8_t> KeptPicture::PartPixels(const KeptPart& p) const {
  std::vector<uint8_t> out(static_cast<std::size_t>(p.w) * p.h * 4);
  for (int y = 0; y < p.h; ++y)
    std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(p.top + y) * width + p.left) * 4),
                static_cast<std::size_t>(p.w) * 4, out.begin() + static_cast<std::ptrdiff_t>(y) * p.w * 4);
  return out;
}

KeptPicture KeepPicture(const Image& image, int maxParts) {
  KeptPicture k;
  k.width = image.Width();
  k.height = image.Height();
  k.rgba = image.ToRgba8();
  KeptPart whole{0, 0, k.width, k.height};
  if (maxParts <= 0 || k.width <= 0 || k.height <= 0) {
    k.parts = {whole};
    return k;
  }
  const Coverage coverage(k.rgba, k.width, k.height);
  if (!coverage.Trim(whole)) {
    k.parts = {{0, 0, 1, 1}};  // wholly clear
    return k;
  }
  // Split the part whose best cut saves the most, while a cut saves anything.
  k.parts = {whole};
  std::vector<Split> splits = {BestSplit(coverage, whole)};
  while (static_cast<int>(k.parts.size()) < maxParts) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < splits.size(); ++i)
      if (splits[i].saves > splits[best].saves) best = i;
    if (splits[best].saves <= 0) break;
    const Split s = splits[best];
    k.parts[best] = s.a;
    splits[best] = BestSplit(coverage, s.a);
    k.parts.insert(k.parts.begin() + static_cast<std::ptrdiff_t>(best) + 1, s.b);
    splits.insert(splits.begin() + static_cast<std::ptrdiff_t>(best) + 1, BestSplit(coverage, s.b));
  }
  return k;
}

}  // namespace art
