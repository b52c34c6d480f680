// The command-base defence controller on real wave stages: the squad at the
// stage's start positions, the trucks and their key, the waves by side, the
// wave message and counter, the end of the battle, the trucks as the
// enemies' target, and the waves that could never be cleared.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "battle/control/GameMngCtrlDG.h"
#include "battle/scenes/BattleSceneBuilder.h"
#include "battle/templates/BattleLayers.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using battletest::BattleTest;
using Country = InheritData::CountryType;

// Starts a wave stage, then plays it by destroying tanks or trucks, setting flags and stepping
// frames, and checks the controller's counters, the texts and the result in InheritData. Start
// comes first, because it sets gmc, through which most tests reach the battle. A test that needs a
// second battle calls ResetGame and Start again, which also replaces gmc.
class DefenceTest : public BattleTest {
 protected:
  // The wave stage as the stage screen would leave it, with the profile or
  // the stage list changed by `customize` before the battle scene loads.
  void Start(const std::string& scene, const std::function<void()>& customize = {}) {
    // The stage list has to be ready before customize runs, since that may edit a stage's record,
    // and the edits have to be in before StartBattle loads the scene.
    BattleScenes::PrepareDirectStart(scene);
    if (customize) customize();
    StartBattle(scene);
    gmc = dynamic_cast<GameMngCtrlDG*>(Controller());
    ASSERT_NE(gmc, nullptr) << "a wave stage holds the defence controller";
  }
  // The record of a stage in the list, to change before the battle starts.
  static StageData& Record(int stage) { return *StageDataManager::sDataList->at(static_cast<std::size_t>(stage - 1)); }
  // A tank of the stage's first wave (one the template table has).
  int WaveTank() const { return (*gmc->sData->WaveData)[0].PanzerNumber[0]; }
  static std::vector<engine::GameObject*> Tagged(const std::string& tag) {
    return engine::GameObject::FindGameObjectsWithTag(tag);
  }
  // Every enemy tank of the wave destroyed, as the hit model does it.
  void KillWave() {
    // Each wave carries the tag of sub-map 1, so the name is fixed here. The first frame removes
    // the tanks; the flag then makes the controller count again in the second frame, which ends
    // the wave or the battle.
    for (engine::GameObject* tank : Tagged("Enemy01")) engine::Destroy(tank);
    host.StepFrame();
    gmc->EnemyListUpdateFlg = true;
    host.StepFrame();
  }
  std::string Text(const std::string& name) { return host.GetText(name).value_or("<none>"); }
  static engine::Text* Label(const std::string& name) {
    return engine::GameObject::Find(name)->GetComponent<engine::Text>();
  }

  GameMngCtrlDG* gmc = nullptr;
};

