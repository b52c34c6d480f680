// The campaign lists of the four countries: the stage rules every country
// shares, the enemy rosters, the wave stages and the rows the game is known by.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/StageDataManager.h"
#include "tests/data/StageTestTexts.h"

namespace {

using Country = InheritData::CountryType;
using Mode = InheritData::ModeType;

// The loops walk these one at a time over a single static stage list, so building one country's
// campaign replaces the list of the country before it.
const Country Countries[] = {Country::Germany, Country::UK, Country::USSR, Country::USA};

// Feeds SCOPED_TRACE, so that a failure inside a loop over the countries says which one it belongs
// to.
std::string Name(Country country) { return InheritData::CountryTypeName(country); }

// Both ends of a range count, so {200, 200} gives the single stage 200 and {209, 210} gives two.
// Overlapping ranges merge without complaint, and a range whose end lies before its start adds
// nothing.
std::set<int> Stages(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> stages;
  for (const auto& [first, last] : ranges)
    for (int stage = first; stage <= last; ++stage) stages.insert(stage);
  return stages;
}

// Chooses the defeat text expected of a wave stage. Base replaces the usual destroyed text, while
// Trucks keeps it and adds a second line.
enum class Defeat { Destroyed, Base, Trucks };

// One expected wave stage. The same row is applied to all four countries, so only what does not
// depend on the country belongs here; the tanks of the waves are checked apart from it.
struct WaveRow {
  int stage;
  // Expected length of both WaveData and Direction. The number of start positions does not follow
  // it and stays at five.
  int waves;
  // Wave numbers counted from 1, unlike the arrays of the record, which count from 0. The waves
  // not named here must come from the front, so an empty set means a stage with no wave from
  // behind.
  std::set<int> backward;
  Defeat defeat;
};

// The 44 wave stages of every campaign.
const std::vector<WaveRow> WaveRows = {
    {101, 3, {}, Defeat::Destroyed},  {102, 3, {}, Defeat::Destroyed},     {103, 3, {}, Defeat::Destroyed},
    {106, 4, {}, Defeat::Destroyed},  {107, 4, {}, Defeat::Destroyed},     {108, 4, {}, Defeat::Destroyed},
    {111, 5, {}, Defeat::Base},       {112, 5, {}, Defeat::Destroyed},     {113, 5, {}, Defeat::Destroyed},
    {116, 5, {}, Defeat::Base},       {117, 5, {}, Defeat::Destroyed},     {118, 5, {}, Defeat::Destroyed},
    {121, 5, {}, Defeat::Base},       {122, 5, {}, Defeat::Base},          {123, 5, {}, Defeat::Base},
    {126, 5, {4}, Defeat::Trucks},    {127, 5, {4}, Defeat::Trucks},       {128, 5, {}, Defeat::Trucks},
    {146, 5, {4}, Defeat::Trucks},    {147, 5, {4}, Defeat::Trucks},       {154, 5, {4}, Defeat::Trucks},
    {155, 5, {3}, Defeat::Trucks},    {164, 6, {}, Defeat::Base},          {165, 6, {}, Defeat::Base},
    {169, 6, {6}, Defeat::Trucks},    {170, 6, {6}, Defeat::Trucks},       {175, 6, {}, Defeat::Base},
    {178, 6, {}, Defeat::Destroyed},  {181, 6, {}, Defeat::Destroyed},     {184, 4, {3}, Defeat::Base},
    {187, 6, {}, Defeat::Destroyed},  {199, 6, {5, 6}, Defeat::Destroyed}, {200, 6, {5, 6}, Defeat::Destroyed},
    {202, 4, {2, 4}, Defeat::Trucks}, {204, 4, {2, 4}, Defeat::Trucks},    {209, 4, {2, 4}, Defeat::Trucks},
    {210, 4, {4}, Defeat::Trucks},    {218, 5, {}, Defeat::Destroyed},     {224, 5, {4}, Defeat::Trucks},
    {225, 5, {3}, Defeat::Trucks},    {229, 5, {4, 5}, Defeat::Base},      {230, 6, {3, 6}, Defeat::Destroyed},
    {233, 5, {5}, Defeat::Trucks},    {235, 5, {5}, Defeat::Destroyed},
};

// The tanks allowed in a range of stages, both ends included. The set is exact: one test refuses a
// tank that is not in it, another refuses a set with a tank the range never shows.
struct Roster {
  int first;
  int last;
  std::set<int> tanks;
};

// Enemy rosters by the country's lists: Germany fights the Axis list then the
// West list, the UK and the USA the Allied list then the West list, the USSR
// the Allied list then the East list.
const std::vector<Roster> AxisRosters = {{1, 50, {101, 102, 112, 115}},
                                         {51, 100, {202, 204, 216, 227}},
                                         {101, 125, {101, 105, 112, 115, 116, 122}},
                                         {126, 150, {202, 204, 206, 214, 216, 218, 227}},
                                         {151, 174, {310, 317, 318}},
                                         {175, 175, {105, 206, 310}}};
// Stage 175 has a roster of its own because it draws on tanks from several earlier ranges: 4, 10
// and 19 meet there, while 151 to 174 know 4 and 10 but not 19.
const std::vector<Roster> AliesRosters = {{1, 50, {1, 2, 3, 9, 14}},
                                          {51, 100, {2, 4, 5, 6, 9, 14, 20}},
                                          {101, 125, {2, 4, 6, 9, 14, 16, 19}},
                                          {126, 150, {2, 4, 7, 10, 14, 16, 19}},
                                          {151, 174, {4, 7, 10, 12, 17, 23}},
                                          {175, 175, {4, 10, 19}}};
// Stage numbers go on from the first part, so this one starts at 176 and its 60 stages end at 235.
// The ranges have to join without a gap, or the stages between them would allow no tank at all.
const std::vector<Roster> WestRosters = {
    {176, 190, {215, 222, 228}}, {191, 215, {215, 222, 229, 237, 239}}, {216, 235, {229, 230, 231, 238, 264}}};
const std::vector<Roster> EastRosters = {{176, 190, {128, 326, 327}},
                                         {191, 215, {128, 129, 135, 328, 329, 431, 432}},
                                         {216, 235, {129, 330, 331, 335, 361, 431, 432}}};

// The first part ends with stage 175, which still belongs to the Axis or Allied rosters; 176 is
// the first stage looked up in the West or East ones. Each part splits the countries differently:
// Germany stands alone in the first, the USSR in the second.
const std::set<int>& RosterOf(Country country, int stage) {
  const std::vector<Roster>* rosters = nullptr;
  if (stage <= 175)
    rosters = country == Country::Germany ? &AxisRosters : &AliesRosters;
  else
    rosters = country == Country::USSR ? &EastRosters : &WestRosters;
  // The ranges of a list do not overlap, so the first match is the only one. Stage 174 ends in the
  // roster 151-174 and stage 175 in the one made for it alone.
  for (const Roster& roster : *rosters)
    if (stage >= roster.first && stage <= roster.last) return roster.tanks;
  // Static because the function returns a reference, which must stay valid after the call. A stage
  // outside the ranges, such as 236, gets this empty set, and the roster test then reports its
  // enemies as strangers.
  static const std::set<int> none;
  return none;
}

// Gives number and count of the used slots in slot order. Empty slots are dropped, so a gap
// between two tanks does not show in the result and needs a check of its own. A tank with count 0
// is kept, since only the number 999 marks a slot as empty.
std::vector<std::pair<int, int>> EnemiesOf(const StageData& record) {
  std::vector<std::pair<int, int>> enemies;
  // Slots are numbered from 1 to 6, not from 0.
  for (int slot = 1; slot <= 6; ++slot)
    if (record.EnemyNumber(slot) != 999) enemies.emplace_back(record.EnemyNumber(slot), record.EnemyCount(slot));
  return enemies;
}

class StageCampaignTest : public ::testing::Test {
 protected:
  // The stage list is static and would carry over from one test to the next. The builder test at
  // the end of this suite needs to start with no list at all.
  void SetUp() override { stagetest::ResetStageState(); }

