#pragma once
// What the scripted players read and press in a battle, the way a player's
// thumb does: the battle's manager, the fire buttons, the stick, and a shot
// once the gun is on the target.

#include <cmath>

#include "battle/control/GameMngCtrl.h"
#include "battle/hud/FireBtn.h"
#include "battle/hud/ShootBarCtrl.h"
#include "battle/units/Player.h"
#include "engine/base/Mathf.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace battleshots {

// The battle's manager, or null outside a battle.
inline GameMngCtrl* FindGameMngCtrl() {
  engine::GameObject* manager = engine::GameObject::Find("GameManager");
  return manager != nullptr ? manager->GetComponent<GameMngCtrl>() : nullptr;
}

// The handler of the fire and lock buttons, or null while there is none.
inline FireBtn* FindFireBtn() {
  engine::GameObject* handlers = engine::GameObject::Find("FireBtnCtrl");
  return handlers != nullptr ? handlers->GetComponent<FireBtn>() : nullptr;
}

// Holds the stick: forward in [-1, 1] and a turn (a positive one turns clockwise).
inline void Drive(float forward, float turn) {
  engine::Input::SetAxis("L_Stick_V", forward);
  engine::Input::SetAxis("L_Stick_H", turn);
}

// Presses fire when the gauge is full and the player's gun points within
// two degrees of aimAt.
inline void FireWhenOnTarget(Player& player, const engine::Vector3& aimAt, FireBtn& buttons) {
  engine::GameObject* turret = player.turret.Get();
  if (turret == nullptr) return;
  const float aim = Tank::HeadingTo(turret->GetTransform()->GetPosition(), aimAt);
  const bool onTarget = std::fabs(engine::Mathf::DeltaAngle(turret->GetTransform()->GetRotation(), aim)) < 2.0f;
  engine::GameObject* bar = engine::GameObject::Find("ShootBarCtrlH_F");
  ShootBarCtrl* gauge = bar != nullptr ? bar->GetComponent<ShootBarCtrl>() : nullptr;
  if (onTarget && gauge != nullptr && gauge->IsFireButtonInteractable()) buttons.PushGunFireBtn();
}

}  // namespace battleshots
