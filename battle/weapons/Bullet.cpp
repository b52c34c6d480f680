/*
 * Launches a shell once and ends it at the first solid contact. Damage is not dealt here; the
 * shell only carries its figures and the Effective flag.
 */
#include "battle/weapons/Bullet.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

bool Bullet::FliesThrough(const std::string& name, const std::string& tag) {
  return name == "DestroyArea" || name == "GardArea" || tag == "Trees" || tag == "StageClearArea";
}

bool Bullet::IsShellTag(const std::string& tag) {
  return tag == "PlayerBullets" || tag == "FriendBullets" || tag == "EnemyBullets";
}

// Velocity is set once from the heading at this moment, so any turn of the shell has to come
// earlier. Normalizing the up axis keeps the speed at exactly 18.
void Bullet::Start() {
  Effective = true;
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    body->SetVelocity(GetTransform()->GetUp().XY().Normalized() * static_cast<float>(speed));
  }
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
  try {
    const engine::GameObject* object = other.GetGameObject();
    if (FliesThrough(object->GetName(), object->GetTag())) return;
    // Several contacts of one step end the shell once: one impact, not one per collider.
    if (GetGameObject()->IsDestroyRequested()) return;
    // The effect takes the shell's place and heading, so it is made before the shell is destroyed.
    if (hit) engine::Instantiate(hit, GetTransform()->GetPosition(), GetTransform()->GetRotation());
    engine::Destroy(GetGameObject());
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Bullet OnTriggerEnter2D:") + e.what());
  }
}
