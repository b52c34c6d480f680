// Damaged language and placement tables: no crash, the damage reported, a
// broken language table replaced by English, and no unusable number handed
// to the battle.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/InheritData.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PlacementTable.h"
#include "data/StageEnemyDataManager.h"
#include "data/StageFriendDataManager.h"
#include "engine/base/Log.h"
#include "engine/system/App.h"
#include "engine/system/Resources.h"
#include "tests/robust/RobustDamage.h"

namespace {

using engine::Log;
using KEY = TextManager::KEY;

// The table mixes what a parser must cope with: a byte order mark, lines ended by CRLF, LF and a
// lone CR, a third field, an escaped line break inside a text and a two-byte letter. The literal
// is split after \xBC because the "c" that follows is a hex digit and would be read as part of the
// escape.
const std::string kGermanTable =
    "\xEF\xBB\xBF"
    "BUTTON_BUY\tKaufen\r\n"
    "BUTTON_SELL\tVerkaufen\tnote\n"
    "BUTTON_BACK\tZur\xC3\xBC"
    "ck\\nweiter\r"
    "BUTTON_OK\tOK\n";

// Tank and vehicle keys end in two numbers, truck keys in one. Keep the line break on the last
// line: the loop that derives the friend table finds each line's end by it.
const std::string kEnemyTable =
    "TANK_NUMBER_1_1\t101\nTANK_POS_X_1_1\t-2.5\nTANK_POS_Y_1_1\t4.25\nTANK_ROT_Z_1_1\t180\n"
    "TANK_NUMBER_1_2\t102\nTANK_POS_X_1_2\t3\nTANK_POS_Y_1_2\t-1.75\nTANK_ROT_Z_1_2\t90.5\n"
    "VEHICLE_NUMBER_1_1\t301\nVEHICLE_POS_X_1_1\t0.5\nVEHICLE_POS_Y_1_1\t7\nVEHICLE_ROT_Z_1_1\t0\n"
    "CBTRUCK_POS_X_1\t1.5\nCBTRUCK_POS_Y_1\t8\nCBTRUCK_ROT_Z_1\t270\n";

class RobustTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the path, so tests run side by side do not delete each
    // other's tables.
    root_ = std::filesystem::path(TANKS_BINARY_DIR) / "robust-tables" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "Text" / "Stageenemy");
    engine::Resources::SetRoots({root_.string()});
    // These classes keep their state in statics, so whatever an earlier test loaded or chose would
    // otherwise still be there.
    TextManager::Reset();
    UserStaticData::Reset();
    InheritData::Reset();
    StageEnemyDataManager::Reset();
    StageFriendDataManager::Reset();
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override {
    engine::Resources::Reset();
    engine::App::Reset();
    TextManager::Reset();
    UserStaticData::Reset();
    InheritData::Reset();
    StageEnemyDataManager::Reset();
    StageFriendDataManager::Reset();
    std::filesystem::remove_all(root_);
    Log::Reset();
  }
  // Takes a resource path without its extension. Binary mode keeps the CR and LF bytes as they
  // are, and each call replaces the table of the case before. The folder must already exist, since
  // opening a stream does not create one.
  void Write(const std::string& resourcePath, const std::string& text) {
    std::ofstream(root_ / (resourcePath + ".txt"), std::ios::binary | std::ios::trunc) << text;
  }

  std::filesystem::path root_;
};

