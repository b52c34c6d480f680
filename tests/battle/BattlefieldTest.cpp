// The battlefield controller on real battlefield scenes: the one chosen
// tank, the friends of each sub-map before its enemies, the blue count-up
// clock and the time handed over, the friends at the sub-map advance,
// Battlefield 9's sides by country, and a chosen tank that is not owned.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "battle/control/GameMngCtrlBf.h"
#include "battle/templates/TankTemplateTable.h"
#include "battle/units/FriendBf.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using battletest::BattleTest;
using Country = InheritData::CountryType;

// Start has to come first in a test that uses the controller: it fills the pointer that KillSubMap
// and DriveIntoExit work through. To move on, a test calls KillSubMap, which opens the exit, then
// DriveIntoExit, and then steps one more frame in which the next sub-map gets its units.
class BattlefieldTest : public BattleTest {
 protected:
  // The battlefield as the command screen would leave it, with the profile
  // changed by `customize` before the battle scene loads.
  void Start(const std::string& scene, const std::function<void()>& customize = {}) {
    // The direct start writes its own choice of tank into the hand-over record, so the customizing
    // function must run after it or its tank would be overwritten. Both must come before the scene
    // loads, which reads the record.
    BattleScenes::PrepareDirectStart(scene);
    // The default argument is an empty function, and calling one throws, hence the test.
    if (customize) customize();
    StartBattle(scene);
    gmc = dynamic_cast<GameMngCtrlBf*>(Controller());
    ASSERT_NE(gmc, nullptr) << "a battlefield holds the battlefield controller";
  }
  // Owns `owned` tanks of Germany's list (numbers 1, 2, ...) with every
  // squad slot filled, and hands over `chosen` as the battlefield's tank.
  static void Profile(int owned, int chosen) {
    // The chosen tank is an index from 0 into the owned list, while tank numbers count from 1.
    // With five owned, choosing 3 means tank number 4.
    Own(owned);
    // The squad slots hold indices 0 to 4 into the owned list, so filling them with fewer than
    // five tanks would point past its end.
    if (owned >= 5) UserStaticData::SetCommandList({0, 1, 2, 3, 4});
    InheritData::CmdPanzer = chosen;
  }
  static std::vector<engine::GameObject*> Tagged(const std::string& tag) {
    return engine::GameObject::FindGameObjectsWithTag(tag);
  }
  // Every enemy tank of the current sub-map destroyed, as the hit model does it.
  void KillSubMap() {
    // Only the current enemy tag is touched, so friends stay alive. A frame passes before the flag
    // is set, so that the tanks are gone when the controller looks again, and the second frame
    // lets it react.
    for (engine::GameObject* tank : Tagged(gmc->EnemyTag)) engine::Destroy(tank);
    host.StepFrame();
    gmc->EnemyListUpdateFlg = true;
    host.StepFrame();
  }
  void DriveIntoExit() {
    // Sub-maps lie 10 units apart, so the exit is reached at 5.1 in sub-map 1 and at 15.1 in
    // sub-map 2. The tank is placed there directly, and the frame after it lets the exit notice.
    const float y = static_cast<float>(gmc->SubStage - 1) * 10.0f + 5.1f;
    gmc->PlayerUnit->GetTransform()->SetPosition({0.0f, y, 0.0f});
    host.StepFrame();
  }
  std::string Text(const std::string& name) { return host.GetText(name).value_or("<none>"); }
  static engine::Text* Label(const std::string& name) {
    return engine::GameObject::Find(name)->GetComponent<engine::Text>();
  }
  // A template name from the object made of it ("BT-7M_e(Clone)" -> "BT-7M_e").
  static std::string TemplateOf(const engine::GameObject* unit) {
    const std::string& name = unit->GetName();
    // A name without the suffix comes back whole, because the failed search then gives the largest
    // possible length.
    return name.substr(0, name.find("(Clone)"));
  }
  static std::set<std::string> FamilyNames(const std::string& family) {
    std::set<std::string> names;
    for (const TankTemplateTable::Row& row : TankTemplateTable::Family(family)) names.insert(row.name);
    return names;
  }

  // Belongs to the scene, so it is valid only until another scene loads; calling Start again
  // renews it.
  GameMngCtrlBf* gmc = nullptr;
};

