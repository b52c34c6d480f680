#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/DrawContext.h"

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
  Bitmap px = ctx->ReadPixels();
  ASSERT_EQ(px.Width(), 40);
  ASSERT_EQ(px.Height(), 20);
  struct Probe {
    int x, y;
    int r, g, b;
  } probes[] = {
      {2, 2, 255, 0, 0},   {17, 7, 0, 255, 0},  // plain
      {22, 2, 0, 255, 0},  {37, 7, 255, 0, 0},  // mirrored
      {5, 15, 128, 0, 0},                        // tinted
      {25, 15, 128, 128, 128},                   // blended
      {35, 15, 0, 0, 0},                         // untouched background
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
  Bitmap px = ctx->ReadPixels();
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
  Bitmap px = ctx->ReadPixels();
  EXPECT_EQ(px.GetPixel(5, 5), Color::Blue());
  EXPECT_EQ(px.GetPixel(15, 5), Color::Black());
}

}  // namespace
