#pragma once

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

// A hedgerow: anything that meets it (a tank, a shell) breaks it, leaving the
// broken hedgerow in its place.
class BocageAction : public engine::Component {
 public:
  engine::Template BrokenObject;

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  std::string KindName() const override { return "BocageAction"; }
};
