// The tank unit's rules: turning toward a target, the movement step, the
// reload and the last shell, the engine pitch, the owned tank's statistics.

#include <gtest/gtest.h>

#include "battle/field/TankTreadMark.h"
#include "battle/templates/UnitTemplates.h"
#include "battle/units/Tank.h"
#include "core/SoundEffect.h"
#include "engine/base/Mathf.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using battletest::BattleTest;

// Checks the tank rules at two levels: static functions are given plain numbers, then the fixture
// spawns a real unit and calls its methods directly. MakeTank steps one frame so the unit's set-up
// has run, and tests then overwrite the statistics they need. Frame chooses the time step that the
// per-second rates are multiplied by, so every expected angle or load can be worked out by hand.
// The last tests set stage flags and profile upgrades before the spawn, because the statistics are
// taken at set-up.
struct TurnCase {
  float current;
  float target;
  float step;  // the signed step: + anticlockwise, - clockwise
  const char* why;
};

TEST(TankTurnRule, StepsByFiveOrThePlainRemainderTheShorterWay) {
  // Direction and size are decided apart. The sign follows the shorter arc, a tie going
  // anticlockwise; the size is the plain difference, capped at 5. From 350 to 20 the arcs are 30
  // and 330, so the sign is plus, and the difference 330 gives 5.
  const TurnCase cases[] = {
      {1.0f, 358.0f, -5.0f, "the clockwise arc (3) is shorter; 357 is not below 5, so the step is 5"},
      {0.0f, 180.0f, 5.0f, "dead behind: both arcs equal, anticlockwise"},
      {90.0f, 270.0f, 5.0f, "dead behind the other way: anticlockwise too"},
      {10.0f, 12.0f, 2.0f, "a gap of 2 turns by 2"},
      {12.0f, 10.0f, -2.0f, "and back"},
      {10.0f, 10.4f, 0.4f, "a gap of 0.4"},
      {45.0f, 45.0f, 0.0f, "on the heading: no turn"},
      {350.0f, 20.0f, 5.0f, "across 0 anticlockwise (30 against 330)"},
      {20.0f, 350.0f, -5.0f, "across 0 clockwise"},
      {359.0f, 1.0f, 5.0f, "2 degrees across 0: the plain difference 358 is not below 5"},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.why);
    // The tolerance is needed because 10.4f - 10.0f is not exactly 0.4f.
    EXPECT_NEAR(Tank::TurnStep(c.current, c.target), c.step, 1e-5f);
  }
}

TEST(TankTurnRule, HeadingToAPointIsZeroUpAndGrowsAnticlockwise) {
  EXPECT_FLOAT_EQ(Tank::HeadingTo({0, 0}, {0, 5}), 0.0f);
  EXPECT_FLOAT_EQ(Tank::HeadingTo({0, 0}, {-5, 0}), 90.0f);
  EXPECT_FLOAT_EQ(Tank::HeadingTo({0, 0}, {0, -5}), 180.0f);
  // Only the offset between the points counts: (1,1) to (2,1) points right, a quarter turn
  // clockwise, which is reported as 270 and not -90.
  EXPECT_NEAR(Tank::HeadingTo({1, 1}, {2, 1}), 270.0f, 1e-4f);
  EXPECT_NEAR(Tank::HeadingTo({0, 0}, {1, 1}), 315.0f, 1e-4f);
}

// The distance is 10 x (speed - offset) x level x seconds. The first case fixes the offset at
// 0.009: 10 x (0.042 - 0.009) x 2 = 0.66.
TEST(TankMoveRule, DistanceIsTenTimesSpeedAboveTheOffsetTimesLevel) {
  // 0.042 at level 2 covers 0.66 units a second.
  EXPECT_NEAR(Tank::MoveDistance(0.042f, 2, 1.0f), 0.66f, 1e-5f);
  EXPECT_NEAR(Tank::MoveDistance(0.042f, 2, 1.0f / 60.0f), 0.011f, 1e-6f);
  // Level is a factor of the whole product, so level 0 stands still whatever the speed.
  EXPECT_FLOAT_EQ(Tank::MoveDistance(0.042f, 0, 1.0f), 0.0f);
}

class TankUnitTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    PrepareProfile();
  }
  // An enemy T-70 standing at the origin facing up, set up as in battle.
  Tank* MakeTank(float heading = 0.0f) {
    // pData holds the catalogue's values by the time this returns, so a test changes them
    // afterwards.
    engine::GameObject* tank = engine::Instantiate(UnitTemplates::Tank("T-70M"), {0, 0, 0}, heading);
    tank->SetTag("Enemy09");  // an enemy of no sub-map: its own behaviour stays still
    host.StepFrame();         // its set-up
    return tank->GetComponent<Tank>();
  }
  // Sets the clock only and updates no component, so the tank moves only through the calls the
  // test makes.
  static void Frame(float dt = 1.0f / 60.0f) { engine::Time::Set(engine::Time::timeAsDouble(), dt, 1); }
};

