/*
 * Turns physics contacts into a stop order for the tank above the sensor. Update looks for the
 * controller until it is found, and until then contacts have no effect. A new contact with a
 * blocking object raises the tank's stopMove and is kept in svCollision; while it lasts, the stay
 * callback raises the flag again. Both callbacks do nothing while GameStop is set.
 */
#include "battle/units/CollisionReaction.h"

#include <array>
#include <exception>
#include <string_view>

#include "battle/control/GameMngCtrl.h"
#include "battle/units/Tank.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

namespace {

// Obstacles by the beginning of their names, and blocking sides by the
// beginning of their tags (compared case-sensitively).
constexpr std::array<std::string_view, 17> BlockingNames = {
    "Fence",   "LeftCover",  "RightCover", "Rock",  "rocks",    "stream",      "river",         "zangou", "Barricade",
    "Sandbag", "WatchTower", "WaterTower", "House", "Building", "CommandBase", "DefensiveWall", "DWJoint"};
constexpr std::array<std::string_view, 6> BlockingTags = {"BigTrees", "CommandBase", "Vehicle",
                                                          "Player",   "Friend",      "Enemy"};

// A text shorter than the prefix is compared whole and fails, so no length check is needed:
// "Fence" accepts "FenceTop1" but not "Fen".
bool StartsWithAny(const std::string& text, const auto& prefixes) {
  for (std::string_view prefix : prefixes)
    if (std::string_view(text).substr(0, prefix.size()) == prefix) return true;
  return false;
}

}  // namespace

bool CollisionReaction::Blocks(const std::string& name, const std::string& tag) {
  return StartsWithAny(name, BlockingNames) || StartsWithAny(tag, BlockingTags);
}

void CollisionReaction::Start() {
  engine::Transform* up = GetTransform()->GetParent();
  parent = up != nullptr ? up->GetGameObject() : nullptr;
  t1 = up != nullptr ? up->GetGameObject()->GetComponent<Tank>() : nullptr;
}

void CollisionReaction::Update() {
  if (gmc) return;
  if (engine::GameObject* object = engine::GameObject::Find("GameManager")) gmc = object->GetComponent<GameMngCtrl>();
}

void CollisionReaction::OnCollisionEnter2D(const engine::Collision2D& collision) {
  try {
    const GameMngCtrl* manager = gmc.Get();
    if (manager == nullptr || manager->GameStop) return;
    const engine::GameObject* other = collision.gameObject.Get();
    if (other == nullptr || !Blocks(other->GetName(), other->GetTag())) return;
    Tank* tank = t1.Get();
    if (tank == nullptr) return;
    tank->stopMove = true;
    svCollision = collision;
    blocked = true;
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("CollisionReaction:") + e.what());
  }
}

void CollisionReaction::OnCollisionStay2D(const engine::Collision2D& collision) {
  try {
    const GameMngCtrl* manager = gmc.Get();
    if (manager == nullptr || manager->GameStop || !blocked) return;
    const engine::GameObject* other = collision.gameObject.Get();
    const engine::GameObject* saved = svCollision.gameObject.Get();
    // Contacts are matched by object name, not identity, so two obstacles that share a name count
    // as the same one here.
    if (other == nullptr || saved == nullptr || other->GetName() != saved->GetName()) return;
    // A behaviour such as Enemy's clears stopMove at a decision, so a tank still pressed against
    // the obstacle has to be stopped anew.
    if (Tank* tank = t1.Get()) tank->stopMove = true;
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("CollisionReaction:") + e.what());
  }
}
