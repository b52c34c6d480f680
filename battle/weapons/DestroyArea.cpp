/*
 * Destroys shells as they leave the area; the tag test keeps other departing objects, such as
 * tanks, from being removed with them.
 */
#include "battle/weapons/DestroyArea.h"

#include <exception>

#include "battle/weapons/Bullet.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

void DestroyArea::OnTriggerExit2D(engine::Collider2D& other) {
  try {
    engine::GameObject* leaving = other.GetGameObject();
    if (Bullet::IsShellTag(leaving->GetTag())) engine::Destroy(leaving);
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("DestroyArea OnTriggerExit2D:") + e.what());
  }
}
