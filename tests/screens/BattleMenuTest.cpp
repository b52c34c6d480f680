// The three screens between the main menu and the stage screen: the battle
// menu, the event windows and the battlefield list, and what each of them
// hands the stage screen.

#include <string>

#include "screens/battlefield/BattlefieldScene.h"
#include "screens/battlefield/DispBattlefieldManager.h"
#include "screens/battlemenu/BattleMenuScene.h"
#include "screens/campaign/CampaignScene.h"
#include "screens/event/DispEventManager.h"
#include "screens/event/EventScene.h"
#include "screens/menu/MenuScene.h"
#include "tests/screens/ScreenTestSupport.h"

namespace {

using CountryType = InheritData::CountryType;
using ModeType = InheritData::ModeType;
using KEY = TextManager::KEY;
using screens_test::kClickClip;

class BattleMenuTest : public screens_test::ScreenTest {
 protected:
  // A profile of this country at this technology level.
  void Profile(CountryType country, int level) {
    host->SetPref("SelectCountry", 1);
    host->SetPref("UseCountryType", static_cast<int>(country));
    host->SetPref("TutorialLevel", 5);
    // The level is stored under a key with the country's suffix, so it counts for this country
    // alone.
    host->SetPref("TechnologyLevel" + UserStaticData::CountrySuffix(country), level);
  }
};

TEST_F(BattleMenuTest, TheBattleMenuLeadsToTheCampaignFromItsNewestStageAndToTheOtherScreens) {
  Profile(CountryType::Germany, 30);
  StartDirect(BattleMenuScene::Name);
  EXPECT_EQ(host->GetText("InformationMenu"), TextManager::Get(KEY::INFORMATION_BATTLE));
  EXPECT_EQ(host->GetText("ButtonMenuCampaign"), TextManager::Get(KEY::BUTTON_CAMPAIGN));
  EXPECT_EQ(host->GetText("ButtonMenuEvent"), TextManager::Get(KEY::BUTTON_EVENT));
  EXPECT_EQ(host->GetText("ButtonMenuBattlefield"), TextManager::Get(KEY::BUTTON_BATTLEFIELD));
  EXPECT_EQ(host->IsActive("tuOKDialog"), false);

  // Both values differ from what the click must leave behind. Had they been Campaign and 0
  // already, the checks would pass without the button doing anything.
  InheritData::Mode = ModeType::Event2;
  InheritData::StageNumber = 4;
  ASSERT_TRUE(host->Click("ButtonMenuCampaign"));
  // Checked before any time passes: the click itself sets mode and stage, ahead of the scene
  // change.
  EXPECT_EQ(InheritData::Mode, ModeType::Campaign);
  EXPECT_EQ(InheritData::StageNumber, 0);
  // The next scene loads only after a fade, so time has to run before the active scene can be
  // checked.
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), CampaignScene::Name);

  const struct {
    const char* button;
    const char* scene;
  } exits[] = {
      {"ButtonMenuEvent", EventScene::Name},
      {"ButtonMenuBattlefield", BattlefieldScene::Name},
      {"ButtonBack", MenuScene::Name},
  };
  for (const auto& e : exits) {
    SCOPED_TRACE(e.button);
    // The exit before this one has left the battle menu, so each round opens it again and steps
    // one frame before clicking.
    ASSERT_TRUE(host->StartScene(BattleMenuScene::Name));
    host->StepFrame();
    InheritData::Mode = ModeType::Event1;
    ASSERT_TRUE(host->Click(e.button));
    host->RunSeconds(0.5f);
    EXPECT_EQ(host->ActiveScene(), e.scene);
    // The mode is set by what is picked there, not here.
    EXPECT_EQ(InheritData::Mode, ModeType::Event1);
  }
}

TEST_F(BattleMenuTest, TwoExitsTappedInOneFadeLoadOnlyTheFirst) {
  Profile(CountryType::UK, 30);
  StartDirect(BattleMenuScene::Name);
  // Starting the screen may have played sounds; clearing them here makes the count at the end
  // cover the two taps only.
  engine::Audio::ClearPlayed();
  ASSERT_TRUE(host->Click("ButtonMenuBattlefield"));
  // The cover takes the second tap; had it not, its handler would click again.
  EXPECT_FALSE(host->Click("ButtonMenuEvent"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), BattlefieldScene::Name);
  // The active scene alone would not show an event screen that was loaded and then replaced, so
  // the loads are counted as well.
  EXPECT_EQ(Loads(EventScene::Name), 0);
  EXPECT_EQ(Plays(kClickClip), 1);
}

