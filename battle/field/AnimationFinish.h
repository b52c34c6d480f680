#pragma once

#include <string>

#include "engine/scene/Component.h"

// Any other short effect (an explosion, a fire): it removes itself when its
// animation ends.
class AnimationFinish : public engine::Component {
 public:
  // Called by the animation at its last frame: destroys the effect.
  void OnAnimationFinish();

 protected:
  std::string KindName() const override { return "AnimationFinish"; }
};
