/*
 * Start notes the parent's height once; Update then raises the fence each frame and clears moveFlg
 * at the stop height.
 */
#include "battle/field/MoveFence.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void MoveFence::Start() {
  rigidbody2D = GetComponent<engine::Rigidbody2D>();
  engine::Transform* up = GetTransform()->GetParent();
  // Without a parent the fence measures from its own height, so the first Update finds it high
  // enough and it never slides.
  parentY = up != nullptr ? up->GetPosition().y : GetTransform()->GetPosition().y;
  moveFlg = true;
}

void MoveFence::Update() {
  if (!moveFlg) return;
  if (GetTransform()->GetPosition().y < parentY - StopBelowParent) {
    GetTransform()->Translate({0.0f, engine::Time::deltaTime() * SlideSpeed, 0.0f});
  } else {
    moveFlg = false;
  }
}
