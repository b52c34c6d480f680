#pragma once

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

class GameMngCtrl;
class Tank;

// One armour plate of a tank (front, side or rear), a trigger on a direct
// child of the tank tagged "Armor". A shell of the other side, or a mine,
// that meets the plate is tested against the plate's effective thickness and
// takes all of its damage or none; the kill that may follow leaves fire and
// a wreck, tells the controller and scores for the player's shells.
class Armor : public engine::Component {
 public:
  // The tank object and its Tank.
  engine::ObjectHandle parent;
  engine::Handle<Tank> t1;
  // 0 front, 1 side, any other value rear.
  int ArmorKind = 0;
  // Armour and angle of the last penetration test.
  int ac = 0;
  int angle = 0;
  engine::Handle<GameMngCtrl> gmc;

  // The damage a hit of this power and damage does through this plate: all
  // of it when the plate's effective thickness is at most the power, else 0.
  int GetDamage(int power, int damage);
  // The tank's fire and then its wreck, at the plate.
  void InstantiateBrokenObject();
  // Effective thickness of armour at an angle (90 = upright): armour /
  // sin(angle), in single precision, truncated.
  static int EffectiveThickness(int armour, int angleDegrees);

  // A mine's hit: penetrating power and damage.
  static constexpr int MinePower = 1000;
  static constexpr int MineDamage = 50;

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  std::string KindName() const override { return "Armor"; }

 private:
  enum class Kill { Enemy, EnemyWithScore, Friend, Player };
  void Dispatch(engine::Collider2D& other);
  void Hit(engine::GameObject* shell, int power, int damage, Kill kill);
  void KillTank(Kill kill);
  void MakeHere(const engine::Template& what) const;
};