TEST_F(DefenceTest, TheSquadStartsAtTheStagesPositionsBesideTheTrucksAndWaveOneArrives) {
  // Old values planted to show two different rules: the set-up clears the kill count but leaves
  // the clear time as it finds it.
  InheritData::DefeatCnt = 3;
  InheritData::ClearTime = 42;
  // Places 0, 2 and 4 are filled, so the units use starts[0], starts[2] and starts[4]; an empty
  // place does not move the later ones up. CustomNum is the value in the place (0, 1, 2), not the
  // place itself.
  Start("Stage111", [] { Squad({0, 999, 1, 999, 2}, 3); });
  const std::vector<PositionDataClass>& starts = *gmc->sData->PositionData;
  const auto expectAt = [](engine::GameObject* unit, const PositionDataClass& p) {
    const engine::Vector3 at = unit->GetTransform()->GetPosition();
    EXPECT_NEAR(at.x, p.x, 0.05f) << unit->GetName();
    EXPECT_NEAR(at.y, p.y, 0.05f) << unit->GetName();
  };
  expectAt(gmc->PlayerUnit.Get(), starts[0]);
  EXPECT_EQ(ThePlayer()->CustomNum, 0);
  const std::vector<engine::GameObject*> escorts = Tagged("Friend01");
  ASSERT_EQ(escorts.size(), 2u);
  expectAt(escorts[0], starts[2]);
  expectAt(escorts[1], starts[4]);
  EXPECT_EQ(escorts[0]->GetComponent<Friend>()->CustomNum, 1);
  EXPECT_EQ(escorts[1]->GetComponent<Friend>()->CustomNum, 2);

  EXPECT_TRUE(gmc->BaseExists);
  EXPECT_EQ(gmc->FinalSubStage, 1) << "out of ammunition fails only while the wave's tanks are left";
  EXPECT_EQ(gmc->waveNum, 1);
  EXPECT_EQ(gmc->SubStage, 1);
  EXPECT_EQ(gmc->EnemyTag, "Enemy01");
  EXPECT_EQ(gmc->FriendTag, "Friend01");
  EXPECT_EQ(Text("WaveCntText"), "WAVE 1/5");
  EXPECT_EQ(Text("WaveMessageText"), "WAVE 1");
  EXPECT_EQ(host.IsEnabled("WaveMessageText"), true);
  EXPECT_EQ(Text("GameStartText"), "PANZER VOR!");
  EXPECT_EQ(host.IsEnabled("GameOverText"), false);
  EXPECT_EQ(host.IsActive("GoMessage"), false);
  EXPECT_EQ(host.IsActive("Fence2"), false);
  for (const char* fence : {"FenceTop1", "FenceRight1", "FenceLeft1", "FenceBottom1"})
    EXPECT_EQ(host.IsActive(fence), true) << fence;
  EXPECT_FALSE(gmc->EnemyList.empty());
  EXPECT_EQ(InheritData::DefeatCnt, 0);
  EXPECT_EQ(InheritData::ClearTime, 42) << "a defence neither resets nor writes the clear time";

  const std::vector<engine::GameObject*> trucks = Tagged("CommandBase");
  ASSERT_EQ(trucks.size(), 3u) << "the table's three trucks";
  for (engine::GameObject* truck : trucks) {
    EXPECT_EQ(truck->GetLayer(), BattleLayers::CommandBase);
    // rfind with position 0 tests for a prefix, so an addition after the template's name does not
    // matter.
    EXPECT_EQ(truck->GetName().rfind("Blitz_e3", 0), 0u) << truck->GetName();
  }
  EXPECT_TRUE(gmc->cBase);
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(BattleLayers::PlayerShells, BattleLayers::CommandBase))
      << "the player's side's shells fly over its trucks";
  host.RunSeconds(4.2f);
  EXPECT_EQ(host.IsEnabled("WaveMessageText"), false) << "the wave message shows for four seconds";
  EXPECT_EQ(host.IsEnabled("GameStartText"), false);
}

TEST_F(DefenceTest, TheWaveDrivesInAcrossTheEdgeThatKeepsTheSquadOnTheMap) {
  // A fixed seed makes the tanks' random decisions, and so the time they need, the same in each
  // run.
  engine::Random::InitState(4);
  Start("Stage101");  // waves from the front
  bool waveInside = false;
  // Waits at most twenty seconds and stops at the first tank that is a full unit inside the top
  // edge.
  for (int frame = 0; frame < 60 * 20 && !waveInside; ++frame) {
    host.StepFrame();
    for (engine::GameObject* tank : Tagged("Enemy01"))
      waveInside = waveInside || tank->GetTransform()->GetPosition().y < BattleSceneBuilder::HalfHeight - 1.0f;
  }
  EXPECT_TRUE(waveInside) << "no tank of the wave came onto the map";

  // The enemies stand; the player's tank drives for the top edge, full ahead.
  gmc->GameStop = true;
  ASSERT_TRUE(gmc->PlayerAlive);
  // The wave goes so that no tank stands in the way of the player's drive to the edge.
  for (engine::GameObject* tank : Tagged("Enemy01")) engine::Destroy(tank);
  // Heading 0 points up the map, so full ahead from y = 3.6 leads straight at the top edge.
  gmc->PlayerUnit->GetTransform()->SetPosition({0.0f, 3.6f, 0.0f});
  gmc->PlayerUnit->GetTransform()->SetRotation(0.0f);
  engine::Input::SetAxis("L_Stick_V", 1.0f);
  host.RunSeconds(4.0f);
  // The axis is static input state and would keep driving the tank if it were left at 1.
  engine::Input::SetAxis("L_Stick_V", 0.0f);
  const float y = gmc->PlayerUnit->GetTransform()->GetPosition().y;
  // The tank began at 3.6, so this lower bound proves that it moved. Without it, a tank that never
  // started would pass the edge check as well.
  EXPECT_GT(y, 4.0f) << "the tank did not drive up";
  EXPECT_LT(y, BattleSceneBuilder::HalfHeight) << "the player's tank left the map";
}

