#pragma once

#include <string>

#include "battle/units/Tank.h"
#include "core/InheritData.h"
#include "engine/scene/Handle.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class Enemy;
class GameMngCtrl;

// The tank the user drives: the stick or the on-screen joystick drives and
// steers it, the lock buttons step through the enemies of the sub-map, the
// fire button fires (with an accuracy roll while moving). A turreted tank
// aims its turret at the locked enemy by itself; a tank destroyer swings its
// hull toward it while it stands. It also shows its own and the locked
// enemy's life and rounds.
class Player : public Tank {
 public:
  engine::Handle<GameMngCtrl> gmc;
  // The locked enemy; empty once that enemy is destroyed.
  engine::Handle<Enemy> enemyObj;
  // Index of this tank in the owned-tank list (set by the controller); 999
  // for a tank the profile does not own, which has the catalogue's figures.
  int CustomNum = 0;
  // 0 standing, 1 forward, 2 reverse.
  int goAhead = 0;
  bool turnFlag = false;
  float z = 0.0f;
  engine::Handle<engine::Slider> playerLifeSlider;
  engine::Handle<engine::Text> playerName;
  engine::Handle<engine::Text> playerBulletsNum;
  engine::Handle<engine::Slider> enemyLifeSlider;
  engine::Handle<engine::Text> enemyName;
  engine::Handle<engine::Text> enemyBulletsNum;
  int enemySw = 0;
  bool notLocking = true;
  // The point ahead of the tank the turret faces when nothing is locked.
  engine::ObjectHandle damyEnemy;
  // The hull follows the locked enemy (tank destroyers).
  bool moveTankDestroyer = false;
  InheritData::PUserInterface ppui = InheritData::PUserInterface::SingleJoystick;
  engine::Handle<engine::FloatingJoystick> joystick;

  // One press of the pad's forward / reverse button.
  void FwBtn();
  void BkBtn();
  // One frame of turning on the spot clockwise / anticlockwise.
  void RTBtn();
  void LTBtn();
  // One frame of turret turning toward the locked enemy, or ahead.
  void LookAt2D();
  // One frame of hull turning toward an enemy.
  void TurningBody(Enemy* obj);
  // Lock onto the previous / next enemy of the sub-map.
  void LockingBtnL();
  void LockingBtnR();
  // Fires one shell.
  void GunFireBtn();
  // Refreshes the life and rounds display.
  void FixeInfo();
  // Stands the tank still.
  void Stop();
  // Gives the turret's body a velocity toward the locked enemy (unused).
  void TurretMove();

  // The stick reading: 0.25 on either axis counts.
  static constexpr float StickThreshold = 0.25f;

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "Player"; }

 private:
  void Controls();
  void EngineSoundStep();
  void Drive();
  void Aim();
  void Lock(int index);
};
