// On the graphics card too a trimmed sprite draws as its whole picture:
// each part is a quad of its own, placed where the part lies in the picture,
// and no texel of a neighbour on the page shows at its edges.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/platform/GpuCanvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TrimmedSprites.h"

using namespace engine;

namespace {

class GpuTrimmedSprite : public ::testing::Test {
 protected:
  void TearDown() override { Runtime::Reset(); }
};

Bitmap DrawOnCard(GpuCanvas& gpu, const std::function<void(const SpritePtr&)>& build, const SpritePtr& sprite) {
  build(sprite);
  auto renderer = Renderer::CreateSoftware();
  renderer->DrawFrame();
  gpu.Draw(renderer->List());
  return gpu.ReadPixels();
}

TEST_F(GpuTrimmedSprite, DrawsTheWholePicturesPixels) {
  // As the art tool packs them: a clear gutter of a pixel around each part,
  // and texels of other pictures (junk) beyond it.
  const trimmedsprites::Pair pair = trimmedsprites::MakePair(true);
  const struct {
    const char* name;
    std::function<void(const SpritePtr&)> build;
  } scenes[] = {{"world", trimmedsprites::BuildWorld}, {"screen", trimmedsprites::BuildScreen}};
  const std::vector<std::string> drivers = GpuCanvas::AcceleratedDrivers();
  ASSERT_FALSE(drivers.empty()) << "SDL offers no accelerated renderer here";
  for (const std::string& driver : drivers) {
    std::string why;
    auto gpu = GpuCanvas::Create(kCanvasWidth, kCanvasHeight, driver, why);
    ASSERT_NE(gpu, nullptr) << driver << ": " << why;
    for (const auto& scene : scenes) {
      const Bitmap whole = DrawOnCard(*gpu, scene.build, pair.whole);
      const Bitmap trimmed = DrawOnCard(*gpu, scene.build, pair.trimmed);
      ASSERT_EQ(whole.Width(), trimmed.Width());
      ASSERT_EQ(whole.Height(), trimmed.Height());
      int differ = 0, junk = 0;
      for (int y = 0; y < whole.Height(); ++y)
        for (int x = 0; x < whole.Width(); ++x) {
          differ += !(whole.GetPixel(x, y) == trimmed.GetPixel(x, y));
          junk += trimmed.GetPixel(x, y) == trimmedsprites::Junk();
        }
      // The card rounds the positions of a quad's texels its own way, and the
      // parts lie elsewhere in their texture than the whole picture does in
      // its: a rare pixel of a turned picture's edge may take the next texel.
      EXPECT_LE(differ, 50) << driver << ", " << scene.name << ": " << differ << " pixels differ";
      EXPECT_EQ(junk, 0) << driver << ", " << scene.name << ": a neighbour's texel shows";
      if (std::getenv("TANKS_GPU_SHOTS")) {
        const std::string base = std::string(std::getenv("TANKS_GPU_SHOTS")) + "/trimmed-" + driver + "-" + scene.name;
        whole.SavePng(base + "-whole.png");
        trimmed.SavePng(base + "-trimmed.png");
      }
      std::printf("%s, %s: %d pixels differ\n", driver.c_str(), scene.name, differ);
    }
  }
}

}  // namespace
