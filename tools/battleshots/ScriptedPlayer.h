#pragma once
// A simple player for pictures and benchmarks: it locks the next enemy,
// fires whenever the gauge is full and the gun is on the target, rolls
// forward now and then, and once the sub-map is cleared drives up into the
// exit. It reads the battle only through what a player sees and presses.

#include <cmath>

#include "battle/control/GameMngCtrl.h"
#include "battle/hud/FireBtn.h"
#include "battle/hud/ShootBarCtrl.h"
#include "battle/units/Enemy.h"
#include "battle/units/Player.h"
#include "engine/base/Mathf.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace battleshots {

class ScriptedPlayer : public engine::Component {
 public:
  // Whether it drives forward for a while every few seconds.
  bool advances = true;

 protected:
  std::string KindName() const override { return "ScriptedPlayer"; }
  void Update() override {
    engine::GameObject* manager = engine::GameObject::Find("GameManager");
    GameMngCtrl* gmc = manager != nullptr ? manager->GetComponent<GameMngCtrl>() : nullptr;
    Player* player = gmc != nullptr ? gmc->p1.Get() : nullptr;
    if (player == nullptr || !gmc->PlayerAlive) {
      engine::Input::SetAxis("L_Stick_V", 0.0f);
      engine::Input::SetAxis("L_Stick_H", 0.0f);
      return;
    }
    const float heading = player->GetTransform()->GetRotation();
    const float level = heading > 3.0f && heading < 180.0f      ? 0.5f
                        : heading >= 180.0f && heading < 357.0f ? -0.5f
                                                                : 0.0f;
    if (gmc->GameStop) {
      engine::Input::SetAxis("L_Stick_V", 1.0f);
      engine::Input::SetAxis("L_Stick_H", level);
      return;
    }
    // Forward for a second out of every four, keeping the heading up the map.
    const bool rolling = advances && std::fmod(engine::Time::time(), 4.0f) < 1.0f &&
                         player->GetTransform()->GetPosition().y - (gmc->SubStage - 1) * 10.0f < -1.5f;
    engine::Input::SetAxis("L_Stick_V", rolling ? 1.0f : 0.0f);
    engine::Input::SetAxis("L_Stick_H", rolling ? level : 0.0f);
    engine::GameObject* handlers = engine::GameObject::Find("FireBtnCtrl");
    FireBtn* buttons = handlers != nullptr ? handlers->GetComponent<FireBtn>() : nullptr;
    if (buttons == nullptr) return;
    Enemy* target = player->enemyObj.Get();
    if (target == nullptr) {
      buttons->PushLockingBtn1();
      return;
    }
    engine::GameObject* turret = player->turret.Get();
    if (turret == nullptr) return;
    const float aim = Tank::HeadingTo(turret->GetTransform()->GetPosition(), target->GetTransform()->GetPosition());
    const bool onTarget = std::fabs(engine::Mathf::DeltaAngle(turret->GetTransform()->GetRotation(), aim)) < 2.0f;
    engine::GameObject* bar = engine::GameObject::Find("ShootBarCtrlH_F");
    ShootBarCtrl* gauge = bar != nullptr ? bar->GetComponent<ShootBarCtrl>() : nullptr;
    if (onTarget && gauge != nullptr && gauge->IsFireButtonInteractable()) buttons->PushGunFireBtn();
  }
};

}  // namespace battleshots
