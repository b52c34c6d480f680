// The event and battlefield lists, the dispatcher and the accessors.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/PanzerDataManager.h"
#include "data/StageDataManager.h"
#include "tests/data/StageTestTexts.h"

namespace {

using Country = InheritData::CountryType;
using Mode = InheritData::ModeType;
using Types = std::vector<std::pair<int, int>>;

std::string Name(Country country) { return InheritData::CountryTypeName(country); }

// Lists the used slots in slot order. A count of 0 does not drop a tank, which matters for the
// stages whose rows give no counts, such as UK Event3.
Types EnemiesOf(const StageData& record) {
  Types enemies;
  for (int slot = 1; slot <= 6; ++slot)
    if (record.EnemyNumber(slot) != 999) enemies.emplace_back(record.EnemyNumber(slot), record.EnemyCount(slot));
  return enemies;
}

// Same rule for the friend slots; an empty result means that the stage has no friends.
Types FriendsOf(const StageData& record) {
  Types friends;
  for (int slot = 1; slot <= 6; ++slot)
    if (record.FriendNumber(slot) != 999) friends.emplace_back(record.FriendNumber(slot), record.FriendCount(slot));
  return friends;
}

class StageListsTest : public ::testing::Test {
 protected:
  // The accessor test needs to begin with no list, so nothing may be left over from the test
  // before it.
  void SetUp() override { stagetest::ResetStageState(); }
};

TEST_F(StageListsTest, EventListsShowTheirTanksHazardsRewardsAndPrize) {
  // One hazard per event stage, the same for all countries and all three events. Index 0 belongs
  // to stage 1.
  const StageData::BeCarefulCode hazards[5] = {StageData::NOTHING, StageData::SNOW_STAGE,
                                               StageData::ATM_AND_DESERT_STAGE, StageData::NOTHING,
                                               StageData::ANTI_TANK_MINES};
  // Five stages with a single tank type. listA(11) gives 6 of tank 11 in stages 1 to 3 and 7 in
  // stages 4 and 5.
  const auto listA = [](int t) { return std::vector<Types>{{{t, 6}}, {{t, 6}}, {{t, 6}}, {{t, 7}}, {{t, 7}}}; };
  // Two types, x in the first slot and y in the second. The totals are 11, 11, 11, 12 and 12:
  // stage 4 adds one y, stage 5 goes back to ten y and adds one x.
  const auto listB = [](int x, int y) {
    return std::vector<Types>{
        {{x, 1}, {y, 10}}, {{x, 1}, {y, 10}}, {{x, 1}, {y, 10}}, {{x, 1}, {y, 11}}, {{x, 2}, {y, 10}}};
  };
  struct Case {
    Country country;
    Mode mode;
    std::vector<Types> stages;
    // Only the reward of stage 1 differs between the events, 1500 in Event1 and 1700 in the other
    // two. Stages 2 to 5 give 1700 throughout.
    int firstReward;
    // Expected on stage 5 alone; the four stages before it must answer 999, the number for no
    // tank.
    int prize;
  };
  const Case cases[] = {
      {Country::Germany, Mode::Event1, listA(11), 1500, 11},
      {Country::Germany, Mode::Event2, listB(13, 11), 1700, 13},
      {Country::Germany, Mode::Event3, listB(13, 11), 1700, 13},
      {Country::UK, Mode::Event1, listA(110), 1500, 110},
      {Country::UK, Mode::Event2, listB(111, 110), 1700, 111},
      {Country::UK, Mode::Event3, {{{136, 0}}, {{136, 0}}, {{136, 0}}, {{136, 0}}, {{136, 0}}}, 1700, 136},
      {Country::USSR, Mode::Event1, listA(209), 1500, 209},
      {Country::USSR, Mode::Event2, {{{223, 11}}, {{223, 11}}, {{223, 11}}, {{223, 11}}, {{223, 12}}}, 1700, 223},
      {Country::USSR, Mode::Event3, listA(236), 1700, 236},
      {Country::USA, Mode::Event1, listA(313), 1500, 313},
      {Country::USA, Mode::Event2, listB(322, 313), 1700, 322},
      {Country::USA, Mode::Event3, listA(333), 1700, 333},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.country) + " event " + std::to_string(static_cast<int>(c.mode)));
    stagetest::BuildList(c.country, c.mode);
    // The loop asks for stages 1 to 5, and the accessors would throw if the list were shorter.
    ASSERT_EQ(StageDataManager::GetClearStageMax(), 5);
    for (int stage = 1; stage <= 5; ++stage) {
      SCOPED_TRACE(stage);
      const auto record = StageDataManager::GetStageData(stage);
      EXPECT_EQ(EnemiesOf(*record), c.stages[static_cast<std::size_t>(stage - 1)]);
      EXPECT_EQ(record->BeCareful, hazards[stage - 1]);
      EXPECT_EQ(StageDataManager::GetClearReward(stage), stage == 1 ? c.firstReward : 1700);
      EXPECT_EQ(StageDataManager::IsPrizeStage(stage), stage == 5);
      EXPECT_EQ(StageDataManager::GetPrizePanzerNumber(stage), stage == 5 ? c.prize : 999);
      EXPECT_EQ(record->WinConditionsText, stagetest::Wipeout);
      EXPECT_EQ(record->LoseConditionsText, stagetest::Destroyed);
      EXPECT_EQ(record->Limit, StageData::LIMIT_NOTHING);
      EXPECT_EQ(record->LimitMinite, 0);
      EXPECT_FALSE(record->IsWaveStage());
      EXPECT_TRUE(FriendsOf(*record).empty());
    }
    // Stage 3 carries the combined code of mines and desert, which has to count as desert too.
    EXPECT_TRUE(StageDataManager::IsDesertStage(3));
    EXPECT_TRUE(StageDataManager::IsSnowStage(2));
  }
}