TEST_F(DefenceTest, WavesArriveBeyondTheEdgeOfTheirSideFiveAbreastFacingTheMap) {
  Start("Stage111");
  auto record = std::make_shared<StageData>();
  record->InvasionInit(4);
  const StageData::WaveDirection sides[] = {StageData::Front, StageData::Backward, StageData::Right, StageData::Left};
  for (int w = 0; w < 4; ++w) {
    for (int place = 0; place < 5; ++place) record->SetWaveData(w, place, WaveTank());
    record->SetWaveDirection(w, sides[w]);
  }
  // Swapped in only after the loop, because WaveTank reads its tank from gmc->sData, which must
  // still be the stage's own record while the new one is being filled.
  gmc->sData = record;
  struct Expected {
    float x[5];
    float y[5];
    float heading;
  };
  // Rows follow the order of sides. Places 0 to 4 spread sideways by 0, -1, 1, -2 and 2, along x
  // for front and back and along y for right and left. Headings turn counter-clockwise from 0,
  // which is up: the right-hand wave at x = 4 faces left with 90, the left-hand one faces right
  // with 270.
  const Expected expected[] = {
      {{0, -1, 1, -2, 2}, {6, 6, 6, 6, 6}, 180.0f},
      {{0, -1, 1, -2, 2}, {-6, -6, -6, -6, -6}, 0.0f},
      {{4, 4, 4, 4, 4}, {0, -1, 1, -2, 2}, 90.0f},
      {{-4, -4, -4, -4, -4}, {0, -1, 1, -2, 2}, 270.0f},
  };
  for (int w = 0; w < 4; ++w) {
    SCOPED_TRACE(w + 1);
    // The waves of earlier rounds are still on the map under the same tag, so the new tanks are
    // those missing from this list.
    const std::vector<engine::GameObject*> before = Tagged("Enemy01");
    // waveNum counts from 1, while the record's waves are indexed from 0.
    gmc->waveNum = w + 1;
    gmc->GenerateEnemy();
    std::vector<engine::GameObject*> arrived;
    for (engine::GameObject* tank : Tagged("Enemy01"))
      if (std::find(before.begin(), before.end(), tank) == before.end()) arrived.push_back(tank);
    ASSERT_EQ(arrived.size(), 5u);
    for (std::size_t place = 0; place < 5; ++place) {
      // No frame has run since GenerateEnemy, so the tanks have not moved and the positions can be
      // compared exactly.
      const engine::Vector3 at = arrived[place]->GetTransform()->GetPosition();
      EXPECT_FLOAT_EQ(at.x, expected[w].x[place]) << "place " << place;
      EXPECT_FLOAT_EQ(at.y, expected[w].y[place]) << "place " << place;
      EXPECT_NEAR(arrived[place]->GetTransform()->GetRotation(), expected[w].heading, 1e-3f);
      EXPECT_TRUE(arrived[place]->GetComponent<Enemy>()->Goahed) << "its first decision is to drive in";
    }
  }
  // The places' lateral offsets.
  for (const auto& [i, offset] : {std::pair{0, 0}, {1, -1}, {2, 1}, {3, -2}, {4, 2}, {5, 0}})
    EXPECT_EQ(gmc->ChangePos(i), offset) << i;
}

TEST_F(DefenceTest, TheTrucksTemplateGoesByCountryAndStage) {
  struct Case {
    Country country;
    int stage;
    int key;
  };
  // The keys change between stages 185 and 186: the USSR goes from 2 to 16 and Germany from 8 to
  // 15. In the earlier stages the UK and the USA share 1, and Germany and France share 8; in the
  // later ones Germany, the UK and the USA share 15.
  const Case cases[] = {
      {Country::UK, 111, 1},       {Country::USA, 185, 1},    {Country::USSR, 185, 2},
      {Country::Germany, 185, 8},  {Country::France, 111, 8}, {Country::USSR, 186, 16},
      {Country::Germany, 186, 15}, {Country::UK, 233, 15},    {Country::USA, 233, 15},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameMngCtrlDG::CBTruckKey(c.country, c.stage), c.key)
        << InheritData::CountryTypeName(c.country) << " " << c.stage;

  // And on the battlefield, by the profile's country.
  struct Scene {
    Country country;
    const char* scene;
    const char* truck;
  };
  for (const Scene& s : {Scene{Country::UK, "Stage111", "GmcCckw_1"}, Scene{Country::USSR, "Stage126", "GmcCckw_2"},
                         Scene{Country::USSR, "Stage233", "BTR-152"}, Scene{Country::USA, "Stage202", "M35"}}) {
    SCOPED_TRACE(s.scene);
    battletest::ResetGame();
    // Written after the reset, so that it is not lost, and before Start, so that the battle is
    // built for this country.
    host.SetPref("UseCountryType", static_cast<int>(s.country));
    Start(s.scene);
    const std::vector<engine::GameObject*> trucks = Tagged("CommandBase");
    ASSERT_FALSE(trucks.empty());
    for (engine::GameObject* truck : trucks) EXPECT_EQ(truck->GetName().rfind(s.truck, 0), 0u) << truck->GetName();
  }
}

