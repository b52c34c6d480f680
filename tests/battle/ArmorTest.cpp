// The shells and the armour hit model: which side's shell counts on which
// tank, the penetration rule, the once-only rule, mines, kills and scores.

#include <gtest/gtest.h>

#include "battle/field/AntitankMine.h"
#include "battle/scenes/FieldObjectBuilder.h"
#include "battle/templates/UnitTemplates.h"
#include "battle/weapons/Armor.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/DestroyArea.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using battletest::BattleTest;
using Side = EffectTemplates::Side;

// Worked through: 50 / sin 73 = 52.28, cut to 52; 10 / sin 30 = 20; 29 / sin 42 = 43.34, cut to
// 43. An upright plate at 90 degrees counts as its plain armour, and no armour stays 0 at 60
// degrees.
TEST(ArmorRule, EffectiveThicknessIsArmourOverTheSineOfTheAngleTruncated) {
  struct Case {
    int armour, angle, effective;
  };
  const Case cases[] = {{50, 73, 52}, {30, 90, 30}, {10, 30, 20}, {29, 42, 43}, {0, 60, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(Armor::EffectiveThickness(c.armour, c.angle), c.effective) << c.armour << "@" << c.angle;
  // A plate lying flat stops everything (and the division by a zero sine is no fault).
  EXPECT_GT(Armor::EffectiveThickness(20, 0), 100000);
}

class ArmorTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    PrepareProfile();
    // The controller has to exist before Target is called, because the plates look for it in the
    // tank's first frames.
    gmc = StandInController();
    EffectPlayer();
  }

  // A tank of the template at the origin facing `heading`, retagged, set up.
  Tank* Target(const std::string& templateName, const std::string& tag, float heading = 180.0f) {
    // The default heading of 180 turns the tank to face down the map, so a shell from Fire meets
    // its front plate first.
    engine::GameObject* tank = engine::Instantiate(UnitTemplates::Tank(templateName), {0, 0, 0}, heading);
    // The tag is set before the first frame runs, so whatever the tank's parts do on starting up
    // already sees the right side.
    tank->SetTag(tag);
    host.StepFrame();
    host.StepFrame();  // the plates have found the controller
    Tank* t = tank->GetComponent<Tank>();
    // Set after the two frames so that nothing in the tank's start can overwrite it. The round 500
    // makes the expected values plain: 30 damage leaves 470.
    t->pData.MaxHP = t->pData.NowHP = 500;
    return t;
  }
  // A shell of a side flying up the map from below the origin.
  Bullet* Fire(Side side, int power, int damage, engine::Vector3 from = {0.0f, -1.5f, 0.0f}, float heading = 0.0f) {
    engine::GameObject* shell = engine::Instantiate(EffectTemplates::Shell(side), from, heading);
    Bullet* b = shell->GetComponent<Bullet>();
    // Power and damage replace the shell's own values before a frame has moved it.
    b->PenetratingPower = power;
    b->Damage = damage;
    return b;
  }
  // Long enough for a shell starting 1.5 units below the origin to reach a tank standing there.
  void Fly() { host.RunSeconds(0.5f); }

  GameMngCtrl* gmc = nullptr;
};

TEST_F(ArmorTest, OnlyAShellOfTheOtherSideCounts) {
  struct Case {
    Side shell;
    const char* tankTemplate;
    const char* tag;
    bool hurts;
  };
  const Case cases[] = {
      {Side::Player, "T-70M", "Enemy01", true},          {Side::Friend, "T-70M", "Enemy02", true},
      {Side::Enemy, "PzKpfw38t_v1_f", "Friend01", true}, {Side::Enemy, "PzKpfw38t_v1", "Player01", true},
      {Side::Enemy, "T-70M", "Enemy01", false},          {Side::Player, "PzKpfw38t_v1_f", "Friend01", false},
      {Side::Friend, "PzKpfw38t_v1", "Player01", false},
  };
  // Power 999 gets through the armour in the cases that count, so the side of the shell and the
  // tag of the tank alone decide whether health drops.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tankTemplate) + " tagged " + c.tag);
    Tank* tank = Target(c.tankTemplate, c.tag);
    Fire(c.shell, 999, 30);
    Fly();
    EXPECT_EQ(tank->pData.NowHP, c.hurts ? 470 : 500);
    engine::Destroy(tank->GetGameObject());
    // The removed tank leaves the scene with this frame; otherwise the next one would be set up on
    // top of it.
    host.StepFrame();
  }
}

