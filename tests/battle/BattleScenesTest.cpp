// The battle scenes by name: which exist, what a direct start sets up, what
// every scene holds, and that every one of them runs without a failure.

#include <gtest/gtest.h>

#include "battle/control/GameMngCtrlDG.h"
#include "battle/control/StageClear.h"
#include "battle/control/StageClearBf.h"
#include "battle/scenes/BattleSceneBuilder.h"
#include "battle/weapons/DestroyArea.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using battletest::BattleTest;

// Names are only looked up here; no scene is started. The expected total is 235 + 5 + 10 = 250.
// The list has a fixed order, with the campaign first and the battlefields last, which the checks
// of the front and back names rely on.
TEST_F(BattleTest, TheBattleScenesAreEveryCampaignStageTheFiveEventScenesAndTheTenBattlefields) {
  const std::vector<std::string> names = BattleScenes::SceneNames();
  EXPECT_EQ(names.size(), 235u + 5u + 10u);
  EXPECT_EQ(names.front(), "Stage001");
  EXPECT_EQ(names.back(), "Battlefield010");
  using Kind = BattleScenes::Kind;
  struct Case {
    const char* name;
    Kind kind;
    int stage;
  };
  // Stage101 is a defence but Stage104 is not, so the kind can't be told from a range of numbers.
  // The last five rows are names that must be refused: Stage7 lacks the zero padding, and the
  // others lie just outside their ranges, such as 236 after 235 or 000 before 001. A refused name
  // has the stage number 0.
  const Case cases[] = {
      {"Stage001", Kind::Campaign, 1},
      {"Stage104", Kind::Campaign, 104},
      {"Stage101", Kind::Defence, 101},
      {"Stage235", Kind::Defence, 235},
      {"EventStage003", Kind::Event, 3},
      {"Battlefield001", Kind::Battlefield, 1},
      {"Battlefield010", Kind::Battlefield, 10},
      {"Stage7", Kind::None, 0},
      {"Stage236", Kind::None, 0},
      {"EventStage006", Kind::None, 0},
      {"Battlefield011", Kind::None, 0},
      {"Battlefield000", Kind::None, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BattleScenes::KindOf(c.name), c.kind) << c.name;
    EXPECT_EQ(BattleScenes::StageNumberOf(c.name), c.stage) << c.name;
    // The scene manager knows these names because the fixture's set-up registers the battle
    // scenes. A name with a kind but no registered scene, or the reverse, fails here.
    EXPECT_EQ(engine::SceneManager::HasScene(c.name), c.kind != Kind::None) << c.name;
  }
  int defences = 0;
  for (const std::string& name : names) defences += BattleScenes::KindOf(name) == Kind::Defence ? 1 : 0;
  EXPECT_EQ(defences, 44) << "the wave stages of the campaign";
}

// Works on the static hand-over record alone, without loading a scene. The calls run one after
// another on the same record, so each later check also shows that a new start replaces the values
// left by the one before, as with the desert flag for stage 16.
TEST_F(BattleTest, ADirectStartSetsUpTheHandOverRecordAsTheStageScreenWould) {
  BattleScenes::PrepareDirectStart("Stage071");  // a snow stage
  EXPECT_EQ(InheritData::Mode, InheritData::ModeType::Campaign);
  EXPECT_EQ(InheritData::Stage, "Stage071");
  EXPECT_EQ(InheritData::StageNumber, 71);
  EXPECT_EQ(InheritData::CalledScene, "S0102_Campaign");
  EXPECT_TRUE(InheritData::SnowStage);
  EXPECT_FALSE(InheritData::DesertStage);
  EXPECT_EQ(InheritData::ClearReward, StageDataManager::GetClearReward(71));
  EXPECT_EQ(InheritData::Prize, StageDataManager::IsPrizeStage(71));
  EXPECT_GT(PanzerDataManager::pDataDic->size(), 0u) << "the catalogue is built";
  BattleScenes::PrepareDirectStart("Stage016");
  EXPECT_TRUE(InheritData::DesertStage);
  // The event mode can't be read from the scene name, since EventStage002 can be played in more
  // than one event. A mode that is already an event therefore has to survive the call.
  InheritData::Mode = InheritData::ModeType::Event3;
  BattleScenes::PrepareDirectStart("EventStage002");
  EXPECT_EQ(InheritData::Mode, InheritData::ModeType::Event3) << "an event scene keeps the event chosen";
  // With a mode that is no event, the same scene falls back to Event1. The mode is put back to
  // Campaign by hand first, because Event3 would be kept.
  InheritData::Mode = InheritData::ModeType::Campaign;
  BattleScenes::PrepareDirectStart("EventStage002");
  EXPECT_EQ(InheritData::Mode, InheritData::ModeType::Event1);
}

