// The sheets keep only what their pictures show: every sprite of every
// sheet, trimmed and packed as the game gets it, is the picture the tool
// draws, of the same size, pivot, scale and border, pixel for pixel, with
// clear pixels around each of its parts so that no neighbour bleeds into it,
// on pages that every phone takes; and battles drawn from the sheets show
// the very pixels they show drawn from the whole sprites.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/system/Resources.h"
#include "tests/art/ArtSheetTestSupport.h"
#include "tests/support/CompareScenes.h"

namespace fs = std::filesystem;

namespace {

// Resource paths of every sheet of the generated assets (a description beside a picture).
std::vector<std::string> SheetPaths() {
  std::vector<std::string> paths;
  const fs::path root = arttest::GeneratedRoot();
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.path().extension() != ".json") continue;
    fs::path picture = e.path();
    picture.replace_extension(".png");
    if (fs::exists(picture)) paths.push_back(fs::relative(e.path(), root).replace_extension().generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::vector<engine::SpritePtr> LoadFrom(const std::string& root, const std::string& path) {
  engine::SpriteSheet::ClearCache();
  engine::Resources::SetRoots({root});
  return engine::SpriteSheet::LoadAll(path);
}

class TrimmedSheets : public ::testing::Test {
 protected:
  // The same pictures with every sprite kept whole, as the sheets were
  // before trimming, written once for the tests below.
  static void SetUpTestSuite() {
    const std::string tool = std::string(TANKS_BINARY_DIR) + "/tools/art/tanks_art";
    whole_ = (fs::temp_directory_path() / ("tanks_art_whole_" + std::to_string(::getpid()))).string();
    const std::string cmd = "'" + tool + "' --whole --out '" + whole_ + "'";
    written_ = std::system(cmd.c_str()) == 0;
  }
  static void TearDownTestSuite() { fs::remove_all(whole_); }
  void SetUp() override {
    engine::Log::SetEcho(false);
    ASSERT_TRUE(written_) << "tanks_art --whole did not write the whole sheets into " << whole_;
  }
  void TearDown() override {
    engine::UiFactory::SetSkin({});
    engine::Runtime::Reset();
    engine::SpriteSheet::ClearCache();
    engine::Resources::Reset();
    engine::Log::Reset();
  }
  static std::string whole_;
  static bool written_;
};

std::string TrimmedSheets::whole_;
bool TrimmedSheets::written_ = false;

TEST_F(TrimmedSheets, EverySpriteIsItsWholePicturePixelForPixel) {
  const std::vector<std::string> paths = SheetPaths();
  ASSERT_GT(paths.size(), 40u);
  std::size_t trimmed = 0, sprites = 0;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const std::vector<engine::SpritePtr> whole = LoadFrom(whole_, path);
    const std::vector<engine::SpritePtr> kept = LoadFrom(arttest::GeneratedRoot(), path);
    ASSERT_EQ(kept.size(), whole.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
      const engine::Sprite& k = *kept[i];
      const engine::Sprite& w = *whole[i];
      SCOPED_TRACE(w.Name());
      ASSERT_EQ(k.Name(), w.Name()) << "sheet order";
      ASSERT_FALSE(w.IsTrimmed());
      ASSERT_EQ(k.Width(), w.Width());
      ASSERT_EQ(k.Height(), w.Height());
      EXPECT_EQ(k.PivotX(), w.PivotX());
      EXPECT_EQ(k.PivotY(), w.PivotY());
      EXPECT_EQ(k.PixelsPerUnit(), w.PixelsPerUnit());
      EXPECT_EQ(k.Border(), w.Border());
      if (!w.Border().IsZero()) {
        EXPECT_FALSE(k.IsTrimmed()) << "a nine-slice picture stays whole";
      }
      // Each part holds the whole picture's pixels where it lies in it ...
      const engine::Bitmap& wp = w.GetTexture()->Pixels();
      const engine::Bitmap& kp = k.GetTexture()->Pixels();
      const int wx = static_cast<int>(w.TextureRect().x), wy = static_cast<int>(w.TextureRect().y);
      const int width = static_cast<int>(w.Width()), height = static_cast<int>(w.Height());
      std::vector<bool> covered(static_cast<std::size_t>(width) * height, false);
      for (const engine::SpritePart& part : k.Parts()) {
        const int px = static_cast<int>(part.rect.x), py = static_cast<int>(part.rect.y);
        const int pw = static_cast<int>(part.rect.width), ph = static_cast<int>(part.rect.height);
        const int left = static_cast<int>(part.left), top = static_cast<int>(part.top);
        ASSERT_TRUE(left + pw <= width && top + ph <= height) << "a part reaches out of its picture";
        for (int y = 0; y < ph; ++y) {
          ASSERT_EQ(std::memcmp(&kp.Bytes()[(static_cast<std::size_t>(py + y) * kp.Width() + px) * 4],
                                &wp.Bytes()[(static_cast<std::size_t>(wy + top + y) * wp.Width() + wx + left) * 4],
                                static_cast<std::size_t>(pw) * 4),
                    0)
              << "row " << top + y << " of the part at " << left << ", " << top;
          for (int x = 0; x < pw; ++x) {
            const std::size_t at = static_cast<std::size_t>(top + y) * width + left + x;
            ASSERT_FALSE(covered[at]) << "parts overlap at " << left + x << ", " << top + y;
            covered[at] = true;
          }
        }
        // ... with clear texels around it on its page.
        for (int y = py - 1; y <= py + ph; ++y)
          for (int x = px - 1; x <= px + pw; ++x) {
            if (y >= py && y < py + ph && x >= px && x < px + pw) continue;
            if (x < 0 || y < 0 || x >= kp.Width() || y >= kp.Height()) continue;
            ASSERT_EQ(kp.Bytes()[(static_cast<std::size_t>(y) * kp.Width() + x) * 4 + 3], 0)
                << "the texel at " << x << ", " << y << " beside a part is not clear";
          }
      }
      // ... and the picture is clear wherever no part lies.
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          if (covered[static_cast<std::size_t>(y) * width + x]) continue;
          ASSERT_EQ(wp.Bytes()[(static_cast<std::size_t>(wy + y) * wp.Width() + wx + x) * 4 + 3], 0)
              << x << ", " << y << " shows but was trimmed away";
        }
      trimmed += k.IsTrimmed();
      ++sprites;
    }
  }
  EXPECT_GT(trimmed, sprites / 2) << "most sprites have clear edges to trim";
}

