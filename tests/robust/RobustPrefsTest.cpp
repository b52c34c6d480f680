// A damaged preferences file must never crash the game, never push out the
// last good copy, and must be reported in the log.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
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

std::string AllLines() {
  std::string all;
  for (const std::string& line : Log::Lines()) all += line + "\n";
  return all;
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
    engine::platform::SetRegularFileReaderForTests(nullptr);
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

using Read = engine::platform::RegularFileRead;

// Plays a prefs.dat that the game may not read (tests may run as root, whom
// permission bits never stop); every other file reads as it is on the disk.
Read MainDenied(const std::string& path, size_t) {
  if (std::filesystem::path(path).filename() == Prefs::kFileName)
    return {Read::Result::Unreadable, {}, "permission denied"};
  if (!std::filesystem::is_regular_file(path)) return {Read::Result::Missing, {}, "missing"};
  return {Read::Result::Read, ReadBytes(path), ""};
}

TEST_F(RobustPrefsTest, AnUnreadableProfileIsReportedKeptAndNeverSavedOver) {
  SaveTwoGenerations();
  const auto main = dir_ / Prefs::kFileName;
  engine::platform::SetRegularFileReaderForTests(MainDenied);
  Log::Clear();
  Prefs::UseFolder(dir_.string());
  EXPECT_EQ(Current(), older_) << "the last good copy is used meanwhile";
  EXPECT_TRUE(Log::Contains("Prefs: cannot read " + main.string() + " (permission denied)")) << AllLines();

  // This run's store did not come from it: saving would lose the profile.
  Prefs::SetInt("Gold", 7);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(Log::Contains("not saving")) << AllLines();
  EXPECT_EQ(ReadBytes(main), goodMain_);
  EXPECT_EQ(ReadBytes(dir_ / "prefs.dat.bak"), goodBackup_);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.dat.damaged"));
  // Nor once the player has mended the permission during the run: this
  // run's store still holds the older copy, not the profile.
  engine::platform::SetRegularFileReaderForTests(nullptr);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(ReadBytes(main), goodMain_);
  EXPECT_EQ(ReadBytes(dir_ / "prefs.dat.bak"), goodBackup_);
  engine::platform::SetRegularFileReaderForTests(MainDenied);

  // No backup at all: an empty store, and still nothing written over it.
  std::filesystem::remove(dir_ / "prefs.dat.bak");
  Prefs::UseFolder(dir_.string());
  EXPECT_TRUE(Current().empty());
  EXPECT_TRUE(Log::Contains("no good copy left")) << AllLines();
  Prefs::SetInt("Gold", 7);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(ReadBytes(main), goodMain_);

  // Once it can be read again, the whole profile is there.
  engine::platform::SetRegularFileReaderForTests(nullptr);
  Prefs::UseFolder(dir_.string());
  EXPECT_EQ(Current(), newer_);
}

TEST_F(RobustPrefsTest, AProfileThatBecameUnreadableSinceTheStartIsNotSavedOver) {
  Prefs::UseFolder(dir_.string());  // a new player
  WriteBytes(dir_ / Prefs::kFileName, "a profile written by someone else");
  engine::platform::SetRegularFileReaderForTests(MainDenied);
  Prefs::SetInt("Gold", 7);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(ReadBytes(dir_ / Prefs::kFileName), "a profile written by someone else");
}

TEST_F(RobustPrefsTest, PermissionBitsThatStopReadingKeepTheProfile) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "root reads a file whatever its permission bits; the test double above plays it";
  SaveTwoGenerations();
  const auto main = dir_ / Prefs::kFileName;
  ASSERT_EQ(::chmod(main.c_str(), 0), 0);
  Log::Clear();
  Prefs::UseFolder(dir_.string());
  EXPECT_EQ(Current(), older_);
  EXPECT_TRUE(Log::Contains("Prefs: cannot read " + main.string() + " (permission denied)")) << AllLines();
  Prefs::SetInt("Gold", 7);
  EXPECT_FALSE(Prefs::Save());
  ASSERT_EQ(::chmod(main.c_str(), 0644), 0);
  EXPECT_EQ(ReadBytes(main), goodMain_);
}

