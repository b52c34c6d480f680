// The screen size the game fits its cameras to.

#include <gtest/gtest.h>

#include <optional>
#include <source_location>

#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/support/ProblemWatch.h"

using engine::Screen;

namespace {

class PlatformScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Reset();
    engine::Log::Clear();
  }
  void TearDown() override { Screen::Reset(); }
};

// The height of a 1:2 picture on the screen as a fraction of the screen's
// height, the way the battle fits its camera.
float PortraitShare() { return 2.0f / (static_cast<float>(Screen::height()) / static_cast<float>(Screen::width())); }

TEST_F(PlatformScreen, TheLetterboxedCanvasIsTheScreen) {
  EXPECT_EQ(Screen::width(), engine::kCanvasWidth);
  EXPECT_EQ(Screen::height(), engine::kCanvasHeight);
  // So on the desktop the battle picture fills the screen without bands.
  EXPECT_FLOAT_EQ(PortraitShare(), 1.0f);
}

TEST_F(PlatformScreen, SizesAreTakenOnlyWhenBothSidesArePositive) {
  struct Case {
    int width, height;
    bool taken;
  };
  const Case cases[] = {
      {1080, 2400, true}, {1440, 720, true},   {1, 1, true},     {0, 1440, false},
      {720, 0, false},    {-720, 1440, false}, {720, -1, false},
  };
  for (const Case& c : cases) {
    Screen::SetSize(800, 1600);
    engine::Log::Clear();
    std::optional<test_support::ExpectProblem> expected;
    if (!c.taken) expected.emplace("is no screen size; kept 800 x 1600", std::source_location::current());
    EXPECT_EQ(Screen::SetSize(c.width, c.height), c.taken) << c.width << " x " << c.height;
    EXPECT_EQ(Screen::width(), c.taken ? c.width : 800) << c.width << " x " << c.height;
    EXPECT_EQ(Screen::height(), c.taken ? c.height : 1600) << c.width << " x " << c.height;
    EXPECT_EQ(engine::Log::Contains("Screen::SetSize"), !c.taken) << c.width << " x " << c.height;
  }
  // A phone taller than 1:2 leaves bands: 1080 x 2400 shows the picture on 90 % of its height.
  Screen::SetSize(1080, 2400);
  EXPECT_FLOAT_EQ(PortraitShare(), 0.9f);
}

TEST_F(PlatformScreen, AHostStartsOnTheCanvasSize) {
  Screen::SetSize(1080, 2400);
  engine::Host host;
  EXPECT_EQ(Screen::width(), engine::kCanvasWidth);
  EXPECT_EQ(Screen::height(), engine::kCanvasHeight);
}

}  // namespace
