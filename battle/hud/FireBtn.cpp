/*
 * Passes fire and lock presses on to the GameMngCtrl found on "GameManager". Update turns the
 * joystick keys into the same calls that the push methods offer to on-screen buttons.
 */
#include "battle/hud/FireBtn.h"

#include "battle/control/GameMngCtrl.h"
#include "battle/hud/ShootBarCtrl.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

void FireBtn::Start() {
  if (engine::GameObject* manager = engine::GameObject::Find("GameManager")) gmc = manager->GetComponent<GameMngCtrl>();
  if (engine::GameObject* bar = engine::GameObject::Find("ShootBarCtrlH_F")) sbc = bar->GetComponent<ShootBarCtrl>();
}

void FireBtn::Update() {
  if (engine::Input::GetKeyDown("joystick button 0")) PushLockingBtn1();
  // The key does not go through the on-screen button, so it has to ask the gauge whether firing is
  // allowed.
  if (engine::Input::GetKeyDown("joystick button 1") && sbc && sbc->IsFireButtonInteractable()) PushGunFireBtn();
}

void FireBtn::PushGunFireBtn() {
  GameMngCtrl* manager = gmc.Get();
  if (manager == nullptr) return;
  manager->PlayerGunFireBtn();
  if (ShootBarCtrl* bar = s1.Get()) {
    bar->PushShootBtn();
    // Read after the fire call: at 0 rounds the gauge stays empty, because ShootBarCtrl::Update
    // returns early without reload.
    if (manager->PlayerNowBulletNum() == 0) bar->reload = false;
  }
}

void FireBtn::PushLockingBtn() {
  if (GameMngCtrl* manager = gmc.Get()) manager->PlayerLockingBtn(0);
}

void FireBtn::PushLockingBtn1() {
  if (GameMngCtrl* manager = gmc.Get()) manager->PlayerLockingBtn(1);
}
