#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFactory.h"

using engine::LayoutText;
using engine::TextAnchor;
using engine::TextLayoutSettings;
using engine::TextMetrics;

namespace {

// Every character (code point) is 10 px wide at size 10 and scales with the size; lines are `size` tall.
TextMetrics FixedMetrics() {
  return {[](std::string_view s, int size) {
            float n = 0;
            for (unsigned char c : s)
              if ((c & 0xC0) != 0x80) n += 1;
            return n * static_cast<float>(size);
          },
          [](int size) { return static_cast<float>(size); }};
}

std::vector<std::string> Lines(const engine::TextLayoutResult& r) {
  std::vector<std::string> out;
  for (const auto& l : r.lines) out.push_back(l.text);
  return out;
}

TEST(DrawTextLayout, WrapsAtSpacesBetweenCjkCharactersAndInsideOverlongWords) {
  struct Case {
    const char* text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
  } cases[] = {
      {"Tiger Panther", 1000, true, {"Tiger Panther"}},
      {"Tiger Panther", 70, true, {"Tiger", "Panther"}},  // the space does not count at the end
      {"Tiger Panther", 70, false, {"Tiger Panther"}},    // no wrapping: one long line
      {"a\nb\n\nc", 1000, true, {"a", "b", "", "c"}},
      {"Panzerkampfwagen", 50, true, {"Panze", "rkamp", "fwage", "n"}},
      {"戦車が来た", 30, true, {"戦車が", "来た"}},  // no spaces needed in Japanese
      {"Т-34 танк", 50, true, {"Т-34", "танк"}},
      {"", 100, true, {""}},
  };
  TextLayoutSettings s;
  s.fontSize = 10;
  for (const Case& c : cases) {
    s.wrap = c.wrap;
    EXPECT_EQ(Lines(LayoutText(c.text, c.width, 1000, s, FixedMetrics())), c.lines) << c.text;
  }
}

TEST(DrawTextLayout, AlignmentPlacesLinesInTheRectangle) {
  struct Case {
    TextAnchor anchor;
    float x0, y0;  // first line ("abc", 30 wide, 10 tall) in a 100 x 50 rectangle; two lines in all
  } cases[] = {
      {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::UpperCenter, 35, 0},   {TextAnchor::UpperRight, 70, 0},
      {TextAnchor::MiddleLeft, 0, 15}, {TextAnchor::MiddleCenter, 35, 15}, {TextAnchor::LowerRight, 70, 30},
      {TextAnchor::LowerLeft, 0, 30},
  };
  TextLayoutSettings s;
  s.fontSize = 10;
  for (const Case& c : cases) {
    s.alignment = c.anchor;
    auto r = LayoutText("abc\nde", 100, 50, s, FixedMetrics());
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_FLOAT_EQ(r.lines[0].x, c.x0) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(r.lines[0].y, c.y0) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(r.lines[1].y, c.y0 + 10) << static_cast<int>(c.anchor);
  }
}

TEST(DrawTextLayout, BestFitTakesTheLargestSizeThatFits) {
  struct Case {
    const char* text;
    float width, height;
    int min, max;
    int expected;
  } cases[] = {
      {"abcd", 200, 100, 10, 40, 40},      // fits at the largest size
      {"abcd", 100, 100, 10, 40, 25},      // 4 chars x 25 = 100 wide; a bigger size would cut the word
      {"abcd", 100, 18, 10, 40, 18},       // height decides
      {"abcdefghij", 20, 20, 10, 40, 10},  // does not fit even at the smallest: the smallest
      {"ab cd", 40, 45, 5, 40, 20},        // wraps to two lines of 2 chars at 20
  };
  for (const Case& c : cases) {
    TextLayoutSettings s;
    s.bestFit = true;
    s.bestFitMinSize = c.min;
    s.bestFitMaxSize = c.max;
    auto r = LayoutText(c.text, c.width, c.height, s, FixedMetrics());
    EXPECT_EQ(r.fontSize, c.expected) << c.text << " in " << c.width << "x" << c.height;
  }
}

TEST(DrawFont, CoversEveryScriptOfTheLanguageTables) {
  ASSERT_TRUE(engine::Font::Available()) << "no font installed (fonts-noto-cjk, fonts-dejavu-core)";
  for (const char* s :
       {"Panzerkampfwagen Ä ö ß é", "Танковый бой", "전차 전투", "坦克战斗", "戦車の戦い", "Ελληνικά"}) {
    EXPECT_TRUE(engine::Font::CanDraw(s)) << s;
    auto tex = engine::Font::RenderLine(s, 24);
    ASSERT_NE(tex, nullptr) << s;
    EXPECT_GT(tex->Width(), 24) << s;
    EXPECT_GE(tex->Height(), 24) << s;
    EXPECT_NEAR(engine::Font::LineWidth(s, 24), tex->Width(), 2.0f) << s;
    // Some glyph pixels are opaque white.
    int opaque = 0;
    for (int y = 0; y < tex->Height(); ++y)
      for (int x = 0; x < tex->Width(); ++x) opaque += tex->Pixels().GetPixel(x, y).a > 0.9f;
    EXPECT_GT(opaque, 20) << s;
  }
  // Different CJK characters are different glyphs, not one placeholder box.
  auto a = engine::Font::RenderLine("坦", 32), b = engine::Font::RenderLine("克", 32);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->Pixels(), b->Pixels());
}

