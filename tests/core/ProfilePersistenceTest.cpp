/*
 * Pins down how UserStaticData moves the profile between its static fields and the int store
 * behind engine::Prefs. The tests fill one side, run a load or a save, and compare the other, so
 * both the spelling of the keys and the values are fixed. Both sides are global, which is why the
 * fixture resets them around each test. A load comes before any country data is edited, so that
 * the edits start from a known profile. In that data -999 marks a number that is not set and 999
 * an empty command slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/UserStaticData.h"
#include "engine/base/Log.h"
#include "engine/system/Prefs.h"

namespace {

using CT = InheritData::CountryType;
using Store = std::map<std::string, int>;

// Copies the entries into a sorted map, so that two snapshots compare as a whole with == and a
// snapshot stays unchanged when the store is written again.
Store StoreContents() {
  Store store;
  for (const auto& [key, value] : engine::Prefs::Entries()) {
    store[key] = value;
  }
  return store;
}

// Adds to the store without clearing it. A test that fills it several times must call Prefs::Reset
// in between, or keys of the case before remain.
void Fill(const Store& store) {
  for (const auto& [key, value] : store) {
    engine::Prefs::SetInt(key, value);
  }
}

// Gives each of the eleven upgrade fields its own value, base to base + 10, so that two fields
// swapped between save and load show up. Tank(215, 1) has ShootingAccuracyAdd 1 and RearArmorAdd
// 11.
UserPanzerCustomData Tank(int number, int base) {
  UserPanzerCustomData t;
  t.PanzerNumber = number;
  t.ShootingAccuracyAdd = base;
  t.MaxHPAdd = base + 1;
  t.PenetratingPowerAdd = base + 2;
  t.DamageAdd = base + 3;
  t.TurretSpeedAdd = base + 4;
  t.FwSpeedAdd = base + 5;
  t.BkSpeedAdd = base + 6;
  t.PivotTurnSpeedAdd = base + 7;
  t.FrontArmorAdd = base + 8;
  t.SideArmorAdd = base + 9;
  t.RearArmorAdd = base + 10;
  return t;
}

class ProfilePersistenceTest : public ::testing::Test {
 protected:
  // The log is cleared as well, because the tests look for lines written by their own load.
  void SetUp() override {
    engine::Prefs::Reset();
    engine::Log::Clear();
    UserStaticData::Reset();
    InheritData::Reset();
  }
  void TearDown() override {
    engine::Prefs::Reset();
    UserStaticData::Reset();
    InheritData::Reset();
  }
  // Returns a reference into the live profile, so changes through it are what the next save
  // writes. It uses at(), which throws for a country without an entry instead of adding an empty
  // one.
  static UserStaticData::CountryData& Country(CT c) { return UserStaticData::UseCountryData.at(c); }
};

// A load only reads: defaults fill the profile, but no key appears in the store until a save.
TEST_F(ProfilePersistenceTest, EmptyStoreLoadsTheNewProfileAndWritesNothing) {
  UserStaticData::LoadUserStaticData();

  EXPECT_TRUE(StoreContents().empty());
  // Compares the whole log, so any further line during a load of an empty store, such as a warning
  // about a missing key, fails here.
  EXPECT_EQ(engine::Log::Lines(), std::vector<std::string>{"UseCountryType=Germany"});
  EXPECT_EQ(UserStaticData::TutorialLevel, 0);
  EXPECT_FALSE(UserStaticData::HideTipsControl);
  EXPECT_FALSE(UserStaticData::SelectCountry);
  EXPECT_EQ(UserStaticData::BgmMute, 0);
  EXPECT_EQ(UserStaticData::SeMute, 0);
  EXPECT_EQ(UserStaticData::Language, 0);
  EXPECT_EQ(UserStaticData::UseCountryType, CT::Germany);
  ASSERT_EQ(UserStaticData::UseCountryData.size(), 4u);

  const struct {
    CT country;
    int first;
    int last;
  } countries[] = {{CT::Germany, 1, 35}, {CT::UK, 101, 136}, {CT::USSR, 201, 240}, {CT::USA, 301, 335}};
  for (const auto& c : countries) {
    const auto& data = Country(c.country);
    EXPECT_EQ(data.ClearStage, 0);
    EXPECT_EQ(data.ClearStageEvent1, 0);
    EXPECT_EQ(data.ClearStageEvent2, 0);
    EXPECT_EQ(data.ClearStageEvent3, 0);
    EXPECT_EQ(data.TechnologyLevel, 10);
    // Point mirrors the old points key and stays at -999, while PointValue holds the real balance,
    // 10000 for a new country.
    EXPECT_EQ(data.Point, -999);
    EXPECT_EQ(data.PointValue, 10000);
    ASSERT_EQ(data.PanzerList.size(), 1u);
    // Only the number is set; the upgrade fields keep their defaults, so the comparison also
    // proves that a starting tank carries no upgrades.
    UserPanzerCustomData expected;
    expected.PanzerNumber = c.first;
    EXPECT_EQ(data.PanzerList[0], expected);
    EXPECT_EQ(data.CmdList, (std::vector<int>{0, 999, 999, 999, 999}));
    for (int stage = 1; stage <= 15; ++stage) {
      EXPECT_EQ(*data.BestTimeField(stage), -999);
    }
    // The starting tank counts as confirmed from the beginning. Every other number in the range
    // must be present with the value false, not merely absent.
    EXPECT_TRUE(UserStaticData::ConfirmedPanzer.at(c.first));
    for (int n = c.first + 1; n <= c.last; ++n) {
      ASSERT_EQ(UserStaticData::ConfirmedPanzer.count(n), 1u) << n;
      EXPECT_FALSE(UserStaticData::ConfirmedPanzer.at(n)) << n;
    }
  }
  // The ranges include both ends, which gives 35 + 36 + 40 + 35 = 146 entries. The total rules out
  // entries outside the four ranges.
  EXPECT_EQ(UserStaticData::ConfirmedPanzer.size(), 35u + 36u + 40u + 35u);
}

// A store as an earlier build wrote it, key by key, loads into the profile.
TEST_F(ProfilePersistenceTest, KeysOfAStoredProfileLoadAsSpelled) {
  // Germany's event and tank keys carry no country name, whereas its ClearStage, CmdList and
  // BestTime keys do. In the BestTime keys the stage number stands before the country. These
  // irregular spellings are part of the stored format, so changing one would lose that value for
  // existing players.
  Fill({
      {"TutorialLevel", 5},
      {"HideTipsControl2", 1},
      {"BgmMute", 2},
      {"SeMute", 1},
      {"SelectCountry", 1},
      {"UseCountryType", 2},
      {"Language", 45},
      {"ClearStageGermany", 40},
      {"ClearStageEvent1", 1},
      {"ClearStageEvent2", 2},
      {"ClearStageEvent3", 3},
      {"ClearStageEventUK1", 4},
      {"ClearStageEventUSSR2", 5},
      {"ClearStageEventUSA3", 6},
      {"TechnologyLevelUSSR", 57},
      {"PointUSSR", -999},
      {"PointUSSRSv", 730},
      {"CustomPanzerNumberUSSR1", 203},
      {"CustomRearArmorAddUSSR1", 7},
      {"CustomPanzerNumberUSSR2", 215},
      {"CustomShootingAccuracyAddUSSR2", 1},
      {"CustomMaxHPAddUSSR2", 2},
      {"CustomPenetratingPowerAddUSSR2", 3},
      {"CustomDamageAddUSSR2", 4},
      {"CustomTurretSpeedAddUSSR2", 5},
      {"CustomFwSpeedAddUSSR2", 6},
      {"CustomBkSpeedAddUSSR2", 7},
      {"CustomPivotTurnSpeedAddUSSR2", 8},
      {"CustomFrontArmorAddUSSR2", 9},
      {"CustomSideArmorAddUSSR2", 10},
      {"CustomRearArmorAddUSSR2", 11},
      {"CustomPanzerNumber1", 4},
      {"CustomPanzerNumber2", 9},
      {"CustomPanzerNumber3", 12},
      {"CmdListUSSR1", 1},
      {"CmdListUSSR2", 0},
      {"CmdListUSSR3", 999},
      {"BestTime12USA", 95},
      {"BestTime1Germany", 300},
      {"BestTime15UK", 44},
      {"ConfirmedPanzer136", 1},
      {"ConfirmedPanzer240", 1},
      {"ConfirmedPanzer7", 2},
  });

  UserStaticData::LoadUserStaticData();

  EXPECT_EQ(UserStaticData::TutorialLevel, 5);
  EXPECT_TRUE(UserStaticData::HideTipsControl);
  EXPECT_EQ(UserStaticData::BgmMute, 2);
  EXPECT_EQ(UserStaticData::SeMute, 1);
  EXPECT_TRUE(UserStaticData::SelectCountry);
  EXPECT_EQ(UserStaticData::UseCountryType, CT::USSR);
  EXPECT_TRUE(engine::Log::Contains("UseCountryType=USSR"));
  EXPECT_EQ(UserStaticData::Language, 45);

  EXPECT_EQ(Country(CT::Germany).ClearStage, 40);
  EXPECT_EQ(Country(CT::Germany).ClearStageEvent1, 1);
  EXPECT_EQ(Country(CT::Germany).ClearStageEvent2, 2);
  EXPECT_EQ(Country(CT::Germany).ClearStageEvent3, 3);
  EXPECT_EQ(Country(CT::UK).ClearStageEvent1, 4);
  EXPECT_EQ(Country(CT::USSR).ClearStageEvent2, 5);
  EXPECT_EQ(Country(CT::USA).ClearStageEvent3, 6);
  EXPECT_EQ(Country(CT::UK).ClearStageEvent2, 0) << "Germany's event keys are not the UK's";

  // The getters without a country argument follow UseCountryType, which the stored value 2 has
  // just set to USSR.
  EXPECT_EQ(UserStaticData::GetTechnologyLevel(), 57);
  // PointUSSR is -999, so the balance comes from PointUSSRSv.
  EXPECT_EQ(UserStaticData::GetPoint(), 730);
  ASSERT_EQ(UserStaticData::GetUserPanzerCount(), 2);
  EXPECT_EQ(UserStaticData::GetUserPanzerCustomData(0).PanzerNumber, 203);
  EXPECT_EQ(UserStaticData::GetUserPanzerCustomData(0).RearArmorAdd, 7);
  // The stored upgrades run from 1 to 11 in the order of the fields in Tank, so Tank(215, 1) is
  // the expected result.
  UserPanzerCustomData second = Tank(215, 1);
  EXPECT_EQ(UserStaticData::GetUserPanzerCustomData(1), second);
  // Two tanks are owned, so the stored indices 1 and 0 are valid. Slots 4 and 5 have no key and
  // load as empty.
  EXPECT_EQ(UserStaticData::GetCommandList(), (std::vector<int>{1, 0, 999, 999, 999}));

  // A tank needs only its number key to load; Germany's three tanks have no upgrade keys at all.
  ASSERT_EQ(Country(CT::Germany).PanzerList.size(), 3u);
  EXPECT_EQ(Country(CT::Germany).PanzerList[2].PanzerNumber, 12);
  EXPECT_EQ(Country(CT::USA).BestTime12, 95);
  EXPECT_EQ(Country(CT::Germany).BestTime1, 300);
  EXPECT_EQ(Country(CT::UK).BestTime15, 44);
  EXPECT_EQ(Country(CT::UK).BestTime12, -999);

  EXPECT_TRUE(UserStaticData::isPanzerConfirmed(136));
  EXPECT_TRUE(UserStaticData::isPanzerConfirmed(240));
  EXPECT_FALSE(UserStaticData::isPanzerConfirmed(7)) << "only the stored value 1 confirms";
}

// A profile with several countries, 30 tanks and a squad survives a save
// and a load, and the second save writes exactly the same store.
TEST_F(ProfilePersistenceTest, FullProfileRoundTrip) {
  UserStaticData::LoadUserStaticData();
  UserStaticData::TutorialLevel = 5;
  UserStaticData::HideTipsControl = true;
  UserStaticData::SelectCountry = true;
  UserStaticData::UseCountryType = CT::UK;
  UserStaticData::Language = 85;
  UserStaticData::BgmMute = 1;
  UserStaticData::SeMute = 1;

  auto& uk = Country(CT::UK);
  uk.ClearStage = 120;
  uk.ClearStageEvent1 = 5;
  uk.ClearStageEvent2 = 3;
  uk.ClearStageEvent3 = 1;
  uk.TechnologyLevel = 130;
  uk.PointValue = 1234567;
  uk.PanzerList.clear();
  // A step of 11 matches the eleven upgrade fields, so no value occurs twice among the thirty
  // tanks: the first holds 0 to 10, the second 11 to 21. A mix-up of position or field therefore
  // cannot go unnoticed.
  for (int i = 0; i < 30; ++i) {
    uk.PanzerList.push_back(Tank(101 + i, i * 11));
  }
  // Covers the last valid index, 29 of thirty tanks, and an empty slot in the middle, which must
  // keep its place instead of closing up.
  uk.CmdList = {29, 0, 15, 999, 3};
  uk.BestTime1 = 95;
  uk.BestTime15 = 600;

  auto& usa = Country(CT::USA);
  usa.ClearStage = 3;
  usa.TechnologyLevel = 13;
  // A balance may be negative and must come back as it is.
  usa.PointValue = -50;
  usa.PanzerList.push_back(Tank(310, 1));
  usa.CmdList = {1, 0, 999, 999, 999};
  usa.BestTime7 = 250;

  Country(CT::USSR).ClearStageEvent2 = 4;
  // Confirms the last number of the UK and German ranges and one inside the USA range, none of
  // them belonging to the current country's starting tank.
  UserStaticData::PanzerConfirmed(136);
  UserStaticData::PanzerConfirmed(310);
  UserStaticData::PanzerConfirmed(35);

  UserStaticData::SaveUserStaticData();
  const Store saved = StoreContents();

  // Spot checks of the stored form, for keys other builds read.
  EXPECT_EQ(saved.at("CustomPanzerNumberUK3"), 103);
  // Stored positions count from 1 and list indices from 0, so position 30 is i = 29 and its last
  // field is 29 * 11 + 10 = 329.
  EXPECT_EQ(saved.at("CustomRearArmorAddUK30"), 29 * 11 + 10);
  EXPECT_EQ(saved.at("CmdListUK1"), 29);
  EXPECT_EQ(saved.at("PointUK"), -999);
  EXPECT_EQ(saved.at("PointUKSv"), 1234567);
  EXPECT_EQ(saved.at("BestTime7USA"), 250);
  EXPECT_EQ(saved.at("ClearStageEventUSSR2"), 4);
  EXPECT_EQ(saved.at("ConfirmedPanzer136"), 1);
  EXPECT_EQ(saved.at("ConfirmedPanzer101"), 1);
  EXPECT_EQ(saved.at("ConfirmedPanzer102"), 0);
  EXPECT_EQ(saved.at("UseCountryType"), 1);
  EXPECT_EQ(saved.at("HideTipsControl2"), 1);
  // Checks the position just past the end of the UK and German lists, where no key may appear.
  EXPECT_EQ(saved.count("CustomPanzerNumberUK31"), 0u);
  EXPECT_EQ(saved.count("CustomPanzerNumber2"), 0u);

  // Every key written: 7 global (with both flags), per country 5 progress,
  // 2 points, 5 slots, 15 best times, 12 per tank; the confirmed ranges.
  const std::size_t tanks = 1 + 30 + 1 + 2;
  // Adds up to 7 + 108 + 408 + 146 = 669 keys. A new stored field changes this sum and the key
  // list in the next test.
  EXPECT_EQ(saved.size(), 7u + 4u * (5u + 2u + 5u + 15u) + 12u * tanks + 146u);

  // These are copies, not references, because the Reset below wipes the live profile they are
  // compared with.
  const auto before = UserStaticData::UseCountryData;
  const auto confirmedBefore = UserStaticData::ConfirmedPanzer;
  UserStaticData::Reset();
  UserStaticData::LoadUserStaticData();

  EXPECT_EQ(UserStaticData::TutorialLevel, 5);
  EXPECT_TRUE(UserStaticData::HideTipsControl);
  EXPECT_TRUE(UserStaticData::SelectCountry);
  EXPECT_EQ(UserStaticData::UseCountryType, CT::UK);
  EXPECT_EQ(UserStaticData::Language, 85);
  EXPECT_EQ(UserStaticData::BgmMute, 1);
  EXPECT_EQ(UserStaticData::SeMute, 1);
  EXPECT_EQ(UserStaticData::ConfirmedPanzer, confirmedBefore);
  for (CT c : {CT::Germany, CT::UK, CT::USSR, CT::USA}) {
    const auto& a = before.at(c);
    const auto& b = Country(c);
    // Names the country in each failure message of this pass, since the checks below look alike
    // for all four.
    SCOPED_TRACE(InheritData::CountryTypeName(c));
    EXPECT_EQ(b.ClearStage, a.ClearStage);
    EXPECT_EQ(b.ClearStageEvent1, a.ClearStageEvent1);
    EXPECT_EQ(b.ClearStageEvent2, a.ClearStageEvent2);
    EXPECT_EQ(b.ClearStageEvent3, a.ClearStageEvent3);
    EXPECT_EQ(b.TechnologyLevel, a.TechnologyLevel);
    EXPECT_EQ(b.Point, -999);
    EXPECT_EQ(b.PointValue, a.PointValue);
    EXPECT_EQ(b.PanzerList, a.PanzerList);
    EXPECT_EQ(b.CmdList, a.CmdList);
    for (int stage = 1; stage <= 15; ++stage) {
      EXPECT_EQ(*b.BestTimeField(stage), *a.BestTimeField(stage)) << stage;
    }
  }

  // Saving what was just loaded must give an identical store; a difference would mean that loading
  // or saving alters the profile a little on each run.
  UserStaticData::SaveUserStaticData();
  EXPECT_EQ(StoreContents(), saved);
}

// The key names are the saved profile: every key a save writes, spelled out
// here from the key tables, and no other.
TEST_F(ProfilePersistenceTest, SavedStoreHoldsExactlyTheProfileKeys) {
  // The event keys are written out in full and the tank keys use an infix, because Germany has
  // neither in its names. The suffix serves the keys that name every country, Germany included.
  const struct {
    CT country;
    const char* suffix;
    const char* events[3];
    const char* infix;
    int firstConfirmed;
    int lastConfirmed;
    int owned;
  } countries[] = {
      {CT::Germany, "Germany", {"ClearStageEvent1", "ClearStageEvent2", "ClearStageEvent3"}, "", 1, 35, 2},
      {CT::UK, "UK", {"ClearStageEventUK1", "ClearStageEventUK2", "ClearStageEventUK3"}, "UK", 101, 136, 30},
      {CT::USSR, "USSR", {"ClearStageEventUSSR1", "ClearStageEventUSSR2", "ClearStageEventUSSR3"}, "USSR", 201, 240, 1},
      {CT::USA, "USA", {"ClearStageEventUSA1", "ClearStageEventUSA2", "ClearStageEventUSA3"}, "USA", 301, 335, 3},
  };
  const char* const tankStems[] = {
      "CustomPanzerNumber",      "CustomShootingAccuracyAdd", "CustomMaxHPAdd",     "CustomPenetratingPowerAdd",
      "CustomDamageAdd",         "CustomTurretSpeedAdd",      "CustomFwSpeedAdd",   "CustomBkSpeedAdd",
      "CustomPivotTurnSpeedAdd", "CustomFrontArmorAdd",       "CustomSideArmorAdd", "CustomRearArmorAdd",
  };

  UserStaticData::LoadUserStaticData();
  // Both flags must be set, since their keys are written only while the flag is true and would
  // otherwise be reported as missing.
  UserStaticData::SelectCountry = true;
  UserStaticData::HideTipsControl = true;
  for (const auto& c : countries) {
    auto& list = Country(c.country).PanzerList;
    // The starting tank already fills position 1, so the loop adds only the rest. With owned at 1
    // for the USSR it adds nothing.
    while (static_cast<int>(list.size()) < c.owned) {
      list.push_back(Tank(c.firstConfirmed + static_cast<int>(list.size()), 1));
    }
  }
  UserStaticData::SaveUserStaticData();

  std::set<std::string> expected = {"TutorialLevel", "HideTipsControl2", "BgmMute", "SeMute",
                                    "SelectCountry", "UseCountryType",   "Language"};
  for (const auto& c : countries) {
    const std::string C = c.suffix;
    expected.insert({"ClearStage" + C, c.events[0], c.events[1], c.events[2], "TechnologyLevel" + C, "Point" + C,
                     "Point" + C + "Sv"});
    for (int i = 1; i <= 5; ++i) expected.insert("CmdList" + C + std::to_string(i));
    for (int i = 1; i <= 15; ++i) expected.insert("BestTime" + std::to_string(i) + C);
    for (int n = c.firstConfirmed; n <= c.lastConfirmed; ++n) expected.insert("ConfirmedPanzer" + std::to_string(n));
    for (int i = 1; i <= c.owned; ++i) {
      // For the UK, the first stem and position 3 give CustomPanzerNumberUK3; for Germany, with
      // its empty infix, CustomPanzerNumber3.
      for (const char* stem : tankStems) expected.insert(stem + std::string(c.infix) + std::to_string(i));
    }
  }

  std::set<std::string> written;
  for (const auto& [key, value] : StoreContents()) written.insert(key);
  std::vector<std::string> missing;
  std::vector<std::string> extra;
  // set_difference needs sorted input, which std::set provides. Running it in both directions
  // separates keys that a save forgot from keys that it should not write.
  std::set_difference(expected.begin(), expected.end(), written.begin(), written.end(), std::back_inserter(missing));
  std::set_difference(written.begin(), written.end(), expected.begin(), expected.end(), std::back_inserter(extra));
  EXPECT_TRUE(missing.empty()) << "not written: " << ::testing::PrintToString(missing);
  EXPECT_TRUE(extra.empty()) << "not a profile key: " << ::testing::PrintToString(extra);
}

// Each country's pair of tank-key methods reads and writes the twelve keys
// of one owned position with that country's infix.
TEST_F(ProfilePersistenceTest, PerCountryTankMethodsUseTheirCountrysKeys) {
  using Load = void (UserPanzerCustomData::*)(int);
  using Save = void (UserPanzerCustomData::*)(int) const;
  // Each row holds pointers to a save and a load member function, so one loop can run all four
  // pairs. The number and front armour keys serve as samples of the spelling.
  const struct {
    Save save;
    Load load;
    const char* numberKey;
    const char* frontArmorKey;
  } cases[] = {
      {&UserPanzerCustomData::SaveUserPanzerCustomData, &UserPanzerCustomData::LoadUserPanzerCustomData,
       "CustomPanzerNumber3", "CustomFrontArmorAdd3"},
      {&UserPanzerCustomData::SaveUserPanzerCustomDataUk, &UserPanzerCustomData::LoadUserPanzerCustomDataUk,
       "CustomPanzerNumberUK3", "CustomFrontArmorAddUK3"},
      {&UserPanzerCustomData::SaveUserPanzerCustomDataUssr, &UserPanzerCustomData::LoadUserPanzerCustomDataUssr,
       "CustomPanzerNumberUSSR3", "CustomFrontArmorAddUSSR3"},
      {&UserPanzerCustomData::SaveUserPanzerCustomDataUsa, &UserPanzerCustomData::LoadUserPanzerCustomDataUsa,
       "CustomPanzerNumberUSA3", "CustomFrontArmorAddUSA3"},
  };
  int number = 40;
  for (const auto& c : cases) {
    // The store must be empty before each pair, or the count of twelve would include keys of the
    // country before.
    engine::Prefs::Reset();
    // The number grows with every pair, 41 to 44, so a value left over from another country could
    // not pass.
    const UserPanzerCustomData tank = Tank(++number, 3);
    (tank.*c.save)(3);
    EXPECT_EQ(StoreContents().size(), 12u) << c.numberKey;
    // The default of -1 makes a missing key differ from any value used here.
    EXPECT_EQ(engine::Prefs::GetInt(c.numberKey, -1), number);
    EXPECT_EQ(engine::Prefs::GetInt(c.frontArmorKey, -1), tank.FrontArmorAdd) << c.frontArmorKey;

    UserPanzerCustomData loaded;
    (loaded.*c.load)(3);
    EXPECT_EQ(loaded, tank) << c.numberKey;
  }
}

TEST_F(ProfilePersistenceTest, OldPointsKeyMigratesOnTheNextSave) {
  struct Case {
    Store stored;
    int points;
  };
  // The old key PointUK counts unless it is -999, which means that the balance has moved to
  // PointUKSv. With -999 and no new key the country gets the starting 10000. In the last case a
  // stored 0 is a real balance, so 0 wins over 730.
  const Case cases[] = {
      {{{"PointUK", 25000}}, 25000},
      {{{"PointUK", -999}, {"PointUKSv", 730}}, 730},
      {{{"PointUK", -999}}, 10000},
      {{{"PointUK", 0}, {"PointUKSv", 730}}, 0},  // the old key wins until migrated
  };
  for (const Case& c : cases) {
    engine::Prefs::Reset();
    Fill(c.stored);
    UserStaticData::LoadUserStaticData();
    EXPECT_EQ(Country(CT::UK).PointValue, c.points);
    EXPECT_EQ(Country(CT::UK).Point, -999);
    // The save writes the balance to the new key and sets the old one to -999. In the last case it
    // replaces 730 with 0.
    UserStaticData::SaveUserStaticData();
    EXPECT_EQ(engine::Prefs::GetInt("PointUK"), -999);
    EXPECT_EQ(engine::Prefs::GetInt("PointUKSv"), c.points);
    // This load goes through the new key, so it shows that the move neither loses the balance nor
    // brings back the old one.
    UserStaticData::LoadUserStaticData();
    EXPECT_EQ(Country(CT::UK).PointValue, c.points);
  }
}

TEST_F(ProfilePersistenceTest, SaveDeletesTheKeysOfTanksNoLongerOwned) {
  UserStaticData::LoadUserStaticData();
  auto& germany = Country(CT::Germany);
  germany.PanzerList.clear();
  // Twelve tanks reach two-digit positions. Tank(1 + i, i) puts number n at position n, which
  // makes the shift after the sale easy to follow.
  for (int i = 0; i < 12; ++i) {
    germany.PanzerList.push_back(Tank(1 + i, i));
  }
  auto& usa = Country(CT::USA);
  usa.PanzerList.clear();
  for (int i = 0; i < 30; ++i) {
    usa.PanzerList.push_back(Tank(301 + i, 0));
  }
  UserStaticData::SaveUserStaticData();
  EXPECT_TRUE(engine::Prefs::HasKey("CustomRearArmorAdd12"));
  EXPECT_TRUE(engine::Prefs::HasKey("CustomPanzerNumberUSA30"));

  // One sold: positions 12 to 30 lose every key, the rest keep theirs.
  germany.PanzerList.erase(germany.PanzerList.begin() + 4);
  // Index 4 held tank number 5. The tanks behind it move up by one, so number 12 goes from
  // position 12 to 11, and the keys of position 12 must go, or the next load would find a twelfth
  // tank.
  UserStaticData::SaveUserStaticData();
  const Store store = StoreContents();
  for (const auto& [key, value] : store) {
    // German tank keys have no infix, so they are found by excluding the other three countries.
    if (key.rfind("Custom", 0) == 0 && key.find("UK") == std::string::npos && key.find("USA") == std::string::npos &&
        key.find("USSR") == std::string::npos) {
      // The digits at the end of the key are the position; the key stems contain none, so the
      // first digit starts it.
      const int position = std::stoi(key.substr(key.find_first_of("0123456789")));
      EXPECT_LE(position, 11) << key;
    }
  }
  EXPECT_EQ(store.at("CustomPanzerNumber11"), 12);
  EXPECT_EQ(store.count("CustomPanzerNumber12"), 0u);
  EXPECT_EQ(store.count("CustomSideArmorAdd12"), 0u);
  // Selling a German tank must leave the thirty USA positions alone, although the key stems are
  // the same.
  for (int position = 1; position <= 30; ++position) {
    EXPECT_TRUE(engine::Prefs::HasKey("CustomPanzerNumberUSA" + std::to_string(position)));
  }
}

TEST_F(ProfilePersistenceTest, OwnedTanksLoadUpToTheFirstGap) {
  // Position 3 is missing, so loading stops after two tanks and never reaches number 320 at
  // position 4.
  Fill({{"CustomPanzerNumberUSA1", 301},
        {"CustomPanzerNumberUSA2", 305},
        {"CustomPanzerNumberUSA4", 320},
        {"CustomMaxHPAddUSA4", 3}});
  UserStaticData::LoadUserStaticData();
  ASSERT_EQ(Country(CT::USA).PanzerList.size(), 2u);
  EXPECT_EQ(Country(CT::USA).PanzerList[1].PanzerNumber, 305);

  // The save also removes keys beyond the gap. If they stayed, a third tank bought later would
  // close the gap and bring the old position 4 back.
  UserStaticData::SaveUserStaticData();
  EXPECT_FALSE(engine::Prefs::HasKey("CustomPanzerNumberUSA4"));
  EXPECT_FALSE(engine::Prefs::HasKey("CustomMaxHPAddUSA4"));
}

TEST_F(ProfilePersistenceTest, CommandSlotsOutsideTheOwnedListLoadEmpty) {
  struct Case {
    std::vector<int> stored;
    std::vector<int> loaded;
  };
  // Germany owns three tanks (indices 0 to 2) in every case.
  const Case cases[] = {
      {{999, 999, 999, 999, 999}, {0, 999, 999, 999, 999}},
      {{2, 1, 999, 0, 999}, {2, 1, 999, 0, 999}},
      {{0, 3, 2, -1, 30}, {0, 999, 2, 999, 999}},
      {{7, 1, 999, 999, 999}, {0, 1, 999, 999, 999}},  // slot 0 falls back to the first tank
  };
  for (const Case& c : cases) {
    engine::Prefs::Reset();
    // The tanks have to be in the store along with the slots, because the slots are checked
    // against the list that was loaded.
    Fill({{"CustomPanzerNumber1", 1}, {"CustomPanzerNumber2", 2}, {"CustomPanzerNumber3", 3}});
    for (int slot = 0; slot < 5; ++slot) {
      // Slot indices start at 0 and their keys at 1, so slot 0 is stored as CmdListGermany1.
      engine::Prefs::SetInt("CmdListGermany" + std::to_string(slot + 1), c.stored[static_cast<std::size_t>(slot)]);
    }
    UserStaticData::LoadUserStaticData();
    EXPECT_EQ(Country(CT::Germany).CmdList, c.loaded) << ::testing::PrintToString(c.stored);
  }
  // A new country owns one tank: every stored escort slot is out of range.
  engine::Prefs::Reset();
  Fill({{"CmdListUK1", 0}, {"CmdListUK2", 1}});
  UserStaticData::LoadUserStaticData();
  EXPECT_EQ(Country(CT::UK).CmdList, (std::vector<int>{0, 999, 999, 999, 999}));
}

// The values lie just below, just above and well beyond the accepted range. USA is set before each
// load because it is not the default, so the check shows that the current country is kept and not
// reset to Germany.
TEST_F(ProfilePersistenceTest, StoredCountryOutsideTheFourIsIgnored) {
  for (int stored : {-1, 4, 11, 99}) {
    UserStaticData::UseCountryType = CT::USA;
    engine::Prefs::SetInt("UseCountryType", stored);
    UserStaticData::LoadUserStaticData();
    EXPECT_EQ(UserStaticData::UseCountryType, CT::USA) << stored;
  }
}

TEST_F(ProfilePersistenceTest, FlagsAreWrittenOnlyWhileSet) {
  UserStaticData::LoadUserStaticData();
  UserStaticData::SaveUserStaticData();
  EXPECT_FALSE(engine::Prefs::HasKey("SelectCountry"));
  EXPECT_FALSE(engine::Prefs::HasKey("HideTipsControl2"));
  // Unlike the two flags, the country is written on every save while it is one of the four, even
  // for the default Germany with value 0. The -1 tells a stored 0 from a missing key.
  EXPECT_EQ(engine::Prefs::GetInt("UseCountryType", -1), 0);

  UserStaticData::SelectCountry = true;
  UserStaticData::HideTipsControl = true;
  UserStaticData::SaveUserStaticData();
  // Clearing a flag does not erase its key: the save skips it and the stored 1 remains. A flag set
  // once therefore comes back on the next load.
  UserStaticData::SelectCountry = false;
  UserStaticData::HideTipsControl = false;
  UserStaticData::SaveUserStaticData();
  EXPECT_EQ(engine::Prefs::GetInt("SelectCountry"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("HideTipsControl2"), 1);

  // A current country outside the four is not stored.
  UserStaticData::UseCountryType = CT::USSR;
  UserStaticData::SaveUserStaticData();
  // Saving with Japan leaves the key as it was, so the 2 of the USSR from the save before is still
  // there.
  UserStaticData::UseCountryType = CT::Japan;
  UserStaticData::SaveUserStaticData();
  EXPECT_EQ(engine::Prefs::GetInt("UseCountryType"), 2);
}

TEST_F(ProfilePersistenceTest, InitializeDataResetsOnlyTheCurrentCountrysProgress) {
  UserStaticData::LoadUserStaticData();
  UserStaticData::UseCountryType = CT::USSR;
  // The reference is used again after InitializeData, so the reset has to change this entry in
  // place.
  auto& ussr = Country(CT::USSR);
  ussr.ClearStage = 110;
  ussr.ClearStageEvent1 = 5;
  ussr.ClearStageEvent2 = 4;
  ussr.ClearStageEvent3 = 2;
  ussr.TechnologyLevel = 120;
  ussr.PointValue = 50000;
  ussr.PanzerList.push_back(Tank(230, 2));
  ussr.CmdList = {1, 0, 999, 999, 999};
  ussr.BestTime4 = 77;
  // Germany's progress serves as the control: it is not the current country and must keep its
  // values.
  Country(CT::Germany).ClearStage = 9;
  Country(CT::Germany).TechnologyLevel = 19;

  // Stage progress and technology level go back to the start, while points, tanks, command slots
  // and best times stay, as the checks below spell out.
  UserStaticData::InitializeData();

  EXPECT_EQ(ussr.ClearStage, 0);
  EXPECT_EQ(ussr.ClearStageEvent1, 0);
  EXPECT_EQ(ussr.ClearStageEvent2, 0);
  EXPECT_EQ(ussr.ClearStageEvent3, 0);
  EXPECT_EQ(ussr.TechnologyLevel, 10);
  EXPECT_EQ(ussr.PointValue, 50000);
  EXPECT_EQ(ussr.PanzerList.size(), 2u);
  EXPECT_EQ(ussr.CmdList, (std::vector<int>{1, 0, 999, 999, 999}));
  EXPECT_EQ(ussr.BestTime4, 77);
  EXPECT_EQ(Country(CT::Germany).ClearStage, 9);
  EXPECT_EQ(Country(CT::Germany).TechnologyLevel, 19);

  // ... and it saved.
  EXPECT_EQ(engine::Prefs::GetInt("TechnologyLevelUSSR"), 10);
  EXPECT_EQ(engine::Prefs::GetInt("ClearStageEventUSSR1", -1), 0);
  EXPECT_EQ(engine::Prefs::GetInt("PointUSSRSv"), 50000);
  EXPECT_EQ(engine::Prefs::GetInt("TechnologyLevelGermany"), 19);
}

// Callers may keep the references these getters return, so a load must refill the existing lists
// and country entries. Replacing the entries would leave such references dangling.
TEST_F(ProfilePersistenceTest, ListsHandedOutBeforeALoadStayUsable) {
  UserStaticData::LoadUserStaticData();
  auto& list = UserStaticData::GetUserPanzerData();
  auto& slots = UserStaticData::GetCommandList();
  engine::Prefs::SetInt("CustomPanzerNumber1", 4);
  engine::Prefs::SetInt("CustomPanzerNumber2", 9);
  engine::Prefs::SetInt("CmdListGermany2", 1);
  UserStaticData::LoadUserStaticData();
  // The references read the newly loaded profile instead of freed memory.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].PanzerNumber, 9);
  EXPECT_EQ(slots[1], 1);
}

// What one run saves to the data folder is what the next run loads.
TEST_F(ProfilePersistenceTest, ProfileSurvivesARestartThroughTheDataFolder) {
  const std::filesystem::path folder = std::filesystem::path(TANKS_BINARY_DIR) / "core-test-profile";
  // A folder left by an aborted run would supply an old profile to the first load, so it is
  // removed before the store is pointed at it.
  std::filesystem::remove_all(folder);
  engine::Prefs::UseFolder(folder.string());

  UserStaticData::LoadUserStaticData();
  UserStaticData::SelectCountry = true;
  UserStaticData::UseCountryType = CT::USA;
  // A new profile starts with 10000 points, which leaves the 7500 expected after the restart.
  UserStaticData::AddPoint(-2500);
  UserStaticData::GetUserPanzerData().push_back(Tank(318, 2));
  UserStaticData::SetCommandList({1, 0, 999, 999, 999});
  UserStaticData::SaveUserStaticData();

  // A new run: the store is read back from the file.
  engine::Prefs::Reset();
  UserStaticData::Reset();
  engine::Prefs::UseFolder(folder.string());
  UserStaticData::LoadUserStaticData();
  EXPECT_TRUE(UserStaticData::SelectCountry);
  EXPECT_EQ(UserStaticData::UseCountryType, CT::USA);
  EXPECT_EQ(UserStaticData::GetPoint(), 7500);
  ASSERT_EQ(UserStaticData::GetUserPanzerCount(), 2);
  EXPECT_EQ(UserStaticData::GetUserPanzerCustomData(1), Tank(318, 2));
  EXPECT_EQ(UserStaticData::GetCommandList(), (std::vector<int>{1, 0, 999, 999, 999}));

  // The store is reset before its folder is deleted, and the build tree is left as it was found.
  engine::Prefs::Reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
