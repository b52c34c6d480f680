// The computer-controlled units: the behaviour clock and its decisions, the
// shots at decisions, blocking contacts and idling outside the sub-map.

#include <gtest/gtest.h>

#include <vector>

#include "battle/control/GameMngCtrlDG.h"
#include "battle/templates/UnitTemplates.h"
#include "core/SoundEffect.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using battletest::BattleTest;

class ComputerUnitsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    PrepareProfile();
    gmc = StandInController();
    gmc->EnemyTag = "Enemy01";
    // The only target an enemy can draw: far up the map.
    target = engine::GameObject::Create("Target");
    target->GetTransform()->SetPosition({0.0f, 30.0f, 0.0f});
    gmc->PlayerUnit = target;
  }

  // An enemy of a template at a place and heading, tagged for a sub-map, set up.
  Enemy* MakeEnemy(const char* name, engine::Vector3 at, float heading, const char* tag = "Enemy01") {
    engine::GameObject* tank = engine::Instantiate(UnitTemplates::Tank(name), at, heading);
    tank->SetTag(tag);
    return tank->GetComponent<Enemy>();
  }

  GameMngCtrl* gmc = nullptr;
  engine::GameObject* target = nullptr;
};

TEST_F(ComputerUnitsTest, AUnitOfAnotherSubMapStaysStillAndSilent) {
  Enemy* idle = MakeEnemy("T-70M", {0, 0, 0}, 0.0f, "Enemy02");
  host.StepFrame();
  const int rounds = idle->pData.NowBulletNum;
  host.RunSeconds(8.0f);
  EXPECT_FLOAT_EQ(idle->GetTransform()->GetPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(idle->GetTransform()->GetRotation(), 0.0f);
  EXPECT_EQ(idle->pData.NowBulletNum, rounds);
  EXPECT_FLOAT_EQ(idle->_loadTime, 0.0f) << "its gun does not load either";
  EXPECT_FALSE(idle->EngineSound()->IsPlayng());
}

TEST_F(ComputerUnitsTest, AGoahedTankAdvancesAtItsFirstDecision) {
  Enemy* tank = MakeEnemy("T-70M", {0, 0, 0}, 0.0f);
  tank->Goahed = true;
  host.StepFrame();  // set-up
  host.StepFrame();  // the first active frame decides
  EXPECT_EQ(tank->rnd, 2);
  EXPECT_FALSE(tank->Goahed);
  EXPECT_GT(tank->GetTransform()->GetPosition().y, 0.0f) << "it drives up the map";
}

TEST_F(ComputerUnitsTest, AnAntitankGunShootsOnlyAtDecisionsWhenLoaded) {
  Enemy* gun = MakeEnemy("OQF25pdr_e", {0, 0, 0}, 0.0f);
  host.StepFrame();
  gun->pData.LoadTime = 6.0f;  // 3.33 s from empty; a decision every 2.5 s
  ASSERT_FLOAT_EQ(gun->pData.BehaviorTime, 40.0f);
  const int rounds = gun->pData.NowBulletNum;
  std::vector<float> shots;
  const double start = engine::Time::timeAsDouble();
  for (int frame = 0; frame < 60 * 16; ++frame) {
    const int before = gun->pData.NowBulletNum;
    host.StepFrame();
    if (gun->pData.NowBulletNum != before) shots.push_back(static_cast<float>(engine::Time::timeAsDouble() - start));
  }
  ASSERT_EQ(shots.size(), 3u) << "rounds left " << gun->pData.NowBulletNum << " of " << rounds;
  EXPECT_NEAR(shots[0], 5.0f, 0.25f);
  EXPECT_NEAR(shots[1], 10.0f, 0.25f);
  EXPECT_NEAR(shots[2], 15.0f, 0.25f);
  EXPECT_FLOAT_EQ(gun->GetTransform()->GetPosition().y, 0.0f) << "a gun never moves";
}

TEST_F(ComputerUnitsTest, ABlockedCarrierNeverMovesAgain) {
  // A carrier reversing down the map onto a rock.
  Enemy* carrier = MakeEnemy("BTR-50_e", {0, 0, 0}, 0.0f);
  battletest::Field("Rock", 0.0f, -2.5f, 0.0f, 1.2f, 1.2f);
  host.StepFrame();
  for (int frame = 0; frame < 60 * 10 && !carrier->stopMove; ++frame) host.StepFrame();
  ASSERT_TRUE(carrier->stopMove) << "it reached the rock";
  const float y = carrier->GetTransform()->GetPosition().y;
  EXPECT_LT(y, 0.0f);
  host.RunSeconds(5.0f);
  EXPECT_FLOAT_EQ(carrier->GetTransform()->GetPosition().y, y);
  EXPECT_FALSE(carrier->EngineSound()->IsPlayng());
}

TEST_F(ComputerUnitsTest, AnAdvanceIntoABuildingTurnsToAimAndTheNextDrawIsZeroOrOne) {
  Enemy* tank = MakeEnemy("T-70M", {0, 0, 0}, 0.0f);
  battletest::Field("Building", 0.0f, 1.9f, 0.0f, 2.0f, 1.0f);
  tank->Goahed = true;
  host.StepFrame();
  for (int frame = 0; frame < 140 && !tank->stopMove; ++frame) host.StepFrame();
  ASSERT_TRUE(tank->stopMove) << "it reached the building before its next decision";
  host.StepFrame();
  EXPECT_EQ(tank->rnd, 1) << "blocked while advancing: it aims";
  // Its next decision draws 0 or 1 and clears the block; leaning on the building blocks it again.
  bool decided = false;
  for (int frame = 0; frame < 60 * 3 && !decided; ++frame) {
    const float sinceDecision = tank->_behaviorTime;
    host.StepFrame();
    decided = tank->_behaviorTime < sinceDecision;  // a decision starts the clock again
  }
  ASSERT_TRUE(decided) << "no decision came";
  EXPECT_LE(tank->rnd, 1);
  host.StepFrames(2);
  EXPECT_TRUE(tank->stopMove) << "still touching the same building";
}

// An escort with the catalogue's figures, set up and standing on the map.
Friend* MakeEscort(engine::Host& host) {
  engine::GameObject* tank = engine::Instantiate(UnitTemplates::Tank("PzKpfw38t_v1_f"), {0, 0, 0}, 0.0f);
  tank->SetTag("Friend01");
  auto* escort = tank->GetComponent<Friend>();
  escort->CustomNum = UserStaticData::EmptySlot;
  host.StepFrame();
  return escort;
}

TEST_F(ComputerUnitsTest, AnEscortWithNoEnemyLeftHasDecidedButKeepsItsTargetAndLogs) {
  gmc->FriendTag = "Friend01";
  Friend* escort = MakeEscort(host);
  host.StepFrame();  // the first active frame decides; the enemy list is empty
  EXPECT_LT(escort->_behaviorTime, 1.0f) << "the clock restarted";
  EXPECT_GE(escort->rnd, 0);
  EXPECT_LE(escort->rnd, 2);
  EXPECT_FALSE(escort->enemyObj);
  bool logged = false;
  for (const std::string& line : battletest::FailureLines()) logged = logged || line.rfind("Friend:", 0) == 0;
  EXPECT_TRUE(logged);
}

TEST_F(ComputerUnitsTest, AnAdvancingEscortStopsAtOnceOnlyInTheDefenceMode) {
  for (const bool defence : {false, true}) {
    SCOPED_TRACE(defence ? "defence mode" : "campaign");
    engine::Destroy(engine::GameObject::Find("GameManager"));
    host.StepFrame();
    engine::GameObject* manager = engine::GameObject::Create("GameManager");
    GameMngCtrl* controller = defence ? manager->AddComponent<GameMngCtrlDG>() : manager->AddComponent<GameMngCtrl>();
    controller->SetEnabled(false);
    controller->FriendTag = "Friend01";
    controller->EnemyList = {target};
    Friend* escort = MakeEscort(host);
    host.StepFrame();  // its first decision
    escort->rnd = 2;   // as if it had drawn the advance
    host.StepFrames(10);
    EXPECT_EQ(escort->rnd, defence ? 1 : 2);
    engine::Destroy(escort->GetGameObject());
  }
}

}  // namespace
