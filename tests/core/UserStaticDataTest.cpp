/*
 * Checks the static player profile in UserStaticData by writing its state and reading it back
 * through its accessors. Battle results reach the profile through a second set of statics: a test
 * sets mode, stage, win flag and time in InheritData, then calls SetBestTime or AddClearStage,
 * which read them there. Both classes keep their state for the whole process, so the fixture
 * resets them around every test. Many accessors work on the record of UseCountryType; a test that
 * never sets it works on Germany's record.
 */
#include "core/UserStaticData.h"

#include <gtest/gtest.h>

#include <vector>

// Reaches the profile's private helpers.
class UserStaticDataPrivateAccess {
 public:
  // Compiles only while UserStaticData befriends a class of this name at global scope, so the
  // class has to stay outside the anonymous namespace below.
  static int BugStageEvent2Change(int stage) { return UserStaticData::BugStageEvent2Change(stage); }
};

namespace {

using CT = InheritData::CountryType;
using Mode = InheritData::ModeType;

// A clean profile with one fresh record per profile country, as a load of
// an empty store leaves it.
class UserStaticDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resets come before the records are filled in, so nothing Reset does to the map can undo
    // them.
    UserStaticData::Reset();
    InheritData::Reset();
    // France is a CountryType too but gets no record here; the test that needs one writes it
    // through operator[].
    for (CT c : {CT::Germany, CT::UK, CT::USSR, CT::USA}) {
      UserStaticData::UseCountryData[c] = UserStaticData::CountryData{};
    }
  }
  // GoogleTest runs this after a failed assertion as well, so a broken test leaves no profile
  // state to other suites in the same program.
  void TearDown() override {
    UserStaticData::Reset();
    InheritData::Reset();
  }
};

TEST_F(UserStaticDataTest, NewCountryRecordHoldsItsConstructionValues) {
  const UserStaticData::CountryData data;
  EXPECT_EQ(data.ClearStage, 0);
  EXPECT_EQ(data.ClearStageEvent3, 0);
  EXPECT_EQ(data.TechnologyLevel, 10);
  EXPECT_EQ(data.Point, 0);
  EXPECT_EQ(data.PointValue, 0);
  EXPECT_TRUE(data.PanzerList.empty());
  // 999 stands for an empty slot, so a new record has only its first slot filled, with 0.
  EXPECT_EQ(data.CmdList, (std::vector<int>{0, 999, 999, 999, 999}));
  for (int stage = 1; stage <= 15; ++stage) {
    // An assertion that ends the test on failure, because the next line dereferences the pointer.
    // -999 means no time has been recorded.
    ASSERT_NE(data.BestTimeField(stage), nullptr);
    EXPECT_EQ(*data.BestTimeField(stage), -999) << stage;
  }
  EXPECT_EQ(data.BestTimeField(0), nullptr);
  EXPECT_EQ(data.BestTimeField(16), nullptr);
}

// Slots hold positions in a list that closes up when an entry leaves, so a value above the removed
// one drops by one. Removing 2 from {0, 3, 5, 999, 1} turns 3 into 2 and 5 into 4, leaves 0 and 1
// as they are, and skips 999 although it is larger. An equal value is not cleared: removing 0 from
// {0, 1, 2, 3, 4} leaves two slots holding 0.
TEST_F(UserStaticDataTest, CommandListRemoveAtShiftsOnlySlotsAboveTheRemovedEntry) {
  struct Case {
    std::vector<int> before;
    int removed;
    std::vector<int> after;
  };
  const Case cases[] = {
      {{0, 3, 5, 999, 1}, 2, {0, 2, 4, 999, 1}},
      {{0, 5, 999, 4, 6}, 4, {0, 4, 999, 4, 5}},  // the slot holding 4 itself stays
      {{0, 1, 2, 3, 4}, 0, {0, 0, 1, 2, 3}},
      {{3, 999, 999, 999, 999}, 29, {3, 999, 999, 999, 999}},
      {{29, 28, 999, 999, 999}, 27, {28, 27, 999, 999, 999}},
  };
  for (const Case& c : cases) {
    UserStaticData::SetCommandList(c.before);
    UserStaticData::CommandListRemoveAt(c.removed);
    EXPECT_EQ(UserStaticData::GetCommandList(), c.after) << "removed " << c.removed;
  }
}

