#pragma once

#include <string>

#include "engine/scene/Component.h"

// The impact effect where a shell ends: it removes itself when its animation
// has played once.
class Hit : public engine::Component {
 public:
  // Called by the animation at its last frame: destroys the effect.
  void OnAnimationFinish();

 protected:
  std::string KindName() const override { return "Hit"; }
};