TEST_F(BattlefieldTest, TheChosenTankFightsAloneBesideTheFriendsOfSubMapOneCreatedBeforeItsEnemies) {
  // A leftover count is planted so that the zero checked below proves that the battle's start
  // resets it.
  InheritData::DefeatCnt = 4;
  Start("Battlefield001", [] { Profile(5, 3); });
  EXPECT_EQ(gmc->FinalSubStage, 9);
  EXPECT_EQ(Text("WaveCntText"), "MAP 1/9");
  EXPECT_EQ(Text("GameStartText"), "PANZER VOR!");
  EXPECT_EQ(gmc->FriendTag, "Friend01");
  EXPECT_EQ(gmc->EnemyTag, "Enemy01");
  EXPECT_EQ(InheritData::DefeatCnt, 0);
  // The owned tank at CmdPanzer, not squad slot 1; no escort, though the squad is full.
  ASSERT_NE(ThePlayer(), nullptr);
  // Index 3 in the owned list is tank number 4. Squad slot 1 would have given tank number 1.
  EXPECT_EQ(ThePlayer()->PanzerNumber, 4);
  EXPECT_EQ(ThePlayer()->CustomNum, 3);
  const engine::Vector3 at = gmc->PlayerUnit->GetTransform()->GetPosition();
  EXPECT_NEAR(at.x, 0.0f, 0.05f);
  EXPECT_NEAR(at.y, -4.4f, 0.05f);

  const std::vector<engine::GameObject*> friends = Tagged("Friend01");
  ASSERT_EQ(friends.size(), 2u) << "the friend table's two friends of sub-map 1";
  EXPECT_EQ(gmc->PlayerList.size(), friends.size()) << "the first target list already holds them";
  const std::vector<engine::GameObject*> enemies = Tagged("Enemy01");
  ASSERT_FALSE(enemies.empty());
  for (engine::GameObject* f : friends) {
    auto* friendBf = f->GetComponent<FriendBf>();
    ASSERT_NE(friendBf, nullptr) << f->GetName();
    EXPECT_EQ(friendBf->CustomNum, 999) << "catalogue statistics";
    // Instance ids serve as the order of creation here: a friend made before an enemy has the
    // lower one. Comparing every pair proves that the last friend came before the first enemy.
    for (engine::GameObject* e : enemies) EXPECT_LT(f->GetInstanceID(), e->GetInstanceID()) << "friends first";
  }
  EXPECT_TRUE(Tagged("Friend02").empty()) << "later sub-maps' friends come when the battle gets there";
}

TEST_F(BattlefieldTest, TheBlueClockCountsUpAndIsFirstWrittenAtOneSecond) {
  Start("Battlefield001");
  engine::Text* clock = Label("TimerText");
  EXPECT_EQ(clock->color, engine::Color(0, 0, 1));
  // A copy is kept because the label's own text changes in place as the clock runs.
  const std::string stored = clock->text;
  host.RunSeconds(0.9f);
  EXPECT_EQ(clock->text, stored) << "the text stored with the scene until the first whole second";
  // 0.9 and 0.2 seconds make 1.1, just past the first whole second.
  host.RunSeconds(0.2f);
  EXPECT_EQ(clock->text, "00:01");
  // Set by hand to avoid waiting a minute: 59.5 + 0.6 is 60.1, which must roll over to one minute
  // and no seconds.
  gmc->totalTime = 59.5f;
  host.RunSeconds(0.6f);
  EXPECT_EQ(clock->text, "01:00");
  EXPECT_EQ(gmc->minite, 1);
}

TEST_F(BattlefieldTest, AWinInThreeMinutesSevenPointNineSecondsHandsOverOneHundredAndEightySeven) {
  // A stale time is planted, so the 187 below can only come from this win.
  InheritData::ClearTime = 5;
  Start("Battlefield001");
  // The battle in its last sub-map.
  gmc->SubStage = 9;
  // The tags must match the sub-map before its enemies are made, since KillSubMap finds them by
  // the current tag. The enemies of sub-map 1 still stand, but no longer count.
  gmc->EnemyTag = "Enemy09";
  gmc->FriendTag = "Friend09";
  gmc->GenerateStageEnemy(9);
  ASSERT_GT(gmc->FindEnemys(), 0);
  // KillSubMap steps two frames, about 0.03 seconds, so the win falls near 187.88. The fraction is
  // cut off and 187 handed over; rounding would give 188.
  gmc->totalTime = 187.85f;
  KillSubMap();
  EXPECT_EQ(Text("GameOverText"), "MISSION COMPLETE");
  EXPECT_TRUE(InheritData::GameClear);
  EXPECT_EQ(InheritData::ClearTime, 187);
  const float stopped = gmc->totalTime;
  host.RunSeconds(1.0f);
  // Exact equality is right for this float, because a stopped clock adds nothing at all.
  EXPECT_EQ(gmc->totalTime, stopped) << "the clock stops at the win";
  // Together with the second above this makes 4.2 seconds after the win, just past the four-second
  // wait before the result scene is asked for.
  host.RunSeconds(3.2f);
  EXPECT_TRUE(host.LogContains("The battle asks for S0102Sub_CampaignResult"));
}