  // The campaign of a country, stage 1 first.
  std::vector<std::shared_ptr<const StageData>> Campaign(Country country) {
    // The whole list is built first and then read out. The returned pointers share ownership of
    // their records, so a campaign stays readable after the next country has been built.
    stagetest::BuildList(country, Mode::Campaign);
    std::vector<std::shared_ptr<const StageData>> stages;
    // The manager counts stages from 1 and the vector from 0, so stage s lies at index s - 1. The
    // tests below use that offset in each lookup.
    for (int stage = 1; stage <= StageDataManager::GetClearStageMax(); ++stage)
      stages.push_back(StageDataManager::GetStageData(stage));
    return stages;
  }
};

TEST_F(StageCampaignTest, EveryCountryHas235StagesWithTheRewardRule) {
  // Fixed values at the edges of the reward steps, such as 500 at stage 10 and 700 at stage 11.
  // They stand beside the formula in the loop, so a slip in the formula cannot pass by agreeing
  // with itself.
  const std::pair<int, int> rewards[] = {{1, 500},   {10, 500},   {11, 700},   {20, 700},  {21, 900},
                                         {31, 1100}, {41, 1300},  {50, 1300},  {51, 1500}, {60, 1500},
                                         {61, 1700}, {175, 1700}, {176, 1700}, {235, 1700}};
  for (Country country : Countries) {
    SCOPED_TRACE(Name(country));
    stagetest::BuildList(country, Mode::Campaign);
    // Stops the test here if the list is short, since the stage numbers below reach up to 235 and
    // the accessors throw outside the list.
    ASSERT_EQ(StageDataManager::GetClearStageMax(), 235);
    for (const auto& [stage, reward] : rewards) EXPECT_EQ(StageDataManager::GetClearReward(stage), reward) << stage;
    for (int stage = 1; stage <= 235; ++stage) {
      // Integer division makes steps of ten stages. Stage 10 gives 9 / 10 = 0 and so 500, stage 11
      // gives 1 and 700, stage 60 gives 5 and 1500. From stage 61 the reward stays at 1700.
      const int expected = stage <= 60 ? 500 + 200 * ((stage - 1) / 10) : 1700;
      EXPECT_EQ(StageDataManager::GetClearReward(stage), expected) << stage;
    }
  }
}

TEST_F(StageCampaignTest, HazardsLimitsAndTimeLimitsFallOnTheSameStagesInEveryCountry) {
  // These sets and the three after it share no stage, so the order of the checks in the loop makes
  // no difference. A stage entered in two of them would take the hazard checked last.
  const std::set<int> mines = {62, 63, 65, 69, 70, 87, 88, 90, 94, 95, 109, 110, 124, 125, 132, 134, 135, 160};
  const std::set<int> snow = Stages({{71, 75}, {96, 100}, {143, 148}, {200, 200}});
  const std::set<int> desert = Stages({{16, 20}, {41, 45}, {101, 105}, {209, 210}});
  const std::set<int> minesAndDesert = Stages({{206, 208}});
  const std::set<int> weight = {54, 55, 59, 60, 64,  66,  67,  68,  79,  80,  84,  85,
                                89, 91, 92, 93, 108, 118, 119, 139, 140, 161, 162, 163};
  // A set swallows duplicates, so a stage typed twice in place of another would go unnoticed
  // without this count.
  ASSERT_EQ(weight.size(), 24u);
  // Maps a stage to its minutes and seconds. A stage that is missing from the map must have no
  // time limit.
  std::map<int, std::pair<int, int>> timeLimits;
  for (int stage : Stages({{131, 133}, {141, 142}, {149, 150}})) timeLimits[stage] = {2, 0};
  // The one limit with a part of a minute. Stage 148 is left out of the ranges around it, so
  // nothing overwrites this entry.
  timeLimits[148] = {2, 30};
  for (int stage : Stages({{143, 145}, {151, 153}, {159, 160}, {173, 174}, {214, 215}, {221, 223}, {226, 228}}))
    timeLimits[stage] = {3, 0};

  for (Country country : Countries) {
    SCOPED_TRACE(Name(country));
    const auto campaign = Campaign(country);
    for (int stage = 1; stage <= 235; ++stage) {
      SCOPED_TRACE(stage);
      const StageData& record = *campaign[static_cast<std::size_t>(stage - 1)];
      // Starts at no hazard, so a stage in none of the four sets is tested as well: it must not
      // carry a warning by mistake.
      StageData::BeCarefulCode hazard = StageData::NOTHING;
      if (mines.count(stage)) hazard = StageData::ANTI_TANK_MINES;
      if (snow.count(stage)) hazard = StageData::SNOW_STAGE;
      if (desert.count(stage)) hazard = StageData::DESERT_STAGE;
      if (minesAndDesert.count(stage)) hazard = StageData::ATM_AND_DESERT_STAGE;
      EXPECT_EQ(record.BeCareful, hazard);
      // The accessors are compared with the same expected hazard as the record, in both
      // directions, so they also have to answer false on the other stages.
      EXPECT_EQ(StageDataManager::IsSnowStage(stage), hazard == StageData::SNOW_STAGE);
      // The combined code counts as desert too. Stage 206 has to answer true although its code is
      // not DESERT_STAGE.
      EXPECT_EQ(StageDataManager::IsDesertStage(stage),
                hazard == StageData::DESERT_STAGE || hazard == StageData::ATM_AND_DESERT_STAGE);
      EXPECT_EQ(record.Limit, weight.count(stage) ? StageData::WEIGHT_LIMIT_46TONS : StageData::LIMIT_NOTHING);

      const auto limit = timeLimits.find(stage);
      // No limit is stored as zero minutes and zero seconds, and both are checked because a
      // leftover second alone would still be a limit.
      if (limit == timeLimits.end()) {
        EXPECT_EQ(record.LimitMinite, 0);
        EXPECT_EQ(record.LimitSecond, 0.0f);
      } else {
        EXPECT_EQ(record.LimitMinite, limit->second.first);
        EXPECT_EQ(record.LimitSecond, static_cast<float>(limit->second.second));
        // The table holds only three limits, so 30 seconds can only mean 2:30 and the minutes tell
        // the other two apart. A further limit in the map needs a further branch here.
        const std::string clock = limit->second.second == 30 ? "(02:30)"
                                  : limit->second.first == 2 ? "(02:00)"
                                                             : "(03:00)";
        // Time limits fall only on stages without waves, so the first line is the plain destroyed
        // text and never the one about the base or the trucks.
        EXPECT_EQ(record.LoseConditionsText, stagetest::Destroyed + "\n" + stagetest::TimeLimitText + clock);
      }
    }
  }
}

TEST_F(StageCampaignTest, WaveStagesHaveTheirWavesDirectionsTextsAndStartPositions) {
  std::map<int, const WaveRow*> rows;
  // The map points into WaveRows, which is constant and lives as long as the program, so the
  // pointers stay valid.
  for (const WaveRow& row : WaveRows) rows[row.stage] = &row;
  // Two rows for one stage would fall together in the map; the count shows that each row has a
  // stage of its own.
  ASSERT_EQ(rows.size(), 44u);

  // All four campaigns are loaded before the checks, because each country is compared with Germany
  // and the USSR further down. The shared pointers keep the earlier campaigns alive while the
  // later ones are built.
  std::map<Country, std::vector<std::shared_ptr<const StageData>>> campaigns;
  for (Country country : Countries) campaigns[country] = Campaign(country);

  for (Country country : Countries) {
    SCOPED_TRACE(Name(country));
    for (int stage = 1; stage <= 235; ++stage) {
      SCOPED_TRACE(stage);
      const StageData& record = *campaigns[country][static_cast<std::size_t>(stage - 1)];
      const auto row = rows.find(stage);
      // A stage without a row must have none of the three wave arrays, so a wave stage added to
      // the data without a row here fails.
      if (row == rows.end()) {
        EXPECT_FALSE(record.WaveData.has_value());
        EXPECT_FALSE(record.Direction.has_value());
        EXPECT_FALSE(record.PositionData.has_value());
        // Stages with a time limit carry a longer defeat text, which the test of the limits
        // checks, so the plain text is expected of the others only.
        if (record.LimitMinite == 0) {
          EXPECT_EQ(record.LoseConditionsText, stagetest::Destroyed);
        }
        EXPECT_EQ(record.WinConditionsText, stagetest::Wipeout);
        continue;
      }
      const WaveRow& wave = *row->second;
      // An assertion and not an expectation, because the lines below read through the optional and
      // would have nothing to read if it were empty.
      ASSERT_TRUE(record.WaveData.has_value());
      ASSERT_EQ(record.WaveData->size(), static_cast<std::size_t>(wave.waves));
      ASSERT_EQ(record.Direction->size(), static_cast<std::size_t>(wave.waves));
      // Five start positions whatever the number of waves, matching the five places of a wave:
      // stage 184 has four waves and stage 199 six, and both have five positions.
      ASSERT_EQ(record.PositionData->size(), 5u);
      EXPECT_EQ(record.LimitMinite, 0);
      EXPECT_EQ(record.WinConditionsText, stagetest::Wipeout + "\n" + stagetest::WaveText + std::to_string(wave.waves) +
                                              stagetest::WaveTimesText);
      // Stage 101 expects one line, stage 111 the base text alone, and stage 126 two lines, the
      // destroyed text followed by the trucks text.
      const std::string defeat = wave.defeat == Defeat::Destroyed ? stagetest::Destroyed
                                 : wave.defeat == Defeat::Base
                                     ? stagetest::DestroyedBase
                                     : stagetest::Destroyed + "\n" + stagetest::DestroyedTrucks;
      EXPECT_EQ(record.LoseConditionsText, defeat);

      // The numbers in the enemy slots, including those with count 0. A wave may only send tanks
      // that the stage also shows in its enemy list.
      std::set<int> types;
      for (const auto& [number, count] : EnemiesOf(record)) types.insert(number);
      for (int w = 0; w < wave.waves; ++w) {
        SCOPED_TRACE("wave " + std::to_string(w + 1));
        // The loop counts waves from 0 and the table from 1. For stage 199 with {5, 6} the indexes
        // 4 and 5 must be Backward.
        EXPECT_EQ(record.Direction->at(static_cast<std::size_t>(w)),
                  wave.backward.count(w + 1) ? StageData::Backward : StageData::Front);
        const auto& places = record.WaveData->at(static_cast<std::size_t>(w)).PanzerNumber;
        // The position of the first 999 is the number of filled places. {206, 206, 206, 999, 999}
        // gives 3, and a full wave, where the search runs to the end, gives 5.
        const auto filled = std::find(places.begin(), places.end(), 999) - places.begin();
        EXPECT_GE(filled, 3);
        EXPECT_LE(filled, 5);
        // Past the first empty place nothing may follow, so the tanks of a wave stand together at
        // the front of the array.
        for (auto place = places.begin() + filled; place != places.end(); ++place) EXPECT_EQ(*place, 999);
        for (auto place = places.begin(); place != places.begin() + filled; ++place)
          EXPECT_TRUE(types.count(*place)) << *place << " is not an enemy type of the stage";
      }
      // The start positions are the same in both lists of a part, and on the map.
      const StageData& germany = *campaigns[Country::Germany][static_cast<std::size_t>(stage - 1)];
      const StageData& ussr = *campaigns[Country::USSR][static_cast<std::size_t>(stage - 1)];
      for (std::size_t i = 0; i < 5; ++i) {
        const PositionDataClass& position = record.PositionData->at(i);
        EXPECT_EQ(position.x, germany.PositionData->at(i).x);
        EXPECT_EQ(position.y, germany.PositionData->at(i).y);
        EXPECT_EQ(position.x, ussr.PositionData->at(i).x);
        EXPECT_EQ(position.y, ussr.PositionData->at(i).y);
        // Keeps the positions inside fixed bounds, the same distance to the left and right but not
        // up and down. The point (-2.339783, -0.1810092) of stage 175 passes.
        EXPECT_LE(std::abs(position.x), 2.6f);
        EXPECT_GE(position.y, -4.5f);
        EXPECT_LE(position.y, 3.2f);
      }
    }
  }
}

TEST_F(StageCampaignTest, EnemiesComeFromTheRosterOfTheirStageRange) {
  for (Country country : Countries) {
    SCOPED_TRACE(Name(country));
    const auto campaign = Campaign(country);
    for (int stage = 1; stage <= 235; ++stage) {
      SCOPED_TRACE(stage);
      const StageData& record = *campaign[static_cast<std::size_t>(stage - 1)];
      const auto enemies = EnemiesOf(record);
      EXPECT_GE(enemies.size(), 1u);
      EXPECT_LE(enemies.size(), 3u);
      // Slots fill from the first without gaps.
      for (std::size_t slot = 1; slot <= enemies.size(); ++slot)
        EXPECT_NE(record.EnemyNumber(static_cast<int>(slot)), 999);
      // The insertion reports false when the number is already there, which catches one tank
      // spread over two slots.
      std::set<int> distinct;
      for (const auto& [number, count] : enemies) {
        EXPECT_TRUE(RosterOf(country, stage).count(number)) << number;
        EXPECT_TRUE(distinct.insert(number).second) << number << " twice";
        // In these stages a count of 0 stands for a number that is not given. The rule runs one
        // way only: a 0 can turn up elsewhere too, as for tank 105 in Germany's stage 108.
        const bool countsNotGiven = (stage >= 191 && stage <= 195) || stage >= 226;
        if (countsNotGiven) {
          EXPECT_EQ(count, 0) << number;
        }
      }
      // Three enemy types at most fit on one page; the second starts with slot 4.
      EXPECT_EQ(record.EnemyPanzerPageMax, 1);
      EXPECT_FALSE(record.Prize);
      EXPECT_EQ(record.PrizePanzerNumber, 999);
      // Germany is the start value of a new record. A campaign stage has no friends, so the field
      // keeps it whatever country is played.
      EXPECT_EQ(record.FriendCountry, Country::Germany);
      EXPECT_EQ(record.Ver, 1);
      for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(record.FriendNumber(slot), 999);
        EXPECT_EQ(record.FriendCount(slot), 0);
      }
    }
  }
}

