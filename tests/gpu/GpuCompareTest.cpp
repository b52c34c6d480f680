// The window draws through the graphics card, screenshots and tests through
// our rasteriser: both draw one list of commands and must show alike
// pictures. Run in a display with OpenGL (tests/gpu/with-display.sh starts a
// virtual one when there is none).

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "battle/scenes/BattleScenes.h"
#include "core/InheritData.h"
#include "core/UserStaticData.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/host/HostBootScene.h"
#include "engine/platform/GpuCanvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/DrawContext.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/ScreenScenes.h"
#include "tests/support/CompareScenes.h"

using namespace engine;

namespace {

// How alike two pictures are: the share of pixels whose every channel is within `levels`.
struct Likeness {
  double share = 0;
  int worst = 0;  // the largest difference of any channel
};

Likeness Compare(const Bitmap& a, const Bitmap& b, int levels) {
  Likeness l;
  if (a.Width() != b.Width() || a.Height() != b.Height() || a.Empty()) return l;
  const auto& pa = a.Bytes();
  const auto& pb = b.Bytes();
  std::size_t close = 0, pixels = pa.size() / 4;
  for (std::size_t i = 0; i < pixels; ++i) {
    int far = 0;
    for (int c = 0; c < 4; ++c) far = std::max(far, std::abs(pa[i * 4 + c] - pb[i * 4 + c]));
    l.worst = std::max(l.worst, far);
    if (far <= levels) ++close;
  }
  l.share = static_cast<double>(close) / static_cast<double>(pixels);
  return l;
}

struct Scene {
  const char* name;
  std::function<void()> build;
};

// The game's own scenes as a player meets them: a battle two seconds in, and
// two menu screens, started headless as `tanks --scene` starts them.
class GameScenes {
 public:
  GameScenes() : videoDriver_(Env("SDL_VIDEODRIVER")) {
    engine::HostOptions options;
    options.headless = true;
    options.seed = 1;
    host_ = std::make_unique<engine::Host>(options);
    engine::Log::SetEcho(false);
    engine::HostBootScene::Register();
    ScreenScenes::RegisterScreenScenes();
    BattleScenes::Register(ScreenScenes::FirstScene());
  }
  void Start(const std::string& scene, float seconds) {
    InheritData::Reset();
    UserStaticData::Reset();
    ScreenScenes::PrepareDirectStart(scene);
    ASSERT_TRUE(host_->StartScene(scene)) << scene;
    host_->RunSeconds(seconds);
  }
  // A headless host switches the process to SDL's dummy video driver; the
  // programs the other tests start must find the display again.
  ~GameScenes() {
    host_.reset();
    if (videoDriver_.empty())
      unsetenv("SDL_VIDEODRIVER");
    else
      setenv("SDL_VIDEODRIVER", videoDriver_.c_str(), 1);
  }

 private:
  static std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
  }
  std::string videoDriver_;
  std::unique_ptr<engine::Host> host_;
};

const Scene kScenes[] = {
    {"battle", [] { comparescenes::BuildBattle(); }},
    {"battlefield", comparescenes::BuildBattlefield},
    {"tank list", comparescenes::BuildTankList},
    {"dialog", comparescenes::BuildDialogScreen},
};

class GpuCompare : public ::testing::Test {
 protected:
  void TearDown() override {
    UiFactory::SetSkin({});
    Runtime::Reset();
  }
};

TEST_F(GpuCompare, BothPathsDrawAlikeBattleAndMenuScreens) {
  const std::vector<std::string> drivers = GpuCanvas::AcceleratedDrivers();
  ASSERT_FALSE(drivers.empty()) << "SDL offers no accelerated renderer here";
  int compared = 0;
  for (const std::string& driver : drivers) {
    std::string why;
    auto gpu = GpuCanvas::Create(kCanvasWidth, kCanvasHeight, driver, why);
    // The desktop's OpenGL and the phones' OpenGL ES 2 must both work where Mesa offers them.
    ASSERT_NE(gpu, nullptr) << driver << ": " << why;
    for (const Scene& scene : kScenes) {
      scene.build();
      auto software = Renderer::CreateSoftware();
      software->DrawFrame();
      gpu->Draw(software->List());
      const Bitmap drawn = gpu->ReadPixels();
      const Likeness l = Compare(software->Pixels(), drawn, 8);
      EXPECT_GE(l.share, 0.99) << driver << ", " << scene.name << ": only " << l.share * 100
                               << " % of pixels within 8 levels (worst " << l.worst << ")";
      if (std::getenv("TANKS_GPU_SHOTS")) {
        const std::string base = std::string(std::getenv("TANKS_GPU_SHOTS")) + "/" + driver + "-" + scene.name;
        drawn.SavePng(base + "-gpu.png");
        software->Pixels().SavePng(base + "-software.png");
      }
      std::printf("%s, %s: %.3f %% alike, worst %d\n", driver.c_str(), scene.name, l.share * 100, l.worst);
      ++compared;
    }
  }
  EXPECT_GT(compared, 0);
}

