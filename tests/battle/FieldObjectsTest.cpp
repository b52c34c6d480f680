// Field objects and effects: the mine's blink, sandbag positions, the
// destructible objects, the sliding fence, tread marks.

#include <gtest/gtest.h>

#include "battle/field/AntitankMine.h"
#include "battle/field/Broken.h"
#include "battle/field/MoveFence.h"
#include "battle/field/Sandbag.h"
#include "battle/field/TankTreadMark.h"
#include "battle/scenes/FieldObjectBuilder.h"
#include "battle/templates/UnitTemplates.h"
#include "battle/weapons/Bullet.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using battletest::BattleTest;
using Side = EffectTemplates::Side;

// Sends tanks and shells into field objects and checks what is left after real engine frames. A
// test creates its objects, lets the host step so that components start and contacts are noticed,
// then reads flags, counters or the scene. Objects expected to be gone are looked up by tag or
// name, or through a Handle that turns false, because a raw pointer must not be used once its
// object is destroyed. Waits are measured on the game's clock, which the stepped frames advance.
class FieldObjectsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    PrepareProfile();
    gmc = StandInController();
    EffectPlayer();
  }
  // The tag is set before the next frame runs, so the first contact already sees the tank under
  // the side the test wants. Rotation 0 faces up the map, so a positive y in Translate drives the
  // tank forward. The engine owns the tank; the pointer is good until the tank is destroyed.
  Tank* TankAt(const std::string& templateName, const std::string& tag, float x, float y) {
    engine::GameObject* tank = engine::Instantiate(UnitTemplates::Tank(templateName), {x, y, 0}, 0.0f);
    tank->SetTag(tag);
    return tank->GetComponent<Tank>();
  }
  // Runs frames until the game's clock passes `seconds`.
  void RunUntil(float seconds) {
    while (engine::Time::time() < seconds) host.StepFrame();
  }
  GameMngCtrl* gmc = nullptr;
};

TEST_F(FieldObjectsTest, AMineBlinksHiddenTwoSecondsShownOne) {
  engine::GameObject* mine = battletest::Field("Mine", 0, 0, 0, 0.2f, 0.2f);
  auto* sprite = mine->GetComponent<engine::SpriteRenderer>();
  host.StepFrame();  // set-up at the first frame's start: shown
  // Taken after the set-up frame, so the offsets below count from the moment the blinking began.
  const float start = engine::Time::time();
  EXPECT_TRUE(sprite->IsEnabled());
  host.StepFrame();
  EXPECT_FALSE(sprite->IsEnabled()) << "hidden from the next frame";
  const struct {
    float at;
    bool shown;
  } checks[] = {{1.9f, false}, {2.1f, true}, {2.9f, true}, {3.1f, false}, {4.9f, false}, {5.1f, true}};
  // The cycle lasts three seconds, so 5.1 is 2.1 into the second round and shown again. The
  // offsets lie 0.1 s beside a switch to leave room for the frame RunUntil overshoots, and they
  // must ascend, because RunUntil returns at once for a time already past.
  for (const auto& c : checks) {
    RunUntil(start + c.at);
    EXPECT_EQ(sprite->IsEnabled(), c.shown) << "at " << c.at;
  }
}

TEST_F(FieldObjectsTest, ASandbagPositionStaysOpenUntilTheLastTankOfASideHasLeft) {
  engine::GameObject* position = battletest::Field("Sandbag", 0, 0, 0, 2.4f, 1.6f);
  auto* sandbag = position->GetComponent<Sandbag>();
  host.StepFrame();
  // The position reaches 1.2 to either side of its centre, so tanks at -0.5 and 0.5 both stand
  // inside. One is the player's and one a friend's, yet they share a single count.
  Tank* a = TankAt("PzKpfw38t_v1", "Player01", -0.5f, 0.0f);
  Tank* b = TankAt("PzKpfw38t_v1_f", "Friend01", 0.5f, 0.0f);
  host.StepFrames(2);
  EXPECT_EQ(sandbag->PlayerSideInside(), 2);
  EXPECT_FALSE(sandbag->e1->IsEnabled()) << "the enemy-side parts open for the player's side";
  EXPECT_TRUE(sandbag->p1->IsEnabled());
  EXPECT_TRUE(engine::Log::Contains("SandbagEnemy false"));

  // The tank is set outside in one jump, so its leaving has to be noticed by the frames that
  // follow, not by the call itself.
  b->GetTransform()->SetPosition({5.0f, 5.0f, 0.0f});
  host.StepFrames(2);
  EXPECT_EQ(sandbag->PlayerSideInside(), 1);
  EXPECT_FALSE(sandbag->e2->IsEnabled()) << "one tank is still inside";

  // The count goes from 1 to 0 here, and that last step is what closes the enemy-side parts again.
  a->GetTransform()->SetPosition({-5.0f, 5.0f, 0.0f});
  host.StepFrames(2);
  EXPECT_EQ(sandbag->PlayerSideInside(), 0);
  EXPECT_TRUE(sandbag->e1->IsEnabled());
  EXPECT_TRUE(sandbag->e2->IsEnabled());
  EXPECT_TRUE(sandbag->e3->IsEnabled());
}