// Load the folder, but give up waiting after a while: a named pipe in the
// way of prefs.dat used to block the start for ever. A writer opened on the
// pipe lets a blocked read end, so the test can go on to fail.
bool UseFolderWithin(const std::filesystem::path& dir, const std::filesystem::path& pipe) {
  auto load = std::async(std::launch::async, [&] { Prefs::UseFolder(dir.string()); });
  if (load.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return true;
  const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
  if (fd >= 0) ::close(fd);
  load.wait();
  return false;
}

TEST_F(RobustPrefsTest, SomethingOtherThanAProfileFileIsNamedAndTheBackupUsed) {
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* said;  // how the log names it
  } cases[] = {
      // Read without end, this ran out of memory.
      {"a link to /dev/zero", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
       "is not a file but a device"},
      {"a named pipe", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "is not a file but a named pipe"},
      // Sparse: no disk is used, but it reads as a file of 4 GB.
      {"a huge file",
       [](const auto& p) {
         WriteBytes(p, "");
         std::filesystem::resize_file(p, 4ull << 30);
       },
       "is larger than 1048576 bytes"},
      {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }, "is not a file but a folder"},
      {"a dangling link", [](const auto& p) { std::filesystem::create_symlink("/nonexistent/prefs.dat", p); },
       "is not a file but a link to a missing file (/nonexistent/prefs.dat)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir_);
    SaveTwoGenerations();
    const auto main = dir_ / Prefs::kFileName;
    std::filesystem::remove(main);
    c.make(main);
    Log::Clear();
    ASSERT_TRUE(UseFolderWithin(dir_, main)) << "loading waited on the pipe";
    EXPECT_EQ(Current(), older_) << "the last good copy is used";
    EXPECT_TRUE(Log::Contains("Prefs: " + main.string() + " " + c.said)) << AllLines();
    EXPECT_TRUE(Log::Contains("using the last good copy"));

    // A save puts a real file in its place and keeps the odd one aside.
    Prefs::SetInt("Gold", 7);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir_ / "prefs.dat.damaged")));
    EXPECT_EQ(ReadBytes(dir_ / "prefs.dat.bak"), goodBackup_);
    Values expected = older_;
    expected["Gold"] = 7;
    Prefs::UseFolder(dir_.string());
    EXPECT_EQ(Current(), expected);
  }
}

TEST_F(RobustPrefsTest, AFileJustOverTheLimitIsDamageAndOneAtItIsRead) {
  SaveTwoGenerations();
  // A good store padded with a long key up to exactly the limit still loads.
  Prefs::UseFolder(dir_.string());
  const std::string tail = "\t1\n";  // the new entry's line is the key and this
  Prefs::SetInt(std::string(Prefs::kMaxFileBytes - ReadBytes(dir_ / Prefs::kFileName).size() - tail.size(), 'k'), 1);
  ASSERT_TRUE(Prefs::Save());
  ASSERT_EQ(std::filesystem::file_size(dir_ / Prefs::kFileName), Prefs::kMaxFileBytes);
  const std::string atLimit = ReadBytes(dir_ / Prefs::kFileName);
  Log::Clear();
  Prefs::UseFolder(dir_.string());
  EXPECT_EQ(Current().size(), newer_.size() + 1);
  EXPECT_TRUE(Log::Lines().empty());

  WriteBytes(dir_ / Prefs::kFileName, atLimit + "x");
  Prefs::UseFolder(dir_.string());
  EXPECT_EQ(Current(), newer_) << "the backup is used";
  EXPECT_TRUE(Log::Contains("is larger than 1048576 bytes"));
}

}  // namespace
