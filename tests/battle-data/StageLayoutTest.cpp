// The layout reader: what it gives the scene builder from a sound file, the
// open-ground question the battle and the validator ask, and the refusal (one
// log line naming the scene) of every file it cannot trust.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "battle/scenes/StageLayout.h"
#include "engine/base/Log.h"
#include "engine/system/Resources.h"

namespace {

using Kind = StageLayout::Kind;
using engine::Log;

// Two sub-maps: a house turned a quarter turn, a crater and a mine in the
// first; a rock in the second.
const std::string kLayout = R"({
  "scene": "Stage042",
  "period": "ColdWar",
  "ground": "Snow",
  "mines": true,
  "subMapCount": 2,
  "subMaps": [
    {"number": 1, "terrain": 3, "objects": [
      {"kind": "House", "x": -1.50, "y": 1.00, "rotation": 90, "w": 1.00, "h": 0.50, "sprite": "HouseSnow"},
      {"kind": "Crater", "x": 1.00, "y": -2.00, "rotation": 0, "w": 0.60, "h": 0.60, "sprite": "Crater"},
      {"kind": "Mine", "x": 0.00, "y": -1.00, "rotation": 0, "w": 0.30, "h": 0.30, "sprite": "AntitankMine"}
    ]},
    {"number": 2, "terrain": 1, "objects": [
      {"kind": "Rock", "x": 2.00, "y": 13.00, "rotation": 45, "w": 0.40, "h": 0.40, "sprite": "Rock1"}
    ]}
  ]
})";

// Each test starts with an empty, silent log, since several checks below count the log's lines or
// expect none at all.
class StageLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override {
    // LoadsByScene points the resource roots at a scratch folder; without this reset a later test
    // would go on looking there.
    engine::Resources::Reset();
    Log::Reset();
  }
};

TEST_F(StageLayoutTest, ReadsTheGroundTerrainAndObjectsOfEverySubMap) {
  // The second argument is the scene the text must belong to. Parse compares it with the "scene"
  // entry and uses it in its log line.
  const auto layout = StageLayout::Parse(kLayout, "Stage042");
  ASSERT_TRUE(layout.has_value());
  EXPECT_EQ(layout->SceneName(), "Stage042");
  EXPECT_EQ(layout->GetPeriod(), StageLayout::Period::ColdWar);
  EXPECT_EQ(layout->GetGround(), StageLayout::Ground::Snow);
  EXPECT_TRUE(layout->HasMines());
  ASSERT_EQ(layout->SubMapCount(), 2);
  EXPECT_EQ(layout->TerrainVariant(1), 3);
  // The picture's name is put together from ground, period and variant: Snow, ColdWar and 3 here.
  EXPECT_EQ(layout->TerrainSprite(1), "Terrain_Snow_ColdWar_3");
  EXPECT_EQ(layout->TerrainSprite(2), "Terrain_Snow_ColdWar") << "variant 1 keeps the plain name";

  const auto& first = layout->Objects(1);
  // Fatal on purpose: the lines below index the list, and a shorter one would be read past its
  // end. Objects keep the order of the file, so 0 is the house and 2 the mine.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].kind, Kind::House);
  EXPECT_FLOAT_EQ(first[0].x, -1.5f);
  EXPECT_FLOAT_EQ(first[0].y, 1.0f);
  EXPECT_FLOAT_EQ(first[0].rotation, 90.0f);
  EXPECT_FLOAT_EQ(first[0].w, 1.0f);
  EXPECT_FLOAT_EQ(first[0].h, 0.5f);
  EXPECT_EQ(first[0].sprite, "HouseSnow");
  EXPECT_EQ(first[2].kind, Kind::Mine);
  ASSERT_EQ(layout->Objects(2).size(), 1u);
  // Positions count over the whole stage and not from the sub-map's own centre, so the rock of
  // sub-map 2 stays at 13.
  EXPECT_FLOAT_EQ(layout->Objects(2)[0].y, 13.0f);
  // Sub-maps the layout does not have.
  EXPECT_TRUE(layout->Objects(0).empty());
  // Sub-maps are numbered from 1, so 0 and 3 lie just outside the two of this layout. Both give an
  // empty list rather than an error.
  EXPECT_TRUE(layout->Objects(3).empty());
  // A sub-map that does not exist falls back to variant 1, the one with the plain picture name.
  EXPECT_EQ(layout->TerrainVariant(3), 1);
}

