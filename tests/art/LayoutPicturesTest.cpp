// The battle layouts and their pictures agree: every ground and object
// picture a layout names is drawn, and the stage-screen maps show the first
// sub-map of their own layout, objects where the layout puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/scenes/StageLayout.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteSheet.h"
#include "tests/art/ArtSheetTestSupport.h"

namespace {

using arttest::LoadSheet;

std::string Padded(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}

// Every scene with its stage-map sprite ("" for none).
struct MapOf {
  std::string scene, sprite;
};

std::vector<MapOf> Scenes() {
  std::vector<MapOf> all;
  for (int n = 1; n <= 235; ++n) all.push_back({"Stage" + Padded(n), "Sub1_Stage_" + std::to_string(n - 1)});
  for (int n = 1; n <= 5; ++n) all.push_back({"EventStage" + Padded(n), "EventSub1_Stage_" + std::to_string(n - 1)});
  for (int n = 1; n <= 10; ++n) all.push_back({"Battlefield" + Padded(n), "Battlefield_map" + std::to_string(n)});
  return all;
}

// The colour of a sprite at a point of its sub-map (local x across, y up).
engine::Color ColourAt(const engine::Sprite& s, float x, float y) {
  const int px = static_cast<int>((x + 2.5f) / 5.0f * s.Width());
  const int py = static_cast<int>((5.0f - y) / 10.0f * s.Height());
  return s.GetPixel(px, py);
}

float Difference(engine::Color a, engine::Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

class LayoutPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::SpriteSheet::ClearCache();
  }
  void TearDown() override {
    engine::SpriteSheet::ClearCache();
    engine::Log::Reset();
  }
};

}  // namespace

TEST_F(LayoutPictures, EveryGroundAndObjectALayoutNamesIsDrawn) {
  const auto& terrain = LoadSheet("Battle/Terrain");
  const auto& objects = LoadSheet("Battle/Objects");
  ASSERT_TRUE(terrain.found && objects.found);
  for (const MapOf& m : Scenes()) {
    const auto layout = StageLayout::Load(m.scene);
    ASSERT_TRUE(layout.has_value()) << m.scene;
    for (int n = 1; n <= layout->SubMapCount(); ++n) {
      const auto* ground = terrain.Find(layout->TerrainSprite(n));
      ASSERT_TRUE(ground) << m.scene << " sub-map " << n << ": no picture " << layout->TerrainSprite(n);
      EXPECT_EQ(ground->width, 320) << "5 units at 64 pixels a unit";
      EXPECT_EQ(ground->height, 640);
      for (const auto& o : layout->Objects(n))
        EXPECT_TRUE(objects.Find(o.sprite)) << m.scene << " sub-map " << n << ": no picture " << o.sprite;
    }
  }
}

TEST_F(LayoutPictures, StageMapsShowTheirLayoutsFirstSubMap) {
  const auto ground = engine::SpriteSheet::LoadAll("Battle/Terrain");
  const auto campaign = engine::SpriteSheet::LoadAll("Sub1_Stage");
  const auto events = engine::SpriteSheet::LoadAll("EventSub1_Stage");
  const auto battlefields = engine::SpriteSheet::LoadAll("Battlefield_map");
  ASSERT_FALSE(ground.empty() || campaign.empty() || events.empty() || battlefields.empty());
  int looked = 0, shown = 0;
  for (const MapOf& m : Scenes()) {
    const auto layout = StageLayout::Load(m.scene);
    ASSERT_TRUE(layout.has_value()) << m.scene;
    engine::SpritePtr map = engine::SpriteSheet::Find(campaign, m.sprite);
    if (!map) map = engine::SpriteSheet::Find(events, m.sprite);
    if (!map) map = engine::SpriteSheet::Find(battlefields, m.sprite);
    ASSERT_TRUE(map) << m.sprite;
    EXPECT_EQ(map->Width(), 100.0f) << m.sprite;
    EXPECT_EQ(map->Height(), 200.0f) << m.sprite;
    const engine::SpritePtr bare = engine::SpriteSheet::Find(ground, layout->TerrainSprite(1));
    ASSERT_TRUE(bare) << layout->TerrainSprite(1);
    // Where the layout puts a house, the map shows a roof, not the bare
    // ground of its terrain picture.
    for (const auto& o : layout->Objects(1)) {
      const bool large = o.kind == StageLayout::Kind::House || o.kind == StageLayout::Kind::Building ||
                         o.kind == StageLayout::Kind::WaterTower;
      if (!large) continue;
      ++looked;
      if (Difference(ColourAt(*map, o.x, o.y), ColourAt(*bare, o.x, o.y)) > 0.08f) ++shown;
    }
  }
  ASSERT_GT(looked, 300);
  EXPECT_GT(shown, looked * 19 / 20) << shown << " of " << looked << " houses show on the stage maps";
}