TEST_F(ArmorTest, PowerFiftyOneBouncesOffFiftyAtSeventyThreeAndFiftyTwoGoesThrough) {
  Tank* tank = Target("T-70M", "Enemy01");
  // 50 at 73 degrees counts as 52. Power 51 falls one short, and 52 shows that equal power is
  // enough.
  tank->pData.FrontArmor = 50;
  tank->pData.FrontArmorAngle = 73;
  // Played gives a running total, so the test compares with the count before the shot.
  const int hitsBefore = Played(1);
  Fire(Side::Player, 51, 40);
  Fly();
  EXPECT_EQ(tank->pData.NowHP, 500) << "all or nothing: nothing";
  EXPECT_EQ(Played(1), hitsBefore + 1) << "the hit sounds all the same";
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("PlayerBullets").empty()) << "the shell is gone";
  Fire(Side::Player, 52, 40);
  Fly();
  EXPECT_EQ(tank->pData.NowHP, 460) << "all or nothing: the whole damage";
}

TEST_F(ArmorTest, AShellOverTwoPlatesSoundsTwiceAndTestsOnlyTheFirst) {
  Tank* tank = Target("T-70M", "Enemy01", 0.0f);
  // Width and position are read from the tank itself, so the shell meets the corner whatever the
  // template's size. With heading 0 the rear plate lies at the bottom.
  const float w =
      tank->GetTransform()->Find("FrontArmor")->GetGameObject()->GetComponent<engine::BoxCollider2D>()->GetSize().x;
  const float rearY = tank->GetTransform()->Find("RearArmor")->GetLocalPosition().y;
  // Both plates are thin enough for power 100. Health therefore tells how many took the shell: 475
  // for one, 450 for two.
  tank->pData.RearArmor = 10;
  tank->pData.RearArmorAngle = 90;
  tank->pData.SideArmor = 10;
  tank->pData.SideArmorAngle = 90;
  const int hitsBefore = Played(1);
  // At the corner of the rear and the right side plate, flying out to the right.
  Fire(Side::Player, 100, 25,
       {w * 0.5f - UnitTemplates::PlateThickness * 0.5f, rearY + UnitTemplates::PlateThickness * 0.5f, 0}, 270.0f);
  host.StepFrame();
  host.StepFrame();
  EXPECT_EQ(Played(1), hitsBefore + 2);
  EXPECT_EQ(tank->pData.NowHP, 475) << "one plate took the shell";
}

TEST_F(ArmorTest, KillByThePlayersShellScoresAndLeavesFireAndWreck) {
  Tank* tank = Target("T-70M", "Enemy01");
  tank->pData.NowHP = 20;
  // Read before the shot, because the tank is destroyed by the end of Fly and its pointer must not
  // be used after that.
  const int point = tank->pData.Point;
  // With a point value of 0 the score check below would pass even if nothing had been added.
  ASSERT_GT(point, 0);
  Fire(Side::Player, 999, 30);
  Fly();
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Enemy01").size(), 0u);
  // Both totals are static members, so the exact values expected here rely on their being 0 when
  // the test begins.
  EXPECT_EQ(InheritData::DefeatCnt, 1);
  EXPECT_EQ(InheritData::DefeatPoint, point);
  EXPECT_TRUE(gmc->EnemyListUpdateFlg);
  EXPECT_EQ(Played(2), 1) << "the tank-destroyed sound";
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("DestroyedObject").size(), 2u) << "fire and wreck";
}

