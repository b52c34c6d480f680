// The graphics card's textures: each picture uploaded once, let go when
// nothing holds it any more, and pictures not drawn lately let go when the
// card holds more than its budget.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/GpuCanvas.h"
#include "engine/render/DrawList.h"

using namespace engine;

namespace {

constexpr int kSide = 64;
constexpr std::uint64_t kBytes = kSide * kSide * 4;

TexturePtr Picture(int i) {
  return std::make_shared<Texture>("test:" + std::to_string(i), Bitmap(kSide, kSide, Color(0.1f * i, 0.5f, 0.5f)));
}

// A frame that draws the given pictures side by side.
DrawList FrameOf(const std::vector<TexturePtr>& pictures) {
  DrawList list(256, 256);
  list.Clear(Color::Black());
  float x = 0;
  for (const TexturePtr& p : pictures) {
    list.DrawTexture(p, {0, 0, kSide, kSide}, {x, 0, 16, 16}, Color::White());
    x += 16;
  }
  return list;
}

std::unique_ptr<GpuCanvas> Canvas(std::uint64_t budget) {
  std::string why;
  auto gpu = GpuCanvas::Create(256, 256, "", why, budget);
  EXPECT_NE(gpu, nullptr) << why;
  return gpu;
}

TEST(GpuTextures, APictureIsUploadedOnceAndLetGoWithItsLastHolder) {
  auto gpu = Canvas(GpuDrawer::kTextureBudgetBytes);
  ASSERT_NE(gpu, nullptr);
  std::vector<TexturePtr> pictures = {Picture(0), Picture(1), Picture(2)};
  // The same picture drawn twice in a frame, and the frame drawn again and again.
  std::vector<TexturePtr> twice = pictures;
  twice.push_back(pictures[0]);
  for (int frame = 0; frame < 5; ++frame) gpu->Draw(FrameOf(twice));
  EXPECT_EQ(gpu->Drawer().Stats().uploads, 3u);
  EXPECT_EQ(gpu->Drawer().Stats().textures, 3u);
  EXPECT_EQ(gpu->Drawer().Stats().textureBytes, 3 * kBytes);
  // The first picture is dropped (a text line leaving the font's cache): its texture goes with the next frame.
  twice.clear();
  pictures.erase(pictures.begin());
  gpu->Draw(FrameOf(pictures));
  EXPECT_EQ(gpu->Drawer().Stats().textures, 2u);
  EXPECT_EQ(gpu->Drawer().Stats().textureBytes, 2 * kBytes);
  EXPECT_EQ(gpu->Drawer().Stats().uploads, 3u);
}

TEST(GpuTextures, PicturesNotDrawnLatelyGoWhenTheCardHoldsMoreThanItsBudget) {
  auto gpu = Canvas(4 * kBytes);
  ASSERT_NE(gpu, nullptr);
  std::vector<TexturePtr> pictures;
  for (int i = 0; i < 8; ++i) pictures.push_back(Picture(i));
  // Uploaded ahead (a screen loading its sheets): the budget is looked at after a frame.
  for (const TexturePtr& p : pictures) ASSERT_TRUE(gpu->Drawer().Upload(p));
  EXPECT_EQ(gpu->Drawer().Stats().textures, 8u);
  // A frame draws 0 and 1: of the others, the first uploaded (2..5) go until the budget holds.
  gpu->Draw(FrameOf({pictures[0], pictures[1]}));
  EXPECT_EQ(gpu->Drawer().Stats().textureBytes, 4 * kBytes);
  EXPECT_EQ(gpu->Drawer().Stats().released, 4u);
  // What the frame drew stays; drawing it again uploads nothing.
  const std::uint64_t uploads = gpu->Drawer().Stats().uploads;
  gpu->Draw(FrameOf({pictures[0], pictures[1]}));
  EXPECT_EQ(gpu->Drawer().Stats().uploads, uploads);
  // A frame that needs more than the budget keeps all it drew.
  gpu->Draw(FrameOf({pictures[2], pictures[3], pictures[4], pictures[5], pictures[6]}));
  EXPECT_EQ(gpu->Drawer().Stats().textureBytes, 5 * kBytes);
  EXPECT_EQ(gpu->Drawer().Stats().uploads, uploads + 4) << "2..5 had gone and came back; 6 had stayed";
}

}  // namespace