TEST_F(BattlefieldTest, AFailureHandsOverNoTimeAndTheClockRunsOn) {
  InheritData::ClearTime = 5;
  Start("Battlefield001");
  engine::Destroy(gmc->PlayerUnit);
  // Removing the tank isn't the whole of a defeat: the flag is cleared by hand too, in place of
  // the hit that would normally do both.
  gmc->PlayerAlive = false;
  host.StepFrames(2);
  EXPECT_EQ(Text("GameOverText"), "MISSION FAILED");
  EXPECT_EQ(InheritData::ClearTime, 0);
  const float then = gmc->totalTime;
  host.RunSeconds(1.0f);
  // The margin below a full second allows for the sum of many small frame steps.
  EXPECT_GT(gmc->totalTime, then + 0.9f);
}

TEST_F(BattlefieldTest, TheAdvanceDestroysTheOldFriendsAndTheNextFrameCreatesTheNewOnesBeforeTheEnemies) {
  Start("Battlefield001");
  ASSERT_FALSE(Tagged("Friend01").empty());
  KillSubMap();
  ASSERT_TRUE(gmc->GameStop);
  EXPECT_EQ(host.IsActive("FenceTop1"), false);
  DriveIntoExit();
  ASSERT_EQ(gmc->SubStage, 2);
  EXPECT_EQ(gmc->FriendTag, "Friend02");
  EXPECT_EQ(gmc->EnemyTag, "Enemy02");
  EXPECT_TRUE(Tagged("Friend01").empty()) << "the friends of the sub-map left behind are gone";
  EXPECT_TRUE(Tagged("Friend02").empty()) << "and the new ones not made yet";
  // Both lists are empty for this one frame between the old units and the new. Code that runs
  // during the advance must cope with having no targets.
  EXPECT_TRUE(gmc->PlayerList.empty());
  EXPECT_TRUE(gmc->EnemyList.empty());
  host.StepFrame();
  const std::vector<engine::GameObject*> friends = Tagged("Friend02");
  const std::vector<engine::GameObject*> enemies = Tagged("Enemy02");
  ASSERT_EQ(friends.size(), 2u);
  ASSERT_FALSE(enemies.empty());
  EXPECT_EQ(gmc->PlayerList.size(), 2u);
  for (engine::GameObject* f : friends)
    for (engine::GameObject* e : enemies) EXPECT_LT(f->GetInstanceID(), e->GetInstanceID());
  // The counter and the camera need time to change over to the new sub-map. The camera ends at 10,
  // one sub-map's height further up.
  host.RunSeconds(1.5f);
  EXPECT_EQ(Text("WaveCntText"), "MAP 2/9");
  EXPECT_FLOAT_EQ(engine::GameObject::Find("Main Camera")->GetTransform()->GetPosition().y, 10.0f);
  for (const std::string& line : battletest::FailureLines()) ADD_FAILURE() << line;
}

TEST_F(BattlefieldTest, ASubMapWithoutFriendsLeavesThePlayerEveryEnemysTarget) {
  Start("Battlefield001");
  // Removed while sub-map 1 is being played, because the friends of sub-map 2 are made from these
  // rows only when the battle gets there.
  for (int i = 1; i <= 6; ++i) StageFriendDataManager::sDictionary.erase("TANK_NUMBER_2_" + std::to_string(i));
  KillSubMap();
  DriveIntoExit();
  host.StepFrame();
  ASSERT_EQ(gmc->SubStage, 2);
  EXPECT_TRUE(Tagged("Friend02").empty());
  EXPECT_TRUE(gmc->PlayerList.empty());
  // Asked twenty times, so that a pick which varies from call to call would show. With no friends
  // listed, the player's own tank must come back each time.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(gmc->GetPlayers(), gmc->PlayerUnit.Get());
}