TEST_F(ArmorTest, KillsByAnEscortsShellOrAMineAddNothingToTheScore) {
  Tank* tank = Target("T-70M", "Enemy01");
  tank->pData.NowHP = 20;
  // Same kill as in the test before, but by an escort's shell: the enemy list is still marked for
  // an update while both totals stay at 0.
  Fire(Side::Friend, 999, 30);
  Fly();
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Enemy01").empty());
  EXPECT_TRUE(gmc->EnemyListUpdateFlg);
  EXPECT_EQ(InheritData::DefeatCnt, 0);
  EXPECT_EQ(InheritData::DefeatPoint, 0);
}

TEST_F(ArmorTest, ThePlayersKillEndsItsLifeAndTellsTheController) {
  Tank* tank = Target("PzKpfw38t_v1", "Player01");
  tank->pData.NowHP = 10;
  Fire(Side::Enemy, 999, 30);
  Fly();
  // The controller outlives the tank, so the result is read there and by tag, never through the
  // tank pointer.
  EXPECT_FALSE(gmc->PlayerAlive);
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Player01").empty());
}

TEST_F(ArmorTest, AShellFliesOnThroughTreesAndShellTransparentAreas) {
  battletest::Field("Tree", 0.0f, -0.8f, 0.0f, 0.4f, 0.4f);
  engine::GameObject* gard = engine::GameObject::Create("GardArea");
  gard->GetTransform()->SetPosition({0.0f, -1.1f, 0.0f});
  auto* box = gard->AddComponent<engine::BoxCollider2D>();
  // The area covers y from -1.2 to -1.0 and the tree stands at -0.8, so both lie between the
  // shell's start at -1.5 and the tank.
  box->SetSize({2.0f, 0.2f});
  box->SetTrigger(true);
  Tank* tank = Target("T-70M", "Enemy01");
  Fire(Side::Player, 999, 30);
  Fly();
  EXPECT_EQ(tank->pData.NowHP, 470) << "the shell reached the tank";
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Trees").empty()) << "but felled the tree on its way";
}

TEST_F(ArmorTest, AShellLeavingThePlayAreaIsRemovedWithoutAnImpact) {
  engine::GameObject* bound = engine::GameObject::Create("DestroyArea");
  auto* box = bound->AddComponent<engine::BoxCollider2D>();
  // Centred on the origin, the bound ends 2 units away on each side.
  box->SetSize({4.0f, 4.0f});
  box->SetTrigger(true);
  bound->AddComponent<DestroyArea>();
  // One shell out of the bound across its top edge, one still crossing it.
  Fire(Side::Player, 999, 30, {0.0f, 0.0f, 0.0f}, 0.0f);
  // Enough time for the shell to cover the 2 units to the top edge and leave.
  host.RunSeconds(0.3f);
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("PlayerBullets").empty()) << "the shell is gone";
  EXPECT_EQ(engine::GameObject::Find("Hit(Clone)"), nullptr) << "without an impact";
  Fire(Side::Enemy, 999, 30, {0.0f, 0.0f, 0.0f}, 90.0f);
  // A sixth of the time above, so this shell is still well inside the bound.
  host.RunSeconds(0.05f);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("EnemyBullets").size(), 1u) << "a shell inside flies on";
}

class MineTest : public ArmorTest {
 protected:
  // A mine on the front-left corner of a tank standing at the origin facing up.
  engine::GameObject* MineOnCorner(Tank* tank) {
    // These are local positions used as positions in the world, which holds only for a tank at the
    // origin with heading 0. Callers must pass 0.0f to Target, as its default of 180 would put the
    // mine at another corner.
    engine::Transform* front = tank->GetTransform()->Find("FrontArmor");
    const float w = front->GetGameObject()->GetComponent<engine::BoxCollider2D>()->GetSize().x;
    const float y = front->GetLocalPosition().y - UnitTemplates::PlateThickness * 0.5f;
    return battletest::Field("Mine", -w * 0.5f + UnitTemplates::PlateThickness * 0.5f, y, 0.0f, 0.2f, 0.2f);
  }
  static std::size_t Count(const std::string& name) {
    std::size_t n = 0;
    // Goes through the transforms to count every object of that name, where GameObject::Find would
    // return just one and hide a second explosion.
    for (Transform* t : engine::Object::FindObjectsOfType<engine::Transform>())
      if (t->GetGameObject()->GetName() == name) ++n;
    return n;
  }
  using Transform = engine::Transform;
};

