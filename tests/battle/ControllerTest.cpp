// The battle controller and the sub-map exit on a real stage scene: set-up,
// escorts by slot, targets, the end messages and their replacements, the
// countdown, the go message, the advance, the camera and the letterbox.

#include <gtest/gtest.h>

#include <cmath>

#include "battle/control/StageClear.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using battletest::BattleTest;

// Loads a real stage, then pushes the battle along by changing the controller's public state and
// stepping frames, and reads the outcome from texts, InheritData and scene objects. Start has to
// run before a helper that uses gmc, which is null until then. The helpers that kill or move units
// step their own frames, so a test adds another step only where the outcome is read one frame
// later.
class ControllerTest : public BattleTest {
 protected:
  // The stage as the menus would leave it, with the profile changed by
  // `customize` before the battle scene loads.
  void Start(const std::string& scene, const std::function<void()>& customize = {}) {
    // customize runs between the two calls so that it has the last word on the profile and the
    // battle scene still loads with its changes.
    BattleScenes::PrepareDirectStart(scene);
    if (customize) customize();
    StartBattle(scene);
    gmc = Controller();
  }
  // Every enemy tank of the current sub-map destroyed, as the hit model does it.
  // (Shells kill in the contact phase, so the tank is gone before the
  // controller's next step sees the flag.)
  void KillSubMap() {
    // Goes by the controller's own EnemyTag, so after GoToLastSubMap it takes the tanks of sub-map
    // 3 and leaves those of sub-map 1 standing.
    for (engine::GameObject* tank : engine::GameObject::FindGameObjectsWithTag(gmc->EnemyTag)) engine::Destroy(tank);
    host.StepFrame();  // gone at the end of this frame
    gmc->EnemyListUpdateFlg = true;
    host.StepFrame();  // the victory test
  }
  // The battle moved to its last sub-map, its enemies there.
  void GoToLastSubMap() {
    // Number and tag are set before the units are generated, and FindEnemys comes last so that the
    // list holds the new tanks. The helper itself moves neither the player nor the camera.
    gmc->SubStage = 3;
    gmc->EnemyTag = "Enemy03";
    gmc->GenerateStageEnemy(3);
    gmc->GenerateStageVehicle(3);
    gmc->FindEnemys();
  }
  std::string Text(const std::string& name) { return host.GetText(name).value_or("<none>"); }
  static engine::Text* Label(const std::string& name) {
    // Find returns null for a deactivated object, so the label's object has to be active when this
    // is called.
    return engine::GameObject::Find(name)->GetComponent<engine::Text>();
  }
  float CameraY() { return engine::GameObject::Find("Main Camera")->GetTransform()->GetPosition().y; }
  // The player's tank taken out as a shell would.
  void KillPlayer() {
    // Destroying the tank directly bypasses the hit code, so the alive flag is lowered by hand.
    // The removal happens at the end of the stepped frame, and callers that check the message step
    // once more.
    engine::Destroy(gmc->PlayerUnit);
    gmc->PlayerAlive = false;
    host.StepFrame();
  }
  // Puts the player's tank into the exit trigger of the current sub-map.
  void DriveIntoExit() {
    // Sub-maps lie ten units apart: sub-map 1 gives 0 * 10 + 5.1 = 5.1, sub-map 2 gives 15.1.
    const float y = static_cast<float>(gmc->SubStage - 1) * 10.0f + 5.1f;
    gmc->PlayerUnit->GetTransform()->SetPosition({0.0f, y, 0.0f});
    host.StepFrame();
  }

  // Belongs to the stage scene and is stale once another scene loads, so tests that run on into
  // the result scene read only host from there.
  GameMngCtrl* gmc = nullptr;
};

TEST(RegroupRule, EscortsRegroupOnTheSquadsRowOfTheNewSubMap) {
  struct Case {
    int member, subStage;
    float x, y;
  };
  // The row is 10 * (subStage - 1) - 4.4, so sub-map 3 gives 20 - 4.4 = 15.6. Members 2 and 3
  // regroup at -2 and 2, while a full squad starts the battle with 2 before -2. Member 7 shows
  // that a number beyond the squad still gets a place, the one of member 3.
  const Case cases[] = {
      {0, 1, 1.0f, -4.4f}, {1, 2, -1.0f, 5.6f}, {2, 3, -2.0f, 15.6f}, {3, 2, 2.0f, 5.6f}, {7, 3, 2.0f, 15.6f}};
  for (const Case& c : cases) {
    const engine::Vector3 at = Friend::RegroupPosition(c.member, c.subStage);
    EXPECT_FLOAT_EQ(at.x, c.x) << c.member << " in " << c.subStage;
    EXPECT_NEAR(at.y, c.y, 1e-5f) << c.member << " in " << c.subStage;
  }
}

