/*
 * Replaces an object with one of two remains, chosen by what touched it first. Both paths end in
 * the destroy call, so the object disappears even when no remains are set.
 */
#include "battle/field/Broken2.h"

#include <exception>

#include "battle/templates/BattleSounds.h"
#include "battle/weapons/Bullet.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void Broken2::OnTriggerEnter2D(engine::Collider2D& other) {
  try {
    if (GetGameObject()->IsDestroyRequested()) return;
    const engine::Vector3 at = GetTransform()->GetPosition();
    const float heading = GetTransform()->GetRotation();
    // Sound and explosion belong to the shell path; a flattened object gives way without either.
    if (Bullet::IsShellTag(other.GetGameObject()->GetTag())) {
      BattleSounds::PlayEffect(BattleSounds::ExplosionClip);
      if (explosion_) engine::Instantiate(explosion_, at, heading);
      if (BrokenObject1) engine::Instantiate(BrokenObject1, at, heading);
    } else if (BrokenObject2) {
      engine::Instantiate(BrokenObject2, at, heading);
    }
    engine::Destroy(GetGameObject());
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Broken2 OnTriggerEnter2D:") + e.what());
  }
}