TEST_F(RobustTablesTest, ParseTableSurvivesDamageAndReportsWhatItSkips) {
  for (const auto& c : robust::Damage(kGermanTable, 42, 1000)) {
    SCOPED_TRACE(c.what);
    std::vector<TextManager::TableFault> faults;
    const auto entries = TextManager::ParseTable(c.bytes, faults);
    int lines = 0;
    // CRLF counts twice here, so this is an upper bound on the line number and not the exact
    // count. The undamaged table has four lines but gives 5, and the check below then allows up to
    // 6, the extra one being for a last line without an ending.
    for (char ch : c.bytes) lines += ch == '\n' || ch == '\r';
    for (const auto& [key, text] : entries) {
      EXPECT_EQ(key.find_first_of("\t\r\n"), std::string::npos) << "a key never spans fields or lines";
      // Unlike for keys, a line break is not ruled out here: the text of BUTTON_BACK carries an
      // escaped one.
      EXPECT_EQ(text.find_first_of("\t\r"), std::string::npos);
    }
    for (const auto& fault : faults) {
      EXPECT_GE(fault.line, 1);
      EXPECT_LE(fault.line, lines + 1);
      EXPECT_FALSE(fault.reason.empty());
    }
    Log::Clear();
    // The same bytes go through both calls: loading succeeds exactly when parsing found no fault,
    // and each fault must then be logged under the name passed in.
    EXPECT_EQ(TextManager::LoadTable(c.bytes, "Text/german"), faults.empty());
    for (const auto& fault : faults)
      EXPECT_TRUE(Log::Contains("Text/german: line " + std::to_string(fault.line) + ": " + fault.reason));
  }
}

TEST_F(RobustTablesTest, BrokenLanguageTableFallsBackToEnglish) {
  Write("Text/english", "BUTTON_BUY\tBuy\nBUTTON_SELL\tSell\nBUTTON_BACK\tBack\nBUTTON_OK\tOK\n");
  UserStaticData::Language = 10;  // German
  int broken = 0;
  for (const auto& c : robust::Damage(kGermanTable, 4242, 400)) {
    SCOPED_TRACE(c.what);
    Write("Text/german", c.bytes);
    std::vector<TextManager::TableFault> faults;
    // Parsing the bytes directly tells whether this case counts as broken, independently of what
    // Init makes of the file.
    TextManager::ParseTable(c.bytes, faults);
    Log::Clear();
    TextManager::Init();
    // Some damage still leaves a table that parses without a fault, for example a changed letter
    // within a text, and then there is nothing to fall back from.
    if (faults.empty()) continue;
    ++broken;
    // One fault anywhere gives up the whole German table: both keys must be English even if their
    // own lines were intact.
    EXPECT_EQ(TextManager::Get(KEY::BUTTON_BUY), "Buy");
    EXPECT_EQ(TextManager::Get(KEY::BUTTON_SELL), "Sell");
    EXPECT_TRUE(Log::Contains("using Text/english instead of Text/german"));
  }
  // Without this the test would pass even if every case took the early continue above.
  EXPECT_GT(broken, 100);
}

// Numbers in placement tables: only plain finite decimals, whatever the damage.
TEST_F(RobustTablesTest, PlacementNumbersRejectWhatIsNotAPlainFiniteNumber) {
  using namespace std::literals;
  // The texts are string views so that an embedded zero byte counts: "1.5\0" has four characters
  // and must be refused, while a plain C string would end early and look like 1.5. 1e39 is refused
  // because the largest float is about 3.4e38.
  const struct {
    std::string_view text;
    bool parses;
  } floats[] = {{"1.5"sv, true},    {" -2.25 "sv, true},   {"+3"sv, true},
                {"1e3"sv, true},    {"nan"sv, false},      {"-nan"sv, false},
                {"inf"sv, false},   {"-inf"sv, false},     {"infinity"sv, false},
                {"NAN"sv, false},   {"1e39"sv, false},     {"-1e39"sv, false},
                {"0x10"sv, false},  {"1,5"sv, false},      {""sv, false},
                {"1.5\0"sv, false}, {"\xC3\xBC"sv, false}, {"99999999999999999999999999999999999999999"sv, false}};
  for (const auto& f : floats) {
    const auto value = PlacementTable::ParseFloat(f.text);
    EXPECT_EQ(value.has_value(), f.parses) << f.text;
    if (value) {
      EXPECT_TRUE(std::isfinite(*value)) << f.text;
    }
  }
  // The rows sit on both sides of the 32-bit limits: 2147483647 parses and 2147483648 does not.
  // Spaces around a number are accepted, a fraction is not.
  const struct {
    const char* text;
    bool parses;
  } ints[] = {{"2147483647", true},
              {"-2147483648", true},
              {"2147483648", false},
              {"-2147483649", false},
              {"99999999999999999999", false},
              {"1.0", false},
              {"nan", false},
              {" 7 ", true},
              {"--1", false}};
  for (const auto& i : ints) EXPECT_EQ(PlacementTable::ParseInt(i.text).has_value(), i.parses) << i.text;
}

