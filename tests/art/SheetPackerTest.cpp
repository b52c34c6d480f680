// How the art tool keeps and packs a sheet's pictures: only what is not
// clear, in parts that do not overlap, packed without overlaps or bleeding
// onto pages no larger than asked, a picture's parts on one page, the same
// way every time.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/art/KeptPicture.h"
#include "tools/art/SheetPacker.h"

namespace {

using art::Image;
using art::KeptPart;
using art::KeptPicture;

// A picture of w x h, clear but for the given blocks (left, top, width, height) of varied colours.
Image Blocks(int w, int h, const std::vector<KeptPart>& blocks, int seed = 0) {
  Image img(w, h);
  for (const KeptPart& b : blocks)
    for (int y = b.top; y < b.top + b.h; ++y)
      for (int x = b.left; x < b.left + b.w; ++x)
        img.Set(x, y, {static_cast<float>((x * 13 + y * 7 + seed) % 256) / 255.0f, 0.5f, 0.25f, 1.0f});
  return img;
}

// Every pixel that is not clear lies in exactly one part, and every part inside the picture.
void ExpectPartsCoverThePicture(const KeptPicture& k, const char* what) {
  std::vector<int> covered(static_cast<std::size_t>(k.width) * k.height, 0);
  for (const KeptPart& p : k.parts) {
    ASSERT_TRUE(p.left >= 0 && p.top >= 0 && p.w > 0 && p.h > 0 && p.left + p.w <= k.width && p.top + p.h <= k.height)
        << what;
    for (int y = p.top; y < p.top + p.h; ++y)
      for (int x = p.left; x < p.left + p.w; ++x) ++covered[static_cast<std::size_t>(y) * k.width + x];
  }
  for (int y = 0; y < k.height; ++y)
    for (int x = 0; x < k.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * k.width + x;
      EXPECT_LE(covered[i], 1) << what << ": parts overlap at " << x << ", " << y;
      if (k.rgba[i * 4 + 3] != 0) {
        EXPECT_EQ(covered[i], 1) << what << ": " << x << ", " << y << " is not kept";
      }
    }
}

TEST(KeepPicture, KeepsWhatIsNotClearInAFewPartsThatDoNotOverlap) {
  const struct {
    const char* what;
    Image image;
    int maxParts;
    std::vector<KeptPart> parts;  // expected exactly; empty: only the invariants and fewer texels than the box
  } cases[] = {
      {"opaque", Blocks(6, 4, {{0, 0, 6, 4}}), 4, {{0, 0, 6, 4}}},
      {"a margin trimmed", Blocks(20, 10, {{3, 2, 9, 5}}), 4, {{3, 2, 9, 5}}},
      {"kept whole when asked", Blocks(20, 10, {{3, 2, 9, 5}}), 0, {{0, 0, 20, 10}}},
      {"wholly clear", Blocks(8, 8, {}), 4, {{0, 0, 1, 1}}},
      {"one part when asked", Blocks(90, 90, {{0, 0, 20, 20}, {70, 70, 20, 20}}), 1, {{0, 0, 90, 90}}},
      {"two blocks far apart", Blocks(90, 90, {{0, 0, 20, 20}, {70, 70, 20, 20}}), 4, {}},
      {"a gun on a turret", Blocks(120, 60, {{0, 10, 50, 50}, {50, 30, 70, 4}}), 4, {}},
      {"more shapes than parts",
       Blocks(200, 200, {{0, 0, 30, 30}, {170, 0, 30, 30}, {0, 170, 30, 30}, {170, 170, 30, 30}, {90, 90, 20, 20}}),
       3,
       {}},
  };
  for (const auto& c : cases) {
    const KeptPicture k = art::KeepPicture(c.image, c.maxParts);
    EXPECT_EQ(k.width, c.image.Width()) << c.what;
    EXPECT_EQ(k.height, c.image.Height()) << c.what;
    ExpectPartsCoverThePicture(k, c.what);
    EXPECT_LE(static_cast<int>(k.parts.size()), std::max(1, c.maxParts)) << c.what;
    if (!c.parts.empty()) {
      EXPECT_EQ(k.parts, c.parts) << c.what;
      continue;
    }
    long long kept = 0;
    for (const KeptPart& p : k.parts) kept += static_cast<long long>(p.w) * p.h;
    EXPECT_GT(k.parts.size(), 1u) << c.what;
    EXPECT_LT(kept * 2, static_cast<long long>(k.width) * k.height) << c.what << ": cut where it saves";
  }
}

TEST(KeepPicture, APixelThatWritesAsClearIsTrimmedAway) {
  Image img = Blocks(10, 10, {{4, 4, 2, 2}});
  img.Set(0, 0, {1, 1, 1, 0.001f});  // below half a level of alpha
  img.Set(9, 9, {1, 1, 1, 0.003f});  // one level
  const KeptPicture k = art::KeepPicture(img, 1);
  EXPECT_EQ(k.parts, (std::vector<KeptPart>{{4, 4, 6, 6}}));
}

// Pictures of many sizes, some in pieces, two of them twins.
std::vector<KeptPicture> Pictures() {
  std::vector<KeptPicture> all;
  for (int i = 0; i < 40; ++i) {
    const int w = 3 + (i * 7) % 23, h = 2 + (i * 11) % 19;
    std::vector<KeptPart> blocks = {{0, 0, w, h}};
    if (i % 3 == 0) blocks.push_back({w + 10, h + 10, 5, 4});
    all.push_back(art::KeepPicture(Blocks(w + 20, h + 20, blocks, i), 4));
  }
  all.push_back(art::KeepPicture(Blocks(30, 12, {{2, 2, 26, 8}}, 77), 4));
  all.push_back(art::KeepPicture(Blocks(30, 12, {{2, 2, 26, 8}}, 77), 4));
  return all;
}

TEST(PackSheet, PacksWithoutOverlapsOrBleedingOnPagesNoLargerThanAsked) {
  constexpr int kSide = 64;  // small pages, so that the pictures need several
  const std::vector<KeptPicture> pictures = Pictures();
  const art::SheetLayout L = art::PackSheet(pictures, kSide);
  ASSERT_EQ(L.at.size(), pictures.size());
  EXPECT_GT(L.pages.size(), 2u);
  for (const art::PageSize& p : L.pages) EXPECT_TRUE(p.width <= kSide && p.height <= kSide);
  // Every placement on its page, each with a clear gutter to every other.
  struct Placed {
    int page, x, y, w, h;
    std::size_t picture;
  };
  std::vector<Placed> placed;
  int lastPage = 0;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    ASSERT_EQ(L.at[i].size(), pictures[i].parts.size());
    for (std::size_t k = 0; k < pictures[i].parts.size(); ++k) {
      const art::PartPlace& at = L.at[i][k];
      EXPECT_EQ(at.page, L.at[i][0].page) << "picture " << i << ": its parts on one page";
      const KeptPart& part = pictures[i].parts[k];
      const art::PageSize& page = L.pages[static_cast<std::size_t>(at.page)];
      EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x + part.w <= page.width && at.y + part.h <= page.height) << i;
      placed.push_back({at.page, at.x, at.y, part.w, part.h, i});
    }
    EXPECT_GE(L.at[i][0].page, lastPage) << "pictures fill the pages in order";
    lastPage = L.at[i][0].page;
  }
  for (std::size_t a = 0; a < placed.size(); ++a)
    for (std::size_t b = a + 1; b < placed.size(); ++b) {
      const Placed &p = placed[a], &q = placed[b];
      if (p.page != q.page) continue;
      if (p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h) continue;  // twins share one copy
      const bool apart = p.x + p.w + art::kGutter <= q.x || q.x + q.w + art::kGutter <= p.x ||
                         p.y + p.h + art::kGutter <= q.y || q.y + q.h + art::kGutter <= p.y;
      EXPECT_TRUE(apart) << "pictures " << p.picture << " and " << q.picture << " touch on page " << p.page;
    }
  // The twins are kept once; the same pictures give the same layout.
  EXPECT_EQ(L.at[pictures.size() - 1][0].x, L.at[pictures.size() - 2][0].x);
  EXPECT_EQ(L.at[pictures.size() - 1][0].y, L.at[pictures.size() - 2][0].y);
  const art::SheetLayout again = art::PackSheet(pictures, kSide);
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (std::size_t k = 0; k < pictures[i].parts.size(); ++k) {
      EXPECT_EQ(again.at[i][k].page, L.at[i][k].page);
      EXPECT_EQ(again.at[i][k].x, L.at[i][k].x);
      EXPECT_EQ(again.at[i][k].y, L.at[i][k].y);
    }
}

TEST(PackSheet, APictureLargerThanAPageGetsAPageOfItsOwn) {
  const std::vector<KeptPicture> pictures = {art::KeepPicture(Blocks(10, 10, {{0, 0, 10, 10}}), 4),
                                             art::KeepPicture(Blocks(100, 20, {{0, 0, 100, 20}}), 4),
                                             art::KeepPicture(Blocks(10, 10, {{0, 0, 10, 10}}, 5), 4)};
  const art::SheetLayout L = art::PackSheet(pictures, 64);
  ASSERT_EQ(L.pages.size(), 3u);
  EXPECT_EQ(L.at[1][0].page, 1);
  EXPECT_EQ(L.pages[1].width, 100);
  EXPECT_EQ(L.pages[1].height, 20);
  EXPECT_EQ(L.at[2][0].page, 2);
}

}  // namespace