TEST_F(ControllerTest, SetUpShowsTheStartAndTheCounterAndHandsOverACleanResult) {
  // Leftovers of an earlier battle, planted so that the zero and the false below can only come
  // from the set-up.
  InheritData::DefeatCnt = 7;
  InheritData::GameClear = true;
  Start("Stage001");
  EXPECT_EQ(Text("WaveCntText"), "MAP 1/3");
  EXPECT_EQ(Text("GameStartText"), "PANZER VOR!");
  EXPECT_EQ(host.IsActive("GoMessage"), false);
  EXPECT_EQ(host.IsEnabled("GameOverText"), false);
  EXPECT_EQ(host.IsActive("WaveMessageText"), false);
  EXPECT_EQ(gmc->FinalSubStage, 3);
  EXPECT_EQ(gmc->EnemyTag, "Enemy01");
  EXPECT_EQ(gmc->FriendTag, "Friend01");
  EXPECT_FALSE(InheritData::GameClear);
  EXPECT_EQ(InheritData::DefeatCnt, 0);
  const engine::Vector3 at = gmc->PlayerUnit->GetTransform()->GetPosition();
  EXPECT_NEAR(at.x, 0.0f, 0.05f);
  EXPECT_NEAR(at.y, -4.4f, 0.05f);
  EXPECT_GE(gmc->EnemyList.size(), 1u);
  EXPECT_EQ(engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>()->backgroundColor,
            engine::Color::Black());
  // 3.9 s and then 0.2 s more put one check on each side of the four-second limit.
  host.RunSeconds(3.9f);
  EXPECT_EQ(host.IsEnabled("GameStartText"), true);
  host.RunSeconds(0.2f);
  EXPECT_EQ(host.IsEnabled("GameStartText"), false) << "the start message shows for four seconds";
}

TEST_F(ControllerTest, EscortsTakeThePlaceOfTheirSlotNotOfTheirCount) {
  // Each of the five places names an owned tank by index, and 999 leaves it empty. Tank 1 sits in
  // the last place, so it stands at x = -2; placed by count it would be the first escort, at x =
  // 1.
  Start("Stage001", [] { Squad({0, 999, 999, 999, 1}, 2); });
  std::vector<Friend*> escorts = Escorts();
  ASSERT_EQ(escorts.size(), 1u);
  EXPECT_NEAR(escorts[0]->GetTransform()->GetPosition().x, -2.0f, 0.05f);
  EXPECT_EQ(escorts[0]->CustomNum, 1);
  EXPECT_EQ(escorts[0]->PanzerNumber, 2) << "the owned tank of the slot";
}

