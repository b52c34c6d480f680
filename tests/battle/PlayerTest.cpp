// The player's tank and its controls: the stick, turning on the spot, the
// pad, firing with the accuracy roll, locking and the display, the reload
// gauge and the fire and lock buttons.

#include <gtest/gtest.h>

#include "battle/hud/FireBtn.h"
#include "battle/hud/MoveBtn.h"
#include "battle/hud/ShootBarCtrl.h"
#include "battle/templates/UnitTemplates.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/ShellScatter.h"
#include "core/SoundEffect.h"
#include "engine/base/Mathf.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Slider.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using battletest::BattleTest;

// Plays the player's tank in a running battle through its inputs: stick axes, on-screen joystick,
// pad, buttons and keys. An input changes the Player directly or in the next stepped frame, and
// the display follows a frame later, so most checks step the host between acting and reading. The
// controller holds the references to the player's tank and the list of enemies that locking walks
// through; the fixture's own pointer to the player must be renewed whenever that tank is replaced.
class PlayerTest : public BattleTest {
 protected:
  // Stage001, its one enemy far up the map.
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle("Stage001");
    gmc = Controller();
    player = gmc->p1.Get();
  }
  // One call is one frame, so thirty calls drive for half a second at 60 frames a second.
  void Stick(float h, float v) {
    engine::Input::SetAxis("L_Stick_H", h);
    engine::Input::SetAxis("L_Stick_V", v);
    host.StepFrame();
  }
  // A player of the given tank number in place of the Pz 38(t).
  void Become(const std::string& templateName) {
    // Destroy takes effect at the end of the frame, so the old tank is still there when the new
    // one is made. Both references in the controller are switched before the frame is stepped, so
    // that it does not run on with the old tank, and the fixture's pointer is read again
    // afterwards.
    engine::Destroy(gmc->PlayerUnit);
    engine::GameObject* tank = engine::Instantiate(UnitTemplates::Tank(templateName), {0, -4.4f, 0});
    tank->GetComponent<Player>()->CustomNum = 0;
    gmc->PlayerUnit = tank;
    gmc->p1 = tank->GetComponent<Player>();
    host.StepFrame();
    player = gmc->p1.Get();
  }
  int Shells(const char* tag) { return static_cast<int>(engine::GameObject::FindGameObjectsWithTag(tag).size()); }

  GameMngCtrl* gmc = nullptr;
  Player* player = nullptr;
};

TEST_F(PlayerTest, TheStickDrivesAtLevelTwoAndSteersMirroredInReverse) {
  struct Case {
    float h, v;
    int goAhead;
    int spLvl;
    float turn;  // + anticlockwise, - clockwise, 0 none
  };
  // A stick of 0.3 counts and one of 0.2 does not, as the last row shows. Right on the stick turns
  // clockwise when going forward or standing, but anticlockwise in reverse; with no vertical part
  // the tank turns on the spot and goAhead stays 0.
  const Case cases[] = {
      {0.3f, 0.3f, 1, 2, -1.0f}, {-0.3f, 0.3f, 1, 2, 1.0f}, {0.3f, -0.3f, 2, 2, 1.0f}, {-0.3f, -0.3f, 2, 2, -1.0f},
      {0.0f, 0.3f, 1, 2, 0.0f},  {0.3f, 0.0f, 0, 0, -1.0f}, {0.1f, 0.2f, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + ", " + std::to_string(c.v));
    // Starting from 90 keeps the turn away from the wrap between 0 and 360, which has a test of
    // its own.
    player->GetTransform()->SetRotation(90.0f);
    const float before = player->GetTransform()->GetRotation();
    Stick(c.h, c.v);
    EXPECT_EQ(player->goAhead, c.goAhead);
    EXPECT_EQ(player->spLvl, c.spLvl);
    const float turned = engine::Mathf::DeltaAngle(before, player->GetTransform()->GetRotation());
    if (c.turn == 0.0f) {
      EXPECT_FLOAT_EQ(turned, 0.0f);
      EXPECT_FALSE(player->turnFlag);
    } else {
      // The product is positive only if the tank turned the way the row's sign says.
      EXPECT_GT(turned * c.turn, 0.0f);
      // The turn of one frame at 60 a second: a PivotTurnSpeed of 10 would give 3.6 * 10 / 60 =
      // 0.6 degrees.
      EXPECT_NEAR(std::fabs(turned), 3.6f * player->pData.PivotTurnSpeed / 60.0f, 1e-3f);
      EXPECT_TRUE(player->turnFlag);
    }
  }
}

