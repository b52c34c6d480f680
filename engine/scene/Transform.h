#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { Self, World };

// Position, rotation about z and scale of an object, and its place in the
// parent/child tree. Every GameObject has exactly one, made with it; it
// cannot be removed or disabled. Rotations are in degrees about the axis out
// of the screen, anticlockwise; 0 faces up (+y); read back in [0, 360),
// exactly as set when set in that range.
//
// A heading set to exactly 360 (a clockwise turn from 0 wraps to it before
// stepping down) reads back as kFullTurn, the largest heading below 360, not
// as 0: code that turns clockwise with "if (z > 0) z -= step; else z = 360"
// then goes on from 360 downward at the next step instead of wrapping for
// ever. kFullTurn faces up exactly as 0 does. Other multiples of 360 read 0.
// Rotate(-step) and Mathf::DeltaAngle wrap in both directions without it.
class Transform final : public Component {
 public:
  // What a heading of 360 reads back as: 360 - 2^-15, the float just below 360.
  static constexpr float kFullTurn = 359.999969482421875f;

  // World position; setting it keeps the parent and changes the local position.
  Vector3 GetPosition() const;
  void SetPosition(const Vector3& position);
  // Position relative to the parent (the world position for a root).
  Vector3 GetLocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position);

  // World rotation in [0, 360); 360 reads back as kFullTurn.
  float GetRotation() const;
  void SetRotation(float degrees);
  // Rotation relative to the parent, in [0, 360); 360 reads back as kFullTurn.
  float GetLocalRotation() const;
  void SetLocalRotation(float degrees);
  // Turns by `degrees` (anticlockwise when positive), wrapping through 0
  // both ways: 0 turned by -5 is 355, 358 turned by 5 is 3.
  void Rotate(float degrees);

  Vector3 GetLocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale);
  // Product of the local scales up to the root.
  Vector3 GetLossyScale() const;

  // The object's own +y axis in world space (unit length).
  Vector3 GetUp() const;
  // The object's own +x axis in world space (unit length).
  Vector3 GetRight() const;

  // Moves by `delta`: along the object's own axes (Self, rotation only, no
  // scale) or along the world axes.
  void Translate(const Vector3& delta, Space relativeTo = Space::Self);

  // A point from this object's local space to world space, and back.
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  // A direction turned by the world rotation (no scale).
  Vector3 TransformDirection(const Vector3& local) const;

  // The parent, or nullptr for a root.
  Transform* GetParent() const { return parent_; }
  // Moves this object under `parent` (nullptr: to the root), as the last
  // child. With worldPositionStays the world position and rotation are
  // kept, else the local ones. A parent inside this object's own subtree is
  // refused (reported). Changes the object's effective active state if the
  // new parent's differs (hooks run at once).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // The top of this object's tree.
  Transform* GetRoot() const;
  bool IsChildOf(const Transform* ancestor) const;

  // Direct children in order (inactive ones included).
  int GetChildCount() const { return static_cast<int>(children_.size()); }
  // Child `index`, or nullptr when out of range.
  Transform* GetChild(int index) const;
  // A descendant by path of child names, e.g. "Turret/Gun"; inactive objects
  // included; the first child of a matching name is taken; nullptr if none.
  Transform* Find(const std::string& path) const;

  // Order among siblings (drawing order for the UI).
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 protected:
  std::string KindName() const override { return "Transform"; }

 private:
  friend class GameObject;
  friend struct World;
  Transform() = default;
  // Local to parent space.
  Vector3 ApplyLocal(const Vector3& v) const;
  Vector3 UnapplyLocal(const Vector3& v) const;

  Vector3 localPosition_{};
  // Kept in double so that a child's heading set in world space reads back
  // exactly: the float difference to the parent's heading could lose bits.
  double localRotation_ = 0.0;
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
