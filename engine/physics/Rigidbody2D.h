#pragma once

#include <string>

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

enum class RigidbodyType2D {
  Dynamic,    // moved by velocity and pushed by solid contacts
  Kinematic,  // moved by velocity only; never pushed
  Static,     // does not move by itself
};

// A 2D rigid body. Its object's colliders, and those of child objects that
// have no body of their own, form one compound body; they never touch each
// other. There is no gravity. The body follows its transform when the game
// moves the object, and after each physics step the transform follows the
// body. Solid contacts need a dynamic body among the two; triggers also meet
// kinematic bodies (see Collider2D). The body
// takes part only while the component is enabled and its object is active.
// Values may be set at any time; they reach the simulation at the next step.
class Rigidbody2D final : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D GetBodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);

  // Linear velocity in world units per second.
  Vector2 GetVelocity() const;
  void SetVelocity(const Vector2& velocity);
  // Angular velocity in degrees per second, anticlockwise.
  float GetAngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // Mass; 0 (the default) takes the mass from the colliders' areas (density 1).
  float GetMass() const;
  void SetMass(float mass);
  // Linear and angular damping (0 = none).
  float GetDrag() const { return drag_; }
  void SetDrag(float drag);
  float GetAngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  // Contacts do not turn a body whose rotation is frozen.
  bool GetFreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  // Continuous detection, for small fast bodies such as shells (off by
  // default). Each step the body's colliders are swept along its path, from
  // where the body was after the last step to where it is after this one
  // (moves the game makes through the transform count as part of the path),
  // so that a trigger contact (either collider a trigger) is found even when
  // the body crosses a plate thinner than one step's travel. A collider
  // passed right through in one step gets its enter hook and then its exit
  // hook in that step. The step's new trigger contacts of a continuous body
  // come after its other contacts, in the order the path meets them (ties by
  // creation). Solid contacts of a continuous dynamic body moved by velocity
  // use the simulation's own continuous collision and stop it at the surface.
  bool IsContinuous() const { return continuous_; }
  void SetContinuous(bool continuous);

  // The body's world position and rotation (those of its transform).
  Vector2 GetPosition() const;
  float GetRotation() const;
  // Puts the body (and its transform) at `position` / `degrees` at once.
  void MovePosition(const Vector2& position);
  void MoveRotation(float degrees);
  // A force in world space at the centre of mass, applied during the next step.
  void AddForce(const Vector2& force);

 protected:
  std::string KindName() const override { return "Rigidbody2D"; }
  void EngineDetach() override;

 private:
  friend class PhysicsWorld;
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  Vector2 velocity_{};  // used until the body exists
  float angularVelocity_ = 0.0f;
  float mass_ = 0.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.0f;
  bool freezeRotation_ = false;
  bool continuous_ = false;
  Vector2 pendingForce_{};
  bool settingsChanged_ = true;
  void* body_ = nullptr;  // the simulation's body, engine-internal
};

}  // namespace engine
