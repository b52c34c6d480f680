#pragma once

#include "engine/base/Vector2.h"
#include "engine/scene/Handle.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// What a collision hook is told about a contact between two solid colliders,
// seen from the receiving side. The other side may be one collider of a
// compound body (a tank's sensor child, say): `collider` and `colliderObject`
// name that piece, `rigidbody` and `gameObject` the body it belongs to.
// Holds handles, so a copy may be kept across frames safely.
struct Collision2D {
  Handle<Collider2D> collider;        // the other collider
  Handle<Collider2D> otherCollider;   // the receiving side's own collider
  Handle<Rigidbody2D> rigidbody;      // the other collider's body; empty when it is fixed
  Handle<GameObject> gameObject;      // the object carrying the other body (the other collider's own when fixed)
  Handle<GameObject> colliderObject;  // the other collider's own object
  Vector2 normal;                     // unit normal pointing from the other collider towards this one
  Vector2 point;                      // a contact point in world space (the last known one on exit)
  Vector2 relativeVelocity;           // the other body's velocity minus this one's
};

}  // namespace engine
