/*
 * Checks the store of named integers in memory and on disk, above all that a profile survives a
 * save that stops part way or a file that gets damaged. Prefs is static: UseFolder drops the
 * values in memory and loads what the folder holds, so calling it again plays a restart of the
 * program. Save keeps the former file as a backup, which loading falls back on when the main file
 * is bad. Damage is reported through Log, so the fixture resets both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/system/Prefs.h"
#include "tests/engine/PlatformTestFolder.h"

using engine::Log;
using engine::Prefs;
using Entries = std::vector<std::pair<std::string, int>>;

namespace {

class PlatformPrefs : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Reset();
    Log::SetEcho(false);
    Prefs::Reset();
  }
  void TearDown() override {
    Prefs::Reset();
    Log::Reset();
  }
  // Replace the whole store by these entries.
  static void Fill(const Entries& entries) {
    // Without this, keys of the former profile would stay: CmdListUK1 from profile A would survive
    // a fill with profile B.
    Prefs::DeleteAll();
    for (const auto& [k, v] : entries) Prefs::SetInt(k, v);
  }
  platform_test::TestFolder folder;
};

// Both in key order, as Entries reads them back.
const Entries kProfileA = {{"CmdListUK1", 999}, {"PointGermanySv", 25000}, {"TutorialLevel", 3}};
// The profiles share two keys with different values, and each has one key of its own, so a mix of
// old and new data cannot pass for either.
const Entries kProfileB = {{"Language", 45}, {"PointGermanySv", 100}, {"TutorialLevel", 4}};

TEST_F(PlatformPrefs, GetSetHasDelete) {
  EXPECT_EQ(Prefs::GetInt("Missing", 10000), 10000);
  EXPECT_EQ(Prefs::GetInt("Missing"), 0);
  EXPECT_FALSE(Prefs::HasKey("Missing"));

  Prefs::SetInt("BestTime1USA", -999);
  EXPECT_TRUE(Prefs::HasKey("BestTime1USA"));
  EXPECT_EQ(Prefs::GetInt("BestTime1USA", 5), -999);
  Prefs::SetInt("BestTime1USA", 12);
  EXPECT_EQ(Prefs::GetInt("BestTime1USA", 5), 12);

  Prefs::DeleteKey("BestTime1USA");
  Prefs::DeleteKey("NeverThere");  // deleting a missing key does nothing
  EXPECT_FALSE(Prefs::HasKey("BestTime1USA"));
  EXPECT_EQ(Prefs::GetInt("BestTime1USA", 5), 5);

  Fill(kProfileA);
  Prefs::DeleteAll();
  EXPECT_TRUE(Prefs::Entries().empty());
}

TEST_F(PlatformPrefs, MemoryModeWritesNothing) {
  Prefs::SetInt("A", 1);
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(Prefs::FilePath(), "");
  // Switching to memory mode starts with an empty store, even when the store was in memory before.
  Prefs::UseMemory();
  EXPECT_FALSE(Prefs::HasKey("A"));
}

TEST_F(PlatformPrefs, SavedStoreLoadsBackExactly) {
  // Awkward keys and the extremes of a 32-bit value must survive the file.
  const Entries entries = {{"", 7},
                           {"tab\there", INT_MIN},
                           {"line\nbreak", INT_MAX},
                           {"back\\slash\\t", -1},
                           {"Ünïcödé 戦車", 0},
                           {"ClearStageEventUK1", 42}};
  Prefs::UseFolder(folder.str());
  EXPECT_TRUE(Prefs::Entries().empty());
  EXPECT_FALSE(folder.Exists(Prefs::kFileName)) << "loading must not write";
  Fill(entries);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_TRUE(folder.Exists(Prefs::kFileName));
  EXPECT_FALSE(folder.Exists(std::string(Prefs::kFileName) + ".tmp"));

  Prefs::UseMemory();
  Prefs::UseFolder(folder.str());
  Entries expected = entries;
  // Entries returns the pairs in key order and the table above is not sorted, so the expected list
  // has to be.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Prefs::Entries(), expected);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
}

TEST_F(PlatformPrefs, DeletedKeysStayDeletedAfterSave) {
  Prefs::UseFolder(folder.str());
  Fill(kProfileA);
  ASSERT_TRUE(Prefs::Save());
  Prefs::DeleteKey("TutorialLevel");
  ASSERT_TRUE(Prefs::Save());
  Prefs::UseFolder(folder.str());
  EXPECT_FALSE(Prefs::HasKey("TutorialLevel"));
  EXPECT_EQ(Prefs::GetInt("PointGermanySv"), 25000);
}

// A save that dies at any point leaves a store that loads as the old profile.
class PlatformPrefsInterrupted : public PlatformPrefs, public ::testing::WithParamInterface<Prefs::SaveStop> {};

TEST_P(PlatformPrefsInterrupted, OldProfileIntactAndNextSaveWorks) {
  Prefs::UseFolder(folder.str());
  Fill(kProfileA);
  ASSERT_TRUE(Prefs::Save());

  Fill(kProfileB);
  // The stop holds for one save only. That save returns false, and the later one in this test goes
  // through with nothing to switch off.
  Prefs::StopNextSaveAt(GetParam());
  EXPECT_FALSE(Prefs::Save());

  // The program "restarts": only what is on disk counts.
  Prefs::UseMemory();
  Prefs::UseFolder(folder.str());
  EXPECT_EQ(Prefs::Entries(), kProfileA);

  // The next save goes through and replaces the old profile.
  Fill(kProfileB);
  ASSERT_TRUE(Prefs::Save());
  Prefs::UseFolder(folder.str());
  EXPECT_EQ(Prefs::Entries(), kProfileB);
}

INSTANTIATE_TEST_SUITE_P(EveryStop, PlatformPrefsInterrupted,
                         ::testing::Values(Prefs::SaveStop::HalfWayThroughTemp, Prefs::SaveStop::BeforeReplace,
                                           Prefs::SaveStop::AfterBackup),
                         [](const auto& info) {
                           // The names become part of the test names, where gtest accepts no
                           // spaces or punctuation. A new SaveStop needs a case here and an entry
                           // in the Values list above.
                           switch (info.param) {
                             case Prefs::SaveStop::HalfWayThroughTemp:
                               return std::string("HalfWayThroughTemp");
                             case Prefs::SaveStop::BeforeReplace:
                               return std::string("BeforeReplace");
                             case Prefs::SaveStop::AfterBackup:
                               return std::string("AfterBackup");
                           }
                           return std::string("Unknown");
                         });

// One way to spoil a file: apply gets the text of a good file and returns the text to put in its
// place.
struct Damage {
  const char* name;
  std::string (*apply)(const std::string& good);
};

const Damage kDamages[] = {
    {"truncated half", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
    {"last byte lost", [](const std::string& g) { return g.substr(0, g.size() - 1); }},
    {"empty", [](const std::string&) { return std::string(); }},
    {"digit changed",
     [](const std::string& g) {
       std::string d = g;
       // Makes 900 out of 100, which keeps the length and still reads as a number, so the checksum
       // has to catch it. The text must contain "100", or find returns npos and the index is out
       // of range; profile B supplies it.
       d[d.find("100")] = '9';
       return d;
     }},
    {"garbage",
     [](const std::string&) {
       // The length is given because the text holds a zero byte, where a plain C string would end.
       // The literal is split because E and F are hex digits and would be read as part of the \x7f
       // escape.
       return std::string(
           "\x7f"
           "ELF\x01\x02\x00\xff",
           8);
     }},
    {"checksum line only", [](const std::string& g) { return g.substr(g.rfind("checksum")); }},
};

TEST_F(PlatformPrefs, DamagedFileIsReportedAndLastGoodCopyUsed) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    // A folder for each case keeps backups and .damaged files of one case out of the next. The log
    // is cleared for the same reason: an older "damaged" line would satisfy the check below.
    platform_test::TestFolder dir{std::string("_") + damage.name};
    Log::Clear();
    Prefs::UseFolder(dir.str());
    Fill(kProfileA);
    ASSERT_TRUE(Prefs::Save());
    Fill(kProfileB);
    ASSERT_TRUE(Prefs::Save());  // main = B, backup = A
    const std::string good = dir.Read(Prefs::kFileName);
    const std::string bad = damage.apply(good);
    dir.Write(Prefs::kFileName, bad);

    Prefs::UseFolder(dir.str());
    EXPECT_EQ(Prefs::Entries(), kProfileA);
    EXPECT_TRUE(Log::Contains("damaged"));
    EXPECT_TRUE(Log::Contains("last good copy"));

    // Saving keeps the damaged file aside and does not push the good backup out.
    Prefs::SetInt("TutorialLevel", 9);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(dir.Read(std::string(Prefs::kFileName) + ".damaged"), bad);
    Prefs::UseFolder(dir.str());
    EXPECT_EQ(Prefs::GetInt("TutorialLevel"), 9);
    // 25000 comes from profile A, where B had 100: the save built on the recovered copy, with only
    // TutorialLevel changed.
    EXPECT_EQ(Prefs::GetInt("PointGermanySv"), 25000);
  }
}

TEST_F(PlatformPrefs, NoGoodCopyIsReportedAndNothingIsWiped) {
  Prefs::UseFolder(folder.str());
  Fill(kProfileA);
  ASSERT_TRUE(Prefs::Save());
  // The second save turns the first one's file into the backup, so both copies exist before they
  // are overwritten.
  ASSERT_TRUE(Prefs::Save());
  const std::string main = std::string(Prefs::kFileName);
  folder.Write(main, "broken");
  folder.Write(main + ".bak", "also broken");

  Prefs::UseFolder(folder.str());
  EXPECT_TRUE(Prefs::Entries().empty());
  EXPECT_TRUE(Log::Contains("no good copy"));
  // Loading leaves both files as they were.
  EXPECT_EQ(folder.Read(main), "broken");
  EXPECT_EQ(folder.Read(main + ".bak"), "also broken");

  Prefs::SetInt("Language", 10);
  ASSERT_TRUE(Prefs::Save());
  // Even with nothing recovered, the unreadable main file is set aside at the next save and not
  // lost.
  EXPECT_EQ(folder.Read(main + ".damaged"), "broken");
}

}  // namespace
