/*
 * Opens and closes the two groups of colliders in a sandbag position as tanks drive in and out.
 * Start resolves the parts to their box colliders. The enter and exit handlers count colliders per
 * tank, in one map for each side, and from these counts decide when SetParts switches the opposite
 * side's group.
 */
#include "battle/field/Sandbag.h"

#include <exception>

#include "battle/units/Tank.h"
#include "engine/base/Log.h"

void Sandbag::Start() {
  // A missing part gives an empty handle, which SetParts later skips.
  const auto box = [](const engine::ObjectHandle& part) {
    engine::GameObject* object = part.Get();
    return engine::Handle<engine::BoxCollider2D>(object != nullptr ? object->GetComponent<engine::BoxCollider2D>()
                                                                   : nullptr);
  };
  p1 = box(SandbagPlayer1);
  p2 = box(SandbagPlayer2);
  p3 = box(SandbagPlayer3);
  e1 = box(SandbagEnemy1);
  e2 = box(SandbagEnemy2);
  e3 = box(SandbagEnemy3);
}

Sandbag::Side Sandbag::SideOf(const std::string& tag) {
  if (tag == "Player01" || tag == "Friend01") return Side::Player;
  if (tag == "Enemy01" || tag == "Enemy02" || tag == "Enemy03") return Side::Enemy;
  return Side::None;
}

// The first argument names the side whose parts are switched, not the side of the tank; the
// handlers pass the opposite one.
void Sandbag::SetParts(bool player, bool on) {
  engine::BoxCollider2D* const parts[] = {player ? p1.Get() : e1.Get(), player ? p2.Get() : e2.Get(),
                                          player ? p3.Get() : e3.Get()};
  for (engine::BoxCollider2D* part : parts) {
    if (part != nullptr) part->SetEnabled(on);
  }
}

void Sandbag::OnTriggerEnter2D(engine::Collider2D& other) {
  try {
    const Tank* tank = other.GetGameObject()->GetComponentInParent<Tank>();
    if (tank == nullptr) return;
    const Side side = SideOf(tank->GetGameObject()->GetTag());
    if (side == Side::None) return;
    // Every collider of a tank enters on its own; the tank counts once.
    auto& inside = side == Side::Player ? playerSide : enemySide;
    // The first collider finds 0 and goes on; the second finds 1 and stops here. A tank with three
    // colliders inside stands at 3 and needs three exits.
    if (inside[tank->GetGameObject()->GetInstanceID()]++ > 0) return;
    if (side == Side::Player) {
      SetParts(false, false);
      engine::Log::Write("SandbagEnemy false");
    } else {
      SetParts(true, false);
      engine::Log::Write("SandbagEnemy true");
    }
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Sandbag OnTriggerEnter2D:") + e.what());
  }
}

void Sandbag::OnTriggerExit2D(engine::Collider2D& other) {
  try {
    const Tank* tank = other.GetGameObject()->GetComponentInParent<Tank>();
    if (tank == nullptr) return;
    const Side side = SideOf(tank->GetGameObject()->GetTag());
    if (side == Side::None) return;
    auto& inside = side == Side::Player ? playerSide : enemySide;
    const auto found = inside.find(tank->GetGameObject()->GetInstanceID());
    // An exit with no recorded entry is ignored, so a count cannot fall below zero.
    if (found == inside.end()) return;
    if (--found->second > 0) return;
    // The entry must go at zero, because the map's emptiness tells whether the side has left.
    inside.erase(found);
    // The parts close again only when the last tank of the side has gone.
    if (!inside.empty()) return;
    SetParts(side != Side::Player, true);
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Sandbag OnTriggerExit2D:") + e.what());
  }
}