TEST_F(PlayerTest, ForwardDrivingCoversTheMovementStepAndRunsTheEngine) {
  const float y = player->GetTransform()->GetPosition().y;
  for (int i = 0; i < 30; ++i) Stick(0.0f, 1.0f);
  // The distance of one frame at level 2, thirty times over. A full stick gives the same level as
  // the 0.3 in the test above.
  const float expected = 30.0f * Tank::MoveDistance(player->pData.FwSpeed, 2, 1.0f / 60.0f);
  EXPECT_NEAR(player->GetTransform()->GetPosition().y - y, expected, 0.01f);
  EXPECT_TRUE(player->EngineSound()->IsPlayng());
  // The pitch value falls as the forward speed rises: a FwSpeed of 0.5 would give 0.1.
  EXPECT_NEAR(player->EngineSound()->pitchValue, 0.05f / player->pData.FwSpeed, 1e-4f);
  Stick(0.0f, 0.0f);
  EXPECT_FALSE(player->EngineSound()->IsPlayng()) << "standing, the engine stops";
}

TEST_F(PlayerTest, TheOnScreenJoystickDrivesOnlyWhileTheStickIsExactlyNeutral) {
  engine::GameObject* area = engine::GameObject::Find("Floating Joystick");
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(player->joystick);
  // A finger on the on-screen stick pushed up.
  auto* stick = area->GetComponent<engine::FloatingJoystick>();
  engine::PointerEvent down;
  down.position = {150.0f, 300.0f};
  stick->OnPointerDown(down);
  engine::PointerEvent drag = down;
  drag.position = {150.0f, 500.0f};
  stick->OnDrag(drag);
  // Makes sure the on-screen stick really is pushed up, so that standing still at the end can only
  // come from the other stick.
  ASSERT_GT(stick->Vertical(), 0.9f);
  Stick(0.0f, 0.0f);
  EXPECT_EQ(player->goAhead, 1);
  // 0.1 is too weak to drive or turn the tank, yet it is not zero, so the on-screen stick is
  // passed over although the finger still holds it up.
  Stick(0.1f, 0.0f);
  EXPECT_EQ(player->goAhead, 0) << "a stick off zero hides the on-screen one";
}

TEST_F(PlayerTest, TurningRightFromZeroWrapsToThreeSixtyFirstThenStepsDown) {
  player->GetTransform()->SetRotation(0.0f);
  // At exactly 0 the first call just rewrites the angle as 360; the second call then subtracts
  // from that and lands a little below it, without going negative.
  player->RTBtn();
  EXPECT_FLOAT_EQ(player->GetTransform()->GetRotation(), engine::Transform::kFullTurn)
      << "no turn in the wrapping frame";
  player->RTBtn();
  EXPECT_LT(player->GetTransform()->GetRotation(), 360.0f);
  EXPECT_GT(player->GetTransform()->GetRotation(), 359.0f);
}

TEST_F(PlayerTest, ThePadsSpeedButtonsStepTheLevelAndBrakeAReversingTank) {
  player->ppui = InheritData::PUserInterface::Legacy;  // the stick does not reset the pad
  auto* pad = engine::GameObject::Find("GameManager")->AddComponent<MoveBtn>();
  host.StepFrame();
  pad->PushFwBtn();
  EXPECT_EQ(player->goAhead, 1);
  EXPECT_EQ(player->spLvl, 1);
  // With the press above this makes eleven, so the level has to stop at its maximum instead of
  // counting on.
  for (int i = 0; i < 10; ++i) pad->PushFwBtn();
  EXPECT_EQ(player->spLvl, player->pData.MaxSpLvl);
  // As many presses as there are levels bring the tank down to a stand, not into reverse; that
  // takes one press more.
  for (int i = 0; i < player->pData.MaxSpLvl; ++i) pad->PushBkBtn();
  EXPECT_EQ(player->goAhead, 0) << "braked to a stand";
  pad->PushBkBtn();
  EXPECT_EQ(player->goAhead, 2);
  // Braking works the other way too: the forward button first stops a reversing tank and does not
  // send it forward at once.
  pad->PushFwBtn();
  EXPECT_EQ(player->goAhead, 0);
  // A held turn button turns every frame.
  const float before = player->GetTransform()->GetRotation();
  pad->PushDownLTBtn();
  // Ten frames held and five released: the expected angle is that of ten, so the turning must end
  // with the release.
  host.StepFrames(10);
  pad->PushUpLTBtn();
  host.StepFrames(5);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(before, player->GetTransform()->GetRotation()),
              10 * 3.6f * player->pData.PivotTurnSpeed / 60.0f, 0.01f);
}

