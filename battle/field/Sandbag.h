#pragma once

#include <map>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

// A sandbag position: six solid parts and a trigger around them. The three
// player-side parts face the enemy and shield a player-side tank inside; the
// three enemy-side parts face the player. A tank of one side that drives in
// opens the other side's parts (it passes through them) until every tank of
// that side has left the position.
class Sandbag : public engine::Component {
 public:
  engine::ObjectHandle SandbagPlayer1, SandbagPlayer2, SandbagPlayer3;
  engine::ObjectHandle SandbagEnemy1, SandbagEnemy2, SandbagEnemy3;
  engine::Handle<engine::BoxCollider2D> p1, p2, p3;
  engine::Handle<engine::BoxCollider2D> e1, e2, e3;

  // Player-side and enemy-side tanks inside now.
  int PlayerSideInside() const { return static_cast<int>(playerSide.size()); }
  int EnemySideInside() const { return static_cast<int>(enemySide.size()); }

 protected:
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  std::string KindName() const override { return "Sandbag"; }

 private:
  enum class Side { None, Player, Enemy };
  static Side SideOf(const std::string& tag);
  void SetParts(bool player, bool on);
  // Colliders inside per tank, by the tank's instance id (ordered, so that
  // nothing depends on a hash order).
  std::map<unsigned long long, int> playerSide;
  std::map<unsigned long long, int> enemySide;
};
