// The unit template tables: which families a battle loads for each country,
// mode and stage range, what the families hold, and that every template of
// every family builds a complete unit.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "battle/field/Broken.h"
#include "battle/templates/BattleSounds.h"
#include "battle/templates/TankGeometry.h"
#include "battle/templates/TankTemplateTable.h"
#include "battle/templates/UnitTemplates.h"
#include "battle/units/CollisionReaction.h"
#include "battle/units/FriendBf.h"
#include "battle/weapons/Armor.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/battle/BattleTestSupport.h"
#include "tools/sound/SoundPaths.h"

namespace {

using battletest::BattleTest;
using Country = InheritData::CountryType;
using Mode = InheritData::ModeType;

// Compares the template table a battle builds with the rows of the families it should come from,
// then builds the units themselves. Build writes country, mode and stage into static state, has
// the controller fill its static table and reads that back as key and name; Expected makes the
// same map straight from the family rows. The creation tests skip Build and fill the template
// table and the stage data by hand, then run GenerateStageEnemy and judge it by the tagged units
// and the log. As the tables are static, each test sets the entries it depends on.
class TemplateTablesTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    PrepareProfile();
    gmc = StandInController();
  }
  // The table a battle of this country, mode and stage builds.
  std::map<int, std::string> Build(Country country, Mode mode, int stage) {
    UserStaticData::UseCountryType = country;
    InheritData::Mode = mode;
    InheritData::StageNumber = stage;
    // Reads the three values set above, so they must come first. Tests call Build many times in a
    // row, and their comparisons hold only if no row of the previous battle is left in the table.
    gmc->PanzerPrefabDicSet();
    std::map<int, std::string> names;
    for (const auto& [key, t] : GameMngCtrl::PanzerPrefabDic) names[key] = t.GetName();
    return names;
  }
  // The rows of some families as the table would hold them.
  static std::map<int, std::string> Expected(std::initializer_list<const char*> families) {
    // Keyed like the battle's table; should two families share a key, the later one in the list
    // wins.
    std::map<int, std::string> names;
    for (const char* family : families)
      for (const TankTemplateTable::Row& row : TankTemplateTable::Family(family)) names[row.key] = row.name;
    return names;
  }
  GameMngCtrl* gmc = nullptr;
};

