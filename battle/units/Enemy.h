#pragma once

#include <string>

#include "battle/units/Tank.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Handle.h"

class GameMngCtrl;

// An enemy tank, anti-tank gun or carrier. A behaviour clock takes a
// decision at fixed intervals (turn toward the target, aim, advance; shots
// only at decisions), by the rule of its kind; a blocking contact cuts the
// current action short. It acts only while its tag is the controller's
// EnemyTag and the sub-map is not cleared.
class Enemy : public Tank {
 public:
  // The player has locked onto this enemy: its lock mark shows.
  bool lockon = false;
  engine::Handle<GameMngCtrl> gmc;
  // The current target: the player's tank, a friend or a command base.
  engine::ObjectHandle playerObj;
  // The lock mark, the child "IconMarkSprite".
  engine::Handle<engine::SpriteRenderer> lockonSprite;
  // The next decision is "advance" (wave enemies of the defence mode).
  bool Goahed = false;

  void BehaviorProcNormal();
  void BehaviorProcTankDestroyer();
  void BehaviorProcAntitankGun();
  void BehaviorProcAPC();

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "Enemy"; }
};
