/*
 * Checks how sheets and pictures on disk become sprites. Most fixture tests write a PNG and a JSON
 * description under one path in the test asset root, load that path through SpriteSheet and
 * compare the sprites' names, rectangles, parts and pixels with what was written. The loader's
 * cache, the asset roots and the log are shared by the whole process, so the fixture resets them
 * around each test, and loops that rewrite one sheet clear the cache themselves. The last test
 * stands apart: it encodes and decodes a bitmap in memory, without the fixture or any file.
 */
#include <gtest/gtest.h>

#include "DrawTestAssets.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteSheet.h"

using engine::Bitmap;
using engine::Color;
using engine::SpriteSheet;

namespace {

// Written files stay on disk after a test, since nothing here deletes the folder. Each test
// therefore uses file names of its own; a new test that borrowed another's name could load the
// wrong description.
class DrawSpriteSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    drawtest::UseTestAssets();
    SpriteSheet::ClearCache();
  }
  // Runs even when an ASSERT ends the test early, so neither cached sprites nor the test folder as
  // asset root reach the next test.
  void TearDown() override {
    SpriteSheet::ClearCache();
    engine::Resources::Reset();
    engine::Log::Reset();
  }
};

// A 64x32 picture: left half red, right half blue.
Bitmap TwoHalves() {
  Bitmap b(64, 32, Color::Red());
  b.FillRect(32, 0, 32, 32, Color::Blue());
  return b;
}

TEST_F(DrawSpriteSheet, ReadsEveryEntryInSheetOrderWithItsFields) {
  drawtest::WritePicture("test-draw/sheet_fields", TwoHalves());
  drawtest::WriteAsset("test-draw/sheet_fields.json", R"({"pixelsPerUnit": 32, "sprites": [
    {"name": "Left", "x": 0, "y": 0, "w": 32, "h": 32, "pivot": [0.25, 0.75], "border": [1, 2, 3, 4]},
    {"name": "Right", "x": 32, "y": 0, "w": 32, "h": 16},
    {"name": "Own", "x": 0, "y": 16, "w": 8, "h": 8, "pixelsPerUnit": 8}
  ]})");
  auto sprites = SpriteSheet::LoadAll("test-draw/sheet_fields");
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(sprites[0]->Name(), "Left");
  EXPECT_EQ(sprites[1]->Name(), "Right");
  EXPECT_EQ(sprites[2]->Name(), "Own");

  const auto& left = *sprites[0];
  EXPECT_EQ(left.TextureRect(), (engine::Rect{0, 0, 32, 32}));
  EXPECT_FLOAT_EQ(left.PivotX(), 0.25f);
  EXPECT_FLOAT_EQ(left.PivotY(), 0.75f);
  EXPECT_EQ(left.Border(), (engine::SpriteBorder{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(left.WorldWidth(), 1.0f);  // 32 px at 32 px per unit

  const auto& right = *sprites[1];
  EXPECT_FLOAT_EQ(right.PivotX(), 0.5f);  // default pivot is the centre
  EXPECT_FLOAT_EQ(right.PivotY(), 0.5f);
  EXPECT_TRUE(right.Border().IsZero());
  // 16 px at the sheet's 32 px per unit.
  EXPECT_FLOAT_EQ(right.WorldHeight(), 0.5f);
  EXPECT_FLOAT_EQ(sprites[2]->PixelsPerUnit(), 8.0f);  // its own scale wins over the sheet's

  // All of them cut from the one picture, which carries the pixels.
  ASSERT_NE(left.GetTexture(), nullptr);
  EXPECT_EQ(left.GetTexture(), right.GetTexture());
  // The coordinates count in the whole picture: x = 40 lies outside Left's rectangle, so this
  // pixel is there only if the texture is shared uncut.
  EXPECT_EQ(left.GetTexture()->Pixels().GetPixel(40, 5), Color::Blue());
}

TEST_F(DrawSpriteSheet, LookupTakesTheFirstExactMatchOnly) {
  drawtest::WritePicture("test-draw/sheet_dupes", TwoHalves());
  drawtest::WriteAsset("test-draw/sheet_dupes.json", R"({"sprites": [
    {"name": "Panzer_Side10", "x": 0, "y": 0, "w": 4, "h": 4},
    {"name": "Panzer_Side1", "x": 32, "y": 0, "w": 4, "h": 4},
    {"name": "Panzer_Side1", "x": 0, "y": 8, "w": 4, "h": 4}
  ]})");
  auto sprites = SpriteSheet::LoadAll("test-draw/sheet_dupes");
  ASSERT_EQ(sprites.size(), 3u);
  // The expected sprites are plain pointers into the list above, which has to outlive the table.
  // Comparing pointers instead of names is what tells the two sprites called Panzer_Side1 apart.
  struct Case {
    const char* wanted;
    const engine::Sprite* expected;
  } cases[] = {
      {"Panzer_Side1", sprites[1].get()},  // not the prefix match before it, not the later duplicate
      {"Panzer_Side10", sprites[0].get()},
      {"panzer_side1", nullptr},  // case matters
      {"Panzer_Side", nullptr},   // no prefix matches
      {"Panzer_Side1 ", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpriteSheet::Find(sprites, c.wanted).get(), c.expected) << "wanted '" << c.wanted << "'";
  }
}

