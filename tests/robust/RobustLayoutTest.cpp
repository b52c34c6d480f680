// Damaged battle layouts: the reader never crashes, refuses what it cannot
// use with a line naming the scene, and what it accepts is a usable map:
// finite numbers, objects of a real size inside their own sub-map.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/scenes/StageLayout.h"
#include "engine/base/Log.h"
#include "engine/system/Resources.h"
#include "tests/robust/RobustDamage.h"

namespace {

using engine::Log;

const std::string kLayout = R"({
  "scene": "Stage007",
  "period": "War",
  "ground": "Desert",
  "mines": true,
  "subMapCount": 2,
  "subMaps": [
    {"number": 1, "terrain": 2, "objects": [
      {"kind": "House", "x": -2.00, "y": 1.25, "rotation": 90, "w": 1.00, "h": 0.80, "sprite": "HouseDesert"},
      {"kind": "Mine", "x": 1.25, "y": -1.50, "rotation": 0, "w": 0.30, "h": 0.30, "sprite": "AntitankMine"},
      {"kind": "Stream", "x": 2.40, "y": -3.00, "rotation": 15, "w": 0.80, "h": 0.30, "sprite": "Stream"}
    ]},
    {"number": 2, "terrain": 6, "objects": [
      {"kind": "Wall", "x": 1.95, "y": 13.10, "rotation": 0, "w": 0.90, "h": 0.16, "sprite": "DefensiveWall"},
      {"kind": "Tree", "x": -1.10, "y": 8.40, "rotation": 270, "w": 0.80, "h": 0.80, "sprite": "TreePalm"}
    ]}
  ]
})";

// The roots are reset here and not in the test that sets them, so they are put back even when an
// ASSERT ends that test early.
class RobustLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override {
    engine::Resources::Reset();
    Log::Reset();
  }
};

// An ASSERT in here returns only from this function; the caller's loop goes on with its next case.
void ExpectUsable(const StageLayout& layout) {
  // The number of sub-maps is checked first because the loop below trusts it. Sub-maps are
  // numbered from 1.
  ASSERT_GE(layout.SubMapCount(), 1);
  ASSERT_LE(layout.SubMapCount(), StageLayout::MaxSubMaps);
  for (int n = 1; n <= layout.SubMapCount(); ++n) {
    EXPECT_GE(layout.TerrainVariant(n), 1);
    EXPECT_LE(layout.TerrainVariant(n), StageLayout::TerrainVariants);
    // Sub-maps lie 10 units apart along y: the centre is 0 for the first, 10 for the second.
    const float centre = (n - 1) * 10.0f;
    for (const StageLayout::FieldObject& o : layout.Objects(n)) {
      EXPECT_TRUE(std::isfinite(o.x) && std::isfinite(o.y) && std::isfinite(o.rotation));
      EXPECT_TRUE(o.w > 0 && o.h > 0 && o.w <= 10 && o.h <= 10) << o.w << " x " << o.h;
      // A sub-map reaches 2.5 to either side and 5 up and down. The extra 0.01 lets an object
      // placed exactly on the edge pass despite float rounding.
      EXPECT_LE(std::fabs(o.x), 2.51f);
      EXPECT_LE(std::fabs(o.y - centre), 5.01f) << "object of sub-map " << n << " at y " << o.y;
      EXPECT_FALSE(o.sprite.empty());
    }
  }
  // The battle asks this of every unit it places.
  EXPECT_NO_THROW(layout.IsOpenGround(0.0f, -4.4f, 0.45f));
}

TEST_F(RobustLayoutTest, DamagedLayoutIsRefusedWithTheSceneNamedOrUsable) {
  // The layout is shorter than the default truncation limit, so every cut of it is tried before
  // the 1500 random cases. No cut can parse, since each lacks the closing brace.
  std::vector<robust::Damaged> cases = robust::Damage(kLayout, 77, 1500);
  // Well-formed JSON with a wrong type in one place: null for a list, a list for the scene's name,
  // a number for a flag.
  for (const char* edit : {R"({"scene": "Stage007", "subMaps": null})", R"({"scene": ["Stage007"]})",
                           R"({"scene": "Stage007", "period": "War", "ground": "Desert", "mines": 1})"})
    cases.push_back({edit, edit});
  cases.push_back({"deep nesting", std::string(100000, '[') + std::string(100000, ']')});
  int refused = 0, usable = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Log::Clear();
    std::optional<StageLayout> layout;
    ASSERT_NO_THROW(layout = StageLayout::Parse(c.bytes, "Stage007"));
    if (!layout) {
      ++refused;
      EXPECT_TRUE(Log::Contains("StageLayout: Stage007: ")) << "a refused layout is logged";
      // Only broken syntax must be reported as a file that does not parse; other refusals need
      // just the scene's name.
      if (!nlohmann::json::accept(c.bytes)) {
        EXPECT_TRUE(Log::Contains("the file does not parse"));
      }
      continue;
    }
    ++usable;
    // An accepted layout logs nothing, so any line in the log means that something was refused.
    EXPECT_TRUE(Log::Lines().empty());
    ExpectUsable(*layout);
  }
  // Both counts guard the test itself: a reader that refused everything, or accepted nearly
  // everything, would pass the loop without one side being tried.
  EXPECT_GT(refused, 1000);
  EXPECT_GT(usable, 10) << "harmless damage (a changed digit) still gives a layout";
}

TEST_F(RobustLayoutTest, DamagedLayoutFileOnDiskNeverCrashesTheLoad) {
  const std::filesystem::path root = std::filesystem::path(TANKS_BINARY_DIR) / "robust-layout";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Battle" / "Layouts");
  engine::Resources::SetRoots({root.string()});
  // The limit of 0 leaves out the cuts, which keeps the number of file writes to 201: the empty
  // file and 200 random cases.
  for (const auto& c : robust::Damage(kLayout, 78, 200, 0)) {
    SCOPED_TRACE(c.what);
    // The file is closed at the end of this statement, so Load sees the whole of this case and
    // nothing of the last one.
    std::ofstream(root / "Battle" / "Layouts" / "Stage007.json", std::ios::binary | std::ios::trunc) << c.bytes;
    Log::Clear();
    std::optional<StageLayout> layout;
    ASSERT_NO_THROW(layout = StageLayout::Load("Stage007"));
    if (layout) {
      ExpectUsable(*layout);
    } else {
      EXPECT_TRUE(Log::Contains("StageLayout: Stage007"));
    }
  }
  std::filesystem::remove_all(root);
}

}  // namespace