TEST_F(ControllerTest, AFullSquadStandsAtOneMinusOneTwoMinusTwo) {
  Start("Stage001", [] { Squad({0, 1, 2, 3, 4}, 5); });
  std::vector<Friend*> escorts = Escorts();
  ASSERT_EQ(escorts.size(), 4u);
  const float expected[] = {1.0f, -1.0f, 2.0f, -2.0f};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(escorts[i]->GetTransform()->GetPosition().x, expected[i], 0.05f) << i;
    // Index 0 of the squad is the player's tank, so the first escort carries 1.
    EXPECT_EQ(escorts[i]->CustomNum, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(gmc->PlayerList.size(), 4u) << "the escorts are the friendly list; the player is not in it";
}

TEST_F(ControllerTest, AnEnemyPicksThePlayerOrEachFriendAlike) {
  Start("Stage001", [] { Squad({0, 1, 2, 999, 999}, 3); });
  ASSERT_EQ(gmc->PlayerList.size(), 2u);
  // With two friends, 0 and 1 index the list and 2, one past its end, means the player: one draw
  // value for each possible target.
  for (int pick = 0; pick <= 2; ++pick) {
    engine::Random::SetOverride([pick](int lo, int hi) {
      EXPECT_EQ(lo, 0);
      EXPECT_EQ(hi, 3) << "0 to the list's length, inclusive";
      return pick;
    });
    engine::GameObject* target = gmc->GetPlayers();
    EXPECT_EQ(target, pick == 2 ? gmc->PlayerUnit.Get() : gmc->PlayerList[static_cast<std::size_t>(pick)].Get());
  }
  // The override is static state and would go on steering later draws, so it is taken off before
  // the test moves on.
  engine::Random::ClearOverride();
  gmc->EnemyList.clear();
  EXPECT_THROW(gmc->GetEnemys(), std::out_of_range) << "a friend asking an empty list fails; the friend handles it";
}

TEST_F(ControllerTest, ThePlayerDestroyedFailsTheMissionAndTheResultSceneIsAskedForFourSecondsLater) {
  Start("Stage001");
  KillPlayer();
  host.StepFrame();
  EXPECT_EQ(Text("GameOverText"), "MISSION FAILED");
  EXPECT_EQ(host.IsEnabled("GameOverText"), true);
  EXPECT_EQ(Label("GameOverText")->color, engine::Color(1, 0, 0));
  EXPECT_FALSE(InheritData::GameClear);
  // 3.8 s is still inside the four-second wait; the next 0.4 s brings it to 4.2 s and past the
  // end.
  host.RunSeconds(3.8f);
  EXPECT_EQ(host.ActiveScene(), "Stage001");
  host.RunSeconds(0.4f);
  EXPECT_TRUE(host.LogContains("The battle asks for S0102Sub_CampaignResult"));
  EXPECT_EQ(host.ActiveScene(), engine::Host::kFirstScene) << "until the result scenes exist, the start scene";
}

TEST_F(ControllerTest, AKillThatEndsTheLastSubMapWithinFourSecondsOfAFailureTurnsItIntoAWin) {
  Start("Stage001");
  GoToLastSubMap();
  KillPlayer();
  host.StepFrame();
  ASSERT_EQ(Text("GameOverText"), "MISSION FAILED");
  host.RunSeconds(2.0f);
  KillSubMap();
  EXPECT_EQ(Text("GameOverText"), "MISSION COMPLETE");
  EXPECT_EQ(Label("GameOverText")->color, engine::Color(0, 1, 0));
  EXPECT_TRUE(InheritData::GameClear);
  EXPECT_TRUE(gmc->GameStop);
  // The four seconds start again from the win.
  host.RunSeconds(3.0f);
  // Five seconds have passed since the failure, so the failure's own wait would be over by now.
  // The stage still being active shows that the win replaced that wait; 1.2 s more makes 4.2 s
  // from the win.
  EXPECT_EQ(host.ActiveScene(), "Stage001");
  host.RunSeconds(1.2f);
  EXPECT_NE(host.ActiveScene(), "Stage001");
}

TEST_F(ControllerTest, AFailureAfterMissionCompleteChangesNothing) {
  Start("Stage001");
  // The reverse order of the test above: a failure gives way to a win, but a win does not give way
  // to a failure.
  GoToLastSubMap();
  KillSubMap();
  ASSERT_EQ(Text("GameOverText"), "MISSION COMPLETE");
  KillPlayer();
  host.StepFrame();
  EXPECT_EQ(Text("GameOverText"), "MISSION COMPLETE");
  EXPECT_TRUE(InheritData::GameClear);
}

TEST_F(ControllerTest, OutOfAmmoBeforeTheLastSubMapFailsAtOnceAndInItOnlyWhileEnemiesAreLeft) {
  Start("Stage001");
  // Sub-map 1 with its enemies still alive. The last sub-map with no enemy left is the case of the
  // next test.
  gmc->p1->pData.NowBulletNum = 0;
  host.StepFrame();
  EXPECT_EQ(Text("GameOverText"), "OUT OF AMMO");
  EXPECT_FALSE(gmc->GameStop) << "the battle goes on for the four seconds";
}

TEST_F(ControllerTest, NoRoundsWithEveryEnemyOfTheLastSubMapDestroyedIsAWin) {
  Start("Stage001");
  GoToLastSubMap();
  // The rounds are at zero before the tanks go, as when the last shell kills the last tank.
  // KillSubMap steps two frames, and the win has to stand after both.
  gmc->p1->pData.NowBulletNum = 0;
  KillSubMap();
  EXPECT_EQ(Text("GameOverText"), "MISSION COMPLETE");
}

TEST_F(ControllerTest, TheCountdownShowsMinutesAndSecondsAndRunsOutToTimeOver) {
  Start("Stage131");  // two minutes
  ASSERT_TRUE(gmc->TimerExists);
  EXPECT_EQ(Label("TimerText")->color, engine::Color(1, 0, 0));
  // 120 s less 1.1 s leaves 118.9 s, and the fraction is dropped: 01:58.
  host.RunSeconds(1.1f);
  EXPECT_EQ(Text("TimerText"), "01:58");
  gmc->minite = 0;
  // Three frames at sixty a second take 0.05 s, more than the 0.02 s left.
  gmc->second = 0.02f;
  host.StepFrames(3);
  EXPECT_TRUE(gmc->TimeOverFlg);
  EXPECT_EQ(Text("GameOverText"), "TIME OVER");
}

TEST_F(ControllerTest, AWinWithACountdownHandsOverTheWholeSecondsLeft) {
  Start("Stage131");
  GoToLastSubMap();
  gmc->minite = 1;
  // 60 + 7.9 is 67.9 s. The two frames of KillSubMap take about 0.03 s off it, so the whole
  // seconds stay at 67.
  gmc->second = 7.9f;
  KillSubMap();
  EXPECT_TRUE(InheritData::GameClear);
  EXPECT_EQ(InheritData::ClearTime, 67);
}

TEST_F(ControllerTest, AClearedSubMapOpensItsTopFenceAndBlinksTheGoMessage) {
  Start("Stage001");
  // Checked first because the later null would prove nothing if the fence had never been found.
  ASSERT_NE(engine::GameObject::Find("FenceTop1"), nullptr);
  KillSubMap();
  EXPECT_TRUE(gmc->GameStop);
  EXPECT_EQ(engine::GameObject::Find("FenceTop1"), nullptr) << "deactivated";
  EXPECT_TRUE(gmc->msgFlg);
  // Counted from the clear, the checks fall at about 2.9 s (off), 3.1 s (on), 4.1 s (off) and 5.1
  // s (on), each 0.1 s away from a change.
  host.RunSeconds(2.9f);
  EXPECT_EQ(host.IsActive("GoMessage"), false);
  host.RunSeconds(0.2f);
  EXPECT_EQ(host.IsActive("GoMessage"), true) << "three seconds after the clear";
  host.RunSeconds(1.0f);
  EXPECT_EQ(host.IsActive("GoMessage"), false) << "then it blinks every second";
  host.RunSeconds(1.0f);
  EXPECT_EQ(host.IsActive("GoMessage"), true);
}

TEST_F(ControllerTest, TheExitDoesNothingBeforeTheClearNorForAnEscort) {
  Start("Stage001", [] { Squad({0, 1, 999, 999, 999}, 2); });
  // Nothing moves the player's tank back out afterwards, so the number staying at 1 also shows
  // that this early entry is not made good once the sub-map is cleared.
  DriveIntoExit();
  EXPECT_EQ(gmc->SubStage, 1);
  KillSubMap();
  Friend* escort = Escorts().at(0);
  // The same height DriveIntoExit uses in sub-map 1, so the escort really is in the trigger.
  escort->GetTransform()->SetPosition({1.0f, 5.1f, 0.0f});
  host.StepFrames(2);
  EXPECT_EQ(gmc->SubStage, 1) << "only the player's tank advances the battle";
}

TEST_F(ControllerTest, TheAdvanceMovesTheBattleOnAndTheCameraStopsExactlyAtTheNextSubMap) {
  Start("Stage001", [] { Squad({0, 1, 2, 999, 999}, 3); });
  KillSubMap();
  DriveIntoExit();
  EXPECT_EQ(gmc->SubStage, 2);
  EXPECT_EQ(gmc->EnemyTag, "Enemy02");
  EXPECT_FALSE(gmc->GameStop);
  EXPECT_FALSE(gmc->msgFlg);
  EXPECT_EQ(host.IsActive("GoMessage"), false);
  EXPECT_EQ(host.IsActive("Fence1"), false);
  EXPECT_EQ(host.IsActive("BulletGard2"), false);
  EXPECT_EQ(host.IsActive("FenceBottom2"), true);
  EXPECT_NEAR(gmc->PlayerUnit->GetTransform()->GetPosition().y, 5.6f, 0.05f) << "just above the trigger";
  // The exit only moves the battle on. The counter text and the new enemies are checked one frame
  // later.
  host.StepFrame();
  EXPECT_EQ(Text("WaveCntText"), "MAP 2/3");
  EXPECT_GE(gmc->EnemyList.size(), 1u) << "the new sub-map's enemies came on the next frame";
  // A long frame at the end of the climb would carry the camera past the sub-map.
  host.RunSeconds(0.8f);
  // One single frame of 0.45 s. The exact comparison with 10 below holds only if the climb is cut
  // off at its goal and not merely stopped once it is past it.
  engine::Runtime::StepFrame(0.45f);
  host.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(CameraY(), 10.0f);
  // The escorts regrouped once the camera arrived.
  const std::vector<Friend*> escorts = Escorts();
  ASSERT_EQ(escorts.size(), 2u);
  EXPECT_NEAR(escorts[0]->GetTransform()->GetPosition().y, 5.6f, 0.3f) << "on the squad's row of sub-map 2";
  EXPECT_NEAR(escorts[0]->GetTransform()->GetPosition().x, 1.0f, 0.3f);
  EXPECT_NEAR(escorts[1]->GetTransform()->GetPosition().x, -1.0f, 0.3f);
}

TEST_F(ControllerTest, AnExitWhoseFencesAreMissingLeavesTheBattleWhereItWas) {
  Start("Stage001");
  KillSubMap();
  // Deactivating hides the fence from Find, which is as good as removing it and can be undone
  // later in the test.
  engine::GameObject::Find("Fence2")->SetActive(false);
  DriveIntoExit();
  EXPECT_EQ(gmc->SubStage, 1) << "nothing half done";
  EXPECT_EQ(gmc->EnemyTag, "Enemy01");
  EXPECT_TRUE(gmc->GameStop);
  EXPECT_TRUE(host.LogContains("StageClear: sub-map 1 lacks"));
  // Mended, the same trigger still works.
  engine::Host::FindAny("Fence2")->SetActive(true);
  // The tank leaves the trigger for a frame first, so that driving in again counts as a new entry.
  gmc->PlayerUnit->GetTransform()->SetPosition({0.0f, 3.0f, 0.0f});
  host.StepFrame();
  DriveIntoExit();
  EXPECT_EQ(gmc->SubStage, 2);
}

TEST_F(ControllerTest, TheLetterboxKeepsTheWholePictureOnTallAndWideScreens) {
  Start("Stage001");
  engine::Camera* camera = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
  ASSERT_TRUE(engine::Screen::SetSize(1080, 2400));  // taller than 1:2
  gmc->AspectChange();
  // A 1:2 picture 1080 wide is 2160 high, and 2160 / 2400 = 0.9. The remaining 0.1 is split
  // between top and bottom, so y is 0.05.
  EXPECT_NEAR(camera->rect.y, 0.05f, 1e-5f);
  EXPECT_NEAR(camera->rect.height, 0.9f, 1e-5f);
  EXPECT_FLOAT_EQ(camera->rect.width, 1.0f);
  auto* panel = engine::GameObject::Find("DispCtrlPanel")->GetComponent<engine::RectTransform>();
  EXPECT_NEAR(panel->sizeDelta.y, -144.0f, 1e-3f);
  EXPECT_FLOAT_EQ(engine::GameObject::Find("TopHiddenPanel")->GetComponent<engine::RectTransform>()->anchoredPosition.y,
                  835.0f);

  ASSERT_TRUE(engine::Screen::SetSize(1200, 1600));  // a tablet: wider than 1:2
  gmc->AspectChange();
  EXPECT_FLOAT_EQ(camera->rect.y, 0.0f);
  EXPECT_FLOAT_EQ(camera->rect.height, 1.0f) << "never taller than the screen";
  // At the full height of 1600 a 1:2 picture is 800 wide, and 800 / 1200 = 2/3. The remaining
  // third is split between the sides, so x is 1/6.
  EXPECT_NEAR(camera->rect.width, 2.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(camera->rect.x, 1.0f / 6.0f, 1e-5f);
}

TEST_F(ControllerTest, TheButtonsReachThePlayerOnlyWhileItLives) {
  Start("Stage001");
  Player* player = gmc->p1.Get();
  gmc->PlayerFwBtn();
  EXPECT_EQ(player->goAhead, 1);
  // Only the flag is lowered. The tank object stays, so the pointer remains valid and its
  // unchanged values show that the controller ignored the presses.
  gmc->PlayerAlive = false;
  gmc->PlayerBkBtn();
  gmc->PlayerBkBtn();
  EXPECT_EQ(player->goAhead, 1);
  const int rounds = player->pData.NowBulletNum;
  gmc->PlayerGunFireBtn();
  EXPECT_EQ(player->pData.NowBulletNum, rounds);
}

}  // namespace
