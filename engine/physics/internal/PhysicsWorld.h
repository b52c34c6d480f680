#pragma once

// Engine-internal: the 2D simulation behind Rigidbody2D and the colliders,
// on Box2D. Only PhysicsWorld.cpp sees Box2D. Game code never
// includes this header.

#include <memory>
#include <vector>

#include "engine/base/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

namespace detail {
unsigned long long LayerMatrixVersion();
}

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  // Registration, from the components' constructors and EngineDetach.
  void AddBody(Rigidbody2D* body);
  void RemoveBody(Rigidbody2D* body);
  void AddCollider(Collider2D* collider);
  // Ends the collider's contacts at once (exit hooks run now) and drops it.
  void RemoveCollider(Collider2D* collider);

  Vector2 Velocity(const Rigidbody2D& rb) const;
  void SetVelocity(Rigidbody2D& rb, const Vector2& v);
  float AngularVelocity(const Rigidbody2D& rb) const;
  void SetAngularVelocity(Rigidbody2D& rb, float degreesPerSecond);
  float Mass(const Rigidbody2D& rb) const;
  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  std::vector<Collider2D*> OverlapPoint(const Vector2& p) const;

  // The frame's physics: bring the simulation in line with the objects,
  // step it, move the transforms, gather the contacts.
  void Step(float dt);
  // Run the contact hooks gathered by the last Step.
  void DeliverContacts();
  // Drop everything and start a new empty simulation; layer settings to defaults.
  void Reset();

  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

 private:
  PhysicsWorld();
  ~PhysicsWorld();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