TEST_F(StageLayoutTest, OpenGroundKeepsClearOfTurnedFootprintsButNotOfDecoration) {
  const auto layout = StageLayout::Parse(kLayout, "Stage042");
  ASSERT_TRUE(layout.has_value());
  const struct {
    const char* where;
    float x, y, radius;
    bool open;
  } cases[] = {
      // The house at (-1.5, 1) turned 90 degrees: 0.5 across x, 1.0 along y.
      {"inside the house", -1.5f, 1.4f, 0.1f, false},
      {"beside the turned house, where it would reach unturned", -1.0f, 1.0f, 0.2f, true},
      {"just off its long side", -1.5f + 0.25f + 0.3f, 1.0f, 0.29f, true},
      {"touching its long side", -1.5f + 0.25f + 0.3f, 1.0f, 0.31f, false},
      {"off its end", -1.5f, 1.5f + 0.45f, 0.44f, true},
      {"a unit on the crater", 1.0f, -2.0f, 0.45f, true},
      {"a unit on the mine", 0.1f, -1.0f, 0.45f, false},
      {"near the rock of sub-map 2", 2.0f, 12.5f, 0.45f, false},
      {"the same x and y in sub-map 1", 2.0f, 2.5f, 0.45f, true},
  };
  // The turned house ends at x = -1.5 + 0.25 = -1.25. A unit at x = -0.95 is 0.3 away: radius 0.29
  // fits, 0.31 does not. Unturned, the house would reach x = -1.0 and block the second case. The
  // crater is ignored as decoration, while the mine blocks although it is not solid.
  for (const auto& c : cases) EXPECT_EQ(layout->IsOpenGround(c.x, c.y, c.radius), c.open) << c.where;
}

// Solid and decoration are two separate questions, and no kind is both. Tree, Hedgerow,
// LowObstacle and Mine are neither: they keep a unit from starting there but do not count as
// solid.
TEST_F(StageLayoutTest, KindsSplitIntoSolidBreakableMinesAndDecoration) {
  const struct {
    Kind kind;
    const char* name;
    bool solid, decoration;
  } kinds[] = {
      {Kind::Tree, "Tree", false, false},
      {Kind::House, "House", true, false},
      {Kind::Building, "Building", true, false},
      {Kind::Hedgerow, "Hedgerow", false, false},
      {Kind::Sandbag, "Sandbag", true, false},
      {Kind::LowObstacle, "LowObstacle", false, false},
      {Kind::Rock, "Rock", true, false},
      {Kind::Wall, "Wall", true, false},
      {Kind::WatchTower, "WatchTower", true, false},
      {Kind::WaterTower, "WaterTower", true, false},
      {Kind::Mine, "Mine", false, false},
      {Kind::Crater, "Crater", false, true},
      {Kind::Trench, "Trench", false, true},
      {Kind::Stream, "Stream", false, true},
  };
  for (const auto& k : kinds) {
    // KindName gives a C string, so the text has to be compared; EXPECT_EQ would compare the
    // pointers.
    EXPECT_STREQ(StageLayout::KindName(k.kind), k.name);
    // The way back gives an optional, which equals the kind only when it holds one, so an unknown
    // name fails here too.
    EXPECT_EQ(StageLayout::KindFromName(k.name), k.kind) << k.name;
    EXPECT_EQ(StageLayout::IsSolid(k.kind), k.solid) << k.name;
    EXPECT_EQ(StageLayout::IsDecoration(k.kind), k.decoration) << k.name;
  }
  EXPECT_FALSE(StageLayout::KindFromName("tree").has_value()) << "names are exact";
  EXPECT_FALSE(StageLayout::KindFromName("").has_value());
}

