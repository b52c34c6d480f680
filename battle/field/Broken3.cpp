/*
 * Turns a contact on a child trigger into the loss of the whole vehicle. Start looks up the
 * parent, and the contact handler spawns the explosion and remains at the parent's position and
 * heading before destroying it.
 */
#include "battle/field/Broken3.h"

#include <exception>

#include "battle/templates/BattleSounds.h"
#include "battle/units/Tank.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void Broken3::Start() {
  engine::Transform* up = GetTransform()->GetParent();
  parent = up != nullptr ? up->GetGameObject() : nullptr;
  t1 = up != nullptr ? up->GetGameObject()->GetComponent<Tank>() : nullptr;
}

void Broken3::OnTriggerEnter2D(engine::Collider2D& other) {
  (void)other;
  try {
    engine::Log::Write("Broken3 OnTriggerEnter2D");
    engine::GameObject* vehicle = parent.Get();
    // The test is on the vehicle, not on this part, since several parts may share one parent: the
    // first contact wrecks it and later ones do nothing.
    if (vehicle == nullptr || vehicle->IsDestroyRequested()) return;
    const engine::Vector3 at = vehicle->GetTransform()->GetPosition();
    const float heading = vehicle->GetTransform()->GetRotation();
    if (IsExplosion) {
      BattleSounds::PlayEffect(BattleSounds::ExplosionClip);
      if (explosion_) engine::Instantiate(explosion_, at, heading);
    }
    if (BrokenObject) engine::Instantiate(BrokenObject, at, heading);
    engine::Destroy(vehicle);
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Broken3 OnTriggerEnter2D:") + e.what());
  }
}
