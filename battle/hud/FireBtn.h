#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class GameMngCtrl;
class ShootBarCtrl;

// The fire and lock buttons and the game controller's two buttons:
// "joystick button 0" (Enter) locks the next enemy, "joystick button 1"
// (Space) fires when the gauge is full.
class FireBtn : public engine::Component {
 public:
  // The gauge the shot empties (set by the scene) and the one of "ShootBarCtrlH_F".
  engine::Handle<ShootBarCtrl> s1;
  engine::Handle<GameMngCtrl> gmc;
  engine::Handle<ShootBarCtrl> sbc;

  void PushGunFireBtn();
  // The previous / the next enemy.
  void PushLockingBtn();
  void PushLockingBtn1();

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "FireBtn"; }
};
