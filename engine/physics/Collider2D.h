#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on
// its object or its ancestors; without one it is fixed in place (and follows
// its transform when the game moves it).
//
// Contacts: after each physics step, for every pair of colliders that began
// touching, still touch, or stopped touching, the hooks OnTriggerEnter2D /
// Stay / Exit (when either collider is a trigger) or OnCollisionEnter2D /
// Stay / Exit (both solid) run on the enabled components of each collider's
// object, and of its body's object when that is another object. A trigger
// hook is handed the other collider; its GetGameObject() is the collider's
// own object and BodyObject() the object of the body it belongs to (the same
// two are `colliderObject` and `gameObject` of a Collision2D). Pairs go in
// a stable order (by the colliders' creation); each pair reaches the
// lower-numbered collider's side first; only the new trigger contacts of a
// continuous body (Rigidbody2D::SetContinuous) come after the step's others,
// in the order its path met them. Triggers meet triggers. A pair is
// only considered when the layer matrix (Physics2D) lets the two layers meet.
// Two solid colliders meet only when one of their bodies is dynamic; a
// trigger meets any collider when one of the two is on a dynamic or
// kinematic body (two fixed colliders never meet). Switching a collider or its
// object off ends its contacts (exit hooks at the next step); switching it
// on starts them again. A collider being destroyed ends its contacts at
// once: the exit hooks run while it is deleted, at the end of the frame.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Shift of the shape's centre in the object's local space.
  Vector2 GetOffset() const { return offset_; }
  void SetOffset(const Vector2& offset);
  float GetFriction() const { return friction_; }
  void SetFriction(float friction);
  float GetBounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  // The body this collider belongs to: the nearest Rigidbody2D on its object
  // or its ancestors (also while that body is switched off), or nullptr when
  // the collider is fixed.
  Rigidbody2D* GetAttachedRigidbody() const;
  // The object carrying that body, or the collider's own object when it is
  // fixed. In a trigger hook, `other.BodyObject()` is the tank a plate
  // belongs to, `other.GetGameObject()` the plate itself.
  GameObject* BodyObject() const;
  // Whether this collider touched `other` at the last physics step.
  bool IsTouching(const Collider2D& other) const;

  // Engine-internal: one convex piece of the collider's shape in its
  // object's local space (offset included).
  struct Shape {
    bool circle = false;
    Vector2 center{};             // circle
    float radius = 0.0f;          // circle
    std::vector<Vector2> points;  // convex polygon, 3..8 points, anticlockwise
  };
  virtual std::vector<Shape> LocalShapes() const = 0;
  // Engine-internal: raised when the shape or a setting changes.
  unsigned long long GetShapeVersion() const { return shapeVersion_; }

 protected:
  Collider2D();
  void ShapeChanged() { ++shapeVersion_; }
  void EngineDetach() override;

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  Vector2 offset_{};
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  unsigned long long shapeVersion_ = 1;
  void* state_ = nullptr;  // the simulation's record of this collider, engine-internal
};

}  // namespace engine
