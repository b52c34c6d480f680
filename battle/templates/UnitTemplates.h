#pragma once

#include <string>

#include "engine/scene/Template.h"

// The tank and vehicle templates of the battle, made from data: the
// generated template table (Battle/TankTemplates.json: which model and
// pictures a template name shows, and from its family whether it is the
// player's, an escort or friend, or an enemy), the generated geometry
// (Battle/TankGeometry.json: hull size, turret ring, muzzle) and the
// catalogue's kind of model. One builder per kind of unit: turreted tank,
// casemate tank destroyer, towed gun, carrier and soft vehicle.
//
// A tank template is a hull with a dynamic body and the tank's component
// (Player, Friend, FriendBf or Enemy, with its model number and its seven
// effect and shell templates), and the children "Turret" (with "Gun" at the
// muzzle), "CenterPoint", four armour plates tagged "Armor" (front, two
// sides, rear) and the hull's solid collider with its CollisionReaction;
// enemies carry the lock mark "IconMarkSprite", the player's tanks the aim
// point "DamyEnemy" ahead. A vehicle is a fixed solid body with Broken.
class UnitTemplates {
 public:
  enum class Role { Player, Friend, FriendBf, Enemy };

  UnitTemplates() = delete;

  // The template of a tank name, or an empty template when the table does not know it.
  static engine::Template Tank(const std::string& name);
  // The template of a vehicle name (a picture of Battle/Vehicles), or empty.
  static engine::Template Vehicle(const std::string& name);
  // The role of the templates of a family.
  static Role RoleOfFamily(const std::string& family);

  // Tags the templates carry: the controller retags enemies per sub-map.
  static constexpr const char* PlayerTag = "Player01";
  static constexpr const char* FriendTag = "Friend01";
  static constexpr const char* EnemyTag = "Enemy01";
  // How far ahead of the player's tank the turret looks when nothing is locked.
  static constexpr float AimPointAhead = 3.0f;
  // Thickness of an armour plate's trigger.
  static constexpr float PlateThickness = 0.06f;

  // Forgets the templates made so far (tests).
  static void Reset();
};