// The controller, the exits and the tests find these objects by name, so renaming one in the scene
// builder breaks the lookup without a compile error. Stage001 has three sub-maps, which is why the
// numbered fences and guards stop at 3.
TEST_F(BattleTest, ABattleSceneHoldsEveryObjectTheControllerAndTheExitsLookFor) {
  StartBattle("Stage001");
  for (const char* name : {"GameManager",
                           "Main Camera",
                           "GoMessage",
                           "GameStartText",
                           "GameOverText",
                           "WaveCntText",
                           "TimerText",
                           "DispCtrlPanel",
                           "TopHiddenPanel",
                           "BottomHiddenPanel",
                           "PlayerLifeSlider",
                           "PlayerName",
                           "PlayerBulletsNum",
                           "EnemyLifeSlider",
                           "EnemyName",
                           "EnemyBulletsNum",
                           "Floating Joystick",
                           "ShootBarCtrlH_F",
                           "FireButton",
                           "LockButtonL",
                           "LockButtonR",
                           "ReloadGauge",
                           "Fence1",
                           "FenceTop1",
                           "FenceBottom1",
                           "Fence2",
                           "FenceTop2",
                           "BulletGard2",
                           "Fence3",
                           "BulletGard3",
                           "DestroyArea",
                           "GardArea",
                           "Sound",
                           "BattleMusic"}) {
    EXPECT_NE(engine::Host::FindAny(name), nullptr) << name;
  }
  EXPECT_EQ(engine::Host::FindAny("FenceTop3"), nullptr) << "the last sub-map has no exit";
  // An exit joins two neighbouring sub-maps, so three sub-maps have two exits.
  EXPECT_EQ(engine::Object::FindObjectsOfType<StageClear>().size(), 2u);
  EXPECT_NE(engine::GameObject::Find("DestroyArea")->GetComponent<DestroyArea>(), nullptr);
  EXPECT_EQ(host.IsActive("FenceBottom2"), false) << "a later sub-map's bottom fence rises when the battle arrives";
  // Searching backwards from position 0 can match only at the start of the name, so this is a test
  // for a prefix. Whatever follows the prefix in the sprite name is left open.
  EXPECT_EQ(host.GetSpriteName("Ground1")->rfind("Terrain_Ordinary_War", 0), 0u) << *host.GetSpriteName("Ground1");
  EXPECT_TRUE(MainSoundScript2::main) << "the battle music";
  EXPECT_TRUE(Sound::main) << "the effect player";
}

TEST_F(BattleTest, ABattlefieldHasTheFencesGuardsAndExitsOfNineSubMaps) {
  StartBattle("Battlefield001");
  for (int n = 1; n <= 9; ++n) {
    const std::string i = std::to_string(n);
    EXPECT_NE(engine::Host::FindAny("Fence" + i), nullptr) << n;
    EXPECT_NE(engine::Host::FindAny("FenceBottom" + i), nullptr) << n;
    EXPECT_NE(engine::Host::FindAny("Ground" + i), nullptr) << n;
    // Comparing the two truth values checks presence and absence together: FenceTop1 to FenceTop8
    // must exist and FenceTop9 must not, since the last sub-map leads nowhere.
    EXPECT_EQ(engine::Host::FindAny("FenceTop" + i) != nullptr, n < 9) << n;
    // The guards run the other way round: sub-map 1 has none, and sub-maps 2 to 9 have one each.
    EXPECT_EQ(engine::Host::FindAny("BulletGard" + i) != nullptr, n > 1) << n;
  }
  EXPECT_EQ(engine::Host::FindAny("Fence10"), nullptr);
  const auto exits = engine::Object::FindObjectsOfType<StageClear>();
  EXPECT_EQ(exits.size(), 8u);
  // The search by base type also returns derived exits, so the count of 8 alone would pass with
  // plain ones. The cast proves that each is the battlefield kind.
  for (StageClear* exit : exits) EXPECT_NE(dynamic_cast<StageClearBf*>(exit), nullptr) << "battlefield exits";
}