TEST_F(TankUnitTest, HullTurnsTowardATargetAtFiveTimesItsRateAndNotForAFractionOfADegree) {
  Tank* tank = MakeTank(0.0f);
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->GetTransform()->SetPosition({-10, 0.0f, 0});  // heading 90
  tank->pData.PivotTurnSpeed = 3.0f;
  Frame(0.1f);
  tank->TurningBody(target);
  // The step toward 90 is capped at 5; times 0.1 s and rate 3 that is 1.5 degrees.
  EXPECT_NEAR(tank->GetTransform()->GetRotation(), 5.0f * 0.1f * 3.0f, 1e-4f);
  EXPECT_TRUE(tank->EngineSound()->IsPlayng()) << "turning the hull runs the engine";

  // A target 0.4 degrees off: the hull stays and the engine stops.
  tank->GetTransform()->SetRotation(90.0f);
  // The target lies left and slightly up, at heading 89.6 against the hull's 90.
  target->GetTransform()->SetPosition(
      {-10.0f * std::cos(0.4f * engine::Mathf::Deg2Rad), 10.0f * std::sin(0.4f * engine::Mathf::Deg2Rad), 0});
  tank->TurningBody(target);
  EXPECT_FLOAT_EQ(tank->GetTransform()->GetRotation(), 90.0f);
  EXPECT_FALSE(tank->EngineSound()->IsPlayng());
}

TEST_F(TankUnitTest, TurretTurnsEvenAFractionAtItsQuarterRate) {
  Tank* tank = MakeTank(0.0f);
  engine::GameObject* turret = tank->turret.Get();
  ASSERT_NE(turret, nullptr);
  engine::GameObject* target = engine::GameObject::Create("Target");
  // The angle is measured from the turret's own position, which need not be the hull's origin.
  const engine::Vector3 ring = turret->GetTransform()->GetPosition();
  target->GetTransform()->SetPosition(ring + engine::Vector3{-10.0f * std::sin(0.4f * engine::Mathf::Deg2Rad),
                                                             10.0f * std::cos(0.4f * engine::Mathf::Deg2Rad), 0});
  tank->pData.TurretSpeed = 8.0f;
  Frame(0.5f);
  tank->LookAt2D(target);
  // The gap of 0.4 is below 5 and is used as it is: 0.4 x 0.5 s x 2 = 0.4 degrees. The hull would
  // ignore such a gap.
  EXPECT_NEAR(turret->GetTransform()->GetRotation(), 0.4f * 0.5f * (8.0f / 4.0f), 1e-3f);
  EXPECT_FLOAT_EQ(tank->GetTransform()->GetRotation(), 0.0f) << "the hull stays";
}

// The load grows by 30 x 6 / LoadTime a second up to 100, and 100 / (180 / LoadTime) is LoadTime /
// 1.8.
TEST_F(TankUnitTest, ComputerGunLoadsInLoadTimeOverOnePointEightAndTheLastShellEndsTheReload) {
  Tank* tank = MakeTank();
  tank->pData.LoadTime = 6.0f;
  tank->pData.NowBulletNum = 1;
  tank->_loadTime = 0.0f;
  tank->shoot = false;
  Frame(0.1f);
  int frames = 0;
  // The limit turns a gun that never loads into a failed count instead of an endless loop.
  while (!tank->shoot && frames < 1000) {
    tank->Reload();
    ++frames;
  }
  // 100 / (30 x 6 / 6) = 3.33 s: 34 frames of 0.1 s.
  EXPECT_EQ(frames, 34);
  // Each frame adds 3, so 33 frames give 99 and the 34th would give 102; the load is held at 100.
  EXPECT_FLOAT_EQ(tank->_loadTime, 100.0f);

  tank->GunFireProc();
  EXPECT_EQ(tank->pData.NowBulletNum, 0);
  EXPECT_FALSE(tank->reload) << "the last shell ends the reload for good";
  EXPECT_FALSE(tank->shoot);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("EnemyBullets").size(), 1u);
  // Ten seconds of calls, three times a full load, change nothing once reload is false.
  for (int i = 0; i < 100; ++i) tank->Reload();
  EXPECT_FALSE(tank->shoot);
}

