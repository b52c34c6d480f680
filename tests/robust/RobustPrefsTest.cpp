// A damaged preferences file must never crash the game, never push out the
// last good copy, and must be reported in the log.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/system/Prefs.h"
#include "tests/robust/RobustDamage.h"

namespace {

using engine::Log;
using engine::Prefs;
using Values = std::map<std::string, int>;

std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

Values Current() {
  Values v;
  for (const auto& [key, value] : Prefs::Entries()) v[key] = value;
  return v;
}

class RobustPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("tanks-robust-prefs-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override {
    Prefs::Reset();
    std::filesystem::remove_all(dir_);
    Log::Reset();
  }

  // Two saved generations: the older one ends up as the backup.
  void SaveTwoGenerations() {
    Prefs::UseFolder(dir_.string());
    for (const auto& [k, v] : older_) Prefs::SetInt(k, v);
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteAll();
    for (const auto& [k, v] : newer_) Prefs::SetInt(k, v);
    ASSERT_TRUE(Prefs::Save());
    goodMain_ = ReadBytes(dir_ / Prefs::kFileName);
    goodBackup_ = ReadBytes(dir_ / "prefs.dat.bak");
  }

  std::filesystem::path dir_;
  const Values older_{{"Gold", 1200},    {"Language", 45}, {"Stage\tname", -7},
                      {"UseCountry", 2}, {"Volume", 80},   {"key with\nbreak", 2147483647}};
  const Values newer_{{"Gold", 5400},    {"Language", 10}, {"Stage\tname", -8},
                      {"UseCountry", 3}, {"Volume", 65},   {"key with\nbreak", -2147483647 - 1},
                      {"\\odd\\", 1}};
  std::string goodMain_, goodBackup_;
};

TEST_F(RobustPrefsTest, DamagedMainFileFallsBackToTheBackupAndNeverReplacesIt) {
  SaveTwoGenerations();
  const auto cases = robust::Damage(goodMain_, 1234, 600);
  int saved = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.what);
    WriteBytes(dir_ / Prefs::kFileName, c.bytes);
    WriteBytes(dir_ / "prefs.dat.bak", goodBackup_);
    Log::Clear();
    Prefs::UseFolder(dir_.string());
    if (c.bytes == goodMain_) {
      EXPECT_EQ(Current(), newer_);
      continue;
    }
    ASSERT_EQ(Current(), older_) << "the last good copy is what the game reads";
    EXPECT_TRUE(Log::Contains("is damaged")) << "the damage is reported";
    EXPECT_TRUE(Log::Contains("using the last good copy"));

    // Saving (only some cases: each save flushes to the disk) keeps the good
    // backup and the damaged file, and the next start reads the new values.
    if (i % 25 != 0) continue;
    ++saved;
    Prefs::SetInt("Gold", 7);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(ReadBytes(dir_ / "prefs.dat.bak"), goodBackup_) << "a damaged file never pushes out the good copy";
    EXPECT_EQ(ReadBytes(dir_ / "prefs.dat.damaged"), c.bytes) << "the damaged file is kept, not thrown away";
    Values expected = older_;
    expected["Gold"] = 7;
    Prefs::UseFolder(dir_.string());
    EXPECT_EQ(Current(), expected);
  }
  EXPECT_GT(saved, 0);
}

TEST_F(RobustPrefsTest, DamagedBackupBesideAGoodFileChangesNothing) {
  SaveTwoGenerations();
  for (const auto& c : robust::Damage(goodBackup_, 99, 300, 64)) {
    SCOPED_TRACE(c.what);
    WriteBytes(dir_ / Prefs::kFileName, goodMain_);
    WriteBytes(dir_ / "prefs.dat.bak", c.bytes);
    Prefs::UseFolder(dir_.string());
    ASSERT_EQ(Current(), newer_);
  }
}

TEST_F(RobustPrefsTest, BothCopiesDamagedStartEmptyLogTheLossAndKeepTheFile) {
  SaveTwoGenerations();
  const auto mains = robust::Damage(goodMain_, 7, 120, 0);
  const auto backups = robust::Damage(goodBackup_, 8, 120, 0);
  for (std::size_t i = 0; i < mains.size() && i < backups.size(); ++i) {
    if (mains[i].bytes == goodMain_ || backups[i].bytes == goodBackup_) continue;
    SCOPED_TRACE(mains[i].what + " / " + backups[i].what);
    WriteBytes(dir_ / Prefs::kFileName, mains[i].bytes);
    WriteBytes(dir_ / "prefs.dat.bak", backups[i].bytes);
    Log::Clear();
    Prefs::UseFolder(dir_.string());
    EXPECT_TRUE(Current().empty());
    EXPECT_TRUE(Log::Contains("no good copy left"));
    if (i % 30 != 0) continue;
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(ReadBytes(dir_ / "prefs.dat.damaged"), mains[i].bytes);
  }
}

}  // namespace
