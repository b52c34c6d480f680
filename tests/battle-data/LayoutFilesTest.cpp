// Every battle scene has its layout, with the ground, period, hazard and
// number of sub-maps of its stage; and the committed layouts are what the
// generator writes from the committed stage lists and placement tables.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "tests/battle-data/LayoutTestScenes.h"
#include "tests/engine/PlatformTestFolder.h"
#include "tools/layout/TerrainRoads.h"

namespace {

using layouttest::Mode;
using layouttest::Scene;

// Log settings are shared by the whole process, so each test silences the echo for itself and
// resets the log afterwards.
class LayoutFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override { engine::Log::Reset(); }
};

TEST_F(LayoutFilesTest, EveryBattleSceneHasTheLayoutOfItsStage) {
  const auto& scenes = layouttest::Scenes();
  // 235 campaign stages, 5 event stages, 10 battlefields.
  EXPECT_EQ(scenes.size(), 250u);
  // Counted so that the check after the loop proves the defence branch really ran, and for the
  // expected number of scenes.
  int defence = 0;
  for (const auto& [name, scene] : scenes) {
    SCOPED_TRACE(name);
    const StageLayout* layout = layouttest::LayoutOf(name);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->SubMapCount(), layouttest::ExpectedSubMaps(scene));
    // Campaign and battlefield stages are numbered separately, so each has its own first cold-war
    // number. Event scenes match neither case and must have the War period.
    const bool coldWar = (scene.mode == Mode::Campaign && scene.stage >= StageDataManager::FirstColdWarStage) ||
                         (scene.mode == Mode::Battlefield && scene.stage >= StageDataManager::FirstColdWarBattlefield);
    EXPECT_EQ(layout->GetPeriod(), coldWar ? StageLayout::Period::ColdWar : StageLayout::Period::War);
    const StageData::BeCarefulCode hazard = scene.hazard;
    // A stage has a single hazard code, but mines and desert can occur together.
    // ATM_AND_DESERT_STAGE therefore counts as Desert here and as mined below, while plain
    // ANTI_TANK_MINES leaves the ground Ordinary.
    const StageLayout::Ground ground = hazard == StageData::SNOW_STAGE ? StageLayout::Ground::Snow
                                       : hazard == StageData::DESERT_STAGE || hazard == StageData::ATM_AND_DESERT_STAGE
                                           ? StageLayout::Ground::Desert
                                           : StageLayout::Ground::Ordinary;
    EXPECT_EQ(layout->GetGround(), ground);
    EXPECT_EQ(layout->HasMines(), hazard == StageData::ANTI_TANK_MINES || hazard == StageData::ATM_AND_DESERT_STAGE);
    if (scene.defence) {
      ++defence;
      EXPECT_EQ(layout->TerrainVariant(1), TerrainRoads::Crossing) << "a defence map has roads to all four sides";
    }
    // Sub-maps are numbered from 1.
    for (int n = 1; n <= layout->SubMapCount(); ++n) EXPECT_FALSE(layout->Objects(n).empty()) << "sub-map " << n;
  }
  EXPECT_EQ(defence, 44);
}

TEST_F(LayoutFilesTest, RegeneratingTheLayoutsGivesTheCommittedBytes) {
  // The generator is run as a separate program from the build folder, so it has to be built before
  // this test.
  const std::filesystem::path generator = std::filesystem::path(TANKS_BINARY_DIR) / "tools" / "layout" / "layout_gen";
  ASSERT_TRUE(std::filesystem::exists(generator)) << "build the layout_gen target first";
  platform_test::TestFolder folder;
  // The quotes keep paths with spaces whole. Only the normal output is dropped; error messages
  // still reach the console.
  const std::string command = "'" + generator.string() + "' '" + folder.str() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::filesystem::path committed = std::filesystem::path(TANKS_SOURCE_DIR) / "assets" / "Battle" / "Layouts";
  // A directory is listed in no fixed order, so the names go into sets that compare equal whatever
  // the order.
  const auto filesOf = [](const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
  };
  const std::set<std::string> generated = filesOf(folder.str());
  // Catches files on either side only, such as the layout of a stage that no longer exists. The
  // test goes on afterwards, so differing contents are reported in the same run.
  EXPECT_EQ(filesOf(committed), generated) << "committed layouts differ in their files from the generated ones";
  for (const std::string& name : generated) {
    // Binary mode keeps line ends as they are. A file missing from the committed folder reads as
    // empty and so differs from any generated file with content.
    std::ifstream file(committed / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), folder.Read(name)) << name << " differs: run layout_gen and commit its output";
  }
}

}  // namespace