TEST_F(TemplateTablesTest, EachCountryModeAndStageTakesItsThreeFamilies) {
  struct Case {
    Country country;
    Mode mode;
    int stage;
    const char* player;
    const char* friends;
    const char* enemy;
  };
  // The campaign rows sit on the edges of the stage ranges: 50 and 51, 100 and 101, 175 and 176.
  // The three roles need not change together: for the UK, stage 51 changes only the enemies, while
  // stage 101 changes all three. In the events the mode picks the German player family, Event1
  // giving GermanySub2 and Event3 GermanySub4.
  const Case cases[] = {
      {Country::Germany, Mode::Campaign, 1, "GermanySub1", "GermanyFriendSub1", "GermanyEnemy"},
      {Country::Germany, Mode::Campaign, 50, "GermanySub1", "GermanyFriendSub1", "GermanyEnemy"},
      {Country::Germany, Mode::Campaign, 51, "GermanySub2", "GermanyFriendSub2", "GermanyEnemy"},
      {Country::Germany, Mode::Campaign, 101, "GermanySub3", "GermanyFriendSub3", "GermanyEnemy"},
      {Country::Germany, Mode::Campaign, 175, "GermanySub3", "GermanyFriendSub3", "GermanyEnemy"},
      {Country::Germany, Mode::Campaign, 176, "GermanySub4", "GermanyFriendSub4", "WestEnemy"},
      {Country::Germany, Mode::Event1, 1, "GermanySub2", "GermanyFriendSub2", "GermanyEnemyEvent"},
      {Country::Germany, Mode::Event2, 3, "GermanySub3", "GermanyFriendSub3", "GermanyEnemyEvent"},
      {Country::Germany, Mode::Event3, 5, "GermanySub4", "GermanyFriendSub4", "GermanyEnemyEvent"},
      {Country::Germany, Mode::Battlefield, 2, "GermanySub1", "GermanyFriendBf2", "GermanyEnemyBf2"},
      {Country::Germany, Mode::Battlefield, 3, "GermanySub2", "GermanyFriendBf3", "GermanyEnemyBf3"},
      {Country::Germany, Mode::Battlefield, 6, "GermanySub3", "GermanyFriendBf6", "GermanyEnemyBf6"},
      {Country::Germany, Mode::Battlefield, 8, "GermanySub4", "WestFriendBf8", "WestEnemyBf8"},
      {Country::Germany, Mode::Battlefield, 9, "GermanySub4", "EastFriendBf9", "EastEnemyBf9"},
      {Country::UK, Mode::Campaign, 50, "UKSub1", "UKFriendSub1", "AliesEnemySub1"},
      {Country::UK, Mode::Campaign, 51, "UKSub1", "UKFriendSub1", "AliesEnemySub2"},
      {Country::UK, Mode::Campaign, 100, "UKSub1", "UKFriendSub1", "AliesEnemySub2"},
      {Country::UK, Mode::Campaign, 101, "UKSub2", "UKFriendSub2", "AliesEnemySub3"},
      {Country::UK, Mode::Campaign, 176, "UKSub2", "UKFriendSub2", "WestEnemy"},
      {Country::UK, Mode::Event1, 2, "UKSub1", "UKFriendSub1", "UKEnemyEvent"},
      {Country::UK, Mode::Event3, 2, "UKSub2", "UKFriendSub2", "UKEnemyEvent"},
      {Country::UK, Mode::Battlefield, 3, "UKSub1", "AliesFriendBf3", "AliesEnemyBf3"},
      {Country::UK, Mode::Battlefield, 4, "UKSub2", "AliesFriendBf4", "AliesEnemyBf4"},
      {Country::UK, Mode::Battlefield, 9, "UKSub2", "WestFriendBf9", "WestEnemyBf9"},
      {Country::USSR, Mode::Campaign, 1, "USSRSub", "USSRFriend", "AliesEnemySub1"},
      {Country::USSR, Mode::Campaign, 175, "USSRSub", "USSRFriend", "AliesEnemySub3"},
      {Country::USSR, Mode::Campaign, 176, "USSRSub", "USSRFriend", "EastEnemy"},
      {Country::USSR, Mode::Event2, 1, "USSRSub", "USSRFriend", "USSREnemyEvent"},
      {Country::USSR, Mode::Battlefield, 1, "USSRSub", "AliesFriendBf1", "AliesEnemyBf1"},
      {Country::USSR, Mode::Battlefield, 9, "USSRSub", "EastFriendBf9", "EastEnemyBf9"},
      {Country::USSR, Mode::Battlefield, 10, "USSRSub", "EastFriendBf10", "EastEnemyBf10"},
      {Country::USA, Mode::Campaign, 60, "USASub", "USAFriend", "AliesEnemySub2"},
      {Country::USA, Mode::Campaign, 200, "USASub", "USAFriend", "WestEnemy"},
      {Country::USA, Mode::Event1, 4, "USASub", "USAFriend", "USAEnemyEvent"},
      {Country::USA, Mode::Battlefield, 5, "USASub", "AliesFriendBf5", "AliesEnemyBf5"},
      {Country::USA, Mode::Battlefield, 7, "USASub", "WestFriendBf7", "WestEnemyBf7"},
      {Country::USA, Mode::Battlefield, 9, "USASub", "EastFriendBf9", "EastEnemyBf9"},
  };
  for (const Case& c : cases) {
    // Names the battle in a failure, since all cases share one expectation.
    SCOPED_TRACE(std::string(InheritData::CountryTypeName(c.country)) + " mode " +
                 std::to_string(static_cast<int>(c.mode)) + " stage " + std::to_string(c.stage));
    // Whole maps are compared, so a surplus row fails as well as a missing or misnamed one.
    EXPECT_EQ(Build(c.country, c.mode, c.stage), Expected({c.player, c.friends, c.enemy}));
  }
}

