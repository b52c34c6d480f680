/*
 * Swaps the hedgerow for its broken form on the first contact, without looking at the other
 * collider.
 */
#include "battle/field/BocageAction.h"

#include <exception>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void BocageAction::OnTriggerEnter2D(engine::Collider2D& other) {
  (void)other;
  try {
    // A destroy request does not remove the object at once, so a second contact would otherwise
    // leave two broken hedgerows.
    if (GetGameObject()->IsDestroyRequested()) return;
    if (!BrokenObject) throw std::runtime_error("the hedgerow has no broken form");
    engine::Instantiate(BrokenObject, GetTransform()->GetPosition(), GetTransform()->GetRotation());
    engine::Destroy(GetGameObject());
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("BocageAction OnTriggerEnter2D:") + e.what());
  }
}
