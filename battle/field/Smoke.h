#pragma once

#include <string>

#include "engine/scene/Component.h"

// The muzzle smoke of a shot: it removes itself when its animation has played
// once.
class Smoke : public engine::Component {
 public:
  // Called by the animation at its last frame: destroys the effect.
  void OnAnimationFinish();

 protected:
  std::string KindName() const override { return "Smoke"; }
};
