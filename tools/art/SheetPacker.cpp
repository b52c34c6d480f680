#include "tools/art/SheetPacker.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <utility>

namespace art {

namespace {

// The top edge of what a page holds so far, as runs of columns of one height.
class Skyline {
 public:
  Skyline(int width, int height) : width_(width), height_(height) { runs_.push_back({0, 0, width}); }

  // The lowest place for a w x h rectangle (then the leftmost), or false when it does not fit.
  bool Find(int w, int h, int& bestX, int& bestY) const {
    bestY = height_ + 1;
    bestX = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
      const int x = runs_[i].x;
      if (x + w > width_) break;
      int y = 0;
      for (std::size_t j = i; j < runs_.size() && runs_[j].x < x + w; ++j) y = std::max(y, runs_[j].y);
      if (y + h <= height_ && y < bestY) {
        bestY = y;
        bestX = x;
      }
    }
    return bestY <= height_;
  }

  // Raises the columns x <= c < x + w to y + h.
  void Place(int x, int y, int w, int h) {
    std::vector<Run> next;
    bool placed = false;
    for (const Run& r : runs_) {
      if (r.x + r.w <= x || r.x >= x + w) {
        next.push_back(r);
        continue;
      }
      if (r.x < x) next.push_back({r.x, r.y, x - r.x});
      if (!placed) next.push_back({x, y + h, w});
      placed = true;
      if (r.x + r.w > x + w) next.push_back({x + w, r.y, r.x + r.w - (x + w)});
    }
    // Neighbours of one height become one run.
    runs_.clear();
    for (const Run& r : next) {
      if (!runs_.empty() && runs_.back().y == r.y)
        runs_.back().w += r.w;
      else
        runs_.push_back(r);
    }
  }

 private:
  struct Run {
    int x, y, w;
  };
  int width_, height_;
  std::vector<Run> runs_;
};

using Size = std::pair<int, int>;

struct Packed {
  PageSize size;
  std::vector<std::pair<int, int>> at;  // per rectangle given
};

// Packs rectangles, tallest first, onto a page of at most width x height;
// each takes kGutter more pixels right and below, which the page's own right
// and bottom edges need not keep. Nothing when one does not fit.
std::optional<Packed> PackOnto(const std::vector<Size>& sizes, const std::vector<std::size_t>& order, int width,
                               int height) {
  Packed p;
  p.at.resize(sizes.size());
  Skyline sky(width + kGutter, height + kGutter);
  for (std::size_t i : order) {
    const int w = sizes[i].first + kGutter, h = sizes[i].second + kGutter;
    int x = 0, y = 0;
    if (!sky.Find(w, h, x, y)) return std::nullopt;
    sky.Place(x, y, w, h);
    p.at[i] = {x, y};
    p.size.width = std::max(p.size.width, x + sizes[i].first);
    p.size.height = std::max(p.size.height, y + sizes[i].second);
  }
  return p;
}

// The page of least area (then the narrower) that holds all the rectangles,
// over every width in steps of a few pixels; nothing when they do not fit on
// a page of maxSide a side.
std::vector<std::size_t> TallestFirst(const std::vector<Size>& sizes) {
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (sizes[a].second != sizes[b].second) return sizes[a].second > sizes[b].second;
    return sizes[a].first > sizes[b].first;
  });
  return order;
}

std::optional<Packed> SmallestPage(const std::vector<Size>& sizes, int maxSide) {
  const std::vector<std::size_t> order = TallestFirst(sizes);
  long long area = 0;
  int widest = 1;
  for (const Size& s : sizes) {
    area += static_cast<long long>(s.first + kGutter) * (s.second + kGutter);
    widest = std::max(widest, s.first);
  }
  constexpr int kStep = 4;
  std::optional<Packed> best;
  long long bestArea = 0;
  const int narrowest = static_cast<int>(std::max<long long>(widest, area / (maxSide + kGutter) - kGutter));
  for (int w = narrowest; w <= maxSide; w = w == maxSide ? maxSide + 1 : std::min(maxSide, w + kStep)) {
    std::optional<Packed> p = PackOnto(sizes, order, w, maxSide);
    if (!p) continue;
    const long long a = static_cast<long long>(p->size.width) * p->size.height;
    if (!best || a < bestArea) {
      bestArea = a;
      best = std::move(p);
    }
  }
  return best;
}

