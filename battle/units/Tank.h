#pragma once

#include <string>

#include "data/PanzerDataBattle.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

class SoundEffect;

// The component of every battle tank: the player's (Player), enemies
// (Enemy), escorts and friends (Friend, FriendBf). It holds the tank's
// statistics for the battle and the mechanics the derived classes drive:
// driving, turning hull or turret toward a target, the automatic reload and
// shot of computer-controlled tanks, the engine-sound pitch, tread marks and
// switching the armour plates. Headings are degrees about the axis out of the
// screen, 0 up the map, growing anticlockwise; a tank drives along its up axis.
class Tank : public engine::Component {
 public:
  // Catalogue tank number of this template (set by the template).
  int PanzerNumber = 0;
  // Statistics for this battle, made by the derived set-up.
  PanzerDataBattle pData;
  engine::Handle<engine::Rigidbody2D> rigidbody2D;
  // Computer-controlled tanks keep reloading until the last shell is fired.
  bool reload = true;
  // Reload gauge of a computer-controlled tank, 0 to 100.
  float _loadTime = 0.0f;
  // The gun of a computer-controlled tank is loaded.
  bool shoot = false;
  // Behaviour clock and current action of computer-controlled tanks.
  float _behaviorTime = 100.0f;
  int rnd = 0;
  // Speed level: the factor of the movement step.
  int spLvl = 0;
  // Blocked by a contact (set by CollisionReaction, cleared by a decision).
  bool stopMove = false;
  // Templates of the shell, the miss shell (player only), the effects and
  // the remains this tank makes.
  engine::Template bullet;
  engine::Template hazuredama;
  engine::Template explosion;
  engine::Template smoke;
  engine::Template BrokenObject;
  engine::Template burn;
  engine::Template tankTreadMark;
  engine::ObjectHandle turret;
  engine::ObjectHandle gun;
  engine::ObjectHandle centerPoint;
  float tankTreadMarkTimeInterval = 0.4f;
  float tankTreadMarkSetTime = 0.0f;
  // Reload rate numerator and turret speed divisor.
  float reloadTimeBase = 6.0f;
  float turretSpeedDivisor = 4.0f;
  // Killed by the armour (set once).
  bool destroy = false;
  // This tank's engine-sound object (an instance of "TankSound").
  engine::ObjectHandle tankSound;

  // One frame of driving forward / in reverse at the top speed level.
  void MoveOn();
  void BackMoveOn();
  // One frame of turning the turret / the hull toward obj (nothing when absent).
  void LookAt2D(engine::GameObject* obj);
  void TurningBody(engine::GameObject* obj);
  // One frame of reloading a computer-controlled tank's gun.
  void Reload();
  // Fires one shell when loaded (computer-controlled tanks).
  void GunFireProc();
  // Engine-sound pitch for forward or reverse driving.
  void SetPitchFw();
  void SetPitchBk();
  // Lays a tread mark when one is due.
  void TankTreadMarkSet();
  // Switches every direct child tagged "Armor" on or off.
  void EnableChild(bool value);

  // The tank's engine sound, or nullptr once it is gone.
  SoundEffect* EngineSound() const;
  // Distance of one frame of driving at speed level `level` with `speed`
  // (forward speed, or reverse speed for the reverse step).
  static float MoveDistance(float speed, int level, float dt);
  // Target heading of a point seen from `from` (0 up, anticlockwise, in [0, 360)).
  static float HeadingTo(const engine::Vector3& from, const engine::Vector3& to);
  // The signed step of one turn toward heading t from heading c: +5 / -5 or
  // the remaining plain difference when that is below 5; 0 when c equals t.
  static float TurnStep(float c, float t);

 protected:
  // The Tank part of every set-up, run first by each derived Start.
  virtual void Start() override;
  void OnDestroy() override;
  std::string KindName() const override { return "Tank"; }

  // The statistics of an owned tank: the catalogue's plus its upgrades,
  // slowed on snow and desert stages.
  PanzerDataBattle GetPanzerDataBattle(int CustomNum) const;
  // Catalogue statistics with full life and rounds.
  PanzerDataBattle CatalogueData() const;
  // Takes the rigid body and the children "Turret" and "Turret/Gun".
  void TakeParts();
  // Plays the engine sound unless effects are muted (the pitch set first).
  void StartEngineSound(bool reverse);
  void StopEngineSound();
  // Makes a template's instance at the gun, as the shot's smoke and shell.
  engine::GameObject* MakeAtGun(const engine::Template& what) const;
  // One shot: its sound and smoke at the gun, the shell (carrying this
  // tank's damage and penetration) and one round fewer.
  void FireRound(const engine::Template& shell);
  // Advances the behaviour clock of a computer-controlled tank; true when a
  // decision is due (the clock restarts).
  bool Decide();
};