// The rows test the edges of the windows. The UK's first event, for example, is closed at 59, open
// at 60 and 79 and closed again at 80. The first and third events have different windows for
// different countries, and closedMessage is compared only in rows where the event is closed.
TEST_F(BattleMenuTest, AnEventOpensOnlyInsideItsWindowOfTechnologyLevels) {
  const struct {
    CountryType country;
    int level;
    int event;
    bool open;
    KEY closedMessage;
  } cases[] = {
      {CountryType::UK, 60, 1, true, KEY::MSG_EVENT_UK_1},
      {CountryType::UK, 79, 1, true, KEY::MSG_EVENT_UK_1},
      {CountryType::UK, 80, 1, false, KEY::MSG_EVENT_UK_1},
      {CountryType::UK, 59, 1, false, KEY::MSG_EVENT_UK_1},
      {CountryType::Germany, 90, 1, true, KEY::MSG_EVENT_1},
      {CountryType::Germany, 110, 1, false, KEY::MSG_EVENT_1},
      {CountryType::USSR, 49, 1, true, KEY::MSG_EVENT_USSR_1},
      {CountryType::USA, 60, 1, true, KEY::MSG_EVENT_USA_1},
      // Every country's second event: 175 to 184.
      {CountryType::Germany, 174, 2, false, KEY::MSG_EVENT_2},
      {CountryType::Germany, 175, 2, true, KEY::MSG_EVENT_2},
      {CountryType::UK, 184, 2, true, KEY::MSG_EVENT_UK_2},
      {CountryType::USSR, 185, 2, false, KEY::MSG_EVENT_USSR_2},
      {CountryType::USA, 180, 2, true, KEY::MSG_EVENT_USA_2},
      {CountryType::UK, 195, 3, true, KEY::MSG_EVENT_UK_3},
      {CountryType::USSR, 194, 3, true, KEY::MSG_EVENT_USSR_3},
      {CountryType::USA, 195, 3, false, KEY::MSG_EVENT_USA_3},
      // Germany's third event lies above any level a profile reaches.
      {CountryType::Germany, 245, 3, false, KEY::MSG_EVENT_3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(UserStaticData::CountrySuffix(c.country)) + " level " + std::to_string(c.level) +
                 " event " + std::to_string(c.event));
    // GoogleTest sets the fixture up once per test, not per row, so it is renewed by hand. Profile
    // has to come after this, or its preferences would belong to the state just torn down.
    TearDown();
    SetUp();
    Profile(c.country, c.level);
    StartDirect(EventScene::Name);
    const std::string k = std::to_string(c.event);
    // Caption and icon are taken from the manager, so these checks show that the screen displays
    // its data. Whether the event is open is judged by the table above instead.
    const std::optional<DispEventManager::EventInfo> info = DispEventManager::Event(c.country, c.event);
    ASSERT_TRUE(info.has_value());
    const std::string caption = TextManager::Get(info->caption);
    EXPECT_EQ(host->GetText("ButtonEvent" + k + "Text"), caption);
    EXPECT_EQ(host->GetSpriteName("ButtonEvent" + k + "Image"), info->icon);
    engine::Audio::ClearPlayed();
    // A marker that tells the two outcomes apart: an open event resets it to 0, a closed one must
    // leave it at 3.
    InheritData::StageNumber = 3;
    ASSERT_TRUE(host->Click("ButtonEvent" + k));
    EXPECT_EQ(Plays(kClickClip), 1);
    if (c.open) {
      // The mode's numeric value is the event's number, so event 2 must give the mode with value
      // 2.
      EXPECT_EQ(static_cast<int>(InheritData::Mode), c.event);
      EXPECT_EQ(InheritData::StageNumber, 0);
      EXPECT_EQ(InheritData::EventString, TextManager::Get(KEY::INFORMATION_EVENT_SUB) + caption);
      EXPECT_EQ(host->IsActive("OKDialog"), false);
      host->RunSeconds(0.5f);
      EXPECT_EQ(host->ActiveScene(), CampaignScene::Name);
    } else {
      // Campaign is the mode from before the click, so a refused event has changed neither mode
      // nor stage.
      EXPECT_EQ(InheritData::Mode, ModeType::Campaign);
      EXPECT_EQ(InheritData::StageNumber, 3);
      EXPECT_EQ(host->IsActive("OKDialog"), true);
      EXPECT_EQ(host->GetText("MessageText"), TextManager::Get(c.closedMessage));
      EXPECT_FALSE(TextManager::Get(c.closedMessage).empty());
      // Waits as long as an open event needs to change the scene, so still being here shows that
      // no load was under way.
      host->RunSeconds(0.5f);
      EXPECT_EQ(host->ActiveScene(), EventScene::Name);
      ASSERT_TRUE(host->Click("OKButton"));
      EXPECT_EQ(host->IsActive("OKDialog"), false);
    }
  }
}