TEST_F(FieldObjectsTest, ATankDestroyedInsideASandbagPositionLeavesIt) {
  engine::GameObject* position = battletest::Field("Sandbag", 0, 0, 0, 2.4f, 1.6f);
  auto* sandbag = position->GetComponent<Sandbag>();
  Tank* enemy = TankAt("T-70M", "Enemy02", 0.0f, 0.0f);
  host.StepFrames(2);
  EXPECT_FALSE(sandbag->p2->IsEnabled());
  EXPECT_TRUE(engine::Log::Contains("SandbagEnemy true"));
  // A destroyed tank does not drive out, so its removal must lower the count as well; otherwise
  // the player-side parts would stay open for good. Destruction takes effect at the end of a
  // frame, hence the two frames before the check.
  engine::Destroy(enemy->GetGameObject());
  host.StepFrames(2);
  EXPECT_EQ(sandbag->EnemySideInside(), 0);
  EXPECT_TRUE(sandbag->p2->IsEnabled());
}

TEST_F(FieldObjectsTest, AVehicleHitByThePlayersShellScoresAndByAnEscortsDoesNot) {
  for (const Side side : {Side::Player, Side::Friend}) {
    // The counters are static and outlive a pass. Without the reset the escort's pass would still
    // see the 1 and the 100 of the player's.
    InheritData::DefeatCnt = 0;
    InheritData::DefeatPoint = 0;
    engine::GameObject* truck = engine::Instantiate(UnitTemplates::Vehicle("Blitz_e1"), {0, 0, 0});
    truck->SetTag("Vehicle01");
    // Rotation 0 sends the shell up from y = -2 to the truck at the origin, well within the 0.4 s
    // run below.
    engine::GameObject* shell = engine::Instantiate(EffectTemplates::Shell(side), {0, -2, 0}, 0.0f);
    (void)shell;
    host.RunSeconds(0.4f);
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Vehicle01").empty());
    EXPECT_EQ(InheritData::DefeatCnt, side == Side::Player ? 1 : 0);
    EXPECT_EQ(InheritData::DefeatPoint, side == Side::Player ? 100 : 0);
  }
  // Read once after both passes, so it covers both trucks: the escort's hit earns nothing but
  // still sets off the explosion.
  EXPECT_GE(Played(3), 2) << "each vehicle exploded";
}

TEST_F(FieldObjectsTest, ACommandBaseTakesNoShellOfThePlayersSideButAnEnemys) {
  const auto base = [] {
    engine::GameObject* object = engine::GameObject::Create("CommandBase");
    object->SetTag("CommandBase");
    object->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
    object->AddComponent<Broken>();
    return object;
  };
  engine::GameObject* first = base();
  // Both shells are aimed at the base, which is 0.4 wide to either side of x = 0. They get the
  // same 0.4 s in which the enemy's shell later destroys it, so its survival is not a matter of
  // too short a flight.
  engine::Instantiate(EffectTemplates::Shell(Side::Player), {0, -2, 0}, 0.0f);
  engine::Instantiate(EffectTemplates::Shell(Side::Friend), {0.2f, -2, 0}, 0.0f);
  host.RunSeconds(0.4f);
  EXPECT_FALSE(first->IsDestroyRequested());
  engine::Instantiate(EffectTemplates::Shell(Side::Enemy), {0, -2, 0}, 0.0f);
  host.RunSeconds(0.4f);
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("CommandBase").empty());
}

