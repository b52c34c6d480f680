// The title: version, blinking prompt, the profile and texts it loads, and
// its fade to the main menu.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/system/App.h"
#include "screens/title/TitleManager.h"
#include "screens/title/TitleScene.h"
#include "tests/screens/ScreenTestSupport.h"

namespace {

using screens_test::kClickClip;

class TitleTest : public screens_test::ScreenTest {
 protected:
  // The title as the program starts it, after its first frame.
  TitleManager* StartTitle() {
    EXPECT_TRUE(host->StartScene(ScreenScenes::FirstScene()));
    host->StepFrame();
    engine::GameObject* holder = engine::Host::FindAny("TitleManager");
    return holder != nullptr ? holder->GetComponent<TitleManager>() : nullptr;
  }
};

TEST_F(TitleTest, TheTitleIsTheFirstSceneAndShowsTheVersion) {
  EXPECT_STREQ(ScreenScenes::FirstScene(), TitleScene::Name);
  StartTitle();
  EXPECT_EQ(host->ActiveScene(), TitleScene::Name);
  EXPECT_EQ(host->GetText("VersionText"), "Version " + engine::App::Version());
  EXPECT_EQ(host->IsActive("Black"), false);
}

TEST_F(TitleTest, ThePromptTogglesEverySecond) {
  ASSERT_TRUE(host->StartScene(ScreenScenes::FirstScene()));
  EXPECT_EQ(host->IsActive("TextStart"), true);
  host->StepFrame();
  // Flipped at once on start: the prompt that starts visible disappears first.
  EXPECT_EQ(host->IsActive("TextStart"), false);
  host->RunSeconds(0.9f);
  EXPECT_EQ(host->IsActive("TextStart"), false);
  host->RunSeconds(0.2f);
  EXPECT_EQ(host->IsActive("TextStart"), true);
  host->RunSeconds(1.0f);
  EXPECT_EQ(host->IsActive("TextStart"), false);
  host->RunSeconds(1.0f);
  EXPECT_EQ(host->IsActive("TextStart"), true);
}

TEST_F(TitleTest, TheProfileIsLoadedBeforeTheTextsOfItsLanguage) {
  host->SetPref("SelectCountry", 1);
  host->SetPref("UseCountryType", static_cast<int>(InheritData::CountryType::USA));
  // English, chosen in the settings (not by the system language).
  host->SetPref("Language", 20);
  engine::App::SetSystemLanguage(engine::SystemLanguage::German);
  StartTitle();
  EXPECT_EQ(UserStaticData::UseCountryType, InheritData::CountryType::USA);
  EXPECT_TRUE(UserStaticData::GetSelectCountry());
  EXPECT_EQ(TextManager::Get(TextManager::KEY::INFORMATION_MENU), "Headquarters");
  // Loading wrote nothing: a new player's store stays as it was.
  EXPECT_FALSE(host->HasPref("TutorialLevel"));
}

TEST_F(TitleTest, TappingStartFadesForASecondAndOpensTheMenuOnce) {
  TitleManager* title = StartTitle();
  ASSERT_NE(title, nullptr);
  engine::Audio::ClearPlayed();
  ASSERT_TRUE(host->Click("StartButton"));
  EXPECT_TRUE(title->FadeOut);
  EXPECT_EQ(host->IsActive("Black"), true);
  // The cover lies over the button now: further taps reach nothing.
  EXPECT_FALSE(host->Click("StartButton"));
  // Pressed again from code during the fade: a click each, nothing more.
  title->GameStartButton();
  title->GameStartButton();
  EXPECT_EQ(Plays(kClickClip), 3);
  host->RunSeconds(0.9f);
  EXPECT_EQ(host->ActiveScene(), TitleScene::Name);
  host->RunSeconds(0.3f);
  EXPECT_EQ(host->ActiveScene(), "S01_Menu");
  host->RunSeconds(1.0f);
  EXPECT_EQ(Loads("S01_Menu"), 1);
}

TEST_F(TitleTest, TouchesBeforeTheTitleHasStartedReachNothing) {
  ASSERT_TRUE(host->StartScene(ScreenScenes::FirstScene()));
  EXPECT_FALSE(host->Click("StartButton"));
  host->RunSeconds(2.0f);
  EXPECT_EQ(host->ActiveScene(), TitleScene::Name);
  EXPECT_TRUE(host->Click("StartButton"));
}

TEST_F(TitleTest, TheErrorDialogClosesWithAClick) {
  TitleManager* title = StartTitle();
  ASSERT_NE(title, nullptr);
  title->OKDialog->SetActive(true);
  engine::Audio::ClearPlayed();
  ASSERT_TRUE(host->Click("OKButton"));
  EXPECT_EQ(host->IsActive("OKDialog"), false);
  EXPECT_EQ(Plays(kClickClip), 1);
}

}  // namespace