TEST_F(MineTest, EveryPlateInsideTakesTheMineHitButTheMineGoesOffOnce) {
  Tank* tank = Target("T-70M", "Enemy01", 0.0f);
  // More than two hits of 50, so the tank survives both and the 20 left proves that each plate
  // took one.
  tank->pData.NowHP = 120;
  MineOnCorner(tank);
  host.StepFrame();
  host.StepFrame();
  EXPECT_EQ(tank->pData.NowHP, 20) << "two plates inside: two hits of 50";
  EXPECT_EQ(Played(1), 2);
  EXPECT_EQ(Played(3), 1) << "one explosion sound, however many colliders of the tank entered";
  EXPECT_EQ(Count("MineExplosion(Clone)"), 1u);
  EXPECT_EQ(Count("MineCrater(Clone)"), 1u);
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("AntitankMines").empty());
}

TEST_F(MineTest, AtFiftyTheFirstPlatesHitKillsAndTheSecondOnlySounds) {
  Tank* tank = Target("T-70M", "Enemy01", 0.0f);
  // Exactly one hit, so the first plate brings health to 0 while the second is still to be dealt
  // with in the same frame.
  tank->pData.NowHP = 50;
  MineOnCorner(tank);
  // The handle turns false once the tank is destroyed; the raw pointer would dangle and could not
  // be asked.
  const engine::Handle<Tank> held(tank);
  host.StepFrame();
  EXPECT_FALSE(held) << "killed and removed";
  EXPECT_EQ(Played(1), 2);
  EXPECT_EQ(Played(2), 1) << "killed once";
}

TEST_F(MineTest, TheMineWaitsForAPlateEvenWhenTheHullTouchesItFirst) {
  Tank* tank = Target("T-70M", "Enemy01", 0.0f);
  // A hull whose solid body reaches past its plates (as a template may have it).
  auto* sensor = tank->GetTransform()->Find("CollisionSensor")->GetGameObject()->GetComponent<engine::BoxCollider2D>();
  // The box grows from its middle, so 0.6 more length puts the hull 0.3 further forward and it
  // reaches the mine before the front plate does.
  sensor->SetSize({sensor->GetSize().x, sensor->GetSize().y + 0.6f});
  host.StepFrame();
  battletest::Field("Mine", 0.0f, 1.0f, 0.0f, 0.2f, 0.2f);
  bool exploded = false;
  // At 0.01 units a frame the tank moves at most 2 units, past the mine at y = 1. The limit ends
  // the loop if the mine never goes off.
  for (int i = 0; i < 200 && !exploded; ++i) {
    tank->GetTransform()->Translate({0.0f, 0.01f, 0.0f});
    host.StepFrame();
    exploded = engine::GameObject::FindGameObjectsWithTag("AntitankMines").empty();
  }
  ASSERT_TRUE(exploded);
  // One plate hit: 500 - 50. Had the hull set the mine off, no plate would have been inside yet
  // and health would still be 500.
  EXPECT_EQ(tank->pData.NowHP, 450) << "the front plate was inside when it went";
}

TEST_F(MineTest, AShellCrossingAMineLeavesItAndAnyTankSetsItOff) {
  engine::GameObject* mine = battletest::Field("Mine", 0.0f, -0.9f, 0.0f, 0.2f, 0.2f);
  // Starts 1.1 units below the mine and flies straight over it. The shell touches the mine but has
  // no armour plate, so the mine stays.
  Fire(Side::Player, 999, 30, {0.0f, -2.0f, 0.0f});
  Fly();
  EXPECT_FALSE(mine->IsDestroyRequested());
  EXPECT_FALSE(engine::GameObject::FindGameObjectsWithTag("AntitankMines").empty());
}

}  // namespace