// There is no fallback family: a stage or country without a rule gives no rows at all.
TEST_F(TemplateTablesTest, ABattlefieldOutsideOneToTenAndAnotherCountryGiveAnEmptyTable) {
  for (Country country : {Country::Germany, Country::UK, Country::USSR, Country::USA})
    EXPECT_TRUE(Build(country, Mode::Battlefield, 11).empty()) << InheritData::CountryTypeName(country);
  EXPECT_TRUE(Build(Country::France, Mode::Campaign, 1).empty());
}

TEST_F(TemplateTablesTest, TheFamiliesHoldTheirRows) {
  // A sample of the families, by row count; a row added to or dropped from one of them has to be
  // matched here.
  const std::map<std::string, std::size_t> counts = {
      {"GermanySub1", 33},    {"GermanySub4", 33},   {"GermanyFriendSub2", 33}, {"UKSub1", 34},
      {"UKFriendSub2", 34},   {"USSRSub", 39},       {"USSRFriend", 39},        {"USASub", 34},
      {"USAFriend", 34},      {"GermanyEnemy", 17},  {"GermanyEnemyEvent", 2},  {"WestEnemy", 10},
      {"AliesEnemySub1", 5},  {"AliesEnemySub2", 7}, {"AliesEnemySub3", 12},    {"EastEnemy", 16},
      {"UKEnemyEvent", 3},    {"USSREnemyEvent", 3}, {"USAEnemyEvent", 3},      {"GermanyFriendBf1", 3},
      {"GermanyEnemyBf2", 4}, {"AliesFriendBf3", 5}, {"AliesEnemyBf6", 6},      {"WestFriendBf9", 3},
      {"WestEnemyBf9", 6},    {"EastFriendBf10", 5}, {"EastEnemyBf10", 4},      {"WestEnemyBf7", 2},
  };
  for (const auto& [family, count] : counts) EXPECT_EQ(TankTemplateTable::Family(family).size(), count) << family;
  // Families that no single battle loads together are merged here, only to look up the spot keys
  // in one map.
  const std::map<int, std::string> rows = Expected(
      {"GermanySub1", "GermanyFriendSub1", "UKSub2", "UKFriendSub2", "GermanyEnemyEvent", "EastEnemy", "WestEnemyBf9"});
  // An escort's key is its own tank's key plus 1000: 24 is PzKpfw6E_mw1_p and 1024 is
  // PzKpfw6E_mw1_f, and 102 goes with 1102 in the same way.
  const std::map<int, std::string> spot = {
      {1, "PzKpfw38t_v1"},      {24, "PzKpfw6E_mw1_p"},   {30, "M47G_V1_p"},           {35, "E-100_v1_p"},
      {1001, "PzKpfw38t_v1_f"}, {1024, "PzKpfw6E_mw1_f"}, {1030, "M47G_V1_f"},         {102, "Crusader3OD_p"},
      {1102, "Crusader3OD_f"},  {136, "Conway_OD_p"},     {2011, "PorscheTiger_e_v1"}, {361, "M113_e"},
      {2952, "AMX-13_e1956_e"},
  };
  // at() throws on a missing key, which fails the test instead of comparing with an empty name.
  for (const auto& [key, name] : spot) EXPECT_EQ(rows.at(key), name) << key;
}

TEST_F(TemplateTablesTest, EveryOwnTankOfACampaignOrEventHasItsEscortTemplate) {
  for (Country country : {Country::Germany, Country::UK, Country::USSR, Country::USA}) {
    for (Mode mode : {Mode::Campaign, Mode::Event1, Mode::Event2, Mode::Event3}) {
      // The first stage of each German campaign range, so all four German player families are
      // built.
      for (int stage : {1, 51, 101, 176}) {
        const std::map<int, std::string> table = Build(country, mode, stage);
        for (const int number : PanzerDataManager::PlayerListNumbers(country)) {
          if (!table.count(number)) continue;  // the tanks no player can own (32, 132, ...)
          // Own tank 24 needs entry 1024 in the same table, not just somewhere among the families.
          EXPECT_TRUE(table.count(number + 1000)) << InheritData::CountryTypeName(country) << " " << number;
        }
      }
    }
  }
}

