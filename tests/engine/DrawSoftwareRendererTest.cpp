#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/render/internal/DrawContext.h"

using engine::Bitmap;
using engine::Color;
using engine::DrawContext;
using engine::Rect;

namespace {

// A 4x2 texture: left column pair red, right pair green.
engine::TexturePtr RedGreen() {
  Bitmap b(4, 2, Color::Red());
  b.FillRect(2, 0, 2, 2, Color::Green());
  return std::make_shared<engine::Texture>("test:redgreen", std::move(b));
}

TEST(DrawSoftwareRenderer, DrawsScaledTintedFlippedAndBlendedPixels) {
  auto ctx = DrawContext::CreateSoftware(40, 20);
  ASSERT_NE(ctx, nullptr);
  auto tex = RedGreen();
  ctx->Clear(Color::Black());
  // Plain, scaled 5x: red on the left, green on the right.
  ctx->DrawTexture(tex, {0, 0, 4, 2}, {0, 0, 20, 10}, Color::White());
  // Mirrored: green on the left.
  ctx->DrawTexture(tex, {0, 0, 4, 2}, {20, 0, 20, 10}, Color::White(), 0, 0, 0, true, false);
  // Tinted by half grey: each channel halves.
  ctx->DrawTexture(tex, {0, 0, 2, 2}, {0, 10, 10, 10}, Color(0.5f, 0.5f, 0.5f, 1));
  // Half transparent white over black.
  ctx->FillRect({20, 10, 10, 10}, Color(1, 1, 1, 0.5f));
  Bitmap px = ctx->Pixels();
  ASSERT_EQ(px.Width(), 40);
  ASSERT_EQ(px.Height(), 20);
  struct Probe {
    int x, y;
    int r, g, b;
  } probes[] = {
      {2, 2, 255, 0, 0},       {17, 7, 0, 255, 0},  // plain
      {22, 2, 0, 255, 0},      {37, 7, 255, 0, 0},  // mirrored
      {5, 15, 128, 0, 0},                           // tinted
      {25, 15, 128, 128, 128},                      // blended
      {35, 15, 0, 0, 0},                            // untouched background
  };
  for (const Probe& p : probes) {
    Color c = px.GetPixel(p.x, p.y);
    EXPECT_NEAR(c.R8(), p.r, 2) << p.x << "," << p.y;
    EXPECT_NEAR(c.G8(), p.g, 2) << p.x << "," << p.y;
    EXPECT_NEAR(c.B8(), p.b, 2) << p.x << "," << p.y;
  }
}

TEST(DrawSoftwareRenderer, RotationTurnsClockwiseAboutThePivot) {
  auto ctx = DrawContext::CreateSoftware(40, 40);
  ASSERT_NE(ctx, nullptr);
  ctx->Clear(Color::Black());
  // 20x10 strip, red half left of the centre; turned 90 degrees about its centre (20, 20),
  // the red half ends up above the centre.
  ctx->DrawTexture(RedGreen(), {0, 0, 4, 2}, {10, 15, 20, 10}, Color::White(), 90.0f, 10.0f, 5.0f);
  Bitmap px = ctx->Pixels();
  EXPECT_EQ(px.GetPixel(20, 13), Color::Red());
  EXPECT_EQ(px.GetPixel(20, 27), Color::Green());
  EXPECT_EQ(px.GetPixel(12, 20), Color::Black());  // where the unturned strip would have been
}

TEST(DrawSoftwareRenderer, ClipRectangleLimitsDrawing) {
  auto ctx = DrawContext::CreateSoftware(20, 20);
  ASSERT_NE(ctx, nullptr);
  ctx->Clear(Color::Black());
  ctx->SetClip(Rect{0, 0, 10, 20});
  ctx->FillRect({0, 0, 20, 20}, Color::Blue());
  ctx->SetClip(std::nullopt);
  Bitmap px = ctx->Pixels();
  EXPECT_EQ(px.GetPixel(5, 5), Color::Blue());
  EXPECT_EQ(px.GetPixel(15, 5), Color::Black());
}

}  // namespace