TEST_F(PlayerTest, FiringWhileTurningOnTheSpotUsesTheRealShellAndWhileDrivingRolls) {
  player->pData.ShootingAccuracy = 80.0f;
  player->goAhead = 0;
  // The shots follow the changes to goAhead without a frame between, since a frame would read the
  // stick and set goAhead anew. Standing, the gun fires without scatter whatever the accuracy.
  player->GunFireBtn();
  EXPECT_EQ(engine::Object::FindObjectsOfType<ShellScatter>().size(), 0u);
  player->goAhead = 1;
  for (const int roll : {80, 81}) {
    // Fixes the roll for a single shot. 80 against an accuracy of 80 still hits and 81 scatters,
    // which pins the comparison at its edge; clearing the override right away keeps other rolls
    // random.
    engine::Random::SetOverride([roll](int, int) { return roll; });
    player->GunFireBtn();
    engine::Random::ClearOverride();
  }
  EXPECT_EQ(engine::Object::FindObjectsOfType<ShellScatter>().size(), 1u) << "an accuracy of 80 misses a roll of 81";
  // The scattered shell carries the same tag as the two real ones, so three shots count as three.
  EXPECT_EQ(Shells("PlayerBullets"), 3);
}

TEST_F(PlayerTest, AMediumTankLocksTheNextEnemyAndShowsIt) {
  // Gives the battle time to enter the stage's enemy in the list, without which there would be
  // nothing to lock.
  host.RunSeconds(0.5f);
  ASSERT_GE(gmc->EnemyList.size(), 1u);
  EXPECT_EQ(host.GetText("EnemyName"), "Nothing...");
  gmc->PlayerLockingBtn(1);
  Enemy* locked = player->enemyObj.Get();
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->lockon);
  host.StepFrame();
  EXPECT_EQ(host.GetText("EnemyName"), locked->pData.Abbreviation);
  EXPECT_EQ(host.GetValue("EnemyLifeSlider"), static_cast<float>(locked->pData.NowHP));
  EXPECT_EQ(host.IsEnabled("IconMarkSprite"), true);
  // The turret swings to it; the hull stays, no engine sound while standing.
  const float hull = player->GetTransform()->GetRotation();
  host.RunSeconds(1.0f);
  EXPECT_FLOAT_EQ(player->GetTransform()->GetRotation(), hull);
  EXPECT_FALSE(player->EngineSound()->IsPlayng());
  // The locked enemy destroyed: "Destroyed..." stays until the next press.
  engine::Destroy(locked->GetGameObject());
  host.StepFrames(3);
  EXPECT_FALSE(player->enemyObj) << "an enemy whose object is gone counts as none";
  EXPECT_EQ(host.GetText("EnemyName"), "Destroyed...");
  EXPECT_EQ(host.GetText("EnemyBulletsNum"), "-");
  EXPECT_EQ(host.GetValue("EnemyLifeSlider"), 0.0f);
}

TEST_F(PlayerTest, ATankDestroyerSwingsItsHullToTheLockAndTheStickEndsTheFollow) {
  Become("StuG3G_v1");
  ASSERT_EQ(player->pData.PanzerType, PanzerData::TankType::Jagdpanzer);
  host.StepFrame();
  // The enemy is up the map, near angle 0, so a hull starting at 60 has to turn down towards it
  // and the angle must shrink.
  player->GetTransform()->SetRotation(60.0f);
  gmc->PlayerLockingBtn(1);
  ASSERT_TRUE(player->enemyObj);
  EXPECT_TRUE(player->moveTankDestroyer);
  host.StepFrames(5);
  EXPECT_TRUE(player->EngineSound()->IsPlayng()) << "the hull turns with its engine";
  EXPECT_LT(player->GetTransform()->GetRotation(), 60.0f);
  // Turning on the spot is enough to end the follow; the stick need not drive the tank.
  Stick(0.3f, 0.0f);
  EXPECT_FALSE(player->enemyObj) << "the stick drops the lock";
  host.StepFrame();
  EXPECT_EQ(host.GetText("EnemyName"), "Nothing...");
}