TEST_F(DefenceTest, EveryWaveStageDefendsTrucksExactlyWhenItsTablesHaveThem) {
  for (Country country : {Country::Germany, Country::UK, Country::USSR, Country::USA}) {
    // No scene is loaded here. Init builds the tables from the country, mode and stage, so all
    // three are set before each call.
    UserStaticData::UseCountryType = country;
    for (int stage = 1; stage <= BattleScenes::CampaignStages; ++stage) {
      if (!StageDataManager::IsCampaignWaveStage(stage)) continue;
      InheritData::Mode = InheritData::ModeType::Campaign;
      InheritData::StageNumber = stage;
      StageEnemyDataManager::Init();
      // Compares two truth values, so it fails both for a truck stage without trucks and for
      // trucks on a stage that should have none.
      EXPECT_EQ(StageEnemyDataManager::Trucks().units.empty(), !StageDataManager::IsCampaignTruckStage(stage))
          << InheritData::CountryTypeName(country) << " " << stage;
    }
  }
}

TEST_F(DefenceTest, LosingTheLastTruckStopsThePlayersTankAndFailsTheBattle) {
  Start("Stage111");
  Player* player = ThePlayer();
  // Both values start away from zero, so the zeros checked later can only come from the tank being
  // stopped.
  player->goAhead = 1;
  player->spLvl = 2;
  for (engine::GameObject* truck : Tagged("CommandBase")) engine::Destroy(truck);
  // The trucks go at the end of the first frame, and the controller can notice the loss in the
  // second.
  host.StepFrames(2);
  EXPECT_EQ(Text("GameOverText"), "MISSION FAILED");
  EXPECT_EQ(Label("GameOverText")->color, engine::Color(1, 0, 0));
  EXPECT_TRUE(gmc->GameStop);
  EXPECT_FALSE(gmc->PlayerAlive) << "the controls no longer answer";
  ASSERT_EQ(ThePlayer(), player) << "the tank itself lives on";
  EXPECT_EQ(player->goAhead, 0);
  EXPECT_EQ(player->spLvl, 0);
  EXPECT_FALSE(InheritData::GameClear);
  host.RunSeconds(4.2f);
  EXPECT_TRUE(host.LogContains("The battle asks for S0102Sub_CampaignResult"));
}

TEST_F(DefenceTest, ThePlayersTankDestroyedFailsTheBattleAndStopsTheEnemies) {
  Start("Stage101");
  EXPECT_FALSE(gmc->BaseExists) << "a stage that only has to survive the waves";
  engine::Destroy(gmc->PlayerUnit);
  gmc->PlayerAlive = false;
  host.StepFrames(2);
  EXPECT_EQ(Text("GameOverText"), "MISSION FAILED");
  // Losing the tank stops the battle at once, unlike running out of ammunition, which leaves
  // GameStop false.
  EXPECT_TRUE(gmc->GameStop);
}

TEST_F(DefenceTest, WithoutABaseToDefendLosingTheTrucksChangesNothingAndEnemiesAimAtTheSquad) {
  Start("Stage111");
  // The trucks are still on the map, so only the flag differs from a normal truck stage. This
  // shows that the flag, and not the presence of trucks, decides both the targets and the failure.
  gmc->BaseExists = false;
  // The lowest draw would choose a truck on a stage with a base, as the next test shows, so
  // getting the player means that no truck was considered.
  engine::Random::SetOverride([](int lo, int) { return lo; });
  for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(gmc->GetPlayers(), gmc->PlayerUnit.Get());
  engine::Random::ClearOverride();
  for (engine::GameObject* truck : Tagged("CommandBase")) engine::Destroy(truck);
  host.StepFrames(3);
  EXPECT_EQ(host.IsEnabled("GameOverText"), false);
  EXPECT_TRUE(gmc->PlayerAlive);
}