TEST_F(StageListsTest, BattlefieldListsHaveTenStagesFromTheirCountrysBuilders) {
  // Enemies and friends of a few rows that tell the builders apart.
  struct Case {
    Country country;
    int stage;
    Types enemies;
    Types friends;
    // Does not follow the country played: the USSR's stage 5 names the USA, and the USA's stage 6
    // names the USSR.
    Country friendCountry;
    StageData::BeCarefulCode hazard;
    // Follows from the highest slot used: up to three tanks give one page, four to six give two.
    // The rows keep it as a number of its own, so the page rule is checked apart from the tanks.
    int enemyPages;
    int friendPages;
  };
  // Both sides are named once and used from either end. In stage 9 Germany and the USSR meet
  // egyptSide as enemies, while the UK has it as friends, and the page counts swap along with the
  // sides.
  const Types egyptSide = {{901, 0}, {902, 0}, {431, 0}};
  const Types israelSide = {{206, 0}, {215, 0}, {218, 0}, {128, 0}, {951, 0}, {952, 0}};
  const Types sinai67Arabs = {{206, 0}, {230, 0}, {234, 0}, {218, 0}, {951, 0}};
  // Four tanks already need a second page, so both sides of stage 10 have two pages, unlike stage
  // 9, where three tanks fit on one.
  const Types sinai67Israel = {{903, 0}, {904, 0}, {905, 0}, {906, 0}};
  const Case cases[] = {
      {Country::Germany,
       1,
       {{201, 26}, {261, 6}, {262, 2}},
       {{61, 10}, {62, 5}, {28, 3}},
       Country::Germany,
       StageData::NOTHING,
       1,
       1},
      {Country::Germany,
       3,
       {{202, 4}, {204, 35}, {210, 2}, {263, 5}, {219, 2}},
       {{66, 6}, {4, 16}, {5, 4}, {9, 2}, {67, 4}, {20, 1}},
       Country::Germany,
       StageData::NOTHING,
       2,
       2},
      {Country::Germany,
       5,
       {{317, 5}, {308, 5}, {309, 11}, {311, 5}, {316, 8}, {319, 4}},
       {{68, 10}, {7, 5}, {10, 3}, {12, 3}, {17, 3}, {22, 3}},
       Country::Germany,
       StageData::SNOW_STAGE,
       2,
       2},
      {Country::UK,
       2,
       {{63, 11}, {2, 5}, {64, 6}},
       {{102, 10}, {112, 5}, {115, 3}},
       Country::UK,
       StageData::ATM_AND_DESERT_STAGE,
       1,
       1},
      {Country::USSR,
       5,
       {{68, 18}, {7, 3}, {10, 1}, {12, 1}, {17, 5}, {22, 2}},
       {{317, 10}, {308, 5}, {309, 3}, {311, 3}, {316, 3}, {319, 3}},
       Country::USA,
       StageData::SNOW_STAGE,
       2,
       2},
      {Country::USA,
       6,
       {{68, 20}, {7, 6}, {9, 2}, {12, 2}, {14, 4}, {17, 5}},
       {{204, 10}, {206, 5}, {214, 3}, {218, 3}, {221, 3}, {222, 3}},
       Country::USSR,
       StageData::NOTHING,
       2,
       2},
      {Country::UK,
       8,
       {{206, 11}, {214, 15}, {263, 15}, {218, 2}},
       {{317, 14}, {310, 2}, {318, 2}, {327, 3}, {128, 3}, {319, 3}},
       Country::Germany,
       StageData::ANTI_TANK_MINES,
       2,
       2},
      {Country::USSR,
       7,
       {{317, 11}, {310, 15}, {318, 15}},
       {{206, 14}, {263, 2}},
       Country::Germany,
       StageData::NOTHING,
       1,
       1},
      {Country::Germany, 9, egyptSide, israelSide, Country::Germany, StageData::ATM_AND_DESERT_STAGE, 1, 2},
      {Country::USSR, 9, egyptSide, israelSide, Country::Germany, StageData::ATM_AND_DESERT_STAGE, 1, 2},
      {Country::UK, 9, israelSide, egyptSide, Country::Germany, StageData::ATM_AND_DESERT_STAGE, 2, 1},
      {Country::Germany, 10, sinai67Arabs, sinai67Israel, Country::Germany, StageData::ATM_AND_DESERT_STAGE, 2, 2},
      {Country::USSR, 10, sinai67Israel, sinai67Arabs, Country::Germany, StageData::ATM_AND_DESERT_STAGE, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.country) + " battlefield " + std::to_string(c.stage));
    // Rebuilt for each row, since rows of the same country do not follow one another.
    stagetest::BuildList(c.country, Mode::Battlefield);
    ASSERT_EQ(StageDataManager::GetClearStageMax(), 10);
    const auto record = StageDataManager::GetStageData(c.stage);
    EXPECT_EQ(EnemiesOf(*record), c.enemies);
    EXPECT_EQ(FriendsOf(*record), c.friends);
    EXPECT_EQ(record->FriendCountry, c.friendCountry);
    EXPECT_EQ(record->BeCareful, c.hazard);
    EXPECT_EQ(record->EnemyPanzerPageMax, c.enemyPages);
    EXPECT_EQ(record->FriendPanzerPageMax, c.friendPages);
  }
  // The rows above pick out single stages; this pass checks the rules that all ten stages share in
  // all four countries.
  for (Country country : {Country::Germany, Country::UK, Country::USSR, Country::USA}) {
    SCOPED_TRACE(Name(country));
    stagetest::BuildList(country, Mode::Battlefield);
    for (int stage = 1; stage <= 10; ++stage) {
      const auto record = StageDataManager::GetStageData(stage);
      EXPECT_EQ(record->ClearReward, 1700) << stage;
      EXPECT_FALSE(record->Prize) << stage;
      EXPECT_EQ(record->Limit, StageData::LIMIT_NOTHING) << stage;
      EXPECT_FALSE(record->IsWaveStage()) << stage;
      EXPECT_EQ(record->WinConditionsText, stagetest::Wipeout) << stage;
    }
    // Stages 2, 9 and 10 are desert and stage 5 is snow for each country, whichever builder made
    // the list.
    EXPECT_TRUE(StageDataManager::IsDesertStage(2));
    EXPECT_TRUE(StageDataManager::IsDesertStage(9));
    EXPECT_TRUE(StageDataManager::IsDesertStage(10));
    EXPECT_TRUE(StageDataManager::IsSnowStage(5));
  }
}

