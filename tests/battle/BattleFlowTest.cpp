// Whole battles, headless and seeded: an idle player loses, a scripted
// player clears sub-map 1 and advances, the same seed gives the same battle,
// and every battle scene runs without a failure.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "battle/hud/FireBtn.h"
#include "battle/hud/ShootBarCtrl.h"
#include "battle/weapons/Bullet.h"
#include "engine/base/Mathf.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using battletest::BattleTest;
using battletest::Every;

// Plays the player's tank as a simple player would: lock the next enemy,
// fire when the gauge is full and the gun is on the target; once the sub-map
// is cleared, drive straight up into the exit.
void ScriptedPlayer() {
  engine::GameObject* manager = engine::GameObject::Find("GameManager");
  GameMngCtrl* gmc = manager != nullptr ? manager->GetComponent<GameMngCtrl>() : nullptr;
  Player* player = gmc != nullptr ? gmc->p1.Get() : nullptr;
  if (player == nullptr || !gmc->PlayerAlive) {
    engine::Input::SetAxis("L_Stick_V", 0.0f);
    return;
  }
  if (gmc->GameStop) {
    engine::Input::SetAxis("L_Stick_V", 1.0f);
    const float heading = player->GetTransform()->GetRotation();
    engine::Input::SetAxis("L_Stick_H", heading > 3.0f && heading < 180.0f      ? 0.5f
                                        : heading >= 180.0f && heading < 357.0f ? -0.5f
                                                                                : 0.0f);
    return;
  }
  engine::Input::SetAxis("L_Stick_V", 0.0f);
  engine::Input::SetAxis("L_Stick_H", 0.0f);
  FireBtn* buttons = engine::GameObject::Find("FireBtnCtrl")->GetComponent<FireBtn>();
  Enemy* target = player->enemyObj.Get();
  if (target == nullptr) {
    buttons->PushLockingBtn1();
    return;
  }
  engine::GameObject* turret = player->turret.Get();
  const float aim = Tank::HeadingTo(turret->GetTransform()->GetPosition(), target->GetTransform()->GetPosition());
  const bool onTarget = std::fabs(engine::Mathf::DeltaAngle(turret->GetTransform()->GetRotation(), aim)) < 2.0f;
  ShootBarCtrl* gauge = engine::GameObject::Find("ShootBarCtrlH_F")->GetComponent<ShootBarCtrl>();
  if (onTarget && gauge->IsFireButtonInteractable()) buttons->PushGunFireBtn();
}

void AddScriptedPlayer() {
  engine::GameObject* driver = engine::GameObject::Create("ScriptedPlayer");
  engine::DontDestroyOnLoad(driver);
  driver->AddComponent<Every>()->step = ScriptedPlayer;
}

// A hash of every tank's and shell's pose.
std::uint64_t PoseHash() {
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  };
  for (Tank* tank : engine::Object::FindObjectsOfType<Tank>()) {
    const engine::Vector3 p = tank->GetTransform()->GetPosition();
    const float pose[] = {p.x, p.y, tank->GetTransform()->GetRotation(),
                          tank->turret ? tank->turret->GetTransform()->GetRotation() : 0.0f};
    mix(pose, sizeof(pose));
    mix(&tank->pData.NowHP, sizeof(int));
    mix(tank->GetGameObject()->GetName().data(), tank->GetGameObject()->GetName().size());
  }
  for (Bullet* shell : engine::Object::FindObjectsOfType<Bullet>()) {
    const engine::Vector3 p = shell->GetTransform()->GetPosition();
    mix(&p, sizeof(p));
  }
  return h;
}

TEST_F(BattleTest, AnIdlePlayerIsDestroyedAndTheBattleAsksForTheResultScene) {
  engine::Random::InitState(3);
  StartBattle("Stage001");
  bool asked = false;
  for (int frame = 0; frame < 60 * 240 && !asked; ++frame) {
    host.StepFrame();
    asked = host.LogContains("The battle asks for S0102Sub_CampaignResult");
  }
  ASSERT_TRUE(asked) << "the enemy never destroyed the idle player";
  EXPECT_FALSE(InheritData::GameClear);
  EXPECT_TRUE(host.LogContains("The battle asks for S0102Sub_CampaignResult"));
  host.StepFrame();
  EXPECT_EQ(host.ActiveScene(), engine::Host::kFirstScene);
  for (const std::string& line : battletest::FailureLines()) ADD_FAILURE() << line;
}

TEST_F(BattleTest, AScriptedPlayerClearsSubMapOneAndReachesMapTwoWithTheCameraAtTen) {
  engine::Random::InitState(5);
  StartBattle("Stage001");
  AddScriptedPlayer();
  GameMngCtrl* gmc = Controller();
  int frame = 0;
  while (gmc->SubStage == 1 && frame < 60 * 180 && gmc->PlayerAlive) {
    host.StepFrame();
    ++frame;
  }
  ASSERT_TRUE(gmc->PlayerAlive) << "the scripted player lost";
  ASSERT_EQ(gmc->SubStage, 2) << "no advance in three minutes";
  EXPECT_GE(InheritData::DefeatCnt, 1);
  host.RunSeconds(2.0f);
  EXPECT_EQ(host.GetText("WaveCntText"), "MAP 2/3");
  EXPECT_FLOAT_EQ(engine::GameObject::Find("Main Camera")->GetTransform()->GetPosition().y, 10.0f);
  for (const std::string& line : battletest::FailureLines()) ADD_FAILURE() << line;
}

