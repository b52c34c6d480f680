#include <gtest/gtest.h>

#include "DrawTestAssets.h"
#include "engine/render/SpriteSheet.h"

using engine::Bitmap;
using engine::Color;
using engine::SpriteSheet;

namespace {

class DrawSpriteSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    drawtest::UseTestAssets();
    SpriteSheet::ClearCache();
  }
  void TearDown() override {
    SpriteSheet::ClearCache();
    engine::Resources::Reset();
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
  EXPECT_FLOAT_EQ(right.WorldHeight(), 0.5f);
  EXPECT_FLOAT_EQ(sprites[2]->PixelsPerUnit(), 8.0f);  // its own scale wins over the sheet's

  // All of them cut from the one picture, which carries the pixels.
  ASSERT_NE(left.GetTexture(), nullptr);
  EXPECT_EQ(left.GetTexture(), right.GetTexture());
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
  drawtest::RemoveAsset("test-draw/iconSingle.json");
  drawtest::WritePicture("test-draw/iconSingle", TwoHalves());
  auto sprite = SpriteSheet::Load("test-draw/iconSingle");
  ASSERT_NE(sprite, nullptr);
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
  EXPECT_EQ(sprites[0]->TextureRect(), (engine::Rect{60, 30, 4, 2}));
  EXPECT_EQ(sprites[1]->TextureRect().width, 0.0f);
}

TEST(DrawBitmap, PngRoundTripKeepsEveryPixel) {
  Bitmap b(5, 3, Color::Clear());
  b.SetPixel(0, 0, Color::From8(1, 2, 3, 4));
  b.SetPixel(4, 2, Color::From8(250, 128, 7, 255));
  b.FillRect(1, 1, 2, 1, Color::From8(10, 20, 30, 128));
  std::string png = b.EncodePng();
  ASSERT_FALSE(png.empty());
  auto back = Bitmap::Decode(png);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, b);
  EXPECT_FALSE(Bitmap::Decode("definitely not a picture").has_value());
  EXPECT_FALSE(Bitmap::Decode("").has_value());
}

}  // namespace