TEST_F(TankUnitTest, AnEmptyGunNeverFires) {
  Tank* tank = MakeTank();
  tank->pData.NowBulletNum = 0;
  // The ready flag is forced on, so the shell count alone has to stop the shot.
  tank->shoot = true;
  tank->GunFireProc();
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("EnemyBullets").empty());
  EXPECT_EQ(tank->pData.NowBulletNum, 0) << "no count below zero";
  EXPECT_FALSE(tank->reload);
}

TEST_F(TankUnitTest, ReversePitchOfAHalfSpeedReverseIsTwiceTheForwardPitch) {
  Tank* tank = MakeTank();
  tank->pData.FwSpeed = 0.04f;
  tank->pData.BkSpeed = 0.02f;
  tank->SetPitchFw();
  const float forward = tank->EngineSound()->pitchValue;
  tank->SetPitchBk();
  // 1.25 forward and 2.5 in reverse: the slower speed gives the higher pitch.
  EXPECT_FLOAT_EQ(forward, 0.05f / 0.04f);
  EXPECT_FLOAT_EQ(tank->EngineSound()->pitchValue, 2.0f * forward);
}

TEST_F(TankUnitTest, TreadMarksComeEveryFourTenthsOfASecondWhileDriving) {
  Tank* tank = MakeTank();
  host.RunSeconds(1.05f);
  const std::size_t before = engine::Object::FindObjectsOfType<TankTreadMark>().size();
  // Drive for two seconds: a mark when due, every 0.4 s.
  for (int i = 0; i < 120; ++i) {
    tank->MoveOn();
    host.StepFrame();
  }
  const std::size_t laid = engine::Object::FindObjectsOfType<TankTreadMark>().size() - before;
  // Two seconds hold five intervals of 0.4 s; the mark timer may be partway through one when the
  // drive starts, so four is accepted too.
  EXPECT_GE(laid, 4u);
  EXPECT_LE(laid, 5u);
}

TEST_F(TankUnitTest, EnemyStatisticsAreTheCatalogueOnesOnSnowToo) {
  // Set before the spawn, so the set-up sees the snow and must still leave an enemy's speed alone.
  InheritData::SnowStage = true;
  Tank* tank = MakeTank();
  const PanzerDataBattle catalogue = PanzerDataManager::PanzerDataBattleCreate(tank->PanzerNumber);
  EXPECT_FLOAT_EQ(tank->pData.FwSpeed, catalogue.FwSpeed);
  EXPECT_EQ(tank->pData.NowHP, catalogue.MaxHP);
  EXPECT_EQ(tank->pData.NowBulletNum, catalogue.MaxBulletNum);
}

TEST_F(TankUnitTest, OwnedTankTakesItsUpgradesAndIsSlowedBySnowThenDesert) {
  // A reference into the profile: the upgrades are written in place and must be there before the
  // tank's set-up reads them.
  UserPanzerCustomData& own = UserStaticData::GetUserPanzerCustomData(0);
  own.MaxHPAdd = 2;
  own.PenetratingPowerAdd = 3;
  own.DamageAdd = 1;
  own.FwSpeedAdd = 4;
  own.FrontArmorAdd = 1;
  InheritData::SnowStage = true;
  InheritData::DesertStage = true;
  engine::GameObject* tank = engine::Instantiate(UnitTemplates::Tank("PzKpfw38t_v1"), {0, 0, 0});
  // Ties the tank to profile slot 0. It has to happen between the creation and the frame that runs
  // the set-up.
  tank->GetComponent<Player>()->CustomNum = 0;
  host.StepFrame();
  const PanzerDataBattle& d = tank->GetComponent<Player>()->pData;
  const PanzerDataBattle c = PanzerDataManager::PanzerDataBattleCreate(own.PanzerNumber);
  // An upgrade level is not always worth one point: two levels of hit points add 10, one of damage
  // 3, one of front armour 5, while three of penetration add 3.
  EXPECT_EQ(d.MaxHP, c.MaxHP + 10);
  EXPECT_EQ(d.NowHP, d.MaxHP);
  EXPECT_EQ(d.PenetratingPower, c.PenetratingPower + 3);
  EXPECT_EQ(d.Damage, c.Damage + 3);
  EXPECT_EQ(d.FrontArmor, c.FrontArmor + 5);
  // The upgrade is added first and then slowed along with the base speed; both grounds together
  // leave 0.7 x 0.85 = 0.595 of it.
  EXPECT_FLOAT_EQ(d.FwSpeed, (c.FwSpeed + 4 * 0.0005f) * 0.7f * 0.85f);
  EXPECT_FLOAT_EQ(d.PivotTurnSpeed, c.PivotTurnSpeed * 0.7f * 0.85f);
  EXPECT_EQ(d.NowBulletNum, c.MaxBulletNum);
}

}  // namespace