TEST_F(DrawSpriteSheet, AnimationFramesComeInNumberOrderUpToTheFirstGap) {
  drawtest::WritePicture("test-draw/sheet_frames", TwoHalves());
  // The sheet order is mixed on purpose. Number 3 is absent, so the sequence ends after Hit_2
  // although Hit_4 and Hit_10 exist, and Hits_3 can't fill the gap because its prefix differs.
  drawtest::WriteAsset("test-draw/sheet_frames.json", R"({"sprites": [
    {"name": "Hit_10", "w": 1, "h": 1}, {"name": "Hit_1", "w": 1, "h": 1}, {"name": "Hit_0", "w": 1, "h": 1},
    {"name": "Hit_2", "w": 1, "h": 1}, {"name": "Hit_4", "w": 1, "h": 1}, {"name": "Hits_3", "w": 1, "h": 1}]})");
  auto sprites = SpriteSheet::LoadAll("test-draw/sheet_frames");
  std::vector<std::string> names;
  for (auto& s : SpriteSheet::FindSequence(sprites, "Hit_")) names.push_back(s->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Hit_0", "Hit_1", "Hit_2"}));
  EXPECT_TRUE(SpriteSheet::FindSequence(sprites, "Smoke_").empty());
}

TEST_F(DrawSpriteSheet, MissingSheetIsAnEmptyListAndAMissingSpriteIsNone) {
  EXPECT_TRUE(SpriteSheet::LoadAll("test-draw/no_such_sheet").empty());
  EXPECT_EQ(SpriteSheet::Load("test-draw/no_such_sheet"), nullptr);
  EXPECT_EQ(SpriteSheet::Find({}, "flags_uk"), nullptr);
  // A path outside the asset roots is refused, not read.
  EXPECT_TRUE(SpriteSheet::LoadAll("../../etc/passwd").empty());
}

TEST_F(DrawSpriteSheet, PictureWithoutDescriptionIsOneWholeSprite) {
  // A description left in the folder by an earlier run would defeat the test. Removing a file that
  // does not exist is no error, so the first run passes here too.
  drawtest::RemoveAsset("test-draw/iconSingle.json");
  drawtest::WritePicture("test-draw/iconSingle", TwoHalves());
  auto sprite = SpriteSheet::Load("test-draw/iconSingle");
  ASSERT_NE(sprite, nullptr);
  // Without a description the sprite is named after the last piece of the path.
  EXPECT_EQ(sprite->Name(), "iconSingle");
  EXPECT_EQ(sprite->TextureRect(), (engine::Rect{0, 0, 64, 32}));
  EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 100.0f);
  EXPECT_FLOAT_EQ(sprite->PivotX(), 0.5f);
}