// A defence is fought on one map, with two rings around it: an inner edge that holds the squad and
// outer approach fences. Waves arrive between the rings, so enemies have to pass the edge while
// the squad can't.
TEST_F(BattleTest, ADefenceMapKeepsTheSquadOnItAndClosesTheApproachesBeyond) {
  StartBattle("Stage126");
  for (const char* name : {"GameManager", "Main Camera", "GoMessage", "GameStartText", "GameOverText", "WaveCntText",
                           "WaveMessageText", "TimerText", "FenceTop1", "FenceRight1", "FenceLeft1", "FenceBottom1",
                           "Fence1", "Fence2", "DestroyArea", "Sound", "BattleMusic"})
    EXPECT_NE(engine::Host::FindAny(name), nullptr) << name;
  EXPECT_TRUE(engine::Object::FindObjectsOfType<StageClear>().empty()) << "one map: no exit";
  EXPECT_EQ(engine::Host::FindAny("Ground2"), nullptr);
  // The edge meets only the player's side; the approach fences meet every tank.
  for (const char* edge : {"LeftCover1", "RightCover1", "FenceEdgeTop1", "FenceEdgeBottom1"}) {
    engine::GameObject* bar = engine::Host::FindAny(edge);
    ASSERT_NE(bar, nullptr) << edge;
    EXPECT_EQ(bar->GetLayer(), BattleLayers::SquadFence) << edge;
  }
  // Goes through every physics layer, so a new layer is covered as well. The edge must ignore all
  // of them except the player's side; a layer that isn't ignored would stop its tanks at the edge.
  for (int layer = 0; layer < engine::Physics2D::kLayerCount; ++layer)
    EXPECT_EQ(engine::Physics2D::GetIgnoreLayerCollision(BattleLayers::SquadFence, layer),
              layer != BattleLayers::PlayerSide)
        << layer;
  EXPECT_EQ(engine::Host::FindAny("FenceTop1")->GetLayer(), BattleLayers::Field);
  // Every wave arrives between the edge and the approach fences, inside the play area.
  for (auto side : {StageData::Front, StageData::Backward, StageData::Right, StageData::Left}) {
    // Four sides with five places each make 20 arrival points. They come from a static function,
    // so no wave has to be played.
    for (int place = 0; place < 5; ++place) {
      const GameMngCtrlDG::Arrival at = GameMngCtrlDG::WaveArrival(side, place);
      // Being outside on one axis is enough: a tank arriving from the front may have an x well
      // within the map's width.
      const bool beyondEdge =
          std::fabs(at.x) > BattleSceneBuilder::HalfWidth || std::fabs(at.y) > BattleSceneBuilder::HalfHeight;
      EXPECT_TRUE(beyondEdge) << side << " " << place;
      // The point needs more than 0.6 to spare before the approach fence. One that is 0.5 inside
      // it would fail, as 0.5 is less than 0.6.
      EXPECT_LT(std::fabs(at.x) + 0.6f, BattleSceneBuilder::ApproachHalfWidth) << side << " " << place;
      EXPECT_LT(std::fabs(at.y) + 0.6f, BattleSceneBuilder::ApproachHalfHeight) << side << " " << place;
    }
  }
}

TEST_F(BattleTest, SnowAndDesertAndTheColdWarHaveTheirGround) {
  struct Case {
    const char* scene;
    const char* ground;
  };
  // The two pairs vary ground and era separately: Stage016 and Stage206 are both desert but differ
  // in era, while Stage206 and Stage190 share the era but differ in ground.
  for (const Case& c : {Case{"Stage071", "Terrain_Snow_War"}, Case{"Stage016", "Terrain_Desert_War"},
                        Case{"Stage206", "Terrain_Desert_ColdWar"}, Case{"Stage190", "Terrain_Ordinary_ColdWar"}}) {
    // All four battles run in one host, so the static state of the last one is cleared before the
    // next begins.
    battletest::ResetGame();
    StartBattle(c.scene);
    const std::string ground = host.GetSpriteName("Ground2").value_or("");
    EXPECT_EQ(ground.rfind(c.ground, 0), 0u) << c.scene << ": " << ground;
  }
}

