// The engine loads the generated sheets the way the game does, and the
// pictures it gets are real drawings: not blank, with their pivots on the
// vehicle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/InheritData.h"
#include "core/UserStaticData.h"
#include "data/StageDataManager.h"
#include "engine/render/SpriteSheet.h"

namespace {

// Share of the sprite's whole picture that is not transparent (a trimmed
// sheet keeps less of it, but the picture is the same).
float Coverage(const engine::Sprite& s) {
  int opaque = 0, total = 0;
  for (int y = 0; y < static_cast<int>(s.Height()); ++y)
    for (int x = 0; x < static_cast<int>(s.Width()); ++x) {
      ++total;
      if (s.GetPixel(x, y).a > 0.5f) ++opaque;
    }
  return total ? float(opaque) / total : 0.0f;
}

// Alpha at the pivot; the pivot is normalised with (0, 0) at the bottom-left.
float AlphaAtPivot(const engine::Sprite& s) {
  int x = static_cast<int>(s.PivotX() * s.Width());
  int y = static_cast<int>((1.0f - s.PivotY()) * s.Height());
  return s.GetPixel(x, y).a;
}

class EngineLoadsArt : public ::testing::Test {
 protected:
  void SetUp() override { engine::SpriteSheet::ClearCache(); }
  void TearDown() override { engine::SpriteSheet::ClearCache(); }
};

}  // namespace

TEST_F(EngineLoadsArt, TankViewsAreDrawnNotBlank) {
  for (const std::string path :
       {"Panzer_Side1", "Panzer_Top3", "Panzer_SideUSSR", "Panzer_TopUSA", "BattlefieldColdwar_Top"}) {
    auto sprites = engine::SpriteSheet::LoadAll(path);
    ASSERT_FALSE(sprites.empty()) << path;
    for (const auto& s : sprites) {
      float c = Coverage(*s);
      EXPECT_GT(c, 0.2f) << path << ": " << s->Name() << " is almost empty";
      EXPECT_LT(c, 0.98f) << path << ": " << s->Name() << " is a filled box";
    }
  }
}

TEST_F(EngineLoadsArt, BattleTanksHaveTheirPivotsOnHullAndTurret) {
  auto sprites = engine::SpriteSheet::LoadAll("Battle/Tanks_EnemyAllies");
  ASSERT_FALSE(sprites.empty());
  int turrets = 0;
  for (const auto& s : sprites) {
    EXPECT_GT(AlphaAtPivot(*s), 0.5f) << s->Name() << ": pivot off the picture";
    if (s->Name().rfind("Panzer_Turret", 0) == 0) ++turrets;
    EXPECT_FLOAT_EQ(s->PixelsPerUnit(), 160.0f) << s->Name();
  }
  EXPECT_GT(turrets, 0);
  // A Tiger is about a metre longer than a Panzer IV: 8 metres a world unit.
  auto tiger = engine::SpriteSheet::Find(sprites, "Panzer_Hull9_v2");
  auto four = engine::SpriteSheet::Find(sprites, "Panzer_Hull4_v2");
  ASSERT_TRUE(tiger && four);
  EXPECT_GT(tiger->WorldHeight(), four->WorldHeight());
  EXPECT_NEAR(tiger->WorldWidth(), 3.71f / 8.0f, 0.06f);
}

TEST_F(EngineLoadsArt, SinglePicturesAndSkinLoadByPath) {
  auto icon = engine::SpriteSheet::Load("iconTank");
  ASSERT_TRUE(icon);
  EXPECT_GT(Coverage(*icon), 0.3f);
  auto skin = engine::SpriteSheet::LoadAll("UI/Skin");
  auto button = engine::SpriteSheet::Find(skin, "Button");
  ASSERT_TRUE(button);
  EXPECT_GT(Coverage(*button), 0.9f);
}

