/*
 * Holds the settings shared by the colliders and registers each one with the physics world for its
 * lifetime. Setters store a value and raise the shape version, the sign that the shape or a
 * setting changed; touching queries go to the world.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider2D::Collider2D() { PhysicsWorld::Get().AddCollider(this); }

// Normally EngineDetach has already dropped the record; this covers a
// collider whose construction failed half way.
Collider2D::~Collider2D() {
  if (state_ != nullptr) PhysicsWorld::Get().RemoveCollider(this);
}

void Collider2D::EngineDetach() { PhysicsWorld::Get().RemoveCollider(this); }

void Collider2D::SetTrigger(bool trigger) {
  // Setting the same value again leaves the version alone.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(const Vector2& offset) {
  // One bad component rejects the whole offset, and the old one stays.
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
  friction_ = std::isfinite(friction) && friction > 0.0f ? friction : 0.0f;
  ShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = std::isfinite(bounciness) && bounciness > 0.0f ? bounciness : 0.0f;
  ShapeChanged();
}

// Looked up on each call, so the answer follows changes of parent.
Rigidbody2D* Collider2D::GetAttachedRigidbody() const { return GetGameObject()->GetComponentInParent<Rigidbody2D>(); }

GameObject* Collider2D::BodyObject() const {
  const Rigidbody2D* rb = GetAttachedRigidbody();
  return rb != nullptr ? rb->GetGameObject() : GetGameObject();
}

bool Collider2D::IsTouching(const Collider2D& other) const { return PhysicsWorld::Get().IsTouching(*this, other); }

}  // namespace engine
