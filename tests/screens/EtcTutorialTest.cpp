// The other menu (the help pages, the way to the tutorial) and the
// tutorial menu (its lessons and the buttons gated by the tutorial level),
// and that every screen of the squad, shop and settings opens directly.

#include <string>
#include <vector>

#include "engine/system/App.h"
#include "screens/etc/DispEtcManager.h"
#include "screens/etc/EtcScene.h"
#include "screens/tutorial/DispTutorialManager.h"
#include "screens/tutorial/TutorialMenuScene.h"
#include "tests/screens/TankScreenSupport.h"
#include "tests/support/ProblemWatch.h"

namespace {

using KEY = TextManager::KEY;
using screens_test::kClickClip;
using screens_test::StoredProfile;

// Adds nothing to the tank screen fixture; it gives these menu tests a name of their own.
class EtcTutorialTest : public screens_test::TankScreenTest {};

TEST_F(EtcTutorialTest, TheHelpButtonsOpenTheirPagesAndLeaveTheScreenAsItIs) {
  Open(StoredProfile{}, EtcScene::Name);
  EXPECT_EQ(host->GetText("InformationMenu"), TextManager::Get(KEY::INFORMATION_ETCMENU));
  EXPECT_EQ(host->GetText("ButtonPrivacyPolicy"),
            TextManager::Get(KEY::BUTTON_PRIVACYPOLICY1) + "\n" + TextManager::Get(KEY::BUTTON_PRIVACYPOLICY2));
  EXPECT_EQ(host->GetText("ButtonReleaseNotes"),
            TextManager::Get(KEY::BUTTON_RELEASENOTES1) + "\n" + TextManager::Get(KEY::BUTTON_RELEASENOTES2));
  ASSERT_TRUE(host->Click("ButtonPrivacyPolicy"));
  ASSERT_TRUE(host->Click("ButtonReleaseNotes"));
  // Comparing the whole list checks the order of the taps and that neither button opened a page
  // twice.
  EXPECT_EQ(engine::App::OpenedURLs(),
            (std::vector<std::string>{DispEtcManager::PrivacyPolicyUrl(), DispEtcManager::ReleaseNotesUrl()}));
  // Searching backwards from position 0 can match only at the start, so this is a starts-with
  // test.
  EXPECT_EQ(DispEtcManager::PrivacyPolicyUrl().rfind("https://", 0), 0u);
  EXPECT_EQ(Plays(kClickClip), 0);
  // Half a second is enough for a scene change to finish, so a load count still at 1 proves that
  // the help buttons began none.
  host->RunSeconds(0.5f);
  EXPECT_EQ(Loads(EtcScene::Name), 1);
  EXPECT_EQ(host->IsActive("tuOKDialog"), false);
}

TEST_F(EtcTutorialTest, TheOtherMenuLeadsToTheTutorialMenuAndBack) {
  Open(StoredProfile{}, EtcScene::Name);
  EXPECT_EQ(host->GetText("ButtonTutorial"), TextManager::Get(KEY::BUTTON_TUTORIAL));
  ASSERT_TRUE(host->Click("ButtonTutorial"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), TutorialMenuScene::Name);
  EXPECT_EQ(host->GetText("InformationTutorial"), TextManager::Get(KEY::INFORMATION_TUTORIAL));
  // The exit is gated by the tutorial level, so this step relies on the default profile having a
  // level that leaves it open.
  ASSERT_TRUE(host->Click("ButtonExit"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), "S01_Menu");
}

TEST_F(EtcTutorialTest, TheOtherMenusHintOkActsAsTheMainMenusDoes) {
  StoredProfile p;
  // The level must differ from 5, the value expected at the end, to show that the OK button stored
  // it.
  p.tutorialLevel = 2;
  Open(p, EtcScene::Name);
  // The hint is shown by hand, so the test does not depend on the conditions that would raise it.
  Find<DispEtcManager>("DispEtcManager")->tuOKDialog->SetActive(true);
  ASSERT_TRUE(host->Click("tuOKButton"));
  // OK swaps one dialog for the other: the hint closes and the plain message opens with the next
  // text.
  EXPECT_EQ(host->IsActive("tuOKDialog"), false);
  EXPECT_EQ(host->IsActive("OKDialog"), true);
  EXPECT_EQ(host->GetText("MessageText"),
            TextManager::Get(KEY::TU_MENU_MSG4) + "\n" + TextManager::Get(KEY::TU_MENU_MSG5));
  EXPECT_EQ(host->GetPref("TutorialLevel"), 5);
}

TEST_F(EtcTutorialTest, TheTutorialLevelGatesTheLessons) {
  // Level 0 opens only the first movement lesson, level 1 only the firing one, and level 5 opens
  // both and the exit. The gates are therefore not cumulative: moving from 0 to 1 closes the
  // movement lesson again.
  const struct {
    int level;
    bool moveJS, fire, exit;
  } cases[] = {
      {0, true, false, false},
      {1, false, true, false},
      {5, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // The profile is read when the screen opens, so each level gets a fresh fixture and a new
    // opening.
    TearDown();
    SetUp();
    StoredProfile p;
    p.tutorialLevel = c.level;
    Open(p, TutorialMenuScene::Name);
    EXPECT_EQ(host->IsInteractable("ButtonMenuMoveJS"), c.moveJS);
    EXPECT_EQ(host->IsInteractable("ButtonMenuFire"), c.fire);
    EXPECT_EQ(host->IsInteractable("ButtonExit"), c.exit);
    // This button is checked at each level to show that the gating leaves it alone.
    EXPECT_EQ(host->IsInteractable("ButtonMenuMove"), true) << "never gated";
    EXPECT_EQ(host->GetText("ButtonMenuMoveJS"), TextManager::Get(KEY::BUTTON_MOVE));
    EXPECT_EQ(host->GetText("ButtonMenuFire"), TextManager::Get(KEY::BUTTON_ATTACK));
  }
}

TEST_F(EtcTutorialTest, EachLessonHandsItsStageNumberToTheTutorialBattle) {
  // The handlers are held as member pointers and called directly, so a lesson whose button is
  // gated can be tested too. Both movement lessons share stage 0 and both firing lessons stage 1.
  const struct {
    void (DispTutorialManager::*handler)();
    int stage;
  } cases[] = {
      {&DispTutorialManager::MoveButtonJS, 0},
      {&DispTutorialManager::MoveButton, 0},
      {&DispTutorialManager::FireButton, 1},
      {&DispTutorialManager::FireButtonJS, 1},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    Open(StoredProfile{}, TutorialMenuScene::Name);
    // The stage number is static and could already hold the expected value. Starting from 7, which
    // no lesson uses, proves that the handler wrote it.
    InheritData::StageNumber = 7;
    auto* screen = Find<DispTutorialManager>("DispTutorialManager");
    ASSERT_NE(screen, nullptr);
    (screen->*c.handler)();
    EXPECT_EQ(InheritData::StageNumber, c.stage);
    EXPECT_EQ(Plays(kClickClip), 1);
    // The battle scene asked for is the tutorial's, whether it is built or not.
    if (!engine::SceneManager::HasScene(DispTutorialManager::TutorialBattleScene)) {
      // When the scene is not registered the load reports a problem, which is declared expected
      // before time runs. It names the scene, so the target is checked on this path as well.
      test_support::ExpectProblem missing("no scene named \"S010402_Tutorial\"");
      host->RunSeconds(0.5f);
    } else {
      host->RunSeconds(0.5f);
      EXPECT_EQ(host->ActiveScene(), DispTutorialManager::TutorialBattleScene);
    }
  }
}

TEST_F(EtcTutorialTest, EveryScreenOpensDirectly) {
  const std::vector<std::string> scenes = {
      "S0106_Data",
      "S0109_Etc",
      "S0104_Tutorial",
      "S0101_Troopset",
      "S010101_PanzerSelectPanzer",
      "S010101Sub_PanzerDetail",
      "S0105_PanzerSelectDictionary",
      "S010102_PanzerSelectBuy",
      "S010103_PanzerSelectSale",
      "S010104_PanzerSelectStrengthen",
      "S010105_PanzerSelectEvolve",
  };
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    // A rebuilt fixture keeps the problem count and the loaded scene of one screen from affecting
    // the next.
    TearDown();
    SetUp();
    Open(StoredProfile{}, scene);
    // Long enough for the encyclopedia's delayed set-up, so problems raised there are counted too.
    host->RunSeconds(0.6f);
    // The scene must still be the one asked for, which rules out a screen that sends the player
    // elsewhere on opening.
    EXPECT_EQ(host->ActiveScene(), scene);
    EXPECT_EQ(host->IsActive("StartGuard"), false);
    // The default profile's points in the header show that the stored data was loaded even though
    // the menu was bypassed.
    EXPECT_EQ(host->GetText("TextDataPoint"), "10,000");
    EXPECT_EQ(host->ProblemCount(), 0);
  }
}

}  // namespace