TEST_F(PlayerTest, ATankDestroyersDestroyedLockShowsForOneFrameAndIsThenDropped) {
  Become("StuG3G_v1");
  host.RunSeconds(0.5f);
  gmc->PlayerLockingBtn(1);
  Enemy* locked = player->enemyObj.Get();
  ASSERT_NE(locked, nullptr);
  host.StepFrame();
  EXPECT_EQ(host.GetText("EnemyName"), locked->pData.Abbreviation);
  engine::Destroy(locked->GetGameObject());
  // The steps depend on single frames: the first removes the enemy, the second shows the loss and
  // ends the follow, the third drops the lock. A further frame before the first check would miss
  // the text.
  host.StepFrame();  // gone at the end of this frame
  host.StepFrame();
  EXPECT_EQ(host.GetText("EnemyName"), "Destroyed...");
  EXPECT_FALSE(player->moveTankDestroyer) << "the display ends the follow";
  host.StepFrame();
  EXPECT_EQ(host.GetText("EnemyName"), "Nothing...") << "then the lock is dropped";
  EXPECT_TRUE(player->notLocking);
}

TEST_F(PlayerTest, TheGaugeEnablesTheFireButtonWhenFullAndTheLastShellLeavesItEmpty) {
  auto* gauge = engine::GameObject::Find("ShootBarCtrlH_F")->GetComponent<ShootBarCtrl>();
  EXPECT_TRUE(gauge->IsFireButtonInteractable()) << "it begins full";
  ASSERT_TRUE(host.Press("FireButton"));
  host.Release("FireButton");
  EXPECT_EQ(Shells("PlayerBullets"), 1);
  EXPECT_FALSE(gauge->IsFireButtonInteractable());
  EXPECT_EQ(host.GetValue("ReloadGauge"), 0.0f);
  // A press while the gauge refills fires nothing.
  host.Press("FireButton");
  host.Release("FireButton");
  // Two presses but one round gone, so the second did not reach the gun.
  EXPECT_EQ(player->pData.NowBulletNum, player->pData.MaxBulletNum - 1);
  // The gauge fills in LoadTime / 1.8 seconds: a LoadTime of 9 would take 5. The 0.1 covers the
  // rounding to whole frames.
  host.RunSeconds(player->pData.LoadTime / 1.8f + 0.1f);
  EXPECT_TRUE(gauge->IsFireButtonInteractable());
  // Space fires too when the gauge is full; the last round empties it for good.
  player->pData.NowBulletNum = 1;
  host.TapKey("joystick button 1");
  host.StepFrame();
  EXPECT_EQ(player->pData.NowBulletNum, 0);
  // After the last round no new reload begins, so the gauge cannot fill and enable the button
  // again.
  EXPECT_FALSE(gauge->reload);
  // (Out of rounds the battle is lost: the result comes four seconds later.)
  host.RunSeconds(3.5f);
  EXPECT_EQ(host.GetText("GameOverText"), "OUT OF AMMO");
  EXPECT_FALSE(gauge->IsFireButtonInteractable());
}

TEST_F(PlayerTest, TheLockButtonsStepThroughTheListBothWays) {
  // Three enemies in the list.
  for (const float x : {-1.5f, 1.5f}) {
    engine::GameObject* more = engine::Instantiate(UnitTemplates::Tank("T-70M"), {x, 3.0f, 0}, 180.0f);
    more->SetTag("Enemy01");
  }
  host.StepFrame();
  // The list is rebuilt here so that it takes in the two tanks just added; the index checks below
  // rely on there being exactly three.
  gmc->FindEnemys();
  ASSERT_EQ(gmc->EnemyList.size(), 3u);
  // The index runs 0 to 1 on next, back to 0 on previous, from 0 round to 2 on previous, and from
  // 2 round to 0 on the key.
  ASSERT_TRUE(host.Press("LockButtonR"));
  host.Release("LockButtonR");
  EXPECT_EQ(player->enemySw, 1) << "the first press of next locks index 1";
  host.Press("LockButtonL");
  host.Release("LockButtonL");
  EXPECT_EQ(player->enemySw, 0);
  host.Press("LockButtonL");
  host.Release("LockButtonL");
  EXPECT_EQ(player->enemySw, 2) << "previous wraps to the last";
  host.TapKey("joystick button 0");
  host.StepFrame();
  EXPECT_EQ(player->enemySw, 0) << "Enter locks the next";
  int marks = 0;
  // Four locks have been made by now, so each change must have taken the mark off the enemy it
  // left.
  for (Enemy* e : Enemies("Enemy01")) marks += e->lockon ? 1 : 0;
  EXPECT_EQ(marks, 1) << "one mark at a time";
}

}  // namespace
