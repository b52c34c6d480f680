/*
 * Checks the static run state in InheritData and its two country lookups. The fields are shared by
 * the whole process, so a value left from one run would reach the next unless Reset clears it.
 */
#include "core/InheritData.h"

#include <gtest/gtest.h>

namespace {

// Each field gets a value that differs from its start value, so a field that Reset leaves alone
// fails its check below. A new field needs a line in both halves.
TEST(InheritDataTest, ResetRestoresTheStartOfRun) {
  InheritData::Mode = InheritData::ModeType::Battlefield;
  InheritData::CalledScene = "S0102_Campaign";
  InheritData::Stage = "Battlefield003";
  InheritData::StageNumber = 3;
  InheritData::GameClear = true;
  InheritData::ClearReward = 500;
  InheritData::Prize = true;
  InheritData::PrizePanzerNumber = 999;
  InheritData::SnowStage = true;
  InheritData::DesertStage = true;
  InheritData::DefeatCnt = 4;
  InheritData::DefeatPoint = 400;
  InheritData::EventString = "Ardennes";
  InheritData::PPUI = InheritData::PUserInterface::Legacy;
  InheritData::CmdPanzer = 2;
  InheritData::ClearTime = 95;

  InheritData::Reset();

  EXPECT_EQ(InheritData::Mode, InheritData::ModeType::Campaign);
  EXPECT_EQ(InheritData::CalledScene, "");
  EXPECT_EQ(InheritData::Stage, "");
  EXPECT_EQ(InheritData::StageNumber, 0);
  EXPECT_FALSE(InheritData::GameClear);
  EXPECT_EQ(InheritData::ClearReward, 0);
  EXPECT_FALSE(InheritData::Prize);
  EXPECT_EQ(InheritData::PrizePanzerNumber, 0);
  EXPECT_FALSE(InheritData::SnowStage);
  EXPECT_FALSE(InheritData::DesertStage);
  EXPECT_EQ(InheritData::DefeatCnt, 0);
  EXPECT_EQ(InheritData::DefeatPoint, 0);
  EXPECT_EQ(InheritData::EventString, "");
  EXPECT_EQ(InheritData::PPUI, InheritData::PUserInterface::SingleJoystick);
  EXPECT_EQ(InheritData::CmdPanzer, 0);
  EXPECT_EQ(InheritData::ClearTime, 0);
}

TEST(InheritDataTest, CountryNamesAndProfileCountries) {
  using CT = InheritData::CountryType;
  // France and ISR have a name but no profile. The casts of -1 and 12 lie outside the named
  // countries and must give an empty string; EXPECT_STREQ tells that apart from a null pointer.
  const struct {
    CT country;
    const char* name;
    bool profile;
  } cases[] = {
      {CT::Germany, "Germany", true},   {CT::UK, "UK", true},
      {CT::USSR, "USSR", true},         {CT::USA, "USA", true},
      {CT::France, "France", false},    {CT::ISR, "ISR", false},
      {static_cast<CT>(-1), "", false}, {static_cast<CT>(12), "", false},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(InheritData::CountryTypeName(c.country), c.name);
    EXPECT_EQ(InheritData::IsProfileCountry(c.country), c.profile) << c.name;
  }
}

}  // namespace