TEST_F(FieldObjectsTest, ATankBreaksALowObstacleAndATreeButNotAnUntaggedBroken) {
  battletest::Field("LowObstacle", 0, 0.8f, 0, 0.5f, 0.2f);
  battletest::Field("Tree", 1.5f, 0.8f, 0, 0.5f, 0.5f, StageLayout::Ground::Snow);
  engine::GameObject* plain = engine::GameObject::Create("Crate");
  plain->GetTransform()->SetPosition({-1.5f, 0.8f, 0});
  auto* box = plain->AddComponent<engine::BoxCollider2D>();
  box->SetSize({0.5f, 0.2f});
  // As a trigger the crate reports the contact without blocking the tank, so the tank drives
  // through and the missing tag is what saves the crate.
  box->SetTrigger(true);
  plain->AddComponent<Broken>();
  for (const float x : {0.0f, 1.5f, -1.5f}) {
    Tank* tank = TankAt("T-70M", "Enemy09", x, 0.0f);
    // 90 steps of 0.02 take the tank from y = 0 to 1.8, past the object at 0.8. Small steps keep
    // the two overlapping for many frames; one long jump could pass over without a contact.
    for (int i = 0; i < 90; ++i) {
      tank->GetTransform()->Translate({0.0f, 0.02f, 0.0f});
      host.StepFrame();
    }
  }
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("ObstacleLow").empty());
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Trees").empty());
  EXPECT_FALSE(plain->IsDestroyRequested());
  EXPECT_NE(engine::GameObject::Find("Crate"), nullptr);
}

TEST_F(FieldObjectsTest, AHouseIsBlownUpByAShellAndRunDownByATankAndABuildingStands) {
  battletest::Field("House", 0, 0.6f, 0, 0.9f, 0.8f);
  engine::Instantiate(EffectTemplates::Shell(Side::Enemy), {0, -2, 0}, 0.0f);
  host.RunSeconds(0.4f);
  EXPECT_EQ(engine::GameObject::Find("House"), nullptr);
  EXPECT_NE(engine::GameObject::Find("HouseRuin(Clone)"), nullptr);
  EXPECT_EQ(Played(3), 1);
  battletest::Field("House", 2, 0.6f, 0, 0.9f, 0.8f, StageLayout::Ground::Desert);
  Tank* tank = TankAt("T-70M", "Enemy09", 2.0f, -0.5f);
  // 60 steps of 0.02 make 1.2, from -0.5 to 0.7, which is deep into the house whose lower edge is
  // at 0.2.
  for (int i = 0; i < 60; ++i) {
    tank->GetTransform()->Translate({0.0f, 0.02f, 0.0f});
    host.StepFrame();
  }
  EXPECT_EQ(engine::GameObject::Find("House"), nullptr);
  EXPECT_EQ(Played(3), 1) << "run down without an explosion";

  engine::GameObject* building = battletest::Field("Building", -1.5f, 0.9f, 0, 1.2f, 1.0f);
  engine::Instantiate(EffectTemplates::Shell(Side::Player), {-1.5f, -2, 0}, 0.0f);
  Tank* other = TankAt("T-70M", "Enemy09", -1.5f, -0.5f);
  for (int i = 0; i < 60; ++i) {
    other->GetTransform()->Translate({0.0f, 0.02f, 0.0f});
    host.StepFrame();
  }
  EXPECT_FALSE(building->IsDestroyRequested());
  // The building's lower edge is at 0.9 - 0.5 = 0.4. Unhindered the tank would end at 0.7; the
  // extra 0.2 allows for the part of the hull ahead of its centre.
  EXPECT_LT(other->GetTransform()->GetPosition().y, 0.4f - 0.2f) << "the building stopped the tank";
}