// The text keys are written out here and not asked of DispEventManager, so a mix-up of countries
// in its data would show.
TEST_F(BattleMenuTest, TheEventScreenShowsEachCountrysEventsAndLeadsBack) {
  Profile(CountryType::USSR, 20);
  StartDirect(EventScene::Name);
  EXPECT_EQ(host->GetText("InformationEventText"), TextManager::Get(KEY::INFORMATION_EVENT));
  EXPECT_EQ(host->GetText("ButtonEvent1Text"), TextManager::Get(KEY::BUTTON_EVENT_USSR_1));
  EXPECT_EQ(host->GetText("ButtonEvent2Text"), TextManager::Get(KEY::BUTTON_EVENT_USSR_2));
  EXPECT_EQ(host->GetText("ButtonEvent3Text"), TextManager::Get(KEY::BUTTON_EVENT_USSR_3));
  EXPECT_EQ(host->GetSpriteName("ButtonEvent3Image"), "iconEvent3_ussr");
  ASSERT_TRUE(host->Click("ButtonBack"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), BattleMenuScene::Name);
}

TEST_F(BattleMenuTest, ABattlefieldButtonNamesItsBattleSceneAndOpensItsStageScreen) {
  Profile(CountryType::Germany, 10);
  StartDirect(BattlefieldScene::Name);
  EXPECT_EQ(host->GetText("InformationBattlefieldText"), TextManager::Get(KEY::INFORMATION_BATTLEFIELD));
  // The button puts the two halves of the name on separate lines, while EventString below joins
  // them with a space.
  EXPECT_EQ(host->GetText("ButtonBattlefield7Text"),
            TextManager::Get(KEY::BUTTON_BATTLEFIELD_7_1) + "\n" + TextManager::Get(KEY::BUTTON_BATTLEFIELD_7_2));
  EXPECT_EQ(host->GetSpriteName("ButtonBattlefield7Image"), "Battlefield_map7");
  // The picture does not always follow the button's number: button 7 shows map7, but button 12
  // shows map99.
  EXPECT_EQ(host->GetSpriteName("ButtonBattlefield12Image"), "Battlefield_map99");
  // Leftovers of an earlier battle: the click must clear the prize and its number, but must not
  // touch CalledScene.
  InheritData::Prize = true;
  InheritData::PrizePanzerNumber = 11;
  InheritData::CalledScene = "S0101_Troopset";
  // The button sits in a scrolling list and has to be brought into view before a click can reach
  // it.
  ASSERT_TRUE(host->ScrollIntoView("ButtonBattlefield7"));
  ASSERT_TRUE(host->Click("ButtonBattlefield7"));
  EXPECT_EQ(InheritData::Mode, ModeType::Battlefield);
  // The stage name pads the number to three digits, while StageNumber holds the plain 7.
  EXPECT_EQ(InheritData::Stage, "Battlefield007");
  EXPECT_EQ(InheritData::StageNumber, 7);
  EXPECT_FALSE(InheritData::Prize);
  EXPECT_EQ(InheritData::PrizePanzerNumber, 999);
  EXPECT_EQ(InheritData::EventString,
            TextManager::Get(KEY::BUTTON_BATTLEFIELD_7_1) + " " + TextManager::Get(KEY::BUTTON_BATTLEFIELD_7_2));
  // The stage screen's Go sets it.
  EXPECT_EQ(InheritData::CalledScene, "S0101_Troopset");
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), CampaignScene::Name);
}

TEST_F(BattleMenuTest, EveryPlayableBattlefieldNamesItsSceneAndTheLastTwoDoNothing) {
  for (int i = 1; i <= DispBattlefieldManager::ButtonCount; ++i) {
    SCOPED_TRACE(i);
    // Each button needs a fresh state: the stage and mode set by the one before would hide a
    // button that does nothing, and the checks for the unplayable ones rely on the starting
    // values.
    TearDown();
    SetUp();
    StartDirect(BattlefieldScene::Name);
    const std::string button = "ButtonBattlefield" + std::to_string(i);
    ASSERT_TRUE(host->ScrollIntoView(button));
    // The result is not asserted, because the loop also taps buttons that are not interactable.
    host->Click(button);
    host->RunSeconds(0.5f);
    if (i <= DispBattlefieldManager::PlayableCount) {
      EXPECT_EQ(InheritData::StageNumber, i);
      // The prefix loses a zero from 10 on, so 9 gives Battlefield009 and 10 gives Battlefield010.
      EXPECT_EQ(InheritData::Stage, (i < 10 ? "Battlefield00" : "Battlefield0") + std::to_string(i));
      EXPECT_EQ(host->ActiveScene(), CampaignScene::Name);
    } else {
      EXPECT_EQ(host->IsInteractable(button), false);
      // Stage 0 and Campaign are the starting values, so the tap has changed nothing and the list
      // stays open.
      EXPECT_EQ(InheritData::StageNumber, 0);
      EXPECT_EQ(InheritData::Mode, ModeType::Campaign);
      EXPECT_EQ(host->ActiveScene(), BattlefieldScene::Name);
    }
  }
}

}  // namespace