TEST_F(GpuCompare, BothPathsDrawAlikeTheGamesBattleAndMenus) {
  GameScenes game;
  const struct {
    const char* scene;
    float seconds;
  } shown[] = {{"Stage001", 2.5f}, {"S01_Menu", 1.0f}, {"S0102_Campaign", 1.5f}};
  for (const std::string& driver : GpuCanvas::AcceleratedDrivers()) {
    std::string why;
    auto gpu = GpuCanvas::Create(kCanvasWidth, kCanvasHeight, driver, why);
    ASSERT_NE(gpu, nullptr) << driver << ": " << why;
    for (const auto& s : shown) {
      game.Start(s.scene, s.seconds);
      auto software = Renderer::CreateSoftware();
      software->DrawFrame();
      gpu->Draw(software->List());
      const Likeness l = Compare(software->Pixels(), gpu->ReadPixels(), 8);
      EXPECT_GE(l.share, 0.99) << driver << ", " << s.scene << ": only " << l.share * 100
                               << " % of pixels within 8 levels (worst " << l.worst << ")";
      std::printf("%s, %s: %.3f %% alike, worst %d\n", driver.c_str(), s.scene, l.share * 100, l.worst);
    }
  }
}

TEST_F(GpuCompare, StretchedPicturesTakeTheRasterisersTexelAtEveryPixel) {
  // Opaque texels of as many colours, in a picture that lies at an odd
  // place of a larger texture, as a sheet's sprite does. Stretched by 1.25
  // or 1.5 many pixel centres fall right on the line between two texels;
  // the card must take the texel the rasteriser takes there, mirrored too.
  Bitmap sheet(301, 203, Color::Black());
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 20; ++x)
      sheet.SetPixel(113 + x, 57 + y,
                     Color::From8(static_cast<std::uint8_t>(x * 12), static_cast<std::uint8_t>(y * 15),
                                  static_cast<std::uint8_t>((x * y) % 256), 255));
  const auto texture = std::make_shared<Texture>("test:stretched", std::move(sheet));
  DrawList list(200, 200);
  list.Clear(Color::White());
  const Rect src{113, 57, 20, 16};
  list.DrawTexture(texture, src, {3, 2, 25, 20}, Color::White());
  list.DrawTexture(texture, src, {40.5f, 2, 30, 24}, Color::White());
  list.DrawTexture(texture, src, {3, 60, 25, 20}, Color::White(), 0, 0, 0, true, false);
  list.DrawTexture(texture, src, {40, 60, 30, 24}, Color::White(), 0, 0, 0, false, true);
  list.DrawTexture(texture, src, {80, 60, 50, 40}, Color::White(), 0, 0, 0, true, true);
  list.DrawTexture(texture, src, {3, 120, 16, 12.8f}, Color::White());
  auto software = DrawContext::CreateSoftware(200, 200);
  for (const DrawCommand& c : list.Commands())
    if (c.kind == DrawCommand::Kind::Texture)
      software->DrawTexture(c.texture, c.src, c.rect, c.color, c.angle, c.pivotX, c.pivotY, c.flipX, c.flipY);
    else
      software->Clear(c.color);
  for (const std::string& driver : GpuCanvas::AcceleratedDrivers()) {
    std::string why;
    auto gpu = GpuCanvas::Create(200, 200, driver, why);
    ASSERT_NE(gpu, nullptr) << driver << ": " << why;
    gpu->Draw(list);
    const Bitmap drawn = gpu->ReadPixels();
    int differ = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) differ += !(drawn.GetPixel(x, y) == software->Pixels().GetPixel(x, y));
    EXPECT_EQ(differ, 0) << driver << ": " << differ << " pixels took another texel";
  }
}

}  // namespace
