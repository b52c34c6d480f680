/*
 * Checks three parts of the host that work on plain values and need no window. LoopClock turns
 * elapsed counter ticks into whole fixed steps, WindowLayout fits the canvas into a window and
 * maps window points back onto it, and HostOptions turns command line words into options or a
 * reason for refusing them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/HostOptions.h"
#include "engine/host/LoopClock.h"
#include "engine/platform/WindowLayout.h"

using namespace engine;

namespace {

TEST(PlatformLoopClock, RealTimeBecomesWholeStepsWithoutDrift) {
  // A counter of 1000 per second: 60 Hz steps are 16.67 counts apart.
  LoopClock clock(1000, 60, 5);
  int steps = 0;
  // Most calls give 0 steps, so the remainder has to carry over: 10000 x 60 / 1000 = 600. Rounding
  // each step to 17 counts would give only 588.
  for (int ms = 0; ms < 10000; ++ms) steps += clock.Advance(1);
  EXPECT_EQ(steps, 600) << "ten seconds are exactly 600 steps";

  // Uneven frames: 7 ms and 26 ms alternating still give 60 steps a second.
  LoopClock uneven(1000, 60, 5);
  steps = 0;
  // A turn of 7 ms gives 0 or 1 step and one of 26 ms gives 1 or 2, so the cap of 5 never cuts in
  // and no time is lost.
  for (int i = 0; i < 100; ++i) steps += uneven.Advance(i % 2 ? 26 : 7);
  EXPECT_EQ(steps, 99);  // 1650 ms = 99 steps
}

TEST(PlatformLoopClock, CatchUpIsCapped) {
  LoopClock clock(1000000, 60, 4);
  // The integer division rounds a step down to 16666 counts; the extra 10 make up for that, so ten
  // full steps really are due.
  EXPECT_EQ(clock.Advance(1000000 / 60 * 10 + 10), 4) << "ten steps late: only the cap runs";
  EXPECT_EQ(clock.Advance(0), 0) << "the dropped time does not come back";
  EXPECT_EQ(clock.Advance(5000000), 4) << "a long stall is capped too";
  EXPECT_EQ(clock.Advance(1000000 / 60 + 1), 1);
  clock.Advance(1000000 / 120);
  clock.Clear();
  // The two halves add up to 16667 counts, just over one step. Without Clear this call would
  // return 1.
  EXPECT_EQ(clock.Advance(1000000 / 120 + 1), 0) << "Clear forgets the half step";
}

TEST(PlatformWindowLayout, CanvasIsLetterboxedInAnyWindow) {
  struct Case {
    int w, h;
    int x, y, cw, ch;
  };
  // The canvas is half as wide as it is high. At 1000 x 900 it gets 900 / 2 = 450 in width, and
  // the 550 left over make two bars of 275.
  const Case cases[] = {
      {450, 900, 0, 0, 450, 900},                         // the default window: exact fit
      {1000, 900, 275, 0, 450, 900},                      // too wide: bars left and right
      {450, 1200, 0, 150, 450, 900},                      // too tall: bars above and below
      {720, 1440, 0, 0, 720, 1440},  {1, 1, 0, 0, 1, 1},  // never a zero-sized canvas
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const WindowLayout layout(c.w, c.h);
    EXPECT_EQ(layout.X(), c.x);
    EXPECT_EQ(layout.Y(), c.y);
    EXPECT_EQ(layout.Width(), c.cw);
    EXPECT_EQ(layout.Height(), c.ch);
  }
  const WindowLayout wide(1000, 900);
  float x = 0, y = 0;
  // The left bar is taken off first: 500 - 275 = 225, then 225 x 1.6 = 360 in canvas units.
  EXPECT_TRUE(wide.ToCanvas(275 + 225, 450, x, y));
  EXPECT_FLOAT_EQ(x, 360);
  EXPECT_FLOAT_EQ(y, 720);
  EXPECT_FALSE(wide.ToCanvas(100, 450, x, y)) << "a click on the bar is outside the canvas";
}

TEST(PlatformHostOptions, CommandLineParses) {
  std::string error;
  const auto o =
      HostOptions::Parse({"--headless", "--scene", "S01_Menu", "--frames", "30", "--seed", "7", "--data-dir", "/tmp/p",
                          "--screenshot", "out.png", "--script", "a.txt", "--assets-dir", "assets"},
                         error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->scene, "S01_Menu");
  EXPECT_EQ(o->frames, 30);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->dataDir, "/tmp/p");
  EXPECT_EQ(o->screenshot, "out.png");
  EXPECT_EQ(o->script, "a.txt");
  EXPECT_EQ(o->assetsDir, "assets");
  EXPECT_EQ(o->renderer, WindowRenderer::Gpu) << "the window draws on the graphics card unless told otherwise";
  for (const auto& [word, renderer] :
       {std::pair{"gpu", WindowRenderer::Gpu}, std::pair{"software", WindowRenderer::Software}}) {
    const auto chosen = HostOptions::Parse({"--renderer", word}, error);
    ASSERT_TRUE(chosen) << error;
    EXPECT_EQ(chosen->renderer, renderer) << word;
  }

  const auto none = HostOptions::Parse({}, error);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->headless);
  // Frames and seed are optional values, so "not given" stays distinct from a given 0.
  EXPECT_FALSE(none->frames.has_value());
  EXPECT_FALSE(none->seed.has_value());
}

TEST(PlatformHostOptions, BadCommandLinesAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Each text is only a part of the expected message. The two large numbers lie one past a limit:
  // 2147483648 is too big for an int and 4294967296 for 32 unsigned bits.
  const Case cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "--frames needs a whole number"},
      {{"--frames", "1e3"}, "--frames needs a whole number"},
      // The runner counts frames in an int: more would wrap round.
      {{"--frames", "2147483648"}, "--frames needs a whole number from 0 to 2147483647"},
      {{"--seed", "4294967296"}, "--seed needs a whole number"},
      {{"--scene", ""}, "--scene needs a value"},
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"--renderer"}, "--renderer needs a value"},
      {{"--renderer", "opengl"}, "--renderer needs gpu or software, not \"opengl\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    std::string error;
    EXPECT_FALSE(HostOptions::Parse(c.args, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
