#pragma once

#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// A fence that slides up into place at the start of a sub-map, until it
// stands 5.18 units below its parent, and then stays.
class MoveFence : public engine::Component {
 public:
  engine::Handle<engine::Rigidbody2D> rigidbody2D;
  bool moveFlg = false;
  float parentY = 0.0f;

  // How far below its parent the fence stops, and its speed (units a second).
  static constexpr float StopBelowParent = 5.18f;
  static constexpr float SlideSpeed = 0.2f;

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "MoveFence"; }
};
