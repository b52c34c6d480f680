/*
 * Exercises how Resources turns a path into a file or text by searching an ordered list of root
 * folders. The fixture fills two temporary folders whose contents partly overlap and sets them as
 * the roots, so the text that comes back shows which root answered. The roots and the log are
 * shared by the whole process, so TearDown resets both before the next test runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/system/Resources.h"
#include "tests/engine/PlatformTestFolder.h"

using engine::Log;
using engine::Resources;

namespace {

class PlatformResources : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Reset();
    Log::SetEcho(false);
    first.Write("Text/english.txt", "TITLE\tTanks\n");
    first.Write("Text/empty.txt", "");
    first.Write("Text/Stageenemy/stageenemy_de012.txt", "TANK_NUMBER_1_1\t3\n");
    second.Write("Text/english.txt", "shadowed by the first root");
    second.Write("Text/german.txt", "TITLE\tPanzer\n");
    second.Write("Sprites/sheet.json", "{}");
    Resources::SetRoots({first.str(), second.str()});
  }
  void TearDown() override {
    Resources::Reset();
    Log::Reset();
  }
  // Both folders belong to the same test, so the tags keep their paths apart; with equal names the
  // second would wipe the first.
  platform_test::TestFolder first{"_first"};
  platform_test::TestFolder second{"_second"};
};

TEST_F(PlatformResources, MissingTextIsToldApartFromEmptyText) {
  const std::optional<std::string> empty = Resources::LoadText("Text/empty");
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(*empty, "");
  EXPECT_FALSE(Resources::LoadText("Text/klingon").has_value());
  EXPECT_FALSE(Resources::LoadText("Text").has_value()) << "a folder is not a text";
  EXPECT_FALSE(Resources::FindFile("Text").has_value()) << "a folder is not a file";
  EXPECT_FALSE(Resources::LoadFile("Text/Stageenemy").has_value());
}

TEST_F(PlatformResources, PathsResolveThroughRootsInOrder) {
  struct Case {
    const char* path;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"Text/english", "TITLE\tTanks\n"},  // the first root wins
      {"Text/german", "TITLE\tPanzer\n"},  // found in the second root
      {"Text/Stageenemy/stageenemy_de012", "TANK_NUMBER_1_1\t3\n"},
      {"Text/Stageenemy/stageenemy_de013", std::nullopt},
      {"Sprites/sheet.json", "{}"},  // a path with its own extension
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Comparing optionals covers both outcomes: nullopt matches a missing text but not an empty
    // one.
    EXPECT_EQ(Resources::LoadText(c.path), c.text);
  }
  EXPECT_EQ(Resources::FindFile("Text/german.txt"), second.File("Text/german.txt"));
  EXPECT_EQ(Resources::LoadFile("Sprites/sheet.json"), std::optional<std::string>("{}"));
}

TEST_F(PlatformResources, PathsLeavingTheRootsAreRefused) {
  // A file beside the roots that a crafted path could reach.
  second.Write("secret.txt", "no");
  // The root is narrowed to the Text folder, so secret.txt now lies one level above it. Joined
  // naively, "../secret" plus ".txt" would name that existing file, so a refusal here is not just
  // a missing file.
  Resources::SetRoots({second.str() + "/Text"});
  for (const char* path : {"../secret", "Text/../../secret", "/etc/hostname", "", "a//b"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Resources::LoadText(path).has_value());
    EXPECT_FALSE(Resources::FindFile(path).has_value());
  }
  EXPECT_TRUE(Log::Contains("refused"));
}

TEST_F(PlatformResources, DefaultRootsPutTheAssetsDirFirst) {
  // Drops the roots set by the fixture so that Roots() reports the defaults.
  Resources::Reset();
  const std::string sourceAssets = std::string(TANKS_SOURCE_DIR) + "/assets";
  auto roots = Resources::Roots();
  ASSERT_FALSE(roots.empty());
  EXPECT_NE(std::find(roots.begin(), roots.end(), sourceAssets), roots.end());

  Resources::SetAssetsDir(first.str());
  roots = Resources::Roots();
  EXPECT_EQ(roots.front(), first.str());
  EXPECT_EQ(Resources::LoadText("Text/english"), std::optional<std::string>("TITLE\tTanks\n"));
}

}  // namespace
