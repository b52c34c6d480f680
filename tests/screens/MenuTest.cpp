// The main menu: the first run's country choice and what it saves, the
// tutorial hints, the menu music, and what its buttons hand over.

#include <string>

#include "engine/scene/GameObject.h"
#include "screens/menu/DispMenuManager.h"
#include "screens/menu/MenuScene.h"
#include "tests/screens/ScreenTestSupport.h"
#include "tests/support/ProblemWatch.h"

namespace {

using CountryType = InheritData::CountryType;
using KEY = TextManager::KEY;
using screens_test::kConfirmClip;
using screens_test::kMenuMusicClip;

class MenuTest : public screens_test::ScreenTest {
 protected:
  DispMenuManager* Menu() {
    engine::GameObject* holder = engine::Host::FindAny("DispMenuManager");
    return holder != nullptr ? holder->GetComponent<DispMenuManager>() : nullptr;
  }
  // A profile whose country is chosen, at this tutorial level.
  void ChosenCountry(CountryType country, int tutorialLevel) {
    host->SetPref("SelectCountry", 1);
    host->SetPref("UseCountryType", static_cast<int>(country));
    host->SetPref("TutorialLevel", tutorialLevel);
  }
};

TEST_F(MenuTest, TheFirstRunAsksForACountryAndNothingElse) {
  StartDirect(MenuScene::Name);
  EXPECT_EQ(host->IsActive("CountrySelectPanel"), true);
  EXPECT_EQ(host->GetText("CountrySelectText"), TextManager::Get(KEY::MSG_SELECT_COUNTRY));
  EXPECT_EQ(Plays(kConfirmClip), 1);
  EXPECT_EQ(host->IsActive("tuOKDialog"), false);
  EXPECT_EQ(host->IsEnabled("PanelCountryImage"), false);
  EXPECT_EQ(host->GetText("TextDataTecLvl"), "10");
  EXPECT_EQ(host->GetText("TextDataPoint"), "10,000");
  EXPECT_EQ(host->GetText("GermanyButton"), TextManager::Get(KEY::COUNTRY_GERMANY));
}

TEST_F(MenuTest, ChoosingACountrySavesItAndReopensTheMenuWithItsHints) {
  const struct {
    const char* button;
    CountryType country;
    const char* flag;
  } cases[] = {
      {"GermanyButton", CountryType::Germany, "flags_Germany"},
      {"UKButton", CountryType::UK, "flags_uk"},
      {"USSRButton", CountryType::USSR, "flags_ussr"},
      {"USAButton", CountryType::USA, "flags_usa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    TearDown();
    SetUp();
    StartDirect(MenuScene::Name);
    engine::Audio::ClearPlayed();
    ASSERT_TRUE(host->Click(c.button));
    EXPECT_EQ(Plays(kConfirmClip), 1);
    EXPECT_EQ(host->GetPref("SelectCountry"), 1);
    EXPECT_EQ(host->GetPref("UseCountryType", -1), static_cast<int>(c.country));
    host->RunSeconds(0.5f);
    EXPECT_EQ(Loads(MenuScene::Name), 2);
    EXPECT_EQ(host->IsActive("CountrySelectPanel"), false);
    EXPECT_EQ(host->GetSpriteName("PanelCountryImage"), c.flag);
    EXPECT_EQ(host->IsEnabled("PanelCountryImage"), true);
    // The tutorial level is still 0: the hints come on this reload.
    EXPECT_EQ(host->IsActive("tuOKDialog"), true);
    EXPECT_EQ(host->GetText("tuMessageText"), TextManager::Get(KEY::TU_MENU_MSG1) + "\n" +
                                                  TextManager::Get(KEY::TU_MENU_MSG2) + "\n" +
                                                  TextManager::Get(KEY::TU_MENU_MSG3));
  }
}

TEST_F(MenuTest, ACountryTappedBeforeTheMenuHasLoadedTheProfileSavesNothing) {
  // The stored profile already owns more than the start: a save made
  // before the menu's own load would write the start profile over it.
  host->SetPref("PointGermany", -999);
  host->SetPref("PointGermanySv", 54321);
  ScreenScenes::PrepareDirectStart(MenuScene::Name);
  UserStaticData::Reset();  // as if the profile had not been read yet
  ASSERT_TRUE(host->StartScene(MenuScene::Name));
  DispMenuManager* menu = Menu();
  ASSERT_NE(menu, nullptr);
  // The panel is shown by the start handler; a touch on it before then finds the guard.
  menu->CountrySelectPanel->SetActive(true);
  EXPECT_FALSE(host->Click("UKButton"));
  EXPECT_FALSE(host->HasPref("SelectCountry"));
  host->StepFrame();
  EXPECT_EQ(host->GetPref("PointGermanySv"), 54321);
  EXPECT_EQ(host->GetText("TextDataPoint"), "54,321");
}

TEST_F(MenuTest, AcknowledgingTheHintsEndsThemForGood) {
  ChosenCountry(CountryType::UK, 4);
  StartDirect(MenuScene::Name);
  ASSERT_EQ(host->IsActive("tuOKDialog"), true);
  ASSERT_TRUE(host->Click("tuOKButton"));
  EXPECT_EQ(host->IsActive("tuOKDialog"), false);
  EXPECT_EQ(host->IsActive("OKDialog"), true);
  EXPECT_EQ(host->GetText("MessageText"),
            TextManager::Get(KEY::TU_MENU_MSG4) + "\n" + TextManager::Get(KEY::TU_MENU_MSG5));
  EXPECT_EQ(UserStaticData::GetTutorialLevel(), 5);
  EXPECT_EQ(host->GetPref("TutorialLevel"), 5);
  ASSERT_TRUE(host->Click("OKButton"));
  EXPECT_EQ(host->IsActive("OKDialog"), false);

  // The next start of the menu shows neither the hints nor the choice.
  ASSERT_TRUE(host->StartScene(MenuScene::Name));
  host->StepFrame();
  EXPECT_EQ(host->IsActive("tuOKDialog"), false);
  EXPECT_EQ(host->IsActive("CountrySelectPanel"), false);
}

TEST_F(MenuTest, EachStartReloadsTheProfileAndCaptionsTheButtons) {
  ChosenCountry(CountryType::USSR, 5);
  host->SetPref("TechnologyLevelUSSR", 190);
  StartDirect(MenuScene::Name);
  EXPECT_EQ(host->GetText("TextDataTecLvl"), "190");
  EXPECT_EQ(host->GetSpriteName("PanelCountryImage"), "flags_ussr_new");
  // Changed in the store behind the menu's back: the next start shows it.
  host->SetPref("TechnologyLevelUSSR", 191);
  ASSERT_TRUE(host->StartScene(MenuScene::Name));
  host->StepFrame();
  EXPECT_EQ(host->GetText("TextDataTecLvl"), "191");
  const struct {
    const char* object;
    KEY key;
  } captions[] = {
      {"InformationMenu", KEY::INFORMATION_MENU},    {"ButtonMenuTroopset", KEY::BUTTON_TROOPSET},
      {"ButtonMenuBattle", KEY::BUTTON_BATTLE},      {"ButtonMenuDictionary", KEY::BUTTON_DICTIONARY},
      {"ButtonMenuData", KEY::BUTTON_CONFIGURATION}, {"ButtonMenuEtc", KEY::BUTTON_ETC},
  };
  for (const auto& c : captions) {
    EXPECT_EQ(host->GetText(c.object), TextManager::Get(c.key)) << c.object;
    EXPECT_FALSE(TextManager::Get(c.key).empty()) << c.object;
  }
  // The catalogue of the current country is built.
  ASSERT_NE(PanzerDataManager::pDataDic, nullptr);
  EXPECT_NO_THROW(PanzerDataManager::GetPanzerData(201));
}

TEST_F(MenuTest, TheMusicFollowsTheMuteSettingWithinAFrame) {
  ChosenCountry(CountryType::Germany, 5);
  StartDirect(MenuScene::Name);
  EXPECT_EQ(Plays(kMenuMusicClip), 1);
  EXPECT_TRUE(MainSoundScript::IsStarted());
  host->StepFrames(30);
  EXPECT_EQ(Plays(kMenuMusicClip), 1) << "the music is started once, not every frame";
  UserStaticData::SetBgmMute(true);
  host->StepFrame();
  EXPECT_FALSE(MainSoundScript::IsStarted());
  UserStaticData::SetBgmMute(false);
  host->StepFrame();
  EXPECT_TRUE(MainSoundScript::IsStarted());
  EXPECT_EQ(Plays(kMenuMusicClip), 2);
}

TEST_F(MenuTest, MutedMusicNeverStarts) {
  ChosenCountry(CountryType::Germany, 5);
  host->SetPref("BgmMute", 1);
  StartDirect(MenuScene::Name);
  host->StepFrames(10);
  EXPECT_EQ(Plays(kMenuMusicClip), 0);
}

TEST_F(MenuTest, ButtonsOpenTheirScreensAndTheSquadAndBattleStartFromTheCampaign) {
  const struct {
    const char* button;
    const char* scene;
    bool resetsMode;
  } cases[] = {
      {"ButtonMenuTroopset", "S0101_Troopset", true},
      {"ButtonMenuBattle", "S0100_BattleMenu", true},
      {"ButtonMenuDictionary", "S0105_PanzerSelectDictionary", false},
      {"ButtonMenuData", "S0106_Data", false},
      {"ButtonMenuEtc", "S0109_Etc", false},
  };
  // Stand-ins for the screens these lead to, so that the loads can be seen.
  for (const auto& c : cases) engine::SceneManager::RegisterScene(c.scene, [] {});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ChosenCountry(CountryType::Germany, 5);
    StartDirect(MenuScene::Name);
    InheritData::Mode = InheritData::ModeType::Event2;
    InheritData::StageNumber = 4;
    ASSERT_TRUE(host->Click(c.button));
    EXPECT_EQ(InheritData::Mode, c.resetsMode ? InheritData::ModeType::Campaign : InheritData::ModeType::Event2);
    EXPECT_EQ(InheritData::StageNumber, c.resetsMode ? 0 : 4);
    host->RunSeconds(0.5f);
    EXPECT_EQ(host->ActiveScene(), c.scene);
  }
}

}  // namespace
