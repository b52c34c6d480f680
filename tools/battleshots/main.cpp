// battle_shots OUTDIR: plays five battles headless and seeded (an ordinary,
// a snow and a desert stage, a battlefield and a defence) with a full squad and a scripted player, and
// saves a picture of each in the thick of it into OUTDIR.

#include <cstdio>
#include <string>
#include <vector>

#include "battle/control/GameMngCtrl.h"
#include "battle/scenes/BattleScenes.h"
#include "battle/weapons/Bullet.h"
#include "core/InheritData.h"
#include "core/UserStaticData.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/host/HostBootScene.h"
#include "engine/scene/GameObject.h"
#include "tools/battleshots/ScriptedPlayer.h"

namespace {

struct Shot {
  const char* scene;
  const char* file;
  unsigned seed;
  // Owned tanks (catalogue numbers of Germany): slot 1 is the player's.
  std::vector<int> squad;
  int frames;  // how long to play before the picture
};

int TakeShot(const std::string& outDir, const Shot& shot) {
  engine::HostOptions options;
  options.headless = true;
  options.seed = shot.seed;
  engine::Host host(options);
  engine::Log::SetEcho(false);
  InheritData::Reset();
  UserStaticData::Reset();
  BattleScenes::PrepareDirectStart(shot.scene);
  std::vector<UserPanzerCustomData> owned;
  std::vector<int> slots;
  for (int number : shot.squad) {
    UserPanzerCustomData tank;
    tank.PanzerNumber = number;
    slots.push_back(static_cast<int>(owned.size()));
    owned.push_back(tank);
  }
  UserStaticData::SetUserPanzerData(owned);
  UserStaticData::SetCommandList(slots);
  if (!host.StartScene(shot.scene)) return 1;
  engine::GameObject* driver = engine::GameObject::Create("ScriptedPlayer");
  driver->AddComponent<battleshots::ScriptedPlayer>();
  // Play on, then wait for a moment with shells of both sides in the air.
  host.StepFrames(shot.frames);
  const auto any = [](const char* tag) { return !engine::GameObject::FindGameObjectsWithTag(tag).empty(); };
  for (int i = 0; i < 900 && !(any("EnemyBullets") && (any("PlayerBullets") || any("FriendBullets"))); ++i)
    host.StepFrame();
  const std::string file = outDir + "/" + shot.file;
  if (!host.SaveScreenshot(file)) {
    std::fprintf(stderr, "battle_shots: could not write %s\n", file.c_str());
    return 1;
  }
  std::printf("%s: %s\n", shot.scene, file.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: battle_shots OUTDIR\n");
    return 2;
  }
  engine::HostBootScene::Register();
  BattleScenes::Register(engine::Host::kFirstScene);
  const Shot shots[] = {
      {"Stage001", "battle-stage001.png", 7, {4, 3, 5, 9, 14}, 420},
      {"Stage071", "battle-snow-stage071.png", 7, {6, 4, 7, 10, 16}, 480},
      {"Stage016", "battle-desert-stage016.png", 7, {4, 3, 4, 14, 15}, 240},
      // A battlefield: the first tank alone beside the sub-map's friends.
      {"Battlefield003", "battle-battlefield003.png", 7, {9}, 200},
      // A defence of command-base trucks against a wave.
      {"Stage126", "battle-defence-stage126.png", 7, {9, 4, 6, 10, 16}, 480},
  };
  int failures = 0;
  for (const Shot& shot : shots) failures += TakeShot(argv[1], shot);
  return failures == 0 ? 0 : 1;
}
