// A trimmed sprite (the sheet keeps only the parts of its picture that are
// not clear) is sized, placed and drawn as its whole picture: the same
// size, pivot and pixels, and the same frame in the world and in UI images.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "DrawTestAssets.h"
#include "UiTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/internal/DrawContext.h"
#include "tests/support/TrimmedSprites.h"

using namespace engine;

namespace {

struct Size {
  float w, h;
};

class DrawTrimmedSprite : public uitest::UiTest {
 protected:
  void TearDown() override {
    SpriteSheet::ClearCache();
    Resources::Reset();
    Log::Reset();
    uitest::UiTest::TearDown();
  }
};

Bitmap Draw(const std::function<void(const SpritePtr&)>& build, const SpritePtr& sprite) {
  build(sprite);
  auto renderer = Renderer::CreateSoftware();
  renderer->DrawFrame();
  return renderer->Pixels();
}

// Pixels that differ from the top-left corner (the background): the scene drew something.
int Drawn(const Bitmap& b) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += !(b.GetPixel(x, y) == b.GetPixel(0, 0));
  return n;
}

TEST_F(DrawTrimmedSprite, HasTheSizePivotAndPixelsOfItsWholePicture) {
  const trimmedsprites::Pair pair = trimmedsprites::MakePair(false);
  const Sprite& whole = *pair.whole;
  const Sprite& trimmed = *pair.trimmed;
  EXPECT_FALSE(whole.IsTrimmed());
  ASSERT_TRUE(trimmed.IsTrimmed());
  EXPECT_EQ(trimmed.Width(), whole.Width());
  EXPECT_EQ(trimmed.Height(), whole.Height());
  EXPECT_FLOAT_EQ(trimmed.WorldWidth(), whole.WorldWidth());
  EXPECT_FLOAT_EQ(trimmed.WorldHeight(), whole.WorldHeight());
  EXPECT_EQ(trimmed.PivotX(), whole.PivotX());
  EXPECT_EQ(trimmed.PivotY(), whole.PivotY());
  EXPECT_EQ(trimmed.Border(), whole.Border());
  // The texture holds the first part; the others lie beside it.
  EXPECT_EQ(trimmed.TextureRect(), (Rect{2, 30, 17, 10}));
  EXPECT_EQ(trimmed.TrimLeft(), 3.0f);
  EXPECT_EQ(trimmed.TrimTop(), 2.0f);
  ASSERT_EQ(trimmed.Parts().size(), 3u);
  EXPECT_EQ(trimmed.Parts()[2], (SpritePart{{60, 44, 1, 1}, 36, 0}));
  ASSERT_EQ(whole.Parts().size(), 1u);
  EXPECT_EQ(whole.Parts()[0], (SpritePart{whole.TextureRect(), 0, 0}));
  // Every pixel of the picture, and clear beyond it.
  for (int y = -1; y <= trimmedsprites::kHeight; ++y)
    for (int x = -1; x <= trimmedsprites::kWidth; ++x)
      ASSERT_EQ(trimmed.GetPixel(x, y), whole.GetPixel(x, y)) << x << ", " << y;
  EXPECT_EQ(whole.GetPixel(36, 0), trimmedsprites::Picture().GetPixel(36, 0));
  EXPECT_EQ(whole.GetPixel(-1, 0), Color::Clear());
}