TEST_F(DrawSpriteSheet, DamagedDescriptionsKeepWhatIsReadable) {
  drawtest::WritePicture("test-draw/sheet_bad", TwoHalves());
  struct Case {
    const char* json;
    std::vector<std::string> names;
  } cases[] = {
      {"{not json", {}},
      {R"({"sprites": 3})", {}},
      {R"([1, 2])", {}},
      {R"({"sprites": [{"x": 0}, {"name": "Ok", "w": 4, "h": 4}, 7, {"name": 5}]})", {"Ok"}},
  };
  for (const Case& c : cases) {
    // Each round rewrites the same file, so without this the load could return the sprites of the
    // round before.
    SpriteSheet::ClearCache();
    drawtest::WriteAsset("test-draw/sheet_bad.json", c.json);
    auto sprites = SpriteSheet::LoadAll("test-draw/sheet_bad");
    std::vector<std::string> names;
    for (auto& s : sprites) names.push_back(s->Name());
    EXPECT_EQ(names, c.names) << c.json;
  }
}

TEST_F(DrawSpriteSheet, RectanglesReachingPastThePictureAreClipped) {
  drawtest::WritePicture("test-draw/sheet_clip", TwoHalves());
  drawtest::WriteAsset("test-draw/sheet_clip.json",
                       R"({"sprites": [{"name": "Edge", "x": 60, "y": 30, "w": 10, "h": 10},
                                       {"name": "Outside", "x": 100, "y": 0, "w": 10, "h": 10}]})");
  auto sprites = SpriteSheet::LoadAll("test-draw/sheet_clip");
  ASSERT_EQ(sprites.size(), 2u);
  // Cut at the 64x32 picture's edges: 64 - 60 = 4 wide and 32 - 30 = 2 tall.
  EXPECT_EQ(sprites[0]->TextureRect(), (engine::Rect{60, 30, 4, 2}));
  // An entry wholly outside keeps its place in the list with an empty rectangle, so the sprites
  // after it don't shift.
  EXPECT_EQ(sprites[1]->TextureRect().width, 0.0f);
}

TEST_F(DrawSpriteSheet, ReadsTrimmedSpritesInPartsOnEveryPage) {
  // Page 1 is the picture itself, page 2 the picture "-2"; each with its own colours.
  drawtest::WritePicture("test-draw/sheet_paged", TwoHalves());
  drawtest::WritePicture("test-draw/sheet_paged-2", Bitmap(16, 16, Color::Green()));
  // "page" counts from 0, so page 1 is the "-2" picture. A row in "parts" gives x, y, width and
  // height in the page, then left and top in the whole sprite.
  drawtest::WriteAsset("test-draw/sheet_paged.json", R"({"pixelsPerUnit": 10, "pages": 2, "sprites": [
    {"name": "Tank", "x": 30, "y": 2, "w": 4, "h": 6, "size": [20, 12], "offset": [5, 1],
     "parts": [[40, 20, 3, 3, 0, 9]], "pivot": [0.25, 0.5]},
    {"name": "Gun", "page": 1, "x": 2, "y": 3, "w": 5, "h": 5},
    {"name": "Tank", "page": 1, "x": 0, "y": 0, "w": 16, "h": 16}
  ]})");
  auto sprites = SpriteSheet::LoadAll("test-draw/sheet_paged");
  ASSERT_EQ(sprites.size(), 3u);
  const auto& tank = *SpriteSheet::Find(sprites, "Tank");
  EXPECT_EQ(&tank, sprites[0].get()) << "the first of a name wins, whatever its page";
  EXPECT_TRUE(tank.IsTrimmed());
  EXPECT_EQ(tank.Width(), 20.0f);
  EXPECT_EQ(tank.Height(), 12.0f);
  EXPECT_FLOAT_EQ(tank.WorldWidth(), 2.0f);
  // Only the first part's rectangle; the 20 x 12 above is the untrimmed size.
  EXPECT_EQ(tank.TextureRect(), (engine::Rect{30, 2, 4, 6}));
  EXPECT_EQ(tank.Parts().size(), 2u);
  EXPECT_EQ(tank.GetPixel(5, 1), Color::Red()) << "the first part, from x = 30 of the picture";
  EXPECT_EQ(tank.GetPixel(8, 1), Color::Blue()) << "x = 33 of the picture";
  // The second part starts at (0, 9) in the sprite and (40, 20) in the picture, so (1, 10) reads
  // (41, 21), in the blue half.
  EXPECT_EQ(tank.GetPixel(1, 10), Color::Blue()) << "the second part";
  // The first part begins at x = 5, one column further right.
  EXPECT_EQ(tank.GetPixel(4, 1), Color::Clear()) << "trimmed away";
  const auto& gun = *sprites[1];
  EXPECT_FALSE(gun.IsTrimmed());
  ASSERT_NE(gun.GetTexture(), nullptr);
  EXPECT_NE(gun.GetTexture(), tank.GetTexture());
  EXPECT_EQ(gun.GetPixel(0, 0), Color::Green());
}

