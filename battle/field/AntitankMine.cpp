/*
 * Blinks a mine's sprite on a timer and blows the mine up at the first contact that qualifies.
 * Start sets the blink clock, Update toggles the sprite, and OnTriggerEnter2D filters contacts
 * before it spawns the explosion and the remains.
 */
#include "battle/field/AntitankMine.h"

#include <exception>
#include <stdexcept>

#include "battle/templates/BattleSounds.h"
#include "battle/units/Tank.h"
#include "battle/weapons/Bullet.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void AntitankMine::Start() {
  nextTime = engine::Time::time();
  sr = GetComponent<engine::SpriteRenderer>();
  if (sr) sr->SetEnabled(true);
}

void AntitankMine::Update() {
  engine::SpriteRenderer* sprite = sr.Get();
  if (sprite == nullptr || !(engine::Time::time() > nextTime)) return;
  sprite->SetEnabled(!sprite->IsEnabled());
  // The new state picks the wait: with the defaults, 1 second shown, then 2 seconds hidden. Adding
  // to nextTime, not to the current time, keeps late frames from stretching the rhythm.
  nextTime += sprite->IsEnabled() ? intervalOn : intervalOff;
}

void AntitankMine::OnTriggerEnter2D(engine::Collider2D& other) {
  try {
    if (exploded) return;
    const engine::GameObject* entering = other.GetGameObject();
    if (Bullet::IsShellTag(entering->GetTag())) return;
    // A tank sets the mine off with its first armour plate inside, so that
    // the plates' own hits land; its hull sensor touching first does not.
    const engine::GameObject* body = other.BodyObject();
    // The plate rule is for tanks alone: a collider with no body, or whose body has no Tank, goes
    // on to set the mine off.
    if (body != nullptr && body->GetComponent<Tank>() != nullptr && !entering->CompareTag("Armor")) return;
    if (!explosion_ || !BrokenObject) throw std::runtime_error("the mine lacks its explosion or its remains");
    // Set before the spawns, because the destroyed mine can still receive contacts until the frame
    // ends.
    exploded = true;
    BattleSounds::PlayEffect(BattleSounds::ExplosionClip);
    const engine::Vector3 at = GetTransform()->GetPosition();
    const float heading = GetTransform()->GetRotation();
    engine::Instantiate(explosion_, at, heading);
    engine::Instantiate(BrokenObject, at, heading);
    engine::Destroy(GetGameObject());
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("AntitankMine OnTriggerEnter2D:") + e.what());
  }
}