// An empty list passes too: damage may cost units, but those that remain must have finite numbers
// and be no more than six.
void ExpectUsable(const PlacementTable::UnitList& list) {
  EXPECT_LE(list.units.size(), 6u);
  for (const auto& u : list.units) {
    EXPECT_TRUE(std::isfinite(u.x) && std::isfinite(u.y) && std::isfinite(u.rotation))
        << u.x << " " << u.y << " " << u.rotation;
  }
}

TEST_F(RobustTablesTest, DamagedPlacementTablesLoadWithoutCrashAndGiveUsableUnits) {
  // Init takes no arguments, so mode, stage and country must be set before it runs, and must match
  // what TablePath is given below.
  InheritData::Mode = InheritData::ModeType::Campaign;
  InheritData::StageNumber = 12;
  UserStaticData::UseCountryType = InheritData::CountryType::Germany;
  const std::string enemyPath = StageEnemyDataManager::TablePath(InheritData::Mode, UserStaticData::UseCountryType, 12);
  const std::string friendPath =
      StageFriendDataManager::TablePath(InheritData::Mode, UserStaticData::UseCountryType, 12);
  std::string friendTable;
  // Each round cuts out one line and steps over its line break. The first line is 19 characters
  // long, so end is 19 and the next round starts at 20.
  for (std::size_t at = 0; at < kEnemyTable.size();) {  // the same units as friends
    const std::size_t end = kEnemyTable.find('\n', at);
    const std::string line = kEnemyTable.substr(at, end - at);
    if (line.rfind("TANK_", 0) == 0) friendTable += line + "\n";
    at = end + 1;
  }
  // One index walks both lists below, so friends must hold at least as many cases as enemies. The
  // seeds differ so that the two tables are not damaged alike.
  const auto enemies = robust::Damage(kEnemyTable, 777, 600, 0);
  const auto friends = robust::Damage(friendTable, 778, 600, 0);
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    SCOPED_TRACE(enemies[i].what + " / " + friends[i].what);
    Write(enemyPath, enemies[i].bytes);
    Write(friendPath, friends[i].bytes);
    Log::Clear();
    ASSERT_NO_THROW(StageEnemyDataManager::Init());
    ASSERT_NO_THROW(StageFriendDataManager::Init());
    std::vector<TextManager::TableFault> faults;
    TextManager::ParseTable(enemies[i].bytes, faults);
    // Here the path is followed by " line", without the colon that LoadTable puts after the name.
    for (const auto& fault : faults)
      EXPECT_TRUE(Log::Contains(enemyPath + " line " + std::to_string(fault.line) + ": " + fault.reason));
    // No key in the undamaged table carries a 0 or a 3, so asking for these also covers numbers
    // the table does not name.
    for (int subMap = 0; subMap <= 3; ++subMap) {
      ExpectUsable(StageEnemyDataManager::Tanks(subMap));
      ExpectUsable(StageEnemyDataManager::Vehicles(subMap));
      ExpectUsable(StageFriendDataManager::Tanks(subMap));
    }
    ExpectUsable(StageEnemyDataManager::Trucks());
    // However damaged the table is, an unknown key must throw and not yield a made-up value.
    EXPECT_THROW(StageEnemyDataManager::Get("NO_SUCH_KEY"), std::out_of_range);
  }
}

}  // namespace
