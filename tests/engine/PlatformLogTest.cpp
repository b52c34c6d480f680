#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/engine/PlatformTestFolder.h"

using engine::Log;

namespace {

class PlatformLog : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Reset();
    Log::SetEcho(false);
  }
  void TearDown() override { Log::Reset(); }
  platform_test::TestFolder folder;
};

TEST_F(PlatformLog, LinesAreKeptInOrderAndCleared) {
  Log::Write("UseCountryType=USSR");
  Log::Write("Request Banner");
  EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"UseCountryType=USSR", "Request Banner"}));
  EXPECT_TRUE(Log::Contains("Country"));
  EXPECT_FALSE(Log::Contains("Banner LoadAd"));
  Log::Clear();
  EXPECT_TRUE(Log::Lines().empty());
  EXPECT_FALSE(Log::Contains("Request"));
}

TEST_F(PlatformLog, OnlyTheNewestLinesAreKept) {
  for (size_t i = 0; i < Log::kMaxKeptLines + 5; ++i) Log::Write(std::to_string(i));
  const auto lines = Log::Lines();
  ASSERT_EQ(lines.size(), Log::kMaxKeptLines);
  EXPECT_EQ(lines.front(), "5");
  EXPECT_EQ(lines.back(), std::to_string(Log::kMaxKeptLines + 4));
}

TEST_F(PlatformLog, FileGetsEveryLineAndKeepsThePreviousRun) {
  const std::string path = folder.File("log.txt");
  Log::SetFile(path);
  Log::Write("first run");
  Log::SetFile(path);  // a new run
  Log::Write("second run");
  Log::Write("Banner LoadAd");
  EXPECT_EQ(Log::FilePath(), path);
  EXPECT_EQ(folder.Read("log.txt"), "second run\nBanner LoadAd\n");
  EXPECT_EQ(folder.Read("log.txt.prev"), "first run\n");
  Log::SetFile("");
  Log::Write("not in the file");
  EXPECT_EQ(folder.Read("log.txt"), "second run\nBanner LoadAd\n");
}

}  // namespace
