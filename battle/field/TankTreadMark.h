#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// One pair of track prints a tank leaves behind: they fade to two thirds at
// 1.5 seconds, to one third at 3 and are gone at 4.5.
class TankTreadMark : public engine::Component {
 public:
  engine::ObjectHandle TankTreadMarkL;
  engine::ObjectHandle TankTreadMarkR;
  float changeMarkAlphaTime = 0.0f;
  int changeTimes = 0;
  static constexpr float timeInterval = 1.5f;

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "TankTreadMark"; }

 private:
  void SetAlpha(float alpha);
};