// A seeded battle of a scene with five Tigers owned and in the squad (a
// battlefield takes the first), the scripted player at the controls, until
// the battle asks for its end scene: the end message it showed and how many
// frames it took.
struct Ending {
  bool asked = false;
  std::string message;
  int frames = 0;
};

Ending PlayToTheEnd(engine::Host& host, const std::string& scene, std::uint32_t seed, int mostFrames) {
  engine::Random::InitState(seed);
  BattleScenes::PrepareDirectStart(scene);
  std::vector<UserPanzerCustomData> owned(5);
  for (int i = 0; i < 5; ++i) owned[static_cast<std::size_t>(i)].PanzerNumber = 9;
  UserStaticData::SetUserPanzerData(owned);
  UserStaticData::SetCommandList({0, 1, 2, 3, 4});
  EXPECT_TRUE(host.StartScene(scene));
  AddScriptedPlayer();
  Ending ending;
  for (; ending.frames < mostFrames && !ending.asked; ++ending.frames) {
    host.StepFrame();
    if (host.IsEnabled("GameOverText") == true) ending.message = host.GetText("GameOverText").value_or("");
    ending.asked = host.LogContains("The battle asks for S0102Sub_Campaign");
  }
  return ending;
}

TEST_F(BattleTest, ASeededBattlefieldBattleReachesItsEndAndAsksForTheResultScene) {
  const Ending ending = PlayToTheEnd(host, "Battlefield001", 21, 60 * 60 * 20);
  ASSERT_TRUE(ending.asked) << "no end in twenty minutes";
  EXPECT_TRUE(ending.message == "MISSION COMPLETE" || ending.message == "MISSION FAILED" ||
              ending.message == "OUT OF AMMO")
      << ending.message;
  EXPECT_EQ(InheritData::GameClear, ending.message == "MISSION COMPLETE");
  if (InheritData::GameClear) {
    // The clock ran from the start until the win, four seconds before the end.
    const int seconds = ending.frames / 60;
    EXPECT_GE(InheritData::ClearTime, seconds - 5);
    EXPECT_LE(InheritData::ClearTime, seconds - 3);
  } else {
    EXPECT_EQ(InheritData::ClearTime, 0);
  }
  for (const std::string& line : battletest::FailureLines()) ADD_FAILURE() << line;
}

TEST_F(BattleTest, ASeededDefenceBattleReachesItsEndAndAsksForTheResultScene) {
  const Ending ending = PlayToTheEnd(host, "Stage111", 23, 60 * 60 * 20);
  ASSERT_TRUE(ending.asked) << "no end in twenty minutes";
  EXPECT_TRUE(ending.message == "MISSION COMPLETE" || ending.message == "MISSION FAILED" ||
              ending.message == "OUT OF AMMO")
      << ending.message;
  EXPECT_EQ(InheritData::GameClear, ending.message == "MISSION COMPLETE");
  for (const std::string& line : battletest::FailureLines()) ADD_FAILURE() << line;
}

// One seeded battle of 3000 frames with a full squad and the scripted
// player: a hash of every unit's pose in every frame, and how many frames the
// battle lasted.
struct SeededRun {
  std::uint64_t hash = 0;
  int battleFrames = 0;
};

SeededRun SeededBattle(std::uint32_t seed) {
  engine::HostOptions options;
  options.headless = true;
  options.seed = seed;
  engine::Host host(options);
  battletest::ResetGame();
  engine::Log::SetEcho(false);
  BattleScenes::PrepareDirectStart("Stage030");
  std::vector<UserPanzerCustomData> owned(5);
  for (int i = 0; i < 5; ++i) owned[static_cast<std::size_t>(i)].PanzerNumber = 3 + i;
  UserStaticData::SetUserPanzerData(owned);
  UserStaticData::SetCommandList({0, 1, 2, 3, 4});
  EXPECT_TRUE(host.StartScene("Stage030"));
  AddScriptedPlayer();
  SeededRun run;
  run.hash = 1469598103934665603ull;
  for (int frame = 0; frame < 3000; ++frame) {
    host.StepFrame();
    if (host.ActiveScene() != "Stage030") continue;
    ++run.battleFrames;
    run.hash = (run.hash ^ PoseHash()) * 1099511628211ull;
  }
  battletest::ResetGame();
  return run;
}

TEST(BattleDeterminism, TheSameSeedGivesTheSameBattle) {
  engine::HostBootScene::Register();
  BattleScenes::Register(engine::Host::kFirstScene);
  const SeededRun first = SeededBattle(11);
  const SeededRun second = SeededBattle(11);
  EXPECT_GE(first.battleFrames, 1500) << "the battle should last long enough to tell";
  EXPECT_EQ(first.battleFrames, second.battleFrames);
  EXPECT_EQ(first.hash, second.hash);
  EXPECT_NE(first.hash, SeededBattle(12).hash) << "and another seed another one";
}

}  // namespace
