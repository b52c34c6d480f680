#pragma once

#include <string>

#include "engine/scene/Component.h"

// What makes a miss shell miss: as it leaves the gun it veers off its line
// by a few degrees to one side or the other, so that it passes a target a
// real shell would have struck.
class ShellScatter : public engine::Component {
 public:
  // The veer, in degrees, drawn between these either way.
  static constexpr float MinDegrees = 4.0f;
  static constexpr float MaxDegrees = 10.0f;

 protected:
  void Awake() override;
  std::string KindName() const override { return "ShellScatter"; }
};