TEST_F(FieldObjectsTest, ASandbagPositionShieldsItsSideFromTheOthersShellsOnly) {
  // Parts along the upper edge shield the player's side: its shells fly over
  // them, the enemy's stop; the lower edge the other way round.
  battletest::Field("Sandbag", 0, 0, 0, 2.4f, 1.6f);
  engine::GameObject* enemyShell = engine::Instantiate(EffectTemplates::Shell(Side::Enemy), {0, 2.0f, 0}, 180.0f);
  const engine::Handle<engine::GameObject> down(enemyShell);
  host.RunSeconds(0.12f);
  EXPECT_FALSE(down) << "the enemy's shell stopped at the upper parts";
  // This shell starts in the middle, 0.8 below the upper edge. The 0.12 s is enough for the 1.2
  // units the other two shells need to reach an edge, so by the check it has passed the upper
  // parts.
  engine::GameObject* playerShell = engine::Instantiate(EffectTemplates::Shell(Side::Player), {0, 0.0f, 0}, 0.0f);
  const engine::Handle<engine::GameObject> up(playerShell);
  host.RunSeconds(0.12f);
  EXPECT_TRUE(up) << "the player's shell flew over its own side's parts";
  engine::GameObject* upward = engine::Instantiate(EffectTemplates::Shell(Side::Player), {0, -2.0f, 0}, 0.0f);
  const engine::Handle<engine::GameObject> blocked(upward);
  host.RunSeconds(0.12f);
  EXPECT_FALSE(blocked) << "but stops at the enemy side's parts";
}

TEST_F(FieldObjectsTest, AHedgerowBreaksAtAnyContact) {
  battletest::Field("Hedgerow", 0, 0, 0, 0.6f, 0.2f);
  engine::Instantiate(EffectTemplates::Shell(Side::Player), {0, -2, 0}, 0.0f);
  host.RunSeconds(0.4f);
  EXPECT_EQ(engine::GameObject::Find("Hedgerow"), nullptr);
  EXPECT_NE(engine::GameObject::Find("HedgerowBroken(Clone)"), nullptr);
}

TEST_F(FieldObjectsTest, AFenceSixUnitsBelowItsParentSlidesUpPointEightTwoInFourPointOneSeconds) {
  engine::GameObject* parent = engine::GameObject::Create("Fence1");
  parent->GetTransform()->SetPosition({0, 6, 0});
  engine::GameObject* fence = engine::GameObject::Create("FenceBottom1", parent->GetTransform());
  // World coordinates: with the parent at y = 6 the fence now hangs six units below it, the
  // distance this slide depends on.
  fence->GetTransform()->SetPosition({0, 0, 0});
  // A kinematic body is not moved by gravity or forces, so the height measured below comes from
  // MoveFence.
  fence->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  fence->AddComponent<MoveFence>();
  host.StepFrame();
  const float start = engine::Time::time();
  // 0.82 in 4.1 s is 0.2 units a second: about 0.80 after 4.0 s, and at rest by 4.3 s.
  RunUntil(start + 4.0f);
  EXPECT_LT(fence->GetTransform()->GetPosition().y, 0.82f);
  RunUntil(start + 4.3f);
  EXPECT_NEAR(fence->GetTransform()->GetPosition().y, 0.82f, 0.004f);
  RunUntil(start + 8.0f);
  EXPECT_NEAR(fence->GetTransform()->GetPosition().y, 0.82f, 0.004f) << "and stops for good";
  EXPECT_FALSE(fence->GetComponent<MoveFence>()->moveFlg);
}

TEST_F(FieldObjectsTest, ATreadMarkFadesAtOneAndAHalfAndThreeSecondsAndGoesAtFourAndAHalf) {
  engine::GameObject* mark = engine::Instantiate(EffectTemplates::TreadMark(0.3f), {0, 0, 0});
  const engine::Handle<engine::GameObject> held(mark);
  // The sprite goes with the mark, so this pointer is read at 2 and 4 seconds but no longer after
  // the mark's end.
  auto* left = mark->GetTransform()->Find("TankTreadMarkL")->GetGameObject()->GetComponent<engine::SpriteRenderer>();
  // These are absolute clock times, not offsets from the mark's creation, so the mark must be made
  // near the clock's zero. Two seconds lies after the first fade and four after the second.
  RunUntil(2.0f);
  EXPECT_FLOAT_EQ(left->color.a, 0.66f);
  RunUntil(4.0f);
  EXPECT_FLOAT_EQ(left->color.a, 0.33f);
  EXPECT_TRUE(held);
  RunUntil(4.6f);
  EXPECT_FALSE(held);
}

}  // namespace
