/*
 * Gives the game a handle on one simulated body, registered with the physics world from
 * construction until detach. Type, mass, drag, rotation freeze and continuous mode are stored here
 * and flagged through settingsChanged_, whereas velocities are read from and written to the world
 * directly. Position and rotation belong to the object's transform, and forces only add up in
 * pendingForce_.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Rigidbody2D::Rigidbody2D() { PhysicsWorld::Get().AddBody(this); }

// Normally EngineDetach has already dropped the record.
Rigidbody2D::~Rigidbody2D() {
  if (body_ != nullptr) PhysicsWorld::Get().RemoveBody(this);
}

void Rigidbody2D::EngineDetach() { PhysicsWorld::Get().RemoveBody(this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  // An unchanged type does not raise the flag.
  if (bodyType_ == type) return;
  bodyType_ = type;
  settingsChanged_ = true;
}

Vector2 Rigidbody2D::GetVelocity() const { return PhysicsWorld::Get().Velocity(*this); }
void Rigidbody2D::SetVelocity(const Vector2& velocity) { PhysicsWorld::Get().SetVelocity(*this, velocity); }
float Rigidbody2D::GetAngularVelocity() const { return PhysicsWorld::Get().AngularVelocity(*this); }
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  PhysicsWorld::Get().SetAngularVelocity(*this, degreesPerSecond);
}

// Asks the world instead of returning mass_, the value stored by SetMass.
float Rigidbody2D::GetMass() const { return PhysicsWorld::Get().Mass(*this); }
void Rigidbody2D::SetMass(float mass) {
  // Zero, negative and non-finite masses are all stored as 0.
  mass_ = std::isfinite(mass) && mass > 0.0f ? mass : 0.0f;
  settingsChanged_ = true;
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = std::isfinite(drag) && drag > 0.0f ? drag : 0.0f;
  settingsChanged_ = true;
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = std::isfinite(drag) && drag > 0.0f ? drag : 0.0f;
  settingsChanged_ = true;
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  settingsChanged_ = true;
}

void Rigidbody2D::SetContinuous(bool continuous) {
  if (continuous_ == continuous) return;
  continuous_ = continuous;
  settingsChanged_ = true;
}

Vector2 Rigidbody2D::GetPosition() const { return GetTransform()->GetPosition().XY(); }
float Rigidbody2D::GetRotation() const { return GetTransform()->GetRotation(); }

void Rigidbody2D::MovePosition(const Vector2& position) {
  // Physics works in x and y only, so the object's depth is read first and written back unchanged.
  const float z = GetTransform()->GetPosition().z;
  GetTransform()->SetPosition({position.x, position.y, z});
}

void Rigidbody2D::MoveRotation(float degrees) { GetTransform()->SetRotation(degrees); }

// Calls accumulate: (1, 0) followed by (0, 2) adds (1, 2) to what is pending.
void Rigidbody2D::AddForce(const Vector2& force) { pendingForce_ += force; }

}  // namespace engine
