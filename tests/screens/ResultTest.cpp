// The screens after a battle: what the result screen shows and credits
// (once), the stage it moves on to, what is saved and when, the best times
// of battlefields, and the prize screen's new tank.

#include <string>

#include "engine/scene/GameObject.h"
#include "screens/campaign/CampaignScene.h"
#include "screens/prize/CampaignPrizeScene.h"
#include "screens/result/CampaignResultScene.h"
#include "screens/result/DispCampaignResult.h"
#include "tests/screens/ScreenTestSupport.h"

namespace {

using CountryType = InheritData::CountryType;
using ModeType = InheritData::ModeType;
using KEY = TextManager::KEY;

// Counted through Plays() to tell whether the prize screen announced a new tank.
constexpr const char* kFanfareClip = "Sound/se_fanfare";

// The helpers are meant to run in order: Profile fills the stored preferences, Outcome sets the
// battle's result, then OpenResult starts the screen, which reads both. Ok presses the button that
// saves.
class ResultTest : public screens_test::ScreenTest {
 protected:
  // A German player who has cleared `cleared` campaign stages and has `points`.
  void Profile(int cleared, int points) {
    host->SetPref("SelectCountry", 1);
    host->SetPref("UseCountryType", 0);
    host->SetPref("TutorialLevel", 5);
    host->SetPref("ClearStageGermany", cleared);
    // The level starts at 10 and rises by one for each cleared campaign stage, so 12 cleared
    // stages mean level 22.
    host->SetPref("TechnologyLevelGermany", 10 + cleared);
    // With -999 in this key the points are taken from the Sv key below, which is also the one the
    // tests read back after saving.
    host->SetPref("PointGermany", -999);
    host->SetPref("PointGermanySv", points);
  }
  // The battle's outcome, as the battle controller leaves it.
  static void Outcome(ModeType mode, int stage, bool won, int reward, int kills, int killPoints, int seconds = 0) {
    InheritData::Mode = mode;
    InheritData::StageNumber = stage;
    InheritData::GameClear = won;
    InheritData::ClearReward = reward;
    InheritData::DefeatCnt = kills;
    InheritData::DefeatPoint = killPoints;
    InheritData::ClearTime = seconds;
  }
  // Opens the result screen and waits until OK is usable.
  void OpenResult() {
    StartDirect(CampaignResultScene::Name);
    // OK refuses taps until OkDelay has passed; the extra tenth of a second keeps the wait clear
    // of the exact limit.
    host->RunSeconds(DispCampaignResult::OkDelay + 0.1f);
  }
  void Ok() {
    // A failed ASSERT leaves only this helper, not the test that called it, so later checks in
    // that test still run and may fail as well.
    ASSERT_TRUE(host->Click("OKButtonObj"));
    // Gives the fade time to finish and the next scene time to become active.
    host->RunSeconds(0.5f);
  }
};

// Follows one win through both steps: opening the screen raises the cleared stage and level in
// memory only, and OK adds the points and writes everything. The credit is four times reward plus
// kills: (500 + 300) * 4 = 3200, so 24500 becomes 27700.
TEST_F(ResultTest, AWonStageIsClearedAtOnceAndItsPointsAreCreditedAndSavedByOk) {
  Profile(12, 24500);
  Outcome(ModeType::Campaign, 13, true, 500, 3, 300);
  // Clears the started state first, so that the check below can only pass if the result screen
  // starts the music itself.
  MainSoundScript::Reset();
  OpenResult();
  EXPECT_EQ(host->GetText("ResultText"), TextManager::Get(KEY::RESULT_COMPLETE));
  EXPECT_EQ(host->GetColor("ResultText"), engine::Color(1, 1, 0, 1));
  EXPECT_EQ(host->GetText("StageText"), TextManager::Get(KEY::LABEL_STAGE));
  EXPECT_EQ(host->GetText("RewardText"), TextManager::Get(KEY::LABEL_REWARD));
  EXPECT_EQ(host->GetText("VehiclesDestroyedText"), TextManager::Get(KEY::LABEL_VEHICLES_DESTROYED));
  EXPECT_EQ(host->GetText("StageNumText"), "13");
  EXPECT_EQ(host->GetText("RewardMoneyText"), "500");
  EXPECT_EQ(host->GetText("VehiclesDestroyedNumText"), "3");
  EXPECT_EQ(host->GetText("VehiclesDestroyedMoneyText"), "300");
  EXPECT_EQ(host->IsActive("ClearTimeText"), false);
  EXPECT_EQ(host->IsActive("ClearTimeLabelText"), false);
  EXPECT_EQ(host->GetText("OKButtonText"), TextManager::Get(KEY::BUTTON_RESULT_OK));
  EXPECT_EQ(host->GetText("CMButtonText"), "-----");
  EXPECT_EQ(host->IsInteractable("CMButtonObj"), false);
  // The menu music comes back after the battle.
  EXPECT_TRUE(MainSoundScript::IsStarted());
  // Recorded in memory as the screen opened, not yet saved.
  EXPECT_EQ(UserStaticData::GetClearStage(), 13);
  EXPECT_EQ(UserStaticData::GetTechnologyLevel(), 23);
  // The store still holds the old 12 while memory already says 13.
  EXPECT_EQ(host->GetPref("ClearStageGermany"), 12);

  Ok();
  EXPECT_EQ(UserStaticData::GetPoint(), 24500 + 3200);
  EXPECT_EQ(host->GetPref("PointGermanySv"), 24500 + 3200);
  EXPECT_EQ(host->GetPref("ClearStageGermany"), 13);
  EXPECT_EQ(host->GetPref("TechnologyLevelGermany"), 23);
  // The next stage is the one the stage screen now offers first.
  EXPECT_EQ(InheritData::StageNumber, 14);
  EXPECT_EQ(host->ActiveScene(), CampaignScene::Name);
  EXPECT_TRUE(host->LogContains("getPoint=800"));
  EXPECT_TRUE(host->LogContains("getPoint*4=3200"));
  host->RunSeconds(0.6f);
  EXPECT_EQ(host->GetText("dropdown"), TextManager::Get(KEY::OPTION_STAGE) + " 14");
  EXPECT_EQ(host->GetText("TextDataPoint"), "27,700");
}

// The reward of 500 is shown and counted as 0 after a loss, so the credit is 250 * 4 = 1000 on top
// of the 1000 owned. The stage number stays at 13, ready for another try.
TEST_F(ResultTest, ALostStagePaysOnlyItsKillsAndStaysOnTheStage) {
  Profile(12, 1000);
  Outcome(ModeType::Campaign, 13, false, 500, 2, 250);
  OpenResult();
  EXPECT_EQ(host->GetText("ResultText"), TextManager::Get(KEY::RESULT_FAILED));
  EXPECT_EQ(host->GetColor("ResultText"), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(host->GetText("RewardMoneyText"), "0");
  EXPECT_EQ(host->GetText("VehiclesDestroyedMoneyText"), "250");
  EXPECT_EQ(UserStaticData::GetClearStage(), 12);
  Ok();
  EXPECT_EQ(host->GetPref("PointGermanySv"), 2000);
  EXPECT_EQ(host->GetPref("ClearStageGermany"), 12);
  EXPECT_EQ(InheritData::StageNumber, 13);
}

TEST_F(ResultTest, OkCreditsOnceHoweverOftenItIsTapped) {
  Profile(3, 0);
  Outcome(ModeType::Campaign, 4, true, 600, 1, 100);
  OpenResult();
  ASSERT_TRUE(host->Click("OKButtonObj"));
  // Again in the same frame's batch and during the fade.
  host->Click("OKButtonObj");
  host->StepFrame();
  host->Click("OKButtonObj");
  engine::GameObject* holder = engine::Host::FindAny("DispCampaignResult");
  ASSERT_NE(holder, nullptr);
  // Calls the handler directly, past the button's own state, so the guard against a second credit
  // has to be in the handler itself.
  holder->GetComponent<DispCampaignResult>()->ExitButton();
  // (600 + 100) * 4 = 2800; a second credit would give 5600, and a second step would move the
  // stage to 6.
  EXPECT_EQ(UserStaticData::GetPoint(), 2800);
  EXPECT_EQ(InheritData::StageNumber, 5);
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->GetPref("PointGermanySv"), 2800);
  EXPECT_EQ(Loads(CampaignScene::Name), 1);
}

TEST_F(ResultTest, OkWaitsUnderTheOverlayForThreeAndAHalfSeconds) {
  Profile(3, 0);
  Outcome(ModeType::Campaign, 4, true, 600, 0, 0);
  StartDirect(CampaignResultScene::Name);
  EXPECT_EQ(host->IsEnabled("UpdateImage"), true);
  EXPECT_EQ(host->GetText("UpdateText"), TextManager::Get(KEY::LABEL_UPDATEMSG));
  EXPECT_EQ(host->IsInteractable("OKButtonObj"), false);
  EXPECT_FALSE(host->Click("OKButtonObj"));
  // The two waits lie on either side of the 3.5 second limit: at 3.3 the tap is still refused, at
  // 3.6 the overlay is gone and OK works.
  host->RunSeconds(3.3f);
  EXPECT_FALSE(host->Click("OKButtonObj"));
  EXPECT_EQ(UserStaticData::GetPoint(), 0);
  host->RunSeconds(0.3f);
  EXPECT_EQ(host->IsEnabled("UpdateImage"), false);
  EXPECT_EQ(host->IsEnabled("UpdateText"), false);
  EXPECT_EQ(host->IsInteractable("OKButtonObj"), true);
  ASSERT_TRUE(host->Click("OKButtonObj"));
  EXPECT_EQ(UserStaticData::GetPoint(), 2400);
}

// A shorter time is better, and -999 means that none is stored. It has to be treated apart, since
// as a plain number it would beat any real time and the first win would not be kept.
TEST_F(ResultTest, ABattlefieldShowsItsNameAndTimeAndKeepsTheBestTime) {
  const struct {
    bool won;
    int stored;
    int seconds;
    int kept;
  } cases[] = {
      {true, -999, 125, 125},  // the first time
      {true, 95, 125, 95},     // slower: the old one stays
      {true, 130, 125, 125},   // faster
      {false, -999, 0, -999},  // lost: nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " then " + std::to_string(c.seconds));
    // Each row needs a fresh host and profile. The pair leaves the fixture set up, so the final
    // TearDown after the test still has its match.
    TearDown();
    SetUp();
    Profile(0, 0);
    host->SetPref("BestTime3Germany", c.stored);
    Outcome(ModeType::Battlefield, 3, c.won, 1700, 4, 900, c.seconds);
    OpenResult();
    EXPECT_EQ(host->GetText("StageNumText"), TextManager::Get(KEY::BUTTON_BATTLEFIELD_3_1));
    engine::GameObject* stage = engine::Host::FindAny("StageNumText");
    EXPECT_EQ(stage->GetComponent<engine::Text>()->fontSize, DispCampaignResult::BattlefieldNameFont);
    EXPECT_EQ(host->GetText("ClearTimeLabelText"), TextManager::Get(KEY::LABEL_CLEARTIME));
    EXPECT_EQ(host->GetText("ClearTimeText"), DispCampaignResult::ClearTimeString(c.seconds));
    Ok();
    EXPECT_EQ(host->GetPref("BestTime3Germany"), c.kept);
    EXPECT_EQ(InheritData::StageNumber, 3);
    // A win gives 4 * (1700 + 900) = 10400, a loss 4 * 900 = 3600. Unlike a campaign stage, the
    // battlefield number does not move on after a win.
    EXPECT_EQ(host->GetPref("PointGermanySv"), 4 * ((c.won ? 1700 : 0) + 900));
  }
  EXPECT_EQ(DispCampaignResult::ClearTimeString(125), "02:05");
  EXPECT_EQ(DispCampaignResult::ClearTimeString(59), "00:59");
}

// The next stage is capped at 235 in the campaign and at 5 in an event. Replaying an old stage
// moves the selection on (7 to 8) but leaves the cleared count at 20. Events keep their own count
// under a key without a country name.
TEST_F(ResultTest, TheNextStageAfterAWinStopsAtTheLastAndAnEventCountsApart) {
  const struct {
    ModeType mode;
    int cleared;
    int stage;
    int next;
    const char* clearKey;
    int clearedAfter;
  } cases[] = {
      {ModeType::Campaign, 235, 235, 235, "ClearStageGermany", 235},
      {ModeType::Campaign, 234, 235, 235, "ClearStageGermany", 235},
      {ModeType::Campaign, 20, 7, 8, "ClearStageGermany", 20},
      {ModeType::Event2, 2, 3, 4, "ClearStageEvent2", 3},
      {ModeType::Event1, 5, 5, 5, "ClearStageEvent1", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.clearKey) + " " + std::to_string(c.stage));
    TearDown();
    SetUp();
    Profile(c.mode == ModeType::Campaign ? c.cleared : 0, 0);
    if (c.mode != ModeType::Campaign) host->SetPref(c.clearKey, c.cleared);
    Outcome(c.mode, c.stage, true, 1700, 0, 0);
    OpenResult();
    Ok();
    EXPECT_EQ(InheritData::StageNumber, c.next);
    EXPECT_EQ(host->GetPref(c.clearKey), c.clearedAfter);
    // Only the campaign raises the technology level.
    const int levelBefore = 10 + (c.mode == ModeType::Campaign ? c.cleared : 0);
    // Only a win beyond the cleared count raises the level: stage 235 with 234 cleared goes from
    // 244 to 245, while replaying it with 235 cleared stays at 245.
    const bool newCampaignClear = c.mode == ModeType::Campaign && c.stage > c.cleared;
    EXPECT_EQ(host->GetPref("TechnologyLevelGermany"), levelBefore + (newCampaignClear ? 1 : 0));
  }
}