// The parts a unit of this role and kind must carry.
void ExpectCompleteTank(engine::GameObject& tank, const TankTemplateTable::Row& row) {
  SCOPED_TRACE(row.name + " (" + row.family + ")");
  // The role comes from the family name, and it decides which tag, class and extra children are
  // expected below.
  const UnitTemplates::Role role = UnitTemplates::RoleOfFamily(row.family);
  Tank* t = tank.GetComponent<Tank>();
  // A failed ASSERT leaves only this helper; the calling loop goes on to the next template.
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->PanzerNumber, row.number);
  switch (role) {
    case UnitTemplates::Role::Player:
      EXPECT_TRUE(tank.CompareTag("Player01"));
      EXPECT_NE(dynamic_cast<Player*>(t), nullptr);
      EXPECT_NE(tank.GetTransform()->Find("DamyEnemy"), nullptr);
      break;
    case UnitTemplates::Role::Friend:
    case UnitTemplates::Role::FriendBf:
      EXPECT_TRUE(tank.CompareTag("Friend01"));
      EXPECT_NE(dynamic_cast<Friend*>(t), nullptr);
      // The Friend cast above succeeds for both friend roles, so this one is compared both ways: a
      // FriendBf family must give the derived class and a plain friend family must not.
      EXPECT_EQ(dynamic_cast<FriendBf*>(t) != nullptr, role == UnitTemplates::Role::FriendBf);
      break;
    case UnitTemplates::Role::Enemy:
      EXPECT_TRUE(tank.CompareTag("Enemy01"));
      EXPECT_NE(dynamic_cast<Enemy*>(t), nullptr);
      EXPECT_NE(tank.GetTransform()->Find("IconMarkSprite"), nullptr);
      break;
  }
  EXPECT_NE(tank.GetComponent<engine::Rigidbody2D>(), nullptr);
  EXPECT_NE(TankGeometry::Find(row.number), nullptr);
  const auto* hull = tank.GetComponent<engine::SpriteRenderer>();
  // The pointer is tested first, so a hull without a renderer is reported and not dereferenced.
  EXPECT_TRUE(hull != nullptr && hull->sprite) << "hull picture " << row.hull;
  engine::Transform* turret = tank.GetTransform()->Find("Turret");
  ASSERT_NE(turret, nullptr);
  EXPECT_TRUE(turret->GetGameObject()->GetComponent<engine::SpriteRenderer>()->sprite) << "turret picture";
  EXPECT_NE(tank.GetTransform()->Find("Turret/Gun"), nullptr);
  EXPECT_NE(tank.GetTransform()->Find("CenterPoint"), nullptr);
  // A multiset, because two plates share kind 1 and a plain set would not notice if one of them
  // were missing.
  std::multiset<int> plates;
  for (int i = 0; i < tank.GetTransform()->GetChildCount(); ++i) {
    engine::GameObject* child = tank.GetTransform()->GetChild(i)->GetGameObject();
    // Only direct children of the hull are looked at, and those with another tag, such as the
    // turret, are passed over.
    if (!child->CompareTag("Armor")) continue;
    plates.insert(child->GetComponent<Armor>()->ArmorKind);
    EXPECT_TRUE(child->GetComponent<engine::BoxCollider2D>()->IsTrigger());
  }
  // Exactly four plates, in whatever order the children stand.
  EXPECT_EQ(plates, (std::multiset<int>{0, 1, 1, 2}));
  engine::Transform* sensor = tank.GetTransform()->Find("CollisionSensor");
  ASSERT_NE(sensor, nullptr);
  EXPECT_NE(sensor->GetGameObject()->GetComponent<CollisionReaction>(), nullptr);
  // Unlike the plates, which are triggers, the sensor is solid and takes part in physical
  // contacts.
  EXPECT_FALSE(sensor->GetGameObject()->GetComponent<engine::BoxCollider2D>()->IsTrigger());
  EXPECT_TRUE(t->explosion && t->smoke && t->BrokenObject && t->burn);
  // Checked in both directions: a player's tank with a shell template needs hazuredama, and every
  // other unit, a player's tank without a shell included, must not have it.
  EXPECT_EQ(static_cast<bool>(t->hazuredama), role == UnitTemplates::Role::Player && static_cast<bool>(t->bullet));
}