TEST_F(DrawTrimmedSprite, CreateKeepsTheWholePictureAroundItsParts) {
  auto texture = std::make_shared<Texture>("test:trim-create", Bitmap(32, 16, Color::Red()));
  // A part: where it lies in the texture, and in the whole picture.
  auto part = [](float x, float y, float w, float h, float left, float top) {
    return SpritePart{{x, y, w, h}, left, top};
  };
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    SpritePart first;  // the definition's rectangle and trim offset
    Size whole;        // the trim's size: 0 x 0 for no trim
    std::vector<SpritePart> more;
    bool trimmed;
    Size size;
    std::vector<SpritePart> parts;
  } cases[] = {
      {"no trim", part(2, 3, 10, 5, 0, 0), {0, 0}, {}, false, {10, 5}, {part(2, 3, 10, 5, 0, 0)}},
      {"a trim of the whole picture is none",
       part(2, 3, 10, 5, 0, 0),
       {10, 5},
       {},
       false,
       {10, 5},
       {part(2, 3, 10, 5, 0, 0)}},
      {"parts without a trim are none",
       part(2, 3, 10, 5, 0, 0),
       {0, 0},
       {part(20, 0, 4, 4, 12, 0)},
       false,
       {10, 5},
       {part(2, 3, 10, 5, 0, 0)}},
      {"trimmed",
       part(2, 3, 10, 5, 4, 1),
       {20, 9},
       {part(20, 0, 4, 4, 0, 5)},
       true,
       {20, 9},
       {part(2, 3, 10, 5, 4, 1), part(20, 0, 4, 4, 0, 5)}},
      {"the picture grows to hold its parts",
       part(2, 3, 10, 5, 4, 1),
       {8, 2},
       {part(20, 0, 4, 4, 30, 6)},
       true,
       {34, 10},
       {part(2, 3, 10, 5, 4, 1), part(20, 0, 4, 4, 30, 6)}},
      {"a part over another is left out",
       part(2, 3, 10, 5, 4, 1),
       {20, 9},
       {part(20, 0, 4, 4, 10, 2)},
       true,
       {20, 9},
       {part(2, 3, 10, 5, 4, 1)}},
      {"an empty part is left out",
       part(2, 3, 10, 5, 4, 1),
       {20, 9},
       {part(40, 0, 4, 4, 0, 6)},
       true,
       {20, 9},
       {part(2, 3, 10, 5, 4, 1)}},
      // The texture's edges cut 2 columns off the left and 1 row off the top
      // of the first part: what is left still lies where it did in the picture.
      {"clipped to the texture",
       part(-2, -1, 6, 4, 3, 3),
       {12, 12},
       {part(30, 14, 4, 4, 0, 0)},
       true,
       {12, 12},
       {part(0, 0, 4, 3, 5, 4), part(30, 14, 2, 2, 0, 0)}},
      {"numbers out of range are no trim",
       part(2, 3, 10, 5, inf, 0),
       {20, 9},
       {},
       false,
       {10, 5},
       {part(2, 3, 10, 5, 0, 0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteDef def;
    def.texture = texture;
    def.rect = c.first.rect;
    def.trim = {c.first.left, c.first.top, c.whole.w, c.whole.h};
    def.moreParts = c.more;
    const SpritePtr s = Sprite::Create(def);
    EXPECT_EQ(s->IsTrimmed(), c.trimmed);
    EXPECT_EQ(s->Width(), c.size.w);
    EXPECT_EQ(s->Height(), c.size.h);
    EXPECT_EQ(s->Parts(), c.parts);
    EXPECT_EQ(s->TextureRect(), c.parts[0].rect);
  }
}

TEST_F(DrawTrimmedSprite, DrawsTheWholePicturesPixelsInTheWorldAndOnScreens) {
  // No gutter: a texel read from beyond a part would show as junk.
  const trimmedsprites::Pair pair = trimmedsprites::MakePair(false);
  const struct {
    const char* name;
    std::function<void(const SpritePtr&)> build;
  } scenes[] = {{"world", trimmedsprites::BuildWorld}, {"screen", trimmedsprites::BuildScreen}};
  for (const auto& scene : scenes) {
    const Bitmap whole = Draw(scene.build, pair.whole);
    const Bitmap trimmed = Draw(scene.build, pair.trimmed);
    EXPECT_GT(Drawn(whole), 20000) << scene.name << ": the scene shows the sprite";
    EXPECT_TRUE(trimmed == whole) << scene.name << ": the trimmed sprite draws other pixels";
  }
}

TEST_F(DrawTrimmedSprite, ARegionPastThePictureDrawsNothingBeyondIt) {
  // The texture holds junk around the sprite's pixels (beside the whole
  // picture, between the parts): a region reaching past the picture's right
  // edge shows the picture's last columns stretched, and clear beyond them.
  const trimmedsprites::Pair pair = trimmedsprites::MakePair(false);
  Bitmap drawn[2];
  for (int i = 0; i < 2; ++i) {
    auto ctx = DrawContext::CreateSoftware(40, 20);
    ctx->Clear(Color::Black());
    ctx->DrawSprite(i == 0 ? *pair.whole : *pair.trimmed, {30, 0, 10, 20}, {0, 0, 40, 20}, Color::White());
    drawn[i] = ctx->Pixels();
  }
  EXPECT_TRUE(drawn[0] == drawn[1]);
  int lit = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      const Color c = drawn[1].GetPixel(x, y);
      EXPECT_FALSE(c == trimmedsprites::Junk()) << x << ", " << y;
      if (x >= 28) {
        EXPECT_EQ(c, Color::Black()) << x << ", " << y << ": past the picture";
      }
      lit += !(c == Color::Black());
    }
  EXPECT_GT(lit, 0) << "the lone pixel of the top-right corner shows";
}

TEST_F(DrawTrimmedSprite, ASkinReadsTheColoursOfEveryPart) {
  // A button picture trimmed in two parts: a small dark one first, a large
  // light one after it. Its labels are black, as on the whole picture.
  drawtest::UseTestAssets();
  Bitmap picture(40, 20, Color::White());
  picture.FillRect(0, 0, 4, 4, Color::Black());
  drawtest::WritePicture("test-draw/skin_trimmed", picture);
  drawtest::WriteAsset("test-draw/skin_trimmed.json", R"({"sprites": [
    {"name": "Button", "x": 0, "y": 0, "w": 4, "h": 4, "size": [60, 30], "offset": [1, 1],
     "parts": [[4, 0, 36, 20, 10, 8]]}]})");
  const UiSkin skin = UiSkin::FromSheet("test-draw/skin_trimmed");
  ASSERT_TRUE(skin.button);
  EXPECT_EQ(skin.button->Parts().size(), 2u);
  EXPECT_EQ(skin.buttonTextColor, Color::Black());
}

}  // namespace
