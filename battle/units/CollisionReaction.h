#pragma once

#include <string>

#include "engine/physics/Collision2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class GameMngCtrl;
class Tank;

// The contact sensor of a tank, on a child with the tank's solid collider:
// running into an obstacle, a vehicle or another tank blocks the tank
// (stopMove), which cuts a computer-controlled tank's current action short.
class CollisionReaction : public engine::Component {
 public:
  // The tank object (the sensor's parent) and its Tank.
  engine::ObjectHandle parent;
  engine::Handle<Tank> t1;
  // The contact that last blocked the tank.
  engine::Collision2D svCollision;
  engine::Handle<GameMngCtrl> gmc;

  // Whether touching an object of this name and tag blocks a tank.
  static bool Blocks(const std::string& name, const std::string& tag);

 protected:
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;
  std::string KindName() const override { return "CollisionReaction"; }

 private:
  bool blocked = false;  // svCollision holds a blocking contact
};
