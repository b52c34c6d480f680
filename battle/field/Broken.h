#pragma once

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

// A destructible object: trees ("Trees", shells fly through them but still
// fell them), low obstacles ("ObstacleLow", any contact breaks them) and soft
// vehicles (a shell wrecks them; a player's shell scores a vehicle kill).
class Broken : public engine::Component {
 public:
  // Remains left in its place (may be absent) and the explosion effect.
  engine::Template BrokenObject;
  engine::Template explosion_;
  // Explodes (sound and effect) when destroyed.
  bool IsExplosion = false;
  // Counts as a vehicle kill for the player.
  bool IsVehicle = false;

  // A vehicle kill's points.
  static constexpr int VehiclePoint = 100;

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  std::string KindName() const override { return "Broken"; }
};
