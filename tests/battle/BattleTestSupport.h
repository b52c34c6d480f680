#pragma once
// Shared set-up of the battle tests: a headless host, every static class of
// the game back at its start, the battle scenes registered, and helpers to
// start a battle, find its units and read its state.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/control/GameMngCtrl.h"
#include "battle/scenes/BattleScenes.h"
#include "battle/scenes/FieldObjectBuilder.h"
#include "battle/scenes/StageLayout.h"
#include "battle/templates/BattleLayers.h"
#include "battle/templates/BattleSounds.h"
#include "battle/templates/EffectTemplates.h"
#include "battle/units/Enemy.h"
#include "battle/units/Friend.h"
#include "battle/units/Player.h"
#include "core/Sound.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/host/Host.h"
#include "engine/host/HostBootScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GameReset.h"
#include "tests/support/ProblemWatch.h"

namespace battletest {

using test_support::ResetGame;

// Log lines that tell of a failure in a battle component.
inline std::vector<std::string> FailureLines() {
  static const char* const prefixes[] = {
      "GameMngCtrl:",       "GameMngCtrlDG:",   "GameMngCtrlBf:", "Player:",      "Enemy:",   "Friend:",
      "CollisionReaction:", "Armor:",           "Bullet ",        "DestroyArea ", "Sandbag ", "Broken ",
      "Broken2 ",           "BocageAction ",    "AntitankMine ",  "StageClear",   "engine:",  "error key",
      "key not found",      "no tank template", "did not resolve"};
  std::vector<std::string> out;
  for (const std::string& line : engine::Log::Lines()) {
    for (const char* prefix : prefixes) {
      if (line.find(prefix) != std::string::npos && line.find("Broken3 OnTriggerEnter2D") == std::string::npos) {
        out.push_back(line);
        break;
      }
    }
  }
  return out;
}

// A field object of a layout, built in the current scene on ordinary ground
// (or the ground given).
inline engine::GameObject* Field(const char* kind, float x, float y, float rotation, float w, float h,
                                 StageLayout::Ground ground = StageLayout::Ground::Ordinary) {
  StageLayout::FieldObject object;
  object.kind = *StageLayout::KindFromName(kind);
  object.x = x;
  object.y = y;
  object.rotation = rotation;
  object.w = w;
  object.h = h;
  return FieldObjectBuilder::Build(object, ground);
}

// A component that runs a function every frame (a scripted player).
class Every : public engine::Component {
 public:
  std::function<void()> step;

 protected:
  void Update() override {
    if (step) step();
  }
  std::string KindName() const override { return "Every"; }
};

class BattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    engine::Log::SetEcho(false);
    engine::HostBootScene::Register();
    BattleScenes::Register(engine::Host::kFirstScene);
  }
  void TearDown() override { ResetGame(); }

  // The profile, texts and catalogue of a new German player, as the menus
  // leave them, and the battle's layers and engine sound.
  void PrepareProfile() {
    UserStaticData::LoadUserStaticData();
    TextManager::Init();
    PanzerDataManager::PanzerDataSet();
    BattleLayers::Apply();
    EffectTemplates::RegisterTankSound();
  }

  // Owns tanks 1..owned of Germany's list.
  static void Own(int owned) {
    std::vector<UserPanzerCustomData> list;
    for (int i = 0; i < owned; ++i) {
      UserPanzerCustomData tank;
      tank.PanzerNumber = i + 1;
      list.push_back(tank);
    }
    UserStaticData::SetUserPanzerData(list);
  }
  // Owns tanks 1..owned of Germany's list and puts them in the squad slots.
  static void Squad(const std::vector<int>& slots, int owned) {
    Own(owned);
    UserStaticData::SetCommandList(slots);
  }

  // A controller that never starts ("GameManager" for the plates and the
  // units to find) and the effect player, for tests of single pieces.
  static GameMngCtrl* StandInController() {
    engine::GameObject* manager = engine::GameObject::Create("GameManager");
    auto* gmc = manager->AddComponent<GameMngCtrl>();
    gmc->SetEnabled(false);
    return gmc;
  }
  static void EffectPlayer() {
    engine::GameObject* effects = engine::GameObject::Create("Sound");
    effects->AddComponent<engine::AudioSource>();
    auto* sound = effects->AddComponent<Sound>();
    for (const char* clip : BattleSounds::EffectClips) sound->audios.push_back(engine::AudioClip::Load(clip));
  }
  // How often an effect clip was started so far.
  static int Played(int clip) {
    int count = 0;
    for (const engine::AudioPlay& play : engine::Audio::Played())
      if (play.clip.find(BattleSounds::EffectClips[clip]) != std::string::npos) ++count;
    return count;
  }

  // Starts a battle scene and runs its first frame (every set-up done).
  void StartBattle(const std::string& scene) {
    ASSERT_TRUE(host.StartScene(scene)) << scene;
    host.StepFrame();
    ASSERT_NE(Controller(), nullptr);
  }

  static GameMngCtrl* Controller() {
    engine::GameObject* manager = engine::GameObject::Find("GameManager");
    return manager != nullptr ? manager->GetComponent<GameMngCtrl>() : nullptr;
  }
  static Player* ThePlayer() {
    GameMngCtrl* gmc = Controller();
    return gmc != nullptr ? gmc->p1.Get() : nullptr;
  }
  static std::vector<Enemy*> Enemies(const std::string& tag) {
    std::vector<Enemy*> out;
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag(tag))
      if (auto* e = o->GetComponent<Enemy>()) out.push_back(e);
    return out;
  }
  static std::vector<Friend*> Escorts() {
    std::vector<Friend*> out;
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("Friend01"))
      if (auto* f = o->GetComponent<Friend>()) out.push_back(f);
    return out;
  }
  engine::Host host;
};

}  // namespace battletest
