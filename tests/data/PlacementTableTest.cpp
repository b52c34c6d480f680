// Placement tables: which file a mode, country and stage load, how a table is
// read into its store, and the locale-free number syntax of its values.

#include "data/PlacementTable.h"

#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>
#include <string>

#include "core/UserStaticData.h"
#include "data/StageEnemyDataManager.h"
#include "data/StageFriendDataManager.h"
#include "engine/base/Log.h"
#include "engine/system/Resources.h"
#include "tests/engine/PlatformTestFolder.h"

namespace {

using Country = InheritData::CountryType;
using Mode = InheritData::ModeType;

// The stage number is padded with zeros to three digits and grows beyond that when needed: 7 gives
// 007 and 1000 stays 1000. The rows sit on both sides of each switch, such as campaign 175 and
// 176, so that an off-by-one in the rule shows up.
TEST(PlacementTablePathTest, EnemyTablesFollowModeCountryAndStage) {
  struct Case {
    Mode mode;
    Country country;
    int stage;
    std::string path;
  };
  const std::string dir = "Text/Stageenemy/";
  // Values outside the enums are covered too. Country 4 gives a path without a side tag,
  // stageenemy_012, and mode 7 takes the event3 prefix. In Battlefield mode the side depends on
  // both country and stage: Germany goes from de at 6 to west at 7, east at 9 and west again at
  // 10.
  const Case cases[] = {
      {Mode::Campaign, Country::Germany, 12, dir + "stageenemy_de012"},
      {Mode::Campaign, Country::Germany, 175, dir + "stageenemy_de175"},
      {Mode::Campaign, Country::Germany, 176, dir + "stageenemy_west176"},
      {Mode::Campaign, Country::UK, 7, dir + "stageenemy_alies007"},
      {Mode::Campaign, Country::USA, 176, dir + "stageenemy_west176"},
      {Mode::Campaign, Country::USSR, 175, dir + "stageenemy_alies175"},
      {Mode::Campaign, Country::USSR, 200, dir + "stageenemy_east200"},
      {Mode::Campaign, Country::USSR, 1000, dir + "stageenemy_east1000"},
      {Mode::Campaign, static_cast<Country>(4), 12, dir + "stageenemy_012"},
      {Mode::Event1, Country::USSR, 1, dir + "event1stageenemy_ussr001"},
      {Mode::Event2, Country::UK, 3, dir + "event2stageenemy_uk003"},
      {Mode::Event3, Country::Germany, 5, dir + "event3stageenemy_de005"},
      {static_cast<Mode>(7), Country::USA, 2, dir + "event3stageenemy_usa002"},
      {Mode::Battlefield, Country::Germany, 6, dir + "bfstageenemy_de006"},
      {Mode::Battlefield, Country::Germany, 7, dir + "bfstageenemy_west007"},
      {Mode::Battlefield, Country::Germany, 9, dir + "bfstageenemy_east009"},
      {Mode::Battlefield, Country::Germany, 10, dir + "bfstageenemy_west010"},
      {Mode::Battlefield, Country::UK, 6, dir + "bfstageenemy_alies006"},
      {Mode::Battlefield, Country::UK, 9, dir + "bfstageenemy_west009"},
      {Mode::Battlefield, Country::USSR, 7, dir + "bfstageenemy_east007"},
      {Mode::Battlefield, Country::USSR, 10, dir + "bfstageenemy_east010"},
      {Mode::Battlefield, Country::USA, 1, dir + "bfstageenemy_alies001"},
      {Mode::Battlefield, Country::USA, 9, dir + "bfstageenemy_east009"},
      {Mode::Battlefield, Country::USA, 8, dir + "bfstageenemy_west008"},
      {Mode::Battlefield, Country::USA, 11, dir + "bfstageenemy_west011"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StageEnemyDataManager::TablePath(c.mode, c.country, c.stage), c.path);
  }
}

// Friend paths are not the enemy paths with one word swapped. USSR campaign stage 200 stays on
// alies here while its enemy table is east, and Event3 shares the event2 prefix, so the two rules
// must be changed separately.
TEST(PlacementTablePathTest, FriendTablesFollowModeCountryAndStage) {
  struct Case {
    Mode mode;
    Country country;
    int stage;
    std::string path;
  };
  const std::string dir = "Text/Stageenemy/";
  const Case cases[] = {
      {Mode::Campaign, Country::Germany, 3, dir + "stagefriend_de003"},
      {Mode::Campaign, Country::USSR, 200, dir + "stagefriend_alies200"},
      {Mode::Campaign, static_cast<Country>(5), 3, dir + "stagefriend_003"},
      {Mode::Event1, Country::USA, 4, dir + "event1stagefriend_usa004"},
      {Mode::Event2, Country::UK, 1, dir + "event2stagefriend_uk001"},
      {Mode::Event3, Country::USSR, 2, dir + "event2stagefriend_ussr002"},
      {Mode::Battlefield, Country::USA, 9, dir + "bfstagefriend_east009"},
      {Mode::Battlefield, Country::UK, 9, dir + "bfstagefriend_west009"},
      {Mode::Battlefield, Country::Germany, 2, dir + "bfstagefriend_de002"},
      {Mode::Battlefield, Country::USSR, 3, dir + "bfstagefriend_alies003"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StageFriendDataManager::TablePath(c.mode, c.country, c.stage), c.path);
  }
}

TEST(PlacementTableNumberTest, NumbersParseTheSameInEveryLocale) {
  // A locale with a decimal comma must not change how the tables read.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // The text setlocale returns may be overwritten by the next setlocale call, so it is copied
  // before the locale changes.
  const std::string saved = previous ? previous : "C";
  // When this locale is not installed the call returns null and leaves the current one in place,
  // so the expectations below have to hold under either.
  std::setlocale(LC_ALL, "de_DE.UTF-8");

  // Blanks around the number and a leading plus are accepted. The result is an optional, and an
  // empty one never equals a number, so each line also checks that parsing succeeded.
  EXPECT_EQ(PlacementTable::ParseInt("101"), 101);
  EXPECT_EQ(PlacementTable::ParseInt("-4"), -4);
  EXPECT_EQ(PlacementTable::ParseInt(" 2011 "), 2011);
  EXPECT_EQ(PlacementTable::ParseInt("+7"), 7);
  // The whole text must be one integer: a fraction or a letter at either end rejects it instead of
  // yielding the leading digits. The last value does not fit a 32-bit int and must give no result,
  // not a wrapped or clamped one.
  for (const char* bad : {"", " ", "1.5", "12a", "a12", "1,5", "99999999999"}) {
    EXPECT_FALSE(PlacementTable::ParseInt(bad).has_value()) << '"' << bad << '"';
  }
  // Exact equality is intended: the parsed value must be the same float the compiler makes of the
  // literal, with no tolerance for rounding.
  EXPECT_EQ(PlacementTable::ParseFloat("-4.4"), -4.4f);
  EXPECT_EQ(PlacementTable::ParseFloat("180"), 180.0f);
  EXPECT_EQ(PlacementTable::ParseFloat("0.02048938"), 0.02048938f);
  EXPECT_EQ(PlacementTable::ParseFloat(" 3.25"), 3.25f);
  // A comma is refused even though the locale set above may use it as decimal sign. "- 1" fails
  // because a sign must touch its digits.
  for (const char* bad : {"", "1,5", "x", "1.5.2", "- 1"}) {
    EXPECT_FALSE(PlacementTable::ParseFloat(bad).has_value()) << '"' << bad << '"';
  }
  // The locale belongs to the whole process, so later tests would inherit it. The checks above use
  // EXPECT, not ASSERT, so a failed one still reaches this line.
  std::setlocale(LC_ALL, saved.c_str());
}

// The settings, both stores, the log and the resource roots are static and outlive a test. They
// are therefore reset before each one, or entries and log lines of an earlier test would count in
// the sizes checked here.
class PlacementTableLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InheritData::Reset();
    UserStaticData::Reset();
    StageEnemyDataManager::Reset();
    StageFriendDataManager::Reset();
    engine::Log::Clear();
    // Tables are looked up in the test's own folder, so one that the test did not write counts as
    // missing even if the game's assets hold it.
    engine::Resources::SetRoots({folder.str()});
  }
  // Without this, later tests in the same process would go on looking for resources in this
  // fixture's folder.
  void TearDown() override { engine::Resources::Reset(); }

  // TablePath yields paths without an extension, so the file's .txt is added here and tests can
  // pass the same path that the loader asks for.
  void WriteTable(const std::string& resourcePath, const std::string& text) {
    folder.Write(resourcePath + ".txt", text);
  }

  platform_test::TestFolder folder;
};

