#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "UiTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/SoftwareCanvas.h"
#include "tests/support/CompareScenes.h"

using namespace engine;

namespace {

class DrawBands : public uitest::UiTest {};

// The rasteriser cuts the canvas into bands drawn on several threads; a
// pixel must come out the same whichever band draws it, so a frame cut into
// any number of bands equals the frame drawn whole.
TEST_F(DrawBands, AFrameCutIntoBandsEqualsTheFrameDrawnWhole) {
  struct Scene {
    const char* name;
    std::function<void()> build;
  } scenes[] = {
      {"battle", [] { comparescenes::BuildBattle(); }},
      {"tank list", comparescenes::BuildTankList},
      {"dialog", comparescenes::BuildDialogScreen},
  };
  for (const Scene& scene : scenes) {
    scene.build();
    auto whole = Renderer::CreateSoftware(1);
    whole->DrawFrame();
    for (int bands : {2, 4, 7, 1440}) {
      auto cut = Renderer::CreateSoftware(bands);
      cut->DrawFrame();
      // Compared whole, not pixel by pixel: a difference prints no picture.
      EXPECT_TRUE(cut->Pixels() == whole->Pixels()) << scene.name << " in " << bands << " bands";
    }
  }
}

// Sprites that cross band edges at every angle, clipped, faded and
// mirrored: band edges fall inside each of them.
TEST_F(DrawBands, TurnedClippedAndBlendedDrawsMatchAcrossBandEdges) {
  Bitmap picture(23, 17, Color(0.2f, 0.6f, 0.9f, 0.8f));
  picture.FillRect(3, 2, 9, 5, Color::Red());
  picture.FillRect(14, 8, 6, 7, Color(0, 1, 0, 0.4f));
  auto tex = std::make_shared<Texture>("test:bands", std::move(picture));
  auto draw = [&](DrawList& list) {
    list.Clear(Color::Black());
    for (int i = 0; i < 24; ++i) {
      if (i == 12) list.SetClip(Rect{7.5f, 11.25f, 50, 41});
      list.DrawTexture(tex, {1, 1, 21, 15}, {3.3f * i, 2.7f * i, 31.0f + i, 22.5f}, Color(1, 0.5f + i / 48.0f, 1, 0.9f),
                       i * 15.0f + 0.3f, 10.0f, 7.5f, i % 2 == 0, i % 3 == 0);
      list.FillRect({60.0f - i, 1.5f * i, 9.5f, 13}, Color(1, 1, 0, 0.25f));
    }
    list.SetClip(std::nullopt);
  };
  DrawList list(80, 64);
  draw(list);
  SoftwareCanvas whole(80, 64, 1);
  whole.Draw(list);
  for (int bands : {2, 3, 5, 64}) {
    SoftwareCanvas cut(80, 64, bands);
    EXPECT_EQ(cut.Bands(), bands);
    cut.Draw(list);
    EXPECT_TRUE(cut.Pixels() == whole.Pixels()) << bands << " bands";
  }
  // More bands than rows: one band a row.
  EXPECT_EQ(SoftwareCanvas(8, 4, 10).Bands(), 4);
}

}  // namespace
