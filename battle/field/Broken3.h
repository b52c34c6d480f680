#pragma once

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

class Tank;

// A part of a vehicle, a trigger on one of its children: any contact wrecks
// the whole vehicle (its parent), without a score.
class Broken3 : public engine::Component {
 public:
  engine::ObjectHandle parent;
  engine::Handle<Tank> t1;  // the parent's tank, if any; not used further
  engine::Template BrokenObject;
  engine::Template explosion_;
  bool IsExplosion = false;
  bool IsVehicle = false;  // not used

 protected:
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  std::string KindName() const override { return "Broken3"; }
};
