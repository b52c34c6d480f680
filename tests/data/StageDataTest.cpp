// The stage record: its start values and the six operations the builders use.

#include "data/StageData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/data/StageTestTexts.h"

namespace {

class StageDataTest : public ::testing::Test {
 protected:
  // One test loads a text table of its own. Without a fresh start its words could reach the
  // records of the tests that run after it.
  void SetUp() override { stagetest::ResetStageState(); }
};

TEST_F(StageDataTest, NewRecordIsAnEmptyStageWithTheDefaultTexts) {
  const StageData record;
  EXPECT_EQ(record.Ver, 1);
  for (int slot = 1; slot <= 6; ++slot) {
    SCOPED_TRACE(slot);
    // The number 999 marks an empty slot. The count of 0 cannot do that, because a real tank may
    // also have count 0.
    EXPECT_EQ(record.EnemyNumber(slot), 999);
    EXPECT_EQ(record.EnemyCount(slot), 0);
    EXPECT_EQ(record.FriendNumber(slot), 999);
    EXPECT_EQ(record.FriendCount(slot), 0);
  }
  // Reads the fields directly as well as through the accessor, so the last slot is known to map to
  // the field with that number.
  EXPECT_EQ(record.PanzerNumber6, 999);
  EXPECT_EQ(record.FriendPanzerNumber6, 999);
  EXPECT_EQ(record.PrizePanzerNumber, 999);
  EXPECT_FALSE(record.Prize);
  EXPECT_EQ(record.FriendCountry, InheritData::CountryType::Germany);
  EXPECT_EQ(record.ClearReward, 0);
  EXPECT_EQ(record.Limit, StageData::LIMIT_NOTHING);
  EXPECT_EQ(record.BeCareful, StageData::NOTHING);
  EXPECT_EQ(record.LimitMinite, 0);
  EXPECT_EQ(record.LimitSecond, 0.0f);
  EXPECT_EQ(record.EnemyPanzerPageMax, 1);
  EXPECT_EQ(record.FriendPanzerPageMax, 1);
  EXPECT_EQ(record.WinConditionsText, stagetest::Wipeout);
  EXPECT_EQ(record.LoseConditionsText, stagetest::Destroyed);
  // Three empty optionals make a plain stage; they stay empty until InvasionInit is called.
  EXPECT_FALSE(record.WaveData.has_value());
  EXPECT_FALSE(record.Direction.has_value());
  EXPECT_FALSE(record.PositionData.has_value());
  EXPECT_FALSE(record.IsWaveStage());
}

// Ties the names to plain numbers, so that putting a new entry in the middle of an enum, which
// shifts those after it, does not go unnoticed.
TEST_F(StageDataTest, CodesKeepTheirValues) {
  EXPECT_EQ(StageData::WEIGHT_LIMIT_46TONS, 1);
  EXPECT_EQ(StageData::WEIGHT_LIMIT_50TONS, 2);
  EXPECT_EQ(StageData::ANTI_TANK_MINES, 1);
  EXPECT_EQ(StageData::SNOW_STAGE, 2);
  EXPECT_EQ(StageData::DESERT_STAGE, 3);
  EXPECT_EQ(StageData::ATM_AND_DESERT_STAGE, 4);
  EXPECT_EQ(StageData::Backward, 1);
  EXPECT_EQ(StageData::Right, 2);
  EXPECT_EQ(StageData::Left, 3);
}

TEST_F(StageDataTest, InvasionInitMakesEmptyWavesFromTheFrontAndReturnsTheWaveText) {
  StageData record;
  // Returns the victory text for the caller to store. A builder that drops the result leaves the
  // stage with the default text although it has waves.
  const std::string text = record.InvasionInit(5);
  EXPECT_EQ(text, stagetest::Wipeout + "\n" + stagetest::WaveText + "5" + stagetest::WaveTimesText);
  // The text is returned, not stored.
  EXPECT_EQ(record.WinConditionsText, stagetest::Wipeout);
  ASSERT_TRUE(record.IsWaveStage());
  ASSERT_EQ(record.WaveData->size(), 5u);
  ASSERT_EQ(record.Direction->size(), 5u);
  // Matches the wave count here only by chance. The size is five for any number of waves, as the
  // tests with two waves show by writing position 4.
  ASSERT_EQ(record.PositionData->size(), 5u);
  for (const WaveDataClass& wave : *record.WaveData)
    for (int place : wave.PanzerNumber) EXPECT_EQ(place, 999);
  for (StageData::WaveDirection direction : *record.Direction) EXPECT_EQ(direction, StageData::Front);
  for (const PositionDataClass& position : *record.PositionData) {
    EXPECT_EQ(position.x, 0.0f);
    EXPECT_EQ(position.y, 0.0f);
  }

  // A second call starts again with fresh arrays.
  record.SetWaveData(0, 0, 105);
  record.SetWaveDirection(0, StageData::Backward);
  record.SetPositionData(0, 1.0f, 2.0f);
  record.InvasionInit(3);
  // The smaller size also shows that the arrays are replaced and not just extended.
  ASSERT_EQ(record.WaveData->size(), 3u);
  EXPECT_EQ(record.WaveData->at(0).PanzerNumber[0], 999);
  EXPECT_EQ(record.Direction->at(0), StageData::Front);
  EXPECT_EQ(record.PositionData->at(0).x, 0.0f);
}

TEST_F(StageDataTest, WaveSettersWriteTheirPlaces) {
  StageData record;
  record.InvasionInit(2);
  // Wave and place both count from 0, so this is the last place of the second wave. The neighbours
  // checked below would reveal a value written to the wrong wave or place.
  record.SetWaveData(1, 4, 310);
  record.SetWaveDirection(1, StageData::Backward);
  record.SetPositionData(4, -2.25f, -3.5f);
  EXPECT_EQ(record.WaveData->at(1).PanzerNumber[4], 310);
  EXPECT_EQ(record.WaveData->at(1).PanzerNumber[3], 999);
  EXPECT_EQ(record.WaveData->at(0).PanzerNumber[4], 999);
  EXPECT_EQ(record.Direction->at(1), StageData::Backward);
  EXPECT_EQ(record.Direction->at(0), StageData::Front);
  // These values have an exact float form, so they can be compared without a tolerance.
  EXPECT_EQ(record.PositionData->at(4).x, -2.25f);
  EXPECT_EQ(record.PositionData->at(4).y, -3.5f);
}

TEST_F(StageDataTest, BrokenPreconditionsThrowInsteadOfWritingAnywhere) {
  // Without InvasionInit there are no arrays to write to. Only the fact that something is thrown
  // is fixed here, not its type.
  StageData plain;
  EXPECT_ANY_THROW(plain.SetWaveData(0, 0, 1));
  EXPECT_ANY_THROW(plain.SetWaveDirection(0, StageData::Front));
  EXPECT_ANY_THROW(plain.SetPositionData(0, 0.0f, 0.0f));

  StageData waves;
  // Two waves allow the wave indexes 0 and 1, while places and positions run from 0 to 4. Each
  // call below goes one step past its limit.
  waves.InvasionInit(2);
  EXPECT_THROW(waves.SetWaveData(2, 0, 1), std::out_of_range);
  EXPECT_THROW(waves.SetWaveData(0, 5, 1), std::out_of_range);
  EXPECT_THROW(waves.SetWaveDirection(2, StageData::Front), std::out_of_range);
  EXPECT_THROW(waves.SetPositionData(5, 0.0f, 0.0f), std::out_of_range);
  // Enemy slots count from 1 to 6, so 7 is the first one outside. This check needs no waves.
  EXPECT_THROW(waves.SetEnemy(7, 1, 1), std::out_of_range);
}

TEST_F(StageDataTest, TimeLimitSetsTheLimitAndReturnsTheTimedDefeatText) {
  struct Case {
    int minutes;
    int seconds;
    std::string clock;
  };
  // Minutes and seconds are padded to two digits, so 0 and 5 give (00:05), but longer minutes are
  // not cut and 125 keeps its three digits.
  const Case cases[] = {
      {2, 30, "(02:30)"}, {3, 0, "(03:00)"}, {2, 0, "(02:00)"}, {0, 5, "(00:05)"}, {125, 59, "(125:59)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    StageData record;
    const std::string text = record.TimeLimit(c.minutes, c.seconds);
    EXPECT_EQ(text, stagetest::Destroyed + "\n" + stagetest::TimeLimitText + c.clock);
    EXPECT_EQ(record.LimitMinite, c.minutes);
    EXPECT_EQ(record.LimitSecond, static_cast<float>(c.seconds));
    // The limit is stored by the call, the text is not. The caller has to assign the returned text
    // to the record.
    EXPECT_EQ(record.LoseConditionsText, stagetest::Destroyed);
  }
}

TEST_F(StageDataTest, DestroyedTrucksReturnsTheTrucksTextAndChangesNothing) {
  StageData record;
  EXPECT_EQ(record.DestroyedTrucks(), stagetest::Destroyed + "\n" + stagetest::DestroyedTrucks);
  EXPECT_EQ(record.LoseConditionsText, stagetest::Destroyed);
  EXPECT_FALSE(record.IsWaveStage());
}

TEST_F(StageDataTest, TextsFollowTheLanguageLoadedWhenTheRecordIsMade) {
  TextManager::LoadTable("LABEL_WIPEOUT\tAlles vernichten\nLABEL_DESTROYED\tZerstört\n");
  // The record must be made after the table is loaded, because it takes its texts over while it is
  // constructed.
  const StageData record;
  EXPECT_EQ(record.WinConditionsText, "Alles vernichten");
  EXPECT_EQ(record.LoseConditionsText, "Zerstört");
}

TEST_F(StageDataTest, FillingAFourthSlotMakesTheListTwoPages) {
  StageData record;
  record.SetEnemy(1, 201, 3);
  // Slot 2 is skipped and the count is 0, and the list still has one page: only slots 4 to 6 open
  // the second.
  record.SetEnemy(3, 262, 0);
  EXPECT_EQ(record.EnemyPanzerPageMax, 1);
  record.SetEnemy(4, 263, 1);
  // The slot number decides, not the number of tanks. Only slots 1, 3 and 4 are in use, which
  // would fit on one page, yet there are two.
  EXPECT_EQ(record.EnemyPanzerPageMax, 2);
  EXPECT_EQ(record.PanzerNumber4, 263);
  EXPECT_EQ(record.PanzerCnt4, 1);
  EXPECT_EQ(record.FriendPanzerPageMax, 1);
  // Friends have a page count of their own. Slot 6 opens their second page while slots 1 to 5 are
  // still empty.
  record.SetFriend(6, 68, 2);
  EXPECT_EQ(record.FriendPanzerPageMax, 2);
  EXPECT_EQ(record.FriendPanzerNumber6, 68);
  EXPECT_EQ(record.FriendPanzerCnt6, 2);
}

}  // namespace
