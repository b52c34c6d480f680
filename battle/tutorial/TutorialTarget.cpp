#include "battle/tutorial/TutorialTarget.h"

#include <algorithm>

#include "battle/control/GameMngCtrl.h"
#include "battle/units/Player.h"
#include "engine/scene/GameObject.h"

namespace {
// Armour angles count from the horizontal.
constexpr int UprightPlate = 90;
}  // namespace

void TutorialTarget::Start() {
  enemy = GetComponent<Enemy>();
  Enemy* e = enemy.Get();
  if (e == nullptr) return;
  // Life for exactly HitsToDestroy hits of the player's gun, whatever tank drives it.
  int damage = 1;
  if (engine::GameObject* manager = engine::GameObject::Find("GameManager")) {
    if (auto* gmc = manager->GetComponent<GameMngCtrl>()) {
      if (Player* player = gmc->p1.Get()) damage = std::max(1, player->pData.Damage);
    }
  }
  e->pData.MaxHP = HitsToDestroy * damage;
  e->pData.NowHP = e->pData.MaxHP;
  // Every hit counts: an upright plate of no thickness never stops a shell.
  e->pData.FrontArmor = 0;
  e->pData.SideArmor = 0;
  e->pData.RearArmor = 0;
  e->pData.FrontArmorAngle = UprightPlate;
  e->pData.SideArmorAngle = UprightPlate;
  e->pData.RearArmorAngle = UprightPlate;
  // Unarmed: it shows 0 rounds, and its gun would never load.
  e->pData.NowBulletNum = 0;
  e->reload = false;
  e->shoot = false;
  // It stands: the enemy's behaviour (moving, aiming, firing) never runs.
  e->SetEnabled(false);
}

void TutorialTarget::Update() {
  // The enemy's own step shows the lock mark; that step is off here.
  Enemy* e = enemy.Get();
  if (e != nullptr) {
    if (engine::SpriteRenderer* mark = e->lockonSprite.Get()) mark->SetEnabled(e->lockon);
  }
}