TEST_F(TemplateTablesTest, EveryTemplateOfEveryFamilyBuildsACompleteUnit) {
  std::set<std::string> built;
  // Guards the loop below, which would pass without checking anything if the table were empty.
  ASSERT_GT(TankTemplateTable::Rows().size(), 800u);
  for (const TankTemplateTable::Row& row : TankTemplateTable::Rows()) {
    // Several families can list the same template name. Each name is built once, and its role is
    // judged by the first row that carries it.
    if (!built.insert(row.name).second) continue;
    const engine::Template t = UnitTemplates::Tank(row.name);
    ASSERT_TRUE(t) << row.name;
    // Apart, so that the one physics step of all of them stays cheap.
    const float x = static_cast<float>(built.size() % 30) * 2.0f;
    // Both divisions are on whole numbers before the cast, giving a grid 30 wide with 2 units
    // between tanks. The 65th name lands at x = 65 % 30 x 2 = 10 and y = 65 / 30 x 2 = 4.
    const float y = static_cast<float>(built.size() / 30) * 2.0f;
    engine::GameObject* tank = engine::Instantiate(t, {x, y, 0});
    ExpectCompleteTank(*tank, row);
    engine::Destroy(tank);
  }
  // The destroyed tanks are still present when this frame runs, which is why they were spread out.
  host.StepFrame();
  // Distinct names, not rows: the table has more than 800 rows, and repeated names were skipped
  // above.
  EXPECT_EQ(built.size(), 652u);
}

TEST_F(TemplateTablesTest, TheVehicleTableHoldsTheNineteenVehicles) {
  gmc->VehiclePrefabDicSet();
  // Stops here on a wrong size, before the lookups by number below.
  ASSERT_EQ(GameMngCtrl::VehiclePrefabDic.size(), 19u);
  EXPECT_EQ(GameMngCtrl::VehiclePrefabDic.at(1).GetName(), "GmcCckw_1");
  EXPECT_EQ(GameMngCtrl::VehiclePrefabDic.at(15).GetName(), "M35");
  EXPECT_EQ(GameMngCtrl::VehiclePrefabDic.at(19).GetName(), "GAZ-69");
  for (const auto& [number, t] : GameMngCtrl::VehiclePrefabDic) {
    ASSERT_TRUE(t) << number;
    engine::GameObject* vehicle = engine::Instantiate(t, {0, 0, 0});
    // A vehicle is a breakable object and not a Tank: it must be marked as a vehicle, explode and
    // have a wreck to leave behind.
    auto* broken = vehicle->GetComponent<Broken>();
    ASSERT_NE(broken, nullptr) << number;
    EXPECT_TRUE(broken->IsVehicle && broken->IsExplosion && broken->BrokenObject);
    EXPECT_TRUE(vehicle->GetComponent<engine::SpriteRenderer>()->sprite) << number;
    engine::Destroy(vehicle);
  }
}

