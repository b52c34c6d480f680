#pragma once
// A simple player for pictures and benchmarks: it locks the next enemy,
// fires whenever the gauge is full and the gun is on the target, rolls
// forward now and then, and once the sub-map is cleared drives up into the
// exit. It reads the battle only through what a player sees and presses.

#include <cmath>

#include "battle/units/Enemy.h"
#include "engine/base/Time.h"
#include "tools/battleshots/PlayerHands.h"

namespace battleshots {

class ScriptedPlayer : public engine::Component {
 public:
  // Whether it drives forward for a while every few seconds.
  bool advances = true;

 protected:
  std::string KindName() const override { return "ScriptedPlayer"; }
  void Update() override {
    GameMngCtrl* gmc = FindGameMngCtrl();
    Player* player = gmc != nullptr ? gmc->p1.Get() : nullptr;
    if (player == nullptr || !gmc->PlayerAlive) {
      Drive(0.0f, 0.0f);
      return;
    }
    const float heading = player->GetTransform()->GetRotation();
    const float level = heading > 3.0f && heading < 180.0f      ? 0.5f
                        : heading >= 180.0f && heading < 357.0f ? -0.5f
                                                                : 0.0f;
    if (gmc->GameStop) {
      Drive(1.0f, level);
      return;
    }
    // Forward for a second out of every four, keeping the heading up the map.
    const bool rolling = advances && std::fmod(engine::Time::time(), 4.0f) < 1.0f &&
                         player->GetTransform()->GetPosition().y - (gmc->SubStage - 1) * 10.0f < -1.5f;
    Drive(rolling ? 1.0f : 0.0f, rolling ? level : 0.0f);
    FireBtn* buttons = FindFireBtn();
    if (buttons == nullptr) return;
    Enemy* target = player->enemyObj.Get();
    if (target == nullptr) {
      buttons->PushLockingBtn1();
      return;
    }
    FireWhenOnTarget(*player, target->GetTransform()->GetPosition(), *buttons);
  }
};

}  // namespace battleshots