TEST_F(ResultTest, ThePrizeJoinsTheOwnedTanksAndIsSavedAsTheScreenOpens) {
  Profile(0, 0);
  // Overrides the level from Profile; 95 lies in Germany's second prize set, which runs from 60 to
  // 109.
  host->SetPref("TechnologyLevelGermany", 95);
  Outcome(ModeType::Event1, 5, true, 1700, 7, 1400);
  InheritData::Prize = true;
  InheritData::PrizePanzerNumber = 11;
  StartDirect(CampaignPrizeScene::Name);
  const auto row = PanzerDataManager::GetPanzerData(11);
  EXPECT_EQ(host->GetText("PrizeText"), TextManager::Get(KEY::LABEL_PRIZE));
  EXPECT_EQ(host->GetText("PanzerNameText"), row->PanzerName);
  EXPECT_EQ(host->GetText("MaxHPText"), std::to_string(row->MaxHP));
  EXPECT_EQ(host->GetText("LblBodyText"), TextManager::Get(KEY::LABEL_BODY_TURNING));
  EXPECT_EQ(host->GetText("PlusPivotTurnSpdText"), "");
  EXPECT_EQ(host->GetSpriteName("SideImage"), "Panzer_Side11");
  EXPECT_EQ(host->GetSpriteName("TopImage"), "Panzer_Top11");
  // Profile stores no tank, so the player begins with one and the prize takes slot 2. It is
  // already saved here, before any button is pressed.
  EXPECT_EQ(UserStaticData::GetUserPanzerCount(), 2);
  EXPECT_EQ(host->GetPref("CustomPanzerNumber2"), 11);
  EXPECT_EQ(host->GetPref("ConfirmedPanzer11"), 1);
  EXPECT_EQ(Plays(kFanfareClip), 1);
  // The stage is not cleared until the result screen's OK.
  EXPECT_EQ(host->GetPref("ClearStageEvent1"), 0);
  ASSERT_TRUE(host->Click("ExitButton"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), CampaignResultScene::Name);
  host->RunSeconds(3.6f);
  Ok();
  // The count rises by one from 0, although the stage won was number 5.
  EXPECT_EQ(host->GetPref("ClearStageEvent1"), 1);
  EXPECT_EQ(host->GetPref("CustomPanzerNumber2"), 11);
}