namespace {

// Mean colour of a sprite's pixels whose alpha reaches minAlpha; transparent
// black when there are none.
engine::Color MeanColour(const engine::Sprite& s, float minAlpha = 0.0f) {
  double sum[3] = {0, 0, 0};
  int n = 0;
  for (int y = 0; y < static_cast<int>(s.Height()); ++y)
    for (int x = 0; x < static_cast<int>(s.Width()); ++x) {
      auto c = s.GetPixel(x, y);
      if (c.a < minAlpha) continue;
      sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
      ++n;
    }
  if (n == 0) return engine::Color{0, 0, 0, 0};
  return engine::Color{float(sum[0] / n), float(sum[1] / n), float(sum[2] / n), 1.0f};
}

}  // namespace

// The map of a stage shows the ground its stage record names.
TEST_F(EngineLoadsArt, StageMapsShowTheGroundOfTheirStage) {
  InheritData::Reset();
  UserStaticData::Reset();
  StageDataManager::Reset();
  UserStaticData::UseCountryType = InheritData::CountryType::Germany;
  InheritData::Mode = InheritData::ModeType::Campaign;
  StageDataManager::StageDataSet();
  auto maps = engine::SpriteSheet::LoadAll("Sub1_Stage");
  ASSERT_FALSE(maps.empty());
  int desert = 0, snow = 0, plain = 0;
  for (int n = 1; n <= StageDataManager::GetClearStageMax(); ++n) {
    auto sprite = engine::SpriteSheet::Find(maps, "Sub1_Stage_" + std::to_string(n - 1));
    ASSERT_TRUE(sprite) << n;
    engine::Color c = MeanColour(*sprite);
    if (StageDataManager::IsSnowStage(n)) {
      EXPECT_GT(c.b, 0.6f) << "stage " << n << " is a snow stage";
      ++snow;
    } else if (StageDataManager::IsDesertStage(n)) {
      EXPECT_GT(c.r, c.g * 1.02f) << "stage " << n << " is a desert stage";
      ++desert;
    } else {
      EXPECT_GT(c.g, c.r) << "stage " << n << " is green ground";
      ++plain;
    }
  }
  // Every kind of ground was looked at.
  EXPECT_GT(desert, 0);
  EXPECT_GT(snow, 0);
  EXPECT_GT(plain, 0);
  StageDataManager::Reset();
  InheritData::Reset();
  UserStaticData::Reset();
}

namespace {

engine::Color TopPaint(const std::string& sheet, const std::string& name) {
  auto sprites = engine::SpriteSheet::LoadAll(sheet);
  auto s = engine::SpriteSheet::Find(sprites, name);
  if (!s) return engine::Color{0, 0, 0, 0};
  return MeanColour(*s, 0.9f);  // the paint: opaque pixels only
}

}  // namespace

// The sets and suffixes wear the paint of their period and army.
TEST_F(EngineLoadsArt, PaintFollowsTheSetAndTheSuffix) {
  engine::Color grey = TopPaint("Panzer_Top1", "Panzer_Top4");
  engine::Color yellow = TopPaint("Panzer_Top2", "Panzer_Top4");
  engine::Color enemyGrey = TopPaint("Panzer_TopEnemyAllies", "Panzer_Top4_v1");
  engine::Color enemyYellow = TopPaint("Panzer_TopEnemyAllies", "Panzer_Top4_v2");
  engine::Color soviet = TopPaint("Panzer_TopUSSR", "Panzer_Top206");
  engine::Color egypt = TopPaint("BattlefieldColdwar_Top", "Panzer_Top206_EGY");
  ASSERT_GT(grey.a, 0.0f);
  ASSERT_GT(yellow.a, 0.0f);
  // Early grey has no warm cast; dark yellow is clearly warm.
  EXPECT_LT(grey.r - grey.b, 0.06f);
  EXPECT_GT(yellow.r - yellow.b, 0.12f);
  EXPECT_LT(enemyGrey.r - enemyGrey.b, 0.06f);
  EXPECT_GT(enemyYellow.r - enemyYellow.b, 0.12f);
  // Soviet green, and the same model in Egyptian sand.
  EXPECT_GT(soviet.g, soviet.r);
  EXPECT_GT(soviet.g, soviet.b);
  EXPECT_GT(egypt.r, soviet.r + 0.1f);
}
