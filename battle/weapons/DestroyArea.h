#pragma once

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"

// The play-area bound, a trigger over the whole stage named "DestroyArea":
// a shell that leaves it is removed without an impact (shells have no
// lifetime of their own).
class DestroyArea : public engine::Component {
 protected:
  void OnTriggerExit2D(engine::Collider2D& other) override;
  std::string KindName() const override { return "DestroyArea"; }
};