TEST_F(StageListsTest, EveryTankAListNamesIsInItsCountrysCatalogue) {
  for (Country country : {Country::Germany, Country::UK, Country::USSR, Country::USA}) {
    const std::vector<int> catalogue = PanzerDataManager::CatalogueNumbers(country);
    const std::set<int> known(catalogue.begin(), catalogue.end());
    // An empty catalogue would make each tank of each list fail; stopping here reports the one
    // cause instead.
    ASSERT_FALSE(known.empty());
    for (Mode mode : {Mode::Campaign, Mode::Event1, Mode::Event2, Mode::Event3, Mode::Battlefield}) {
      SCOPED_TRACE(Name(country) + " mode " + std::to_string(static_cast<int>(mode)));
      stagetest::BuildList(country, mode);
      for (int stage = 1; stage <= StageDataManager::GetClearStageMax(); ++stage) {
        const auto record = StageDataManager::GetStageData(stage);
        // Gathers the numbers from all the places a record can name a tank: enemies, friends, the
        // prize and the waves. A new field that holds a tank number has to be added here to be
        // checked.
        std::vector<int> named;
        for (const auto& [number, count] : EnemiesOf(*record)) named.push_back(number);
        for (const auto& [number, count] : FriendsOf(*record)) named.push_back(number);
        // Without a prize the field holds 999, which is not a tank, so it is read only when the
        // flag is set.
        if (record->Prize) named.push_back(record->PrizePanzerNumber);
        // Only campaign wave stages have this array. Their empty places hold 999 and are left out
        // for the same reason as the missing prize.
        if (record->WaveData)
          for (const WaveDataClass& wave : *record->WaveData)
            for (int number : wave.PanzerNumber)
              if (number != 999) named.push_back(number);
        for (int number : named) EXPECT_TRUE(known.count(number)) << "stage " << stage << ": " << number;
      }
    }
  }
}

