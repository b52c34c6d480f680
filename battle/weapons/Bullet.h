#pragma once

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

// One shell in flight. It flies straight along its up axis from the moment it
// is made and ends at the first collider it does not fly through, leaving its
// impact effect there. Whether the hit did damage is the plate's business
// (Armor). Its tag says who fired it: "PlayerBullets", "FriendBullets" or
// "EnemyBullets".
class Bullet : public engine::Component {
 public:
  // Flight speed in units per second (the same for every shell).
  static constexpr int speed = 18;
  // Impact effect made where the shell ends.
  engine::Template hit;
  // Set by the firing tank right after making the shell.
  int PenetratingPower = 0;
  int Damage = 0;
  // True until the shell's first counted plate hit: a shell hurts one plate.
  bool Effective = false;

  // Whether a shell flies on through a collider on an object of this name
  // and tag (the play-area bound, shell-transparent areas, trees, exit areas).
  static bool FliesThrough(const std::string& name, const std::string& tag);
  // Whether a tag is one of the three shell tags.
  static bool IsShellTag(const std::string& tag);

 protected:
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  std::string KindName() const override { return "Bullet"; }
};