// Each edit breaks one promise of the format; the reader refuses the file
// and says which scene it was.
TEST_F(StageLayoutTest, RefusesAFileItCannotTrustWithOneLineNamingTheScene) {
  // Edits a copy of kLayout at the first match only: "w": 1.00 changes the house. The quotes in a
  // search text matter, as "Snow" with both quotes finds the ground and not the sprite HouseSnow.
  const auto replaced = [](const std::string& from, const std::string& to) {
    std::string text = kLayout;
    const auto at = text.find(from);
    // Names the search text that kLayout no longer holds, before replace throws on npos. A fatal
    // ASSERT cannot be used in a lambda that returns a value.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  // The edits to kLayout leave valid JSON, so the refusal comes from the reader's own checks and
  // not from the JSON syntax. That is why the last case moves the old list to a key "x" instead of
  // cutting it out.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"not JSON", "{\"scene\": "},
      {"not an object", "[1, 2]"},
      {"another scene's file", replaced("\"Stage042\"", "\"Stage043\"")},
      {"an unknown period", replaced("\"ColdWar\"", "\"Future\"")},
      {"an unknown ground", replaced("\"Snow\"", "\"Mud\"")},
      {"no mines flag", replaced("\"mines\": true,", "")},
      {"a sub-map count that does not match", replaced("\"subMapCount\": 2", "\"subMapCount\": 3")},
      {"too many sub-maps", replaced("\"subMapCount\": 2", "\"subMapCount\": 10")},
      {"sub-maps out of order", replaced("{\"number\": 2", "{\"number\": 1")},
      {"a terrain that is not drawn", replaced("\"terrain\": 3", "\"terrain\": 7")},
      {"a terrain that is not a whole number", replaced("\"terrain\": 3", "\"terrain\": 2.5")},
      {"an unknown kind", replaced("\"kind\": \"Rock\"", "\"kind\": \"Boulder\"")},
      {"a position that is text", replaced("\"x\": -1.50", "\"x\": \"-1.50\"")},
      {"a missing size", replaced(", \"h\": 0.50", "")},
      {"a size of nothing", replaced("\"w\": 1.00", "\"w\": 0")},
      {"a size beyond the map", replaced("\"w\": 1.00", "\"w\": 1e30")},
      {"an object outside its sub-map", replaced("\"y\": 13.00", "\"y\": 3.00")},
      {"an object beside the map", replaced("\"x\": 2.00", "\"x\": 2.60")},
      {"a rotation beyond a turn", replaced("\"rotation\": 45", "\"rotation\": 1e9")},
      {"no sprite", replaced(", \"sprite\": \"Rock1\"", "")},
      {"an object list that is not a list",
       replaced("\"objects\": [\n      {\"kind\": \"Rock\"", "\"objects\": 7, \"x\": [{\"kind\": \"Rock\"")},
  };
  for (const auto& c : cases) {
    // Without this the lines of earlier cases would add up and the count of one below would fail.
    Log::Clear();
    EXPECT_FALSE(StageLayout::Parse(c.text, "Stage042").has_value()) << c.what;
    // The line names the scene that was asked for, even when the text itself claims to be
    // Stage043.
    EXPECT_TRUE(Log::Contains("StageLayout: Stage042: ")) << c.what;
    EXPECT_EQ(Log::Lines().size(), 1u) << c.what;
  }
}

TEST_F(StageLayoutTest, LoadsByScene) {
  const std::filesystem::path root = std::filesystem::path(TANKS_BINARY_DIR) / "stage-layout-test";
  // Clears what a run that stopped early may have left behind.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Battle" / "Layouts");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load reads it.
  std::ofstream(root / "Battle" / "Layouts" / "Stage042.json", std::ios::binary) << kLayout;
  engine::Resources::SetRoots({root.string()});

  const auto layout = StageLayout::Load("Stage042");
  ASSERT_TRUE(layout.has_value());
  EXPECT_EQ(layout->Objects(1).size(), 3u);
  // A sound file loads without a word. This has to come before the missing scene below, which does
  // log.
  EXPECT_TRUE(Log::Lines().empty());

  EXPECT_FALSE(StageLayout::Load("Stage043").has_value());
  EXPECT_TRUE(Log::Contains("StageLayout: no layout for Stage043 (Battle/Layouts/Stage043.json)"));
  std::filesystem::remove_all(root);
}

// Load refuses names with a path, a dot or a space, and the empty name, each with a log line.
TEST_F(StageLayoutTest, RefusesASceneNameThatWouldLeaveTheLayoutFolder) {
  // Scene names come from the command line (--scene).
  for (const char* name : {"../Stage042", "Battle/Layouts/Stage042", "", "Stage042.json", "Stage 042"}) {
    Log::Clear();
    EXPECT_FALSE(StageLayout::Load(name).has_value()) << name;
    EXPECT_TRUE(Log::Contains("StageLayout: ")) << name;
  }
}

}  // namespace