namespace {

// Whether a target pixel centre lies inside a w x h rectangle centred at (cx, cy)
// and turned `deg` degrees clockwise (target y down); `margin` shrinks (>0) or grows it.
bool InsideTurned(double px, double py, double cx, double cy, double w, double h, double deg, double margin) {
  double rad = deg * 3.14159265358979323846 / 180.0;
  double dx = px - cx, dy = py - cy;
  double lx = dx * std::cos(rad) + dy * std::sin(rad);
  double ly = -dx * std::sin(rad) + dy * std::cos(rad);
  return std::fabs(lx) < w / 2 - margin && std::fabs(ly) < h / 2 - margin;
}

TEST(DrawSoftwareRenderer, TurnedSpritesCoverExactlyTheirTurnedRectangle) {
  auto tex = std::make_shared<engine::Texture>("test:white", Bitmap(8, 4, Color::White()));
  for (float deg : {0.0f, 30.0f, 45.0f, 90.0f, 135.0f, 200.0f, 333.0f}) {
    auto ctx = DrawContext::CreateSoftware(100, 100);
    ASSERT_NE(ctx, nullptr);
    ctx->Clear(Color::Black());
    // 60 x 30 centred at (50, 50), turned about its centre.
    ctx->DrawTexture(tex, {0, 0, 8, 4}, {20, 35, 60, 30}, Color::White(), deg, 30, 15);
    Bitmap px = ctx->Pixels();
    int wrong = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        bool white = px.GetPixel(x, y) == Color::White();
        // Pixels well inside must be drawn, pixels well outside must not; the edge band may go either way.
        if (InsideTurned(x + 0.5, y + 0.5, 50, 50, 60, 30, deg, 1.0) && !white) ++wrong;
        if (!InsideTurned(x + 0.5, y + 0.5, 50, 50, 60, 30, deg, -1.0) && white) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << deg << " degrees";
  }
}

TEST(DrawSoftwareRenderer, TurnedAndMirroredSpritesSampleTheRightTexels) {
  // 2 x 2 texture: red, green on top; blue, white below.
  Bitmap b(2, 2);
  b.SetPixel(0, 0, Color::Red());
  b.SetPixel(1, 0, Color::Green());
  b.SetPixel(0, 1, Color::Blue());
  b.SetPixel(1, 1, Color::White());
  auto tex = std::make_shared<engine::Texture>("test:quad", std::move(b));
  struct Case {
    float deg;
    bool flipX, flipY;
    Color topLeft, topRight, bottomLeft;
  } cases[] = {
      {0, false, false, Color::Red(), Color::Green(), Color::Blue()},
      {0, true, false, Color::Green(), Color::Red(), Color::White()},
      {0, false, true, Color::Blue(), Color::White(), Color::Red()},
      {90, false, false, Color::Blue(), Color::Red(), Color::White()},  // clockwise quarter turn
      {180, false, false, Color::White(), Color::Blue(), Color::Green()},
      {90, true, true, Color::Green(), Color::White(), Color::Red()},
  };
  for (const Case& c : cases) {
    auto ctx = DrawContext::CreateSoftware(40, 40);
    ctx->Clear(Color::Black());
    ctx->DrawTexture(tex, {0, 0, 2, 2}, {0, 0, 40, 40}, Color::White(), c.deg, 20, 20, c.flipX, c.flipY);
    Bitmap px = ctx->Pixels();
    EXPECT_EQ(px.GetPixel(10, 10), c.topLeft) << c.deg << c.flipX << c.flipY;
    EXPECT_EQ(px.GetPixel(30, 10), c.topRight) << c.deg << c.flipX << c.flipY;
    EXPECT_EQ(px.GetPixel(10, 30), c.bottomLeft) << c.deg << c.flipX << c.flipY;
  }
  // A tint with alpha on a turned draw blends the tinted colour.
  auto ctx = DrawContext::CreateSoftware(40, 40);
  ctx->Clear(Color::Black());
  ctx->DrawTexture(tex, {0, 0, 2, 2}, {0, 0, 40, 40}, Color(1, 0.5f, 1, 0.5f), 30, 20, 20);
  Color c = ctx->Pixels().GetPixel(20, 20);
  EXPECT_GT(c.R8() + c.G8() + c.B8(), 0);
  EXPECT_LE(c.R8(), 129);  // at most half of full red
  EXPECT_LE(c.G8(), 65);   // green halved by the tint, then by alpha
}

TEST(DrawSoftwareRenderer, BrokenOrExtremeRectanglesDrawNothingOrStayInside) {
  auto tex = std::make_shared<engine::Texture>("test:white2", Bitmap(4, 4, Color::White()));
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    Rect dst;
    float angle;
    bool drawsSomething;
  } cases[] = {
      {"NaN position", {nan, 0, 10, 10}, 0, false},
      {"infinite size", {0, 0, inf, 10}, 0, false},
      {"NaN angle", {0, 0, 10, 10}, nan, false},
      {"far below a pixel", {5, 5, 1e-7f, 1e-7f}, 30, false},
      {"huge, unturned: covers the target", {-1e12f, -1e12f, 2e12f, 2e12f}, 0, true},
      {"huge, turned: covers the target", {-1e9f, -1e9f, 2e9f, 2e9f}, 10, true},
      {"far away", {1e12f, 1e12f, 10, 10}, 45, false},
  };
  for (const Case& c : cases) {
    auto ctx = DrawContext::CreateSoftware(20, 20);
    ctx->Clear(Color::Black());
    ctx->DrawTexture(tex, {0, 0, 4, 4}, c.dst, Color::White(), c.angle, c.dst.width / 2, c.dst.height / 2);
    ctx->FillRect(c.dst, Color(1, 1, 1, 0.0f));  // clear fill: never a change
    Bitmap px = ctx->Pixels();
    EXPECT_EQ(px.GetPixel(10, 10) == Color::White(), c.drawsSomething) << c.what;
  }
}

}  // namespace