TEST_F(DefenceTest, EnemiesGoForTheTrucksTwiceInThreeAndForAnotherTruckWhenTheirsIsGone) {
  Start("Stage111");
  ASSERT_GE(Tagged("CommandBase").size(), 2u);
  // Of the three values of the truck draw, 0 and 1 keep the truck and 2 passes on to the squad.
  // The squad's draw then gets hi - 1, its highest value, which stands for the player.
  for (int pick = 0; pick <= 2; ++pick) {
    // The truck draw takes `pick`; the squad's draw then gives the player's tank.
    engine::Random::SetOverride([pick](int, int hi) { return hi == 3 ? pick : hi - 1; });
    engine::GameObject* target = gmc->GetPlayers();
    EXPECT_EQ(target, pick <= 1 ? gmc->cBase.Get() : gmc->PlayerUnit.Get()) << pick;
  }
  engine::Random::SetOverride([](int, int) { return 0; });
  engine::GameObject* first = gmc->GetPlayers();
  ASSERT_NE(first, nullptr);
  engine::Destroy(first);
  // A destroyed object lasts until the end of its frame, so the step is needed before the
  // controller can see the loss.
  host.StepFrame();
  engine::GameObject* next = gmc->GetPlayers();
  ASSERT_NE(next, nullptr) << "another living truck takes the place of the lost one";
  EXPECT_NE(next, first);
  EXPECT_TRUE(next->CompareTag("CommandBase"));
  EXPECT_EQ(gmc->GetPlayers(), next) << "and stays the target";
  // With every truck gone there is no truck to aim at.
  for (engine::GameObject* truck : Tagged("CommandBase")) engine::Destroy(truck);
  host.StepFrame();
  // The draw of 0 still chooses the truck side, and that does not fall back to the squad, so a
  // caller has to expect null.
  EXPECT_EQ(gmc->GetPlayers(), nullptr);
  engine::Random::ClearOverride();
}

TEST_F(DefenceTest, AClearedWaveBringsTheNextWithItsMessageAndCounterAndClearsTheRemains) {
  Start("Stage106");  // four waves
  // Stands in for a wreck; the sweep between waves goes by this tag.
  engine::GameObject* remains = engine::GameObject::Create("Remains");
  remains->SetTag("DestroyedObject");
  // Lets the message of wave 1 run out, so that seeing it enabled again can only be due to wave 2.
  host.RunSeconds(4.5f);
  ASSERT_EQ(host.IsEnabled("WaveMessageText"), false);
  KillWave();
  EXPECT_EQ(gmc->waveNum, 2);
  EXPECT_EQ(Text("WaveCntText"), "WAVE 2/4");
  EXPECT_EQ(Text("WaveMessageText"), "WAVE 2");
  EXPECT_EQ(host.IsEnabled("WaveMessageText"), true);
  EXPECT_FALSE(gmc->GameStop);
  EXPECT_FALSE(gmc->EnemyList.empty()) << "the second wave arrived";
  // FindAny also returns inactive objects, so null means that the remains are gone and not merely
  // hidden.
  EXPECT_EQ(engine::Host::FindAny("Remains"), nullptr) << "remains go between waves";
  host.RunSeconds(3.9f);
  EXPECT_EQ(host.IsEnabled("WaveMessageText"), true);
  host.RunSeconds(0.2f);
  EXPECT_EQ(host.IsEnabled("WaveMessageText"), false);
  EXPECT_EQ(host.IsEnabled("GameOverText"), false);
}

TEST_F(DefenceTest, TheLastWaveDestroyedIsMissionComplete) {
  InheritData::ClearTime = 42;
  Start("Stage101");  // three waves
  KillWave();
  KillWave();
  ASSERT_EQ(Text("WaveCntText"), "WAVE 3/3");
  // Created only after two waves have been cleared, or the sweep between waves would already have
  // taken it.
  engine::GameObject* remains = engine::GameObject::Create("Remains");
  remains->SetTag("DestroyedObject");
  KillWave();
  EXPECT_EQ(Text("GameOverText"), "MISSION COMPLETE");
  EXPECT_EQ(Label("GameOverText")->color, engine::Color(0, 1, 0));
  EXPECT_TRUE(InheritData::GameClear);
  EXPECT_TRUE(gmc->GameStop);
  EXPECT_EQ(gmc->waveNum, 3);
  EXPECT_NE(engine::Host::FindAny("Remains"), nullptr) << "not after the last wave";
  EXPECT_EQ(InheritData::ClearTime, 42);
  host.RunSeconds(4.2f);
  EXPECT_TRUE(host.LogContains("The battle asks for S0102Sub_CampaignResult"));
}

