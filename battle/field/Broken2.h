#pragma once

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

// A two-way destructible object (a house, a tower): a shell of any side
// blows it up and leaves its ruin; anything else that runs into it (a tank)
// flattens it and leaves the other remains.
class Broken2 : public engine::Component {
 public:
  engine::Template BrokenObject1;  // after a shell hit (may be absent)
  engine::Template BrokenObject2;  // after any other contact (may be absent)
  engine::Template explosion_;

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  std::string KindName() const override { return "Broken2"; }
};