TEST(DrawFont, EmptyAndBrokenStringsNeverFail) {
  EXPECT_EQ(engine::Font::RenderLine("", 20), nullptr);
  EXPECT_EQ(engine::Font::LineWidth("", 20), 0.0f);
  EXPECT_EQ(engine::Font::RenderLine("\n\r", 20), nullptr);  // only control characters: nothing to draw
  // Invalid UTF-8 draws as replacement marks instead of failing.
  auto broken = engine::Font::RenderLine(std::string("ab\xff\xc0z"), 20);
  EXPECT_NE(broken, nullptr);
  // Sizes outside the sane range are clamped, not an error.
  EXPECT_GT(engine::Font::LineWidth("a", 0), 0.0f);
  EXPECT_GT(engine::Font::LineWidth("a", 100000), 0.0f);
}

TEST(DrawFont, RenderedLinesAreCachedAndBounded) {
  engine::Font::ClearCache();
  auto first = engine::Font::RenderLine("cached", 18);
  EXPECT_EQ(engine::Font::RenderLine("cached", 18), first);  // the same texture, not a new one
  EXPECT_NE(engine::Font::RenderLine("cached", 19), first);
  for (int i = 0; i < 3000; ++i) engine::Font::RenderLine("line " + std::to_string(i), 12);
  EXPECT_LE(engine::Font::CachedLineCount(), 2048u);
  engine::Font::ClearCache();
  EXPECT_EQ(engine::Font::CachedLineCount(), 0u);
}

}  // namespace

namespace {

TEST(DrawTextLabel, BestFitShrinksLongTextsIntoTheirBox) {
  engine::Runtime::Reset();
  engine::GameObject* canvas = engine::UiFactory::CreateCanvas();
  struct Case {
    const char* text;
    float w, h;
    bool expectMax;
  } cases[] = {
      {"OK", 400, 100, true},
      {"Технологический уровень", 200, 60, false},
      {"最初の戦車を選んでください。国を変えると進行状況は別々に保存されます。", 300, 120, false},
  };
  for (const Case& c : cases) {
    engine::Text* t =
        engine::UiFactory::CreateText(canvas, "Label", engine::UiRect::Centered(0, 0, c.w, c.h), c.text, 40);
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 10;
    t->resizeTextMaxSize = 40;
    const auto& layout = t->GetLayout();
    if (c.expectMax) {
      EXPECT_EQ(t->GetDrawnFontSize(), 40) << c.text;
    } else {
      EXPECT_LT(t->GetDrawnFontSize(), 40) << c.text;
      EXPECT_GE(t->GetDrawnFontSize(), 10) << c.text;
    }
    EXPECT_LE(layout.height, c.h) << c.text;
    for (const auto& line : layout.lines) EXPECT_LE(line.width, c.w) << c.text << " / " << line.text;
    // Without best fit the size stays as set, whatever the box.
    t->resizeTextForBestFit = false;
    EXPECT_EQ(t->GetDrawnFontSize(), 40) << c.text;
  }
  engine::Runtime::Reset();
}

}  // namespace