TEST_F(DefenceTest, OutOfAmmunitionFailsOnlyWhileTheWavesTanksAreLeft) {
  Start("Stage101");
  KillWave();
  KillWave();
  // Set in the last wave, before its tanks go. With no further wave to fight, the missing rounds
  // no longer matter once they are destroyed.
  gmc->p1->pData.NowBulletNum = 0;
  KillWave();
  EXPECT_EQ(Text("GameOverText"), "MISSION COMPLETE") << "no rounds with the last wave destroyed is a win";

  battletest::ResetGame();
  Start("Stage101");
  // The counterpart in a fresh battle: no rounds while the first wave still stands, so one frame
  // is enough to fail.
  gmc->p1->pData.NowBulletNum = 0;
  host.StepFrame();
  EXPECT_EQ(Text("GameOverText"), "OUT OF AMMO");
  EXPECT_EQ(Label("GameOverText")->color, engine::Color(1, 0, 0));
  EXPECT_FALSE(gmc->GameStop) << "the battle goes on for the four seconds";
}

TEST_F(DefenceTest, AWaveWithoutATankCountsAsClearedInsteadOfHoldingTheBattleForever) {
  Start("Stage101", [] { (*Record(101).WaveData)[1].PanzerNumber.fill(WaveDataClass::EmptyPlace); });
  KillWave();
  // The kill moves the battle to the empty wave 2. These frames let the controller find it empty
  // and go on to wave 3.
  host.StepFrames(2);
  EXPECT_EQ(gmc->waveNum, 3) << "the empty second wave passes";
  EXPECT_EQ(Text("WaveCntText"), "WAVE 3/3");
  EXPECT_FALSE(gmc->EnemyList.empty());

  // An empty first wave, and an empty last wave.
  battletest::ResetGame();
  Start("Stage101", [] {
    StageData& record = Record(101);
    (*record.WaveData)[0].PanzerNumber.fill(WaveDataClass::EmptyPlace);
    (*record.WaveData)[2].PanzerNumber.fill(WaveDataClass::EmptyPlace);
  });
  // The battle opens on an empty wave, with no kill to raise the update flag, and still has to
  // reach wave 2.
  host.StepFrame();
  EXPECT_EQ(gmc->waveNum, 2);
  KillWave();
  // Killing wave 2 leads to the empty wave 3, which has to end the battle as a win instead of
  // waiting for a kill.
  host.StepFrames(2);
  EXPECT_EQ(Text("GameOverText"), "MISSION COMPLETE");
  // Passing an empty wave must not log a failure either; each such line fails the test with its
  // own text.
  for (const std::string& line : battletest::FailureLines()) ADD_FAILURE() << line;
}

TEST_F(DefenceTest, AWaveTankWithoutATemplateEndsItsWaveButNotTheBattle) {
  Start("Stage101", [] {
    StageData& record = Record(101);
    (*record.WaveData)[0].PanzerNumber.fill(WaveDataClass::EmptyPlace);
    (*record.WaveData)[0].PanzerNumber[0] = 777;
  });
  EXPECT_TRUE(host.LogContains("GameMngCtrlDG:no tank template of key 777"));
  EXPECT_TRUE(gmc->PlayerUnit) << "the set-up went on";
  // The only entry of wave 1 has no template, so no tank arrived and the wave ends like an empty
  // one.
  host.StepFrame();
  EXPECT_EQ(gmc->waveNum, 2);
  EXPECT_FALSE(gmc->EnemyList.empty());
}

TEST_F(DefenceTest, ASceneWithoutTheSecondFenceStillFindsItsFourFences) {
  // Start is not used, because the fence has to be hidden after the scene is loaded but before the
  // first frame, in which the controller sets itself up.
  BattleScenes::PrepareDirectStart("Stage111");
  ASSERT_TRUE(host.StartScene("Stage111"));
  engine::GameObject::Find("Fence2")->SetActive(false);  // not found by name, as if missing
  host.StepFrame();
  gmc = dynamic_cast<GameMngCtrlDG*>(Controller());
  ASSERT_NE(gmc, nullptr);
  // The controller looks its fences up by name, and one failed lookup must not keep it from the
  // others or from bringing the first wave.
  EXPECT_TRUE(gmc->fenceTop);
  EXPECT_TRUE(gmc->fenceBottom);
  EXPECT_FALSE(gmc->EnemyList.empty()) << "wave 1 arrived";
}

}  // namespace