// The two rows set the mutes to opposite values, so only a fanfare tied to the music setting can
// pass both.
TEST_F(ResultTest, TheFanfareFollowsTheMusicSettingNotTheEffects) {
  const struct {
    int bgmMute;
    int seMute;
    int plays;
  } cases[] = {{0, 1, 1}, {1, 0, 0}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    Profile(0, 0);
    host->SetPref("BgmMute", c.bgmMute);
    host->SetPref("SeMute", c.seMute);
    InheritData::PrizePanzerNumber = 11;
    StartDirect(CampaignPrizeScene::Name);
    EXPECT_EQ(Plays(kFanfareClip), c.plays) << c.bgmMute;
  }
}

// Both failures must leave the owned list and its stored slots untouched, stay silent, write a log
// line, and still let the player go on to the result screen.
TEST_F(ResultTest, APrizeThatCannotBeAddedAddsNothing) {
  const struct {
    const char* what;
    int prize;
    int owned;
    const char* logged;
  } cases[] = {
      {"no catalogue row", 999, 1, "no prize tank"},
      {"a full owned list", 11, 30, "the owned list is full"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Profile(0, 0);
    // Fills the slots from 1 upward without gaps; 30 is the full list, so slot 31 must not appear
    // afterwards.
    for (int i = 1; i <= c.owned; ++i) host->SetPref("CustomPanzerNumber" + std::to_string(i), 1);
    InheritData::PrizePanzerNumber = c.prize;
    StartDirect(CampaignPrizeScene::Name);
    EXPECT_EQ(UserStaticData::GetUserPanzerCount(), c.owned);
    EXPECT_EQ(host->HasPref("CustomPanzerNumber" + std::to_string(c.owned + 1)), false);
    EXPECT_EQ(Plays(kFanfareClip), 0);
    EXPECT_TRUE(host->LogContains(c.logged));
    ASSERT_TRUE(host->Click("ExitButton"));
    host->RunSeconds(0.5f);
    EXPECT_EQ(host->ActiveScene(), CampaignResultScene::Name);
  }
}

}  // namespace
