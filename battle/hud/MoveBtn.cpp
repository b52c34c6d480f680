/*
 * Hands driving input to GameMngCtrl: a speed button acts once per call, while a turn button sets
 * a flag that Update acts on each frame.
 */
#include "battle/hud/MoveBtn.h"

#include "battle/control/GameMngCtrl.h"
#include "engine/scene/GameObject.h"

void MoveBtn::Start() {
  if (engine::GameObject* manager = engine::GameObject::Find("GameManager")) gmc = manager->GetComponent<GameMngCtrl>();
}

void MoveBtn::Update() {
  GameMngCtrl* manager = gmc.Get();
  if (manager == nullptr) return;
  // With both flags set, both calls are made in one frame, RT first.
  if (pushRTBtn) manager->PlayerRTBtn();
  if (pushLTBtn) manager->PlayerLTBtn();
}

void MoveBtn::PushFwBtn() {
  if (GameMngCtrl* manager = gmc.Get()) manager->PlayerFwBtn();
}

void MoveBtn::PushBkBtn() {
  if (GameMngCtrl* manager = gmc.Get()) manager->PlayerBkBtn();
}