std::uint64_t Fnv(const std::vector<uint8_t>& bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

// One page's pictures: its distinct parts and which part each picture's parts are.
struct PageParts {
  std::vector<Size> sizes;
  std::vector<std::vector<std::size_t>> of;  // per picture of the page, per part: index into sizes
};

PageParts DistinctParts(const std::vector<KeptPicture>& pictures, const std::vector<std::size_t>& onPage) {
  PageParts pp;
  std::map<std::uint64_t, std::vector<std::pair<std::size_t, std::vector<uint8_t>>>> seen;  // by hash: part, pixels
  for (std::size_t i : onPage) {
    std::vector<std::size_t> of;
    for (const KeptPart& part : pictures[i].parts) {
      std::vector<uint8_t> px = pictures[i].PartPixels(part);
      // The size goes into the hash's bytes too: equal pixels of another shape are another part.
      auto& same = seen[Fnv(px) ^ (static_cast<std::uint64_t>(part.w) << 32) ^ static_cast<std::uint64_t>(part.h)];
      std::size_t index = pp.sizes.size();
      for (const auto& [k, pixels] : same)
        if (pp.sizes[k] == Size{part.w, part.h} && pixels == px) index = k;
      if (index == pp.sizes.size()) {
        pp.sizes.push_back({part.w, part.h});
        same.emplace_back(index, std::move(px));
      }
      of.push_back(index);
    }
    pp.of.push_back(std::move(of));
  }
  return pp;
}

}  // namespace

SheetLayout PackSheet(const std::vector<KeptPicture>& pictures, int maxSide) {
  SheetLayout L;
  L.at.resize(pictures.size());
  auto addPage = [&](const std::vector<std::size_t>& onPage, const PageParts& parts, const Packed& packed) {
    const int page = static_cast<int>(L.pages.size());
    L.pages.push_back({std::max(1, packed.size.width), std::max(1, packed.size.height)});
    for (std::size_t k = 0; k < onPage.size(); ++k)
      for (std::size_t part : parts.of[k])
        L.at[onPage[k]].push_back({page, packed.at[part].first, packed.at[part].second});
  };
  // Pictures in order, page by page: add pictures while their parts could
  // cover a page, then pack and give back the last ones until the rest fit.
  const long long pageArea = static_cast<long long>(maxSide + kGutter) * (maxSide + kGutter);
  std::size_t next = 0;
  while (next < pictures.size()) {
    std::vector<std::size_t> onPage;
    long long area = 0;
    for (std::size_t i = next; i < pictures.size(); ++i) {
      long long own = 0;
      bool fits = true;
      for (const KeptPart& p : pictures[i].parts) {
        own += static_cast<long long>(p.w + kGutter) * (p.h + kGutter);
        fits = fits && p.w <= maxSide && p.h <= maxSide;
      }
      if (!onPage.empty() && (area + own > pageArea || !fits)) break;
      onPage.push_back(i);
      area += own;
      if (!fits) break;
    }
    for (;;) {
      const PageParts parts = DistinctParts(pictures, onPage);
      std::optional<Packed> packed = SmallestPage(parts.sizes, maxSide);
      if (!packed && onPage.size() == 1) {
        // Larger than any page: a page of its own size, whatever phones take.
        int width = maxSide;
        for (const Size& size : parts.sizes) width = std::max(width, size.first);
        packed = PackOnto(parts.sizes, TallestFirst(parts.sizes), width, 1 << 24);
      }
      if (packed) {
        addPage(onPage, parts, *packed);
        break;
      }
      onPage.pop_back();
    }
    next = onPage.back() + 1;
  }
  if (L.pages.empty()) L.pages.push_back({1, 1});
  return L;
}

}  // namespace art