// The counterpart of the roster test. That one shows that no stage has a foreign tank, this one
// that no tank is listed in a roster without being used.
TEST_F(StageCampaignTest, EveryRosterTankIsMetSomewhereInItsRange) {
  for (Country country : Countries) {
    SCOPED_TRACE(Name(country));
    const auto campaign = Campaign(country);
    const auto& early = country == Country::Germany ? AxisRosters : AliesRosters;
    const auto& late = country == Country::USSR ? EastRosters : WestRosters;
    // Pointers let one loop run over both lists without copying them.
    for (const auto* rosters : {&early, &late}) {
      for (const Roster& roster : *rosters) {
        SCOPED_TRACE(std::to_string(roster.first) + "-" + std::to_string(roster.last));
        // Collects over the whole range, so a single stage may lack some of the tanks. Only in the
        // range 175-175 must one stage show the full roster.
        std::set<int> met;
        for (int stage = roster.first; stage <= roster.last; ++stage)
          for (const auto& [number, count] : EnemiesOf(*campaign[static_cast<std::size_t>(stage - 1)]))
            met.insert(number);
        EXPECT_EQ(met, roster.tanks);
      }
    }
  }
}

TEST_F(StageCampaignTest, TellingStagesShowTheirKnownEnemies) {
  struct Case {
    Country country;
    int stage;
    // Compared in slot order, so the same tanks in other slots fail. For wave stages the counts
    // agree with the waves: Germany's stage 101 has 8 of 116 and 7 of 105, which is what its three
    // waves of five add up to in the next test.
    std::vector<std::pair<int, int>> enemies;
  };
  const Case cases[] = {
      {Country::Germany, 1, {{101, 3}}},
      {Country::UK, 1, {{1, 3}}},
      {Country::USA, 1, {{1, 3}}},
      {Country::Germany, 16, {{101, 2}, {102, 6}}},
      {Country::Germany, 54, {{202, 9}, {204, 7}}},
      {Country::Germany, 101, {{116, 8}, {105, 7}}},
      {Country::Germany, 108, {{116, 9}, {115, 3}, {105, 0}}},
      {Country::Germany, 126, {{206, 15}}},
      {Country::Germany, 148, {{206, 9}, {214, 3}, {218, 1}}},
      {Country::Germany, 160, {{310, 12}, {317, 6}}},
      {Country::Germany, 175, {{105, 5}, {206, 5}, {310, 20}}},
      {Country::UK, 175, {{10, 3}, {19, 3}, {4, 20}}},
      {Country::USSR, 175, {{10, 3}, {19, 3}, {4, 20}}},
      {Country::Germany, 176, {{228, 24}, {215, 6}}},
      {Country::USA, 176, {{228, 24}, {215, 6}}},
      {Country::USSR, 176, {{326, 2}, {327, 8}}},
      {Country::UK, 191, {{229, 0}, {222, 0}}},
      {Country::Germany, 206, {{229, 7}, {237, 6}}},
      {Country::Germany, 235, {{231, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.country) + " " + std::to_string(c.stage));
    stagetest::BuildList(c.country, Mode::Campaign);
    EXPECT_EQ(EnemiesOf(*StageDataManager::GetStageData(c.stage)), c.enemies);
  }
}

TEST_F(StageCampaignTest, TellingWaveStagesHaveTheirKnownWavesAndPositions) {
  using Waves = std::vector<std::array<int, 5>>;
  using Positions = std::vector<std::pair<float, float>>;
  // Three tanks and two empty places, the smallest wave the rules allow. Five such waves make the
  // 15 tanks that stage 126 shows in its enemy list.
  const std::array<int, 5> t34Trio = {206, 206, 206, 999, 999};
  struct Case {
    Country country;
    int stage;
    Waves waves;
    Positions positions;  // empty: not checked here
  };
  const Case cases[] = {
      {Country::Germany,
       101,
       {{105, 105, 105, 105, 105}, {116, 116, 116, 116, 116}, {105, 105, 116, 116, 116}},
       {{0.02048938f, -4.313049f},
        {1.147415f, -3.616405f},
        {-1.106435f, -3.554936f},
        {2.27434f, -3.063187f},
        {-2.25385f, -3.268083f}}},
      {Country::Germany,
       126,
       {t34Trio, t34Trio, t34Trio, t34Trio, t34Trio},
       {{0, -4}, {-1, -4}, {1, -4}, {-2, -4}, {2, -4}}},
      {Country::Germany,
       175,
       {{310, 310, 310, 310, 310},
        {310, 310, 310, 310, 310},
        {105, 105, 105, 105, 105},
        {310, 310, 310, 310, 310},
        {206, 206, 206, 206, 206},
        {310, 310, 310, 310, 310}},
       {{-0.8002286f, -0.149571f},
        {-1.416758f, -1.315811f},
        {1.130225f, -4.305113f},
        {-2.339783f, -0.1810092f},
        {2.349504f, -0.02924153f}}},
      {Country::UK,
       175,
       {{4, 4, 4, 4, 4},
        {4, 4, 4, 4, 4},
        {10, 10, 10, 999, 999},
        {4, 4, 4, 4, 4},
        {19, 19, 19, 999, 999},
        {4, 4, 4, 4, 4}},
       {{-0.8002286f, -0.149571f},
        {-1.416758f, -1.315811f},
        {1.130225f, -4.305113f},
        {-2.339783f, -0.1810092f},
        {2.349504f, -0.02924153f}}},
      {Country::USA, 126, {}, {{0, -4}, {-1, -4}, {1, -4}, {-2, -4}, {2, -4}}},
      {Country::Germany,
       235,
       {{231, 231, 231, 231, 231},
        {231, 231, 231, 231, 231},
        {231, 231, 231, 231, 231},
        {231, 231, 231, 231, 231},
        {231, 231, 231, 231, 231}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.country) + " " + std::to_string(c.stage));
    stagetest::BuildList(c.country, Mode::Campaign);
    const auto record = StageDataManager::GetStageData(c.stage);
    // Guards the reads through the optionals below, also in the cases that give only positions.
    ASSERT_TRUE(record->WaveData.has_value());
    // A case without waves skips this part. The USA's stage 126 does so, because its tanks differ
    // from Germany's while its positions are the same.
    if (!c.waves.empty()) {
      ASSERT_EQ(record->WaveData->size(), c.waves.size());
      // Compares whole arrays, so the order of the tanks and the empty places at the end count as
      // well.
      for (std::size_t w = 0; w < c.waves.size(); ++w) EXPECT_EQ(record->WaveData->at(w).PanzerNumber, c.waves[w]);
    }
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      // Exact comparison on purpose: the positions are constants that no step calculates, so the
      // expected literal has to give the very same float.
      EXPECT_EQ(record->PositionData->at(i).x, c.positions[i].first) << i;
      EXPECT_EQ(record->PositionData->at(i).y, c.positions[i].second) << i;
    }
  }
}