TEST_F(StageListsTest, UnknownCountryOrModeGivesAnEmptyList) {
  // Plain numbers, cast to the enums below, because an unknown value has no enumerator to name it.
  // One unknown half is enough to get no stages.
  const std::pair<int, int> cases[] = {{4, 0}, {11, 4}, {0, 5}, {2, -1}};
  for (const auto& [country, mode] : cases) {
    SCOPED_TRACE(std::to_string(country) + "/" + std::to_string(mode));
    // Builds a full campaign first, so the 0 afterwards proves that the old stages are gone and
    // were not simply left in place.
    stagetest::BuildList(Country::Germany, Mode::Campaign);
    ASSERT_EQ(StageDataManager::GetClearStageMax(), 235);
    stagetest::BuildList(static_cast<Country>(country), static_cast<Mode>(mode));
    EXPECT_EQ(StageDataManager::GetClearStageMax(), 0);
    EXPECT_THROW(StageDataManager::GetStageData(1), std::out_of_range);
  }
}

TEST_F(StageListsTest, AccessorsRefuseStagesOutsideTheList) {
  EXPECT_EQ(StageDataManager::GetClearStageMax(), 0);
  // No list has been built yet at this point. GoogleTest also accepts derived types here, and
  // std::out_of_range is one of them, so the expectation is wider than the ones below.
  EXPECT_THROW(StageDataManager::GetStageData(1), std::logic_error);
  EXPECT_THROW(StageDataManager::GetClearReward(1), std::logic_error);

  stagetest::BuildList(Country::UK, Mode::Event1);
  // The list has five stages, so 6 is the first one past the end. 0 is the likely slip when a
  // caller counts from zero, and it must throw and not give the first stage.
  for (int stage : {0, -1, 6}) {
    SCOPED_TRACE(stage);
    EXPECT_THROW(StageDataManager::GetStageData(stage), std::out_of_range);
    EXPECT_THROW(StageDataManager::GetClearReward(stage), std::out_of_range);
    EXPECT_THROW(StageDataManager::IsSnowStage(stage), std::out_of_range);
    EXPECT_THROW(StageDataManager::IsDesertStage(stage), std::out_of_range);
    EXPECT_THROW(StageDataManager::IsPrizeStage(stage), std::out_of_range);
    EXPECT_THROW(StageDataManager::GetPrizePanzerNumber(stage), std::out_of_range);
  }
}

TEST_F(StageListsTest, ARecordHeldByAReaderOutlivesARebuild) {
  stagetest::BuildList(Country::UK, Mode::Event3);
  // Holds a shared pointer and not a reference into the list, which is why the record stays valid
  // when the list is replaced.
  const auto held = StageDataManager::GetStageData(5);
  stagetest::BuildList(Country::Germany, Mode::Battlefield);
  EXPECT_EQ(held->PrizePanzerNumber, 136);
  // Stage 5 of the new Battlefield list is a snow stage, so this hazard can only come from the
  // record held since before the rebuild.
  EXPECT_EQ(held->BeCareful, StageData::ANTI_TANK_MINES);
}

TEST_F(StageListsTest, NextStageMovesOnOnlyAfterAWonCampaignOrEventStage) {
  struct Case {
    Country country;
    Mode mode;
    int stage;
    bool won;
    int next;
  };
  const Case cases[] = {
      {Country::Germany, Mode::Campaign, 235, true, 235},
      {Country::Germany, Mode::Campaign, 234, true, 235},
      {Country::UK, Mode::Campaign, 12, true, 13},
      {Country::UK, Mode::Campaign, 12, false, 12},
      {Country::USSR, Mode::Event1, 3, true, 4},
      {Country::USSR, Mode::Event2, 5, true, 5},
      {Country::USA, Mode::Event3, 4, false, 4},
      {Country::USA, Mode::Battlefield, 3, true, 3},
      {Country::Germany, Mode::Battlefield, 10, false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.country) + " mode " + std::to_string(static_cast<int>(c.mode)) + " stage " +
                 std::to_string(c.stage));
    stagetest::BuildList(c.country, c.mode);
    // GetNextStage takes no arguments; it reads the stage and the result from these statics, so
    // both are set for each case before the call.
    InheritData::StageNumber = c.stage;
    InheritData::GameClear = c.won;
    EXPECT_EQ(StageDataManager::GetNextStage(), c.next);
  }
  // With an empty list a won stage falls back to 0.
  stagetest::BuildList(static_cast<Country>(4), Mode::Campaign);
  InheritData::StageNumber = 3;
  InheritData::GameClear = true;
  EXPECT_EQ(StageDataManager::GetNextStage(), 0);
}

}  // namespace