TEST_F(TrimmedSheets, BattlesDrawTheSamePixelsAsFromWholeSprites) {
  const struct {
    const char* name;
    void (*build)();
  } scenes[] = {{"battle", [] { comparescenes::BuildBattle(); }},
                {"battlefield", comparescenes::BuildBattlefield},
                {"tank list", comparescenes::BuildTankList}};
  const std::string assets = arttest::SourceRoot() + "/assets";
  for (const auto& scene : scenes) {
    engine::Bitmap shot[2];
    for (int i = 0; i < 2; ++i) {
      engine::SpriteSheet::ClearCache();
      engine::Resources::SetRoots({assets, i == 0 ? whole_ : arttest::GeneratedRoot()});
      scene.build();
      shot[i] = engine::Screenshot::Capture();
    }
    EXPECT_FALSE(shot[0].Empty());
    EXPECT_TRUE(shot[1] == shot[0]) << scene.name << " draws other pixels from the trimmed sheets";
  }
}

TEST(TrimmedSheetPages, EveryPageFitsEveryPhone) {
  // OpenGL ES 2 promises textures of 2048 x 2048, no more.
  for (const std::string& path : SheetPaths()) {
    const arttest::LoadedSheet& sheet = arttest::LoadSheet(path);
    ASSERT_TRUE(sheet.found) << path;
    for (std::size_t p = 0; p < sheet.pageSizes.size(); ++p) {
      EXPECT_GT(sheet.pageSizes[p].first, 0) << path << " page " << p + 1 << " is missing";
      EXPECT_LE(sheet.pageSizes[p].first, 2048) << path << " page " << p + 1;
      EXPECT_LE(sheet.pageSizes[p].second, 2048) << path << " page " << p + 1;
    }
  }
}

}  // namespace