TEST_F(UserStaticDataTest, CommandListQueriesActOnTheCurrentCountry) {
  UserStaticData::UseCountryType = CT::UK;
  UserStaticData::SetCommandList({0, 2, 999, 999, 999});
  EXPECT_TRUE(UserStaticData::isCommandList(2));
  // The query is a plain search for the value, so an empty slot makes 999 count as present.
  EXPECT_TRUE(UserStaticData::isCommandList(999));
  EXPECT_FALSE(UserStaticData::isCommandList(1));
  UserStaticData::UseCountryType = CT::Germany;
  EXPECT_FALSE(UserStaticData::isCommandList(2));
  // The list is the profile's own: a change through it stays.
  UserStaticData::GetCommandList()[1] = 7;
  EXPECT_TRUE(UserStaticData::isCommandList(7));
}

TEST_F(UserStaticDataTest, BestTimeKeepsTheFastestWonBattlefield) {
  InheritData::Mode = Mode::Battlefield;
  InheritData::StageNumber = 3;
  InheritData::GameClear = true;

  EXPECT_EQ(UserStaticData::GetBestTime(), -999);
  // The wins run in order against one record, so each expected best depends on those before it.
  // The first win must replace -999 even though 95 is the larger number, while 120 must not
  // replace 95. A time of 0 is a real time and beats 80.
  const std::pair<int, int> wins[] = {{95, 95}, {120, 95}, {80, 80}, {80, 80}, {0, 0}};
  for (const auto& [time, best] : wins) {
    InheritData::ClearTime = time;
    UserStaticData::SetBestTime();
    EXPECT_EQ(UserStaticData::GetBestTime(), best) << "after a win in " << time;
  }
  EXPECT_EQ(UserStaticData::UseCountryData[CT::Germany].BestTime3, 0);
  EXPECT_EQ(UserStaticData::UseCountryData[CT::Germany].BestTime2, -999);
  EXPECT_EQ(UserStaticData::UseCountryData[CT::UK].BestTime3, -999);
}

TEST_F(UserStaticDataTest, BestTimeIgnoresLossesOtherModesAndOtherStages) {
  // Any of the cases below that got through would store 50 over -999 and show up in the loop after
  // them.
  InheritData::ClearTime = 50;

  struct Case {
    Mode mode;
    bool won;
    int stage;
  };
  const Case ignored[] = {
      {Mode::Battlefield, false, 3}, {Mode::Campaign, true, 3},    {Mode::Event3, true, 3},
      {Mode::Battlefield, true, 16}, {Mode::Battlefield, true, 0},
  };
  for (const Case& c : ignored) {
    InheritData::Mode = c.mode;
    InheritData::GameClear = c.won;
    InheritData::StageNumber = c.stage;
    UserStaticData::SetBestTime();
  }
  // Held by reference, so the last check of this test sees what SetBestTime writes later.
  const auto& data = UserStaticData::UseCountryData[CT::Germany];
  for (int stage = 1; stage <= 15; ++stage) {
    EXPECT_EQ(*data.BestTimeField(stage), -999) << stage;
  }
  InheritData::StageNumber = 16;
  // A stage without a best time field reads as 0, whereas an unplayed stage that has one reads as
  // -999.
  EXPECT_EQ(UserStaticData::GetBestTime(), 0);

  // Stage 15 is the last one with a best time.
  InheritData::Mode = Mode::Battlefield;
  InheritData::GameClear = true;
  InheritData::StageNumber = 15;
  UserStaticData::SetBestTime();
  EXPECT_EQ(data.BestTime15, 50);
}

