#pragma once

#include <string>

#include "battle/units/Enemy.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// The practice target of the fire lesson, on an enemy tank made from the
// ordinary enemy template: the player locks onto it and shoots it like any
// enemy, but it neither moves nor shoots back. At its start (after the
// enemy's own) it takes the target's statistics: no rounds, no armour that
// stops the player's gun, and life for a fixed number of the player's hits;
// then it switches the enemy's behaviour off and shows the lock mark itself.
class TutorialTarget : public engine::Component {
 public:
  // The player's hits that destroy the target: two for the lessons of the
  // fire button and the reload, the rest for the final "destroy it".
  static constexpr int HitsToDestroy = 4;

  // The enemy whose behaviour this replaces.
  engine::Handle<Enemy> enemy;

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "TutorialTarget"; }
};