TEST_F(PlacementTableLoadTest, InitLoadsTheTableOfTheCurrentStage) {
  // One text covers several reading rules: lines may end in CR LF, CR or LF, a third column is
  // ignored, a backslash followed by n in a value becomes a line break, and an empty value still
  // makes an entry.
  WriteTable("Text/Stageenemy/stageenemy_alies012",
             "TANK_NUMBER_1_1\t101\tthe first tank\r\n"
             "TANK_POS_X_1_1\t-1.5\r"
             "NOTE_1\tA\\nB\n"
             "EMPTY_VALUE\t\n");
  // Init takes no arguments and picks its table from these three statics, so they must be set
  // first. USSR, Campaign and 12 lead to stageenemy_alies012.
  UserStaticData::UseCountryType = Country::USSR;
  InheritData::Mode = Mode::Campaign;
  InheritData::StageNumber = 12;
  StageEnemyDataManager::Init();

  EXPECT_EQ(StageEnemyDataManager::sDictionary.size(), 4u);
  EXPECT_EQ(StageEnemyDataManager::Get("TANK_NUMBER_1_1"), "101");
  EXPECT_EQ(StageEnemyDataManager::Get("TANK_POS_X_1_1"), "-1.5");
  EXPECT_EQ(StageEnemyDataManager::Get("NOTE_1"), "A\nB");
  EXPECT_EQ(StageEnemyDataManager::Get("EMPTY_VALUE"), "");
  // An absent key throws, which keeps it apart from a key with an empty value. Keys are
  // case-sensitive, so the lower-case form is absent too.
  EXPECT_THROW(StageEnemyDataManager::Get("TANK_NUMBER_1_2"), std::out_of_range);
  EXPECT_THROW(StageEnemyDataManager::Get("tank_number_1_1"), std::out_of_range);
  // The first tank lacks its y: the battle would create no tank here.
  const PlacementTable::UnitList tanks = StageEnemyDataManager::Tanks(1);
  // Number and x of unit 1 are present, so reading stops at its y. The incomplete unit is dropped
  // as a whole, and the gap is reported through missingKey, not through the log.
  EXPECT_TRUE(tanks.units.empty());
  EXPECT_EQ(tanks.missingKey, "TANK_POS_Y_1_1");
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(PlacementTableLoadTest, EachInitReplacesThePreviousStagesEntries) {
  // The two tables share no key, so entries left over from stage 1 would make three after the
  // second Init instead of one.
  WriteTable("Text/Stageenemy/event3stageenemy_uk001", "TANK_NUMBER_1_1\t2136\nTANK_NUMBER_1_2\t2136\n");
  WriteTable("Text/Stageenemy/event3stageenemy_uk002", "TANK_NUMBER_2_1\t2136\n");
  UserStaticData::UseCountryType = Country::UK;
  InheritData::Mode = Mode::Event3;
  InheritData::StageNumber = 1;
  StageEnemyDataManager::Init();
  // Proves that stage 1 was really loaded. Otherwise the checks after the second Init could pass
  // with nothing to replace.
  ASSERT_EQ(StageEnemyDataManager::sDictionary.size(), 2u);
  InheritData::StageNumber = 2;
  StageEnemyDataManager::Init();
  EXPECT_EQ(StageEnemyDataManager::sDictionary.size(), 1u);
  EXPECT_THROW(StageEnemyDataManager::Get("TANK_NUMBER_1_1"), std::out_of_range);
  EXPECT_EQ(StageEnemyDataManager::Get("TANK_NUMBER_2_1"), "2136");
}

TEST_F(PlacementTableLoadTest, AMissingTableGivesAnEmptyStoreAndOneLogLineNamingItsPath) {
  WriteTable("Text/Stageenemy/bfstageenemy_west009", "TANK_NUMBER_1_1\t2206\n");
  WriteTable("Text/Stageenemy/bfstagefriend_west009", "TANK_NUMBER_1_1\t901\n");
  UserStaticData::UseCountryType = Country::UK;
  InheritData::Mode = Mode::Battlefield;
  InheritData::StageNumber = 9;
  StageEnemyDataManager::Init();
  StageFriendDataManager::Init();
  // Both stores must hold something at this point, or finding them empty after the failed loads
  // would prove nothing.
  ASSERT_EQ(StageEnemyDataManager::sDictionary.size(), 1u);
  ASSERT_EQ(StageFriendDataManager::Get("TANK_NUMBER_1_1"), "901");
  EXPECT_EQ(StageFriendDataManager::Tanks(1).missingKey, "TANK_POS_X_1_1");
  EXPECT_TRUE(engine::Log::Lines().empty());

  // The USA fights battlefield 9 on the other side, whose tables are not there.
  UserStaticData::UseCountryType = Country::USA;
  // Only the country has changed since the last load, which turns west009 into east009. A failed
  // load must clear the old entries, so that the stage does not run with another table's units.
  StageEnemyDataManager::Init();
  StageFriendDataManager::Init();
  EXPECT_TRUE(StageEnemyDataManager::sDictionary.empty());
  EXPECT_TRUE(StageFriendDataManager::sDictionary.empty());
  const auto lines = engine::Log::Lines();
  // Each store logs one line, in the order of the Init calls. The size is asserted because the
  // next lines index into the list.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Text/Stageenemy/bfstageenemy_east009"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("Text/Stageenemy/bfstagefriend_east009"), std::string::npos) << lines[1];
}

TEST_F(PlacementTableLoadTest, AnEmptyTableIsNotAMissingOne) {
  WriteTable("Text/Stageenemy/stageenemy_de101", "");
  // No country is set here: the test counts on SetUp's resets leaving Germany, which selects the
  // de table.
  InheritData::Mode = Mode::Campaign;
  InheritData::StageNumber = 101;
  StageEnemyDataManager::Init();
  EXPECT_TRUE(StageEnemyDataManager::sDictionary.empty());
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(PlacementTableLoadTest, MalformedLinesAreLoggedAndSkippedTheFirstEntryOfAKeyWins) {
  WriteTable("Text/Stageenemy/event1stagefriend_de002",
             "TANK_NUMBER_1_1\t61\nno tab on this line\nTANK_NUMBER_1_1\t62\nTANK_POS_X_1_1\t0.5\n");
  InheritData::Mode = Mode::Event1;
  InheritData::StageNumber = 2;
  StageFriendDataManager::Init();
  EXPECT_EQ(StageFriendDataManager::Get("TANK_NUMBER_1_1"), "61");
  EXPECT_EQ(StageFriendDataManager::Get("TANK_POS_X_1_1"), "0.5");
  EXPECT_EQ(StageFriendDataManager::sDictionary.size(), 2u);
  const auto lines = engine::Log::Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("line 2"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("line 3"), std::string::npos) << lines[1];
}

}  // namespace

namespace {

// A store holding units 1 to n of one kind in sub-map s, positions i / 10.
std::map<std::string, std::string> UnitsStore(const std::string& kind, int subMap, int count) {
  std::map<std::string, std::string> store;
  for (int i = 1; i <= count; ++i) {
    const std::string suffix = std::to_string(subMap) + "_" + std::to_string(i);
    store[kind + "_NUMBER_" + suffix] = std::to_string(100 + i);
    // Unit 3 becomes number 103 at 0.3, -0.3 with rotation 183. The digit is appended as text, so
    // this holds for counts up to 9; unit 10 would get "0.10", the same place as unit 1.
    store[kind + "_POS_X_" + suffix] = "0." + std::to_string(i);
    store[kind + "_POS_Y_" + suffix] = "-0." + std::to_string(i);
    store[kind + "_ROT_Z_" + suffix] = "18" + std::to_string(i);
  }
  return store;
}

// Both kinds of gap end the list before the unit concerned, but missingKey names an absent key and
// stays empty when the key exists with an unreadable value.
TEST(PlacementTableReadTest, UnitListsEndAtTheFirstMissingOrUnreadableValue) {
  struct Case {
    std::string name;
    std::string removeKey;  // taken out of a table of seven units
    std::string brokenKey;  // given a value that does not parse
    std::size_t units;
    std::string missingKey;
  };
  const Case cases[] = {
      {"all there, at most six", "", "", 6, ""},
      {"a missing y ends the list at its unit", "TANK_POS_Y_1_3", "", 2, "TANK_POS_Y_1_3"},
      {"a missing first number", "TANK_NUMBER_1_1", "", 0, "TANK_NUMBER_1_1"},
      {"an empty value ends quietly", "", "TANK_ROT_Z_1_4", 3, ""},
      {"a decimal comma does not parse", "", "TANK_POS_X_1_2", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = UnitsStore("TANK", 1, 7);
    if (!c.removeKey.empty()) store.erase(c.removeKey);
    // The kind of damage follows from the key: an x gets a decimal comma, anything else an empty
    // text. The guard matters, since indexing the map with an empty key would add an entry.
    if (!c.brokenKey.empty()) store[c.brokenKey] = c.brokenKey.find("POS_X") != std::string::npos ? "0,5" : "";
    const PlacementTable::UnitList list = PlacementTable::ReadUnits(store, "TANK", 1);
    EXPECT_EQ(list.units.size(), c.units);
    EXPECT_EQ(list.missingKey, c.missingKey);
    // Units before the gap must come through whole and in order: index 0 is number 101 at 0.1,
    // -0.1, turned 181. The float comparison allows for rounding in the products.
    for (std::size_t i = 0; i < list.units.size(); ++i) {
      EXPECT_EQ(list.units[i].number, 101 + static_cast<int>(i));
      EXPECT_FLOAT_EQ(list.units[i].x, 0.1f * static_cast<float>(i + 1));
      EXPECT_FLOAT_EQ(list.units[i].y, -0.1f * static_cast<float>(i + 1));
      EXPECT_FLOAT_EQ(list.units[i].rotation, 181.0f + static_cast<float>(i));
    }
  }
}

TEST(PlacementTableReadTest, KindsAndSubMapsAreReadApart) {
  auto store = UnitsStore("TANK", 2, 3);
  // The merge loses nothing, because the keys of the two stores start with different kinds.
  store.merge(UnitsStore("VEHICLE", 2, 1));
  EXPECT_EQ(PlacementTable::ReadUnits(store, "TANK", 2).units.size(), 3u);
  EXPECT_EQ(PlacementTable::ReadUnits(store, "VEHICLE", 2).units.size(), 1u);
  const auto other = PlacementTable::ReadUnits(store, "TANK", 1);
  EXPECT_TRUE(other.units.empty());
  EXPECT_EQ(other.missingKey, "TANK_NUMBER_1_1");
}

TEST(PlacementTableReadTest, TrucksHaveNoSubMapOrNumber) {
  const std::map<std::string, std::string> store = {{"CBTRUCK_POS_X_1", "-1.60"}, {"CBTRUCK_POS_Y_1", "-1.80"},
                                                    {"CBTRUCK_ROT_Z_1", "0"},     {"CBTRUCK_POS_X_2", "0.00"},
                                                    {"CBTRUCK_POS_Y_2", "-2.20"}, {"CBTRUCK_ROT_Z_2", "90"},
                                                    {"CBTRUCK_POS_X_3", "1.60"}};
  // Truck 3 has an x but no y, so the list ends after two trucks and names that y.
  const PlacementTable::UnitList trucks = PlacementTable::ReadTrucks(store);
  ASSERT_EQ(trucks.units.size(), 2u);
  EXPECT_EQ(trucks.missingKey, "CBTRUCK_POS_Y_3");
  EXPECT_FLOAT_EQ(trucks.units[0].x, -1.6f);
  EXPECT_FLOAT_EQ(trucks.units[1].y, -2.2f);
  EXPECT_FLOAT_EQ(trucks.units[1].rotation, 90.0f);
  // Truck tables carry no number, so the field keeps 0.
  EXPECT_EQ(trucks.units[1].number, 0);
}

}  // namespace