TEST_F(UserStaticDataTest, ClearCountersFollowTheMode) {
  auto& data = UserStaticData::UseCountryData[CT::Germany];
  // Each counter starts at a different value, so a read tells which one it came from. Battlefield
  // has no counter of its own and reads that of Event3.
  data.ClearStage = 12;
  data.ClearStageEvent1 = 1;
  data.ClearStageEvent2 = 2;
  data.ClearStageEvent3 = 3;
  data.TechnologyLevel = 22;

  const std::pair<Mode, int> reads[] = {
      {Mode::Campaign, 12}, {Mode::Event1, 1}, {Mode::Event2, 2}, {Mode::Event3, 3}, {Mode::Battlefield, 3}};
  for (const auto& [mode, counter] : reads) {
    InheritData::Mode = mode;
    EXPECT_EQ(UserStaticData::GetClearStage(), counter) << static_cast<int>(mode);
  }

  // Campaign: a stage beyond the counter counts once and raises the level.
  InheritData::Mode = Mode::Campaign;
  // 13 lies beyond the counter of 12, so the counter goes to 13 and the level from 22 to 23. The
  // replay of stage 5 below changes neither.
  UserStaticData::AddClearStage(13);
  EXPECT_EQ(data.ClearStage, 13);
  EXPECT_EQ(data.TechnologyLevel, 23);
  UserStaticData::AddClearStage(5);
  EXPECT_EQ(data.ClearStage, 13);
  EXPECT_EQ(data.TechnologyLevel, 23);
  UserStaticData::AddClearStage(40);  // grows by exactly one
  EXPECT_EQ(data.ClearStage, 14);
  EXPECT_EQ(data.TechnologyLevel, 24);

  // Events: their own counter, never the technology level.
  InheritData::Mode = Mode::Event2;
  // The first call takes the counter from 2 to 3; the second finds 3 no longer beyond it and adds
  // nothing.
  UserStaticData::AddClearStage(3);
  UserStaticData::AddClearStage(3);
  EXPECT_EQ(data.ClearStageEvent2, 3);
  InheritData::Mode = Mode::Event1;
  UserStaticData::AddClearStage(2);
  EXPECT_EQ(data.ClearStageEvent1, 2);
  InheritData::Mode = Mode::Event3;
  UserStaticData::AddClearStage(4);
  EXPECT_EQ(data.ClearStageEvent3, 4);
  EXPECT_EQ(data.TechnologyLevel, 24);

  // Battlefields count nothing.
  InheritData::Mode = Mode::Battlefield;
  // 10 is beyond the Event3 counter of 4, which this mode reads, so a write following the same
  // mapping as the read would turn it into 5.
  UserStaticData::AddClearStage(10);
  EXPECT_EQ(data.ClearStage, 14);
  EXPECT_EQ(data.ClearStageEvent1, 2);
  EXPECT_EQ(data.ClearStageEvent2, 3);
  EXPECT_EQ(data.ClearStageEvent3, 4);
  EXPECT_EQ(data.TechnologyLevel, 24);
}

TEST_F(UserStaticDataTest, ConfirmedTanksIgnoreTheEmptyNumber) {
  UserStaticData::PanzerConfirmed(999);
  EXPECT_TRUE(UserStaticData::ConfirmedPanzer.empty());
  EXPECT_FALSE(UserStaticData::isPanzerConfirmed(999));
  EXPECT_FALSE(UserStaticData::isPanzerConfirmed(136)) << "a number never marked";

  // An entry may exist and hold false, so the stored flag decides and not the presence of the
  // number.
  UserStaticData::ConfirmedPanzer[136] = false;
  EXPECT_FALSE(UserStaticData::isPanzerConfirmed(136));
  UserStaticData::PanzerConfirmed(136);
  EXPECT_TRUE(UserStaticData::isPanzerConfirmed(136));
  UserStaticData::PanzerConfirmed(400);  // adds a missing entry
  EXPECT_TRUE(UserStaticData::isPanzerConfirmed(400));
}

