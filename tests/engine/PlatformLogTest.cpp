/*
 * Checks the log's two outputs: the lines kept in memory, which Lines and Contains read, and the
 * file that SetFile opens. SetFile sets an existing file aside as .prev, then writes out the lines
 * that gathered while no file was open. The log is static, so it is reset around each test.
 */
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
  // Opening the same path again moves the old text to log.txt.prev. "first run" is not written a
  // second time, because it already reached a file.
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

TEST_F(PlatformLog, LinesWrittenBeforeTheFileIsOpenReachIt) {
  Log::Write("from an earlier test");
  // Clear also drops lines still waiting for a file, so this one must not appear in the text read
  // below.
  Log::Clear();
  // What the start writes before the data folder is known (the profile's recovery).
  Log::Write("Prefs: prefs.dat is damaged");
  Log::Write("Prefs: using the last good copy");
  const std::string path = folder.File("log.txt");
  Log::SetFile(path);
  Log::Write("the run goes on");
  EXPECT_EQ(folder.Read("log.txt"), "Prefs: prefs.dat is damaged\nPrefs: using the last good copy\nthe run goes on\n");
  // Only once: the next file gets only what came while none was open.
  Log::SetFile("");
  Log::Write("between two files");
  Log::SetFile(path);
  EXPECT_EQ(folder.Read("log.txt"), "between two files\n");
}

TEST_F(PlatformLog, APreviousLogThatCannotBeSetAsideIsKept) {
  folder.Write("log.txt", "the run before\n");
  // A folder in the way of log.txt.prev (and not empty, so nothing replaces it).
  folder.Write("log.txt.prev/something", "x");
  Log::SetFile(folder.File("log.txt"));
  Log::Write("this run");
  const std::string file = folder.Read("log.txt");
  // A match at position 0 means the file starts with the old text: it is appended to, not
  // overwritten. After it come the notice and then this run's line, whose length is the 9 used
  // below.
  EXPECT_EQ(file.rfind("the run before\n", 0), 0u) << file;
  EXPECT_NE(file.find("could not keep the previous log as " + folder.File("log.txt.prev")), std::string::npos) << file;
  EXPECT_EQ(file.substr(file.size() - 9), "this run\n") << file;
  EXPECT_TRUE(Log::Contains("could not keep the previous log")) << "the log says so";
}

}  // namespace