TEST_F(TemplateTablesTest, ANameThatDoesNotResolveLeavesAnEmptyEntryThatFailsTheCreationLoop) {
  EXPECT_FALSE(UnitTemplates::Tank("NoSuchTank_e"));
  // Key 7 exists but holds an empty template, key 8 is usable, and key 99, used by sub-map 2
  // below, is absent. The first and last are separate failures with separate log lines.
  GameMngCtrl::PanzerPrefabDic = {{7, engine::Template()}, {8, UnitTemplates::Tank("T-70M")}};
  // Keys end in sub-map and unit number. Sub-map 1 puts the empty entry between two good units,
  // sub-map 2 asks for an unknown key, and sub-map 3 has an x position that is not a number.
  StageEnemyDataManager::sDictionary = {
      {"TANK_NUMBER_1_1", "8"},  {"TANK_POS_X_1_1", "0"},   {"TANK_POS_Y_1_1", "1.5"},  {"TANK_ROT_Z_1_1", "180"},
      {"TANK_NUMBER_1_2", "7"},  {"TANK_POS_X_1_2", "1"},   {"TANK_POS_Y_1_2", "1.5"},  {"TANK_ROT_Z_1_2", "180"},
      {"TANK_NUMBER_1_3", "8"},  {"TANK_POS_X_1_3", "-1"},  {"TANK_POS_Y_1_3", "1.5"},  {"TANK_ROT_Z_1_3", "180"},
      {"TANK_NUMBER_2_1", "99"}, {"TANK_POS_X_2_1", "0"},   {"TANK_POS_Y_2_1", "11.5"}, {"TANK_ROT_Z_2_1", "180"},
      {"TANK_NUMBER_3_1", "8"},  {"TANK_POS_X_3_1", "abc"}, {"TANK_POS_Y_3_1", "21.5"}, {"TANK_ROT_Z_3_1", "180"},
  };
  // One flag for each of the three sub-maps, all still to be created.
  gmc->EnemyCreate.assign(3, false);
  gmc->EnemyTag = "Enemy01";
  gmc->GenerateStageEnemy(1);
  // One and not two: the loop ends at the empty entry, so the good third unit is not created
  // either.
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Enemy01").size(), 1u)
      << "the tank before the empty entry stays";
  EXPECT_TRUE(engine::Log::Contains("did not resolve"));
  EXPECT_EQ(gmc->EnemyList.size(), 1u) << "the list holds the new tanks at once";
  gmc->GenerateStageEnemy(1);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Enemy01").size(), 1u) << "a sub-map is never tried twice";
  gmc->GenerateStageEnemy(2);
  EXPECT_TRUE(engine::Log::Contains("no tank template of key 99"));
  // The earlier failures have filled the log, and the check for silence below must see sub-map 3
  // alone.
  engine::Log::Clear();
  gmc->GenerateStageEnemy(3);
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Enemy03").empty());
  EXPECT_TRUE(engine::Log::Lines().empty()) << "a value that does not parse ends the list quietly";
  const float heading = engine::GameObject::FindGameObjectsWithTag("Enemy01").front()->GetTransform()->GetRotation();
  EXPECT_FLOAT_EQ(heading, 180.0f) << "the table's angle turns the unit";
}

TEST_F(TemplateTablesTest, AUnitWrittenInPartIsLoggedAndAShortListEndsQuietly) {
  GameMngCtrl::PanzerPrefabDic = {{8, UnitTemplates::Tank("T-70M")}};
  // Unit 2 of sub-map 1 has a number but no y position, while sub-map 2 simply has no second
  // number.
  StageEnemyDataManager::sDictionary = {
      {"TANK_NUMBER_1_1", "8"}, {"TANK_POS_X_1_1", "0"},  {"TANK_POS_Y_1_1", "1.5"}, {"TANK_ROT_Z_1_1", "180"},
      {"TANK_NUMBER_1_2", "8"}, {"TANK_POS_X_1_2", "1"},  {"TANK_ROT_Z_1_2", "180"}, {"TANK_NUMBER_2_1", "8"},
      {"TANK_POS_X_2_1", "0"},  {"TANK_POS_Y_2_1", "11"}, {"TANK_ROT_Z_2_1", "180"},
  };
  gmc->EnemyCreate.assign(3, false);
  gmc->EnemyTag = "Enemy01";
  engine::Log::Clear();
  gmc->GenerateStageEnemy(1);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Enemy01").size(), 1u) << "the whole unit before it stays";
  // Once a unit's number is found, its other fields are required, so a missing one is logged; a
  // missing number is just the end of the list.
  EXPECT_TRUE(engine::Log::Contains("key not found: TANK_POS_Y_1_2"));
  engine::Log::Clear();
  gmc->GenerateStageEnemy(2);
  // The tag follows the sub-map number, although EnemyTag was set to Enemy01 above.
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Enemy02").size(), 1u);
  EXPECT_TRUE(engine::Log::Lines().empty()) << "a list that ends where the next number is missing is complete";
}

TEST(BattleSoundsTest, TheBattlesClipPathsAreTheGeneratorsOwn) {
  // The text is compared, not the pointers, and index by index, so the same clips in another order
  // would fail.
  for (int i = 0; i < 9; ++i) EXPECT_STREQ(BattleSounds::EffectClips[i], sound_paths::kEffectClips[i]) << i;
  EXPECT_STREQ(BattleSounds::EngineLoop, sound_paths::kEngineLoop);
  EXPECT_STREQ(BattleSounds::BattleMusic, sound_paths::kBattleMusic);
}

}  // namespace