// Every scene of a country for 600 frames, each in the mode its kind is
// played in (events in `eventMode`): no problem, no failure line, and the
// controller of its kind.
void RunEveryScene(engine::Host& host, InheritData::CountryType country, const std::vector<std::string>& scenes,
                   InheritData::ModeType eventMode = InheritData::ModeType::Event1) {
  using Kind = BattleScenes::Kind;
  // A failed ASSERT leaves only this helper, so a scene that won't start skips the rest of this
  // list, while the calling test carries on with its next call. The trace adds the scene's name to
  // each failure message.
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    battletest::ResetGame();
    // The failure check reads the whole log, so lines left by the previous scene would be blamed
    // on this one.
    engine::Log::Clear();
    // Has to stand between the reset and the start, because the sides of a battle can depend on
    // the country.
    host.SetPref("UseCountryType", static_cast<int>(country));  // the profile's country
    const Kind kind = BattleScenes::KindOf(scene);
    // A defence shares the campaign mode and differs only in its controller. Events take the
    // caller's mode, as their name doesn't tell which event is being played.
    InheritData::Mode = kind == Kind::Event         ? eventMode
                        : kind == Kind::Battlefield ? InheritData::ModeType::Battlefield
                                                    : InheritData::ModeType::Campaign;
    ASSERT_TRUE(host.StartScene(scene));
    // The first frame is run on its own so that the controller has finished its set-up before its
    // type, player and enemies are checked. The 599 frames further down bring the total to 600.
    host.StepFrame();
    GameMngCtrl* gmc = engine::GameObject::Find("GameManager")->GetComponent<GameMngCtrl>();
    // The closing bracket matters: without it the plain name would also be found inside the names
    // of the two derived controllers. Campaign and event scenes both use the plain one.
    const std::string controller = kind == Kind::Battlefield ? "(GameMngCtrlBf)"
                                   : kind == Kind::Defence   ? "(GameMngCtrlDG)"
                                                             : "(GameMngCtrl)";
    EXPECT_NE(gmc->ToString().find(controller), std::string::npos) << gmc->ToString();
    EXPECT_TRUE(gmc->PlayerUnit);
    EXPECT_FALSE(gmc->EnemyList.empty()) << "sub-map 1 (or wave 1) has its enemies";
    // A weak tank standing idle may lose within the ten seconds: the battle then ends as it should.
    host.StepFrames(599);
    for (const std::string& line : battletest::FailureLines()) ADD_FAILURE() << line;
  }
}

TEST_F(BattleTest, EveryBattleSceneRunsSixHundredFramesWithoutAFailure) {
  std::vector<std::string> events;
  for (const std::string& name : BattleScenes::SceneNames())
    if (BattleScenes::KindOf(name) == BattleScenes::Kind::Event) events.push_back(name);
  // All 250 scenes run once here with events in Event1, and the five event scenes then run again
  // in Event2 and Event3. That makes 260 runs of 600 frames.
  RunEveryScene(host, InheritData::CountryType::Germany, BattleScenes::SceneNames());
  for (auto mode : {InheritData::ModeType::Event2, InheritData::ModeType::Event3})
    RunEveryScene(host, InheritData::CountryType::Germany, events, mode);
}

TEST_F(BattleTest, TheOtherCountriesBattlesRunToo) {
  using Kind = BattleScenes::Kind;
  std::vector<std::string> sample;
  for (const std::string& name : BattleScenes::SceneNames()) {
    const Kind kind = BattleScenes::KindOf(name);
    const int stage = BattleScenes::StageNumberOf(name);
    // Keeps every defence, event and battlefield but thins out the plain campaign stages: 1, 16,
    // 31 and so on, plus those from 230 up. Stage 16 stays because 16 % 15 is 1, while a plain
    // stage 17 would be dropped.
    if (kind != Kind::Campaign || stage % 15 == 1 || stage >= 230) sample.push_back(name);
  }
  // Germany is left out because the test above already runs every scene with it.
  for (auto country : {InheritData::CountryType::UK, InheritData::CountryType::USSR, InheritData::CountryType::USA}) {
    SCOPED_TRACE(InheritData::CountryTypeName(country));
    RunEveryScene(host, country, sample);
  }
}

}  // namespace
