/*
 * Destroys an object on a qualifying contact and leaves an explosion and remains, as its settings
 * ask. The filters run first, so an ignored contact neither scores nor spawns anything.
 */
#include "battle/field/Broken.h"

#include <exception>

#include "battle/templates/BattleSounds.h"
#include "battle/weapons/Bullet.h"
#include "core/InheritData.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void Broken::OnTriggerEnter2D(engine::Collider2D& other) {
  try {
    // One object breaks once, however many contacts its step brings.
    if (GetGameObject()->IsDestroyRequested()) return;
    const std::string& tag = other.GetGameObject()->GetTag();
    const bool shell = Bullet::IsShellTag(tag);
    // Shells get past this line for any object. Other contacts count only against trees and low
    // obstacles, or when the thing touching is a mine.
    if (!shell && !CompareTag("Trees") && !CompareTag("ObstacleLow") && tag != "AntitankMines") return;
    // A command base ignores shells of the player and of friends.
    if (CompareTag("CommandBase") && (tag == "PlayerBullets" || tag == "FriendBullets")) return;
    // Any other shell wrecks the vehicle too, but without a score.
    if (IsVehicle && tag == "PlayerBullets") {
      InheritData::DefeatCnt += 1;
      InheritData::DefeatPoint += VehiclePoint;
    }
    const engine::Vector3 at = GetTransform()->GetPosition();
    const float heading = GetTransform()->GetRotation();
    if (IsExplosion) {
      BattleSounds::PlayEffect(BattleSounds::ExplosionClip);
      if (explosion_) engine::Instantiate(explosion_, at, heading);
    }
    if (BrokenObject) engine::Instantiate(BrokenObject, at, heading);
    engine::Destroy(GetGameObject());
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Broken OnTriggerEnter2D:") + e.what());
  }
}