TEST_F(UserStaticDataTest, CountrySizesAndBasesByCurrentCountry) {
  // Each country's base lies 100 above the one before, in the order Germany, UK, USSR, USA. France
  // has neither a size nor a base of its own and yields 0 for both.
  const struct {
    CT country;
    int maxNumber;
    int base;
    int tech;
  } cases[] = {
      {CT::Germany, 35, 0, 11}, {CT::UK, 35, 100, 12},  {CT::USSR, 40, 200, 13},
      {CT::USA, 35, 300, 14},   {CT::France, 0, 0, 10},
  };
  // All levels are written before the first read, so a getter that picks the wrong country's
  // record returns a visibly different number.
  for (const auto& c : cases) {
    UserStaticData::UseCountryData[c.country].TechnologyLevel = c.tech;
  }
  for (const auto& c : cases) {
    UserStaticData::UseCountryType = c.country;
    EXPECT_EQ(UserStaticData::GetMaxPanzerNumber(), c.maxNumber);
    EXPECT_EQ(UserStaticData::GetBasePanzerNumber(), c.base);
    EXPECT_EQ(UserStaticData::GetTechnologyLevel(), c.tech);
  }
  // The getters named after a country must not follow the current one; if they did, all four would
  // return 13 here.
  UserStaticData::UseCountryType = CT::USSR;
  EXPECT_EQ(UserStaticData::GetTechnologyLevelGermany(), 11);
  EXPECT_EQ(UserStaticData::GetTechnologyLevelUK(), 12);
  EXPECT_EQ(UserStaticData::GetTechnologyLevelUSSR(), 13);
  EXPECT_EQ(UserStaticData::GetTechnologyLevelUSA(), 14);
}

// The flags are ints: the setters write 0 or 1, but a reader has to take 2 or -1 as muted too.
TEST_F(UserStaticDataTest, MuteFlagsReadAnyNonzeroValue) {
  UserStaticData::BgmMute = 2;
  EXPECT_TRUE(UserStaticData::IsBgmMute());
  UserStaticData::SetBgmMute(false);
  EXPECT_EQ(UserStaticData::BgmMute, 0);
  EXPECT_FALSE(UserStaticData::IsBgmMute());
  UserStaticData::SetSeMute(true);
  EXPECT_EQ(UserStaticData::SeMute, 1);
  EXPECT_TRUE(UserStaticData::IsSeMute());
  UserStaticData::SeMute = -1;
  EXPECT_TRUE(UserStaticData::IsSeMute());
}

TEST_F(UserStaticDataTest, PointsAndOwnedTanksOfTheCurrentCountry) {
  UserStaticData::UseCountryType = CT::USA;
  UserStaticData::SetPoint(1000);
  UserStaticData::AddPoint(-1500);  // no bound: the screens check prices
  EXPECT_EQ(UserStaticData::GetPoint(), -500);
  EXPECT_EQ(UserStaticData::UseCountryData[CT::Germany].PointValue, 0);

  UserPanzerCustomData tank;
  tank.PanzerNumber = 305;
  UserStaticData::SetUserPanzerData({tank});
  // A reference to the stored list, so the push_back below adds to the profile itself.
  auto& list = UserStaticData::GetUserPanzerData();
  tank.PanzerNumber = 312;
  list.push_back(tank);
  EXPECT_EQ(UserStaticData::GetUserPanzerCount(), 2);
  // Looks for the tank's PanzerNumber, not for its position in the list.
  EXPECT_TRUE(UserStaticData::DoHavePanzer(312));
  EXPECT_FALSE(UserStaticData::DoHavePanzer(301));
  // Returns the stored element by reference; the next line finds the change in the USA record.
  UserStaticData::GetUserPanzerCustomData(1).MaxHPAdd = 4;
  EXPECT_EQ(UserStaticData::UseCountryData[CT::USA].PanzerList[1].MaxHPAdd, 4);
  // With two tanks, 2 is the first position past the end. A negative index throws as well and does
  // not wrap round to a valid one.
  EXPECT_THROW(UserStaticData::GetUserPanzerCustomData(2), std::out_of_range);
  EXPECT_THROW(UserStaticData::GetUserPanzerCustomData(-1), std::out_of_range);
}

TEST_F(UserStaticDataTest, EventTwoStageFoldsStagesFromSixOntoFour) {
  // Stages up to 5 pass unchanged and everything tested above gives 4, so the result drops from 5
  // to 4 between stages 5 and 6.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {4, 4}, {5, 5}, {6, 4}, {7, 4}, {235, 4}};
  for (const auto& [stage, folded] : cases) {
    EXPECT_EQ(UserStaticDataPrivateAccess::BugStageEvent2Change(stage), folded) << stage;
  }
}

}  // namespace