TEST_F(BattlefieldTest, BattlefieldNinePutsTheUKOnTheWestSideAndTheOthersOnTheEast) {
  struct Case {
    Country country;
    const char* friends;
    const char* enemies;
    const char* table;
  };
  const Case cases[] = {
      {Country::UK, "WestFriendBf9", "WestEnemyBf9", "Text/Stageenemy/bfstagefriend_west009"},
      {Country::Germany, "EastFriendBf9", "EastEnemyBf9", "Text/Stageenemy/bfstagefriend_east009"},
      {Country::USSR, "EastFriendBf9", "EastEnemyBf9", "Text/Stageenemy/bfstagefriend_east009"},
      {Country::USA, "EastFriendBf9", "EastEnemyBf9", "Text/Stageenemy/bfstagefriend_east009"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InheritData::CountryTypeName(c.country));
    battletest::ResetGame();
    // The country has to be set after the reset and before the start, as it decides both the
    // friend table and the family each side's tanks come from.
    host.SetPref("UseCountryType", static_cast<int>(c.country));
    Start("Battlefield009");
    EXPECT_EQ(StageFriendDataManager::TablePath(InheritData::Mode, c.country, 9), c.table);
    const std::set<std::string> friendNames = FamilyNames(c.friends);
    const std::set<std::string> enemyNames = FamilyNames(c.enemies);
    const std::vector<engine::GameObject*> friends = Tagged("Friend01");
    const std::vector<engine::GameObject*> enemies = Tagged("Enemy01");
    ASSERT_FALSE(friends.empty());
    ASSERT_FALSE(enemies.empty());
    // Checks that each tank belongs to the right family, not which of its tanks were picked. The
    // clone suffix is cut off first, since the table holds bare template names.
    for (engine::GameObject* f : friends) EXPECT_TRUE(friendNames.count(TemplateOf(f))) << f->GetName();
    for (engine::GameObject* e : enemies) EXPECT_TRUE(enemyNames.count(TemplateOf(e))) << e->GetName();
  }
}

TEST_F(BattlefieldTest, AChosenTankOutsideTheOwnedListIsRefusedAndTheBattleGoesBack) {
  // With three tanks owned the valid indices are 0 to 2, so 3 is the first one past the end. The
  // scene is started directly instead of through Start, which expects a battlefield controller
  // after the first frame, when this battle has already been left.
  for (const int chosen : {-1, 3, 999}) {
    SCOPED_TRACE(chosen);
    battletest::ResetGame();
    // The log is searched for lines that must be there and lines that must not, so those of the
    // previous round have to go.
    engine::Log::Clear();
    BattleScenes::PrepareDirectStart("Battlefield001");
    Profile(3, chosen);
    ASSERT_TRUE(host.StartScene("Battlefield001"));
    host.StepFrame();  // the set-up, which refuses the tank and asks for another scene
    EXPECT_TRUE(host.LogContains("is not one of the 3 owned tanks"));
    EXPECT_FALSE(host.LogContains("p tankSound=")) << "no tank of the player's was made";
    EXPECT_FALSE(host.LogContains("e tankSound=")) << "nor an enemy";
    // Back to the battlefield command screen, or the start scene until it exists.
    const std::string back = engine::SceneManager::HasScene(GameMngCtrlBf::CommandScene) ? GameMngCtrlBf::CommandScene
                                                                                         : engine::Host::kFirstScene;
    // The scene has already changed after the single frame above, so the refused battle never gets
    // a second one.
    EXPECT_EQ(host.ActiveScene(), back);
  }
}

TEST_F(BattlefieldTest, ADirectStartGivesTheBattlefieldTheTankOfSquadSlotOne) {
  BattleScenes::PrepareDirectStart("Battlefield010");
  EXPECT_EQ(InheritData::Mode, InheritData::ModeType::Battlefield);
  EXPECT_EQ(InheritData::StageNumber, 10);
  EXPECT_EQ(InheritData::Stage, "Battlefield010");
  EXPECT_TRUE(InheritData::DesertStage);
  // Compared with the slot's content rather than a fixed number, so the test holds whatever squad
  // the profile starts with.
  EXPECT_EQ(InheritData::CmdPanzer, UserStaticData::GetCommandList().at(0));
  StartBattle("Battlefield010");
  EXPECT_TRUE(Controller()->PlayerUnit);
}

}  // namespace