TEST_F(StageCampaignTest, BuildersAppendToTheListAndRefuseToRunWithoutOne) {
  // With no list to append to, the builder throws and does not make one itself; the count of 0
  // afterwards shows that nothing was left behind.
  EXPECT_THROW(StageDataManager::StageDataSetAxis(), std::bad_optional_access);
  EXPECT_EQ(StageDataManager::GetClearStageMax(), 0);

  // Creates the empty list that the builders need before they can append.
  StageDataManager::sDataList.emplace();
  StageDataManager::StageDataSetEast();
  // A second part has 60 stages, the ones numbered 176 to 235 when it follows the 175 stages of a
  // first part.
  ASSERT_EQ(StageDataManager::GetClearStageMax(), 60);
  // Alone in the list the cold war part starts at position 1.
  EXPECT_EQ(StageDataManager::GetStageData(1)->PanzerNumber1, 326);
  StageDataManager::StageDataSetWest();
  ASSERT_EQ(StageDataManager::GetClearStageMax(), 120);
  // The second builder must leave the first 60 records alone and put its own behind them. Tank
  // 228, the first enemy of stage 176 in a West campaign, therefore stands at 61 here.
  EXPECT_EQ(StageDataManager::GetStageData(61)->PanzerNumber1, 228);
}

TEST_F(StageCampaignTest, EnemyNumbersGrowAlongEachPartOfTheCampaign) {
  // The mean count of the stages that give counts, first fifth against last fifth of each part.
  for (Country country : Countries) {
    SCOPED_TRACE(Name(country));
    const auto campaign = Campaign(country);
    // Mean number of enemies per stage between first and last, both included, with wave stages
    // left out of the sum and of the divisor alike.
    const auto meanCount = [&](int first, int last) {
      int total = 0;
      int stages = 0;
      for (int stage = first; stage <= last; ++stage) {
        const StageData& record = *campaign[static_cast<std::size_t>(stage - 1)];
        if (record.IsWaveStage()) continue;
        for (const auto& [number, count] : EnemiesOf(record)) total += count;
        ++stages;
      }
      // The cast comes before the division, so fractions are kept. A range made only of wave
      // stages would divide by zero and gives 0.0 instead.
      return stages ? static_cast<double>(total) / stages : 0.0;
    };
    EXPECT_LT(meanCount(1, 35), meanCount(140, 174));
    // The later window ends at 220, before the stages from 226 on, whose counts are all 0 and
    // would pull the mean down.
    EXPECT_LT(meanCount(176, 187), meanCount(208, 220));
  }
}

}  // namespace