TEST_F(DrawSpriteSheet, DamagedTrimsAndPagesAreLoggedAndLeftOut) {
  drawtest::WritePicture("test-draw/sheet_badpages", TwoHalves());
  struct Case {
    const char* what;
    const char* json;
    std::vector<std::string> names;
    // Text the log must contain. Messages count pages from 1, so "page": 1 in the JSON is reported
    // as page 2.
    const char* logged;
  } cases[] = {
      {"a page the sheet lacks",
       R"({"sprites": [{"name": "A", "page": 1, "w": 4, "h": 4}, {"name": "B", "w": 4}]})",
       {"B"},
       "A lies on a page the sheet lacks"},
      {"a page without its picture",
       R"({"pages": 2, "sprites": [{"name": "A", "page": 1, "w": 4, "h": 4}]})",
       {},
       "the picture of page 2 of A is missing"},
      {"no page number",
       R"({"pages": 2, "sprites": [{"name": "A", "page": "1", "w": 4, "h": 4}]})",
       {},
       "A lies on a page the sheet lacks"},
      {"too many pages",
       R"({"pages": 1000000000, "sprites": [{"name": "A", "w": 4, "h": 4}]})",
       {"A"},
       "claims more than 16 pages"},
      {"no page count",
       R"({"pages": -3, "sprites": [{"name": "A", "w": 4, "h": 4}]})",
       {"A"},
       "\"pages\" is no page count"},
      {"a damaged size",
       R"({"sprites": [{"name": "A", "w": 4, "h": 4, "size": [20], "offset": [1, 1]}]})",
       {"A"},
       "the size or offset of A is no pair of numbers"},
      {"damaged parts",
       R"({"sprites": [{"name": "A", "w": 4, "h": 4, "size": [20, 20], "offset": [1, 1],
         "parts": [[10, 10, 2, 2, 9, 9], [1, 2], "x"]}]})",
       {"A"},
       "the parts of A are damaged"},
  };
  // The damaged parts must stay the last case: the check after the loop loads what that round left
  // behind. It expects 2 parts, the sprite's own rectangle and the one complete row; [1, 2] and
  // "x" are dropped.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteSheet::ClearCache();
    // Otherwise a message from an earlier round could satisfy this one, as two cases expect the
    // same text.
    engine::Log::Clear();
    drawtest::WriteAsset("test-draw/sheet_badpages.json", c.json);
    auto sprites = SpriteSheet::LoadAll("test-draw/sheet_badpages");
    std::vector<std::string> names;
    for (auto& s : sprites) names.push_back(s->Name());
    EXPECT_EQ(names, c.names);
    EXPECT_TRUE(engine::Log::Contains(c.logged)) << c.logged;
  }
  // The parts that read well are kept.
  EXPECT_EQ(SpriteSheet::LoadAll("test-draw/sheet_badpages")[0]->Parts().size(), 2u);
}

TEST(DrawBitmap, PngRoundTripKeepsEveryPixel) {
  Bitmap b(5, 3, Color::Clear());
  // Nearly clear on purpose: a codec that multiplied colours by alpha would round 3 * 4 / 255 down
  // to 0 and lose them.
  b.SetPixel(0, 0, Color::From8(1, 2, 3, 4));
  b.SetPixel(4, 2, Color::From8(250, 128, 7, 255));
  b.FillRect(1, 1, 2, 1, Color::From8(10, 20, 30, 128));
  std::string png = b.EncodePng();
  ASSERT_FALSE(png.empty());
  auto back = Bitmap::Decode(png);
  // Has to be an ASSERT, which leaves the test, because the next line dereferences the optional.
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, b);
  EXPECT_FALSE(Bitmap::Decode("definitely not a picture").has_value());
  EXPECT_FALSE(Bitmap::Decode("").has_value());
}

}  // namespace
