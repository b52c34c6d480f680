/*
 * Keeps an object's place in a tree: position, scale and one heading in degrees about the z axis,
 * stored relative to the parent. World values are not cached; getters work them out by walking up
 * parent_, and world setters convert back to local ones. Parent and child links are changed
 * together, so parent_ and the parent's children_ list agree.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/base/EngineReport.h"
#include "engine/base/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/internal/World.h"

namespace engine {

namespace {
// A heading as it is kept: in [0, 360), with 360 itself (the wrap of a
// clockwise turn from 0) as the largest heading below it.
float StoredHeading(float degrees) { return degrees == 360.0f ? Transform::kFullTurn : Mathf::NormalizeAngle(degrees); }

// sin and cos of an angle in degrees; exact on the quarter turns, so objects
// turned by 90 or 180 degrees keep exact axes (a full turn faces up like 0).
void SinCosDeg(float degrees, float& s, float& c) {
  const float a = Mathf::NormalizeAngle(degrees);
  if (a == 0.0f || a == Transform::kFullTurn) {
    s = 0.0f;
    c = 1.0f;
    return;
  }
  if (a == 90.0f) {
    s = 1.0f;
    c = 0.0f;
    return;
  }
  if (a == 180.0f) {
    s = 0.0f;
    c = -1.0f;
    return;
  }
  if (a == 270.0f) {
    s = -1.0f;
    c = 0.0f;
    return;
  }
  const float r = a * Mathf::Deg2Rad;
  s = std::sin(r);
  c = std::cos(r);
}

// Positive angles turn counter-clockwise with y up: (0,1,0) turned by 90 becomes (-1,0,0). The z
// value is left alone.
Vector3 Turn(const Vector3& v, float degrees) {
  float s = 0.0f, c = 1.0f;
  SinCosDeg(degrees, s, c);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A scale of zero cannot be undone, so the result is 0 rather than an infinity or NaN that would
// spread into positions.
float SafeDiv(float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; }

// An angle in degrees brought into [0, 360), in double.
double NormalizeD(double degrees) {
  if (!std::isfinite(degrees)) return 0.0;
  double a = std::fmod(degrees, 360.0);
  // fmod keeps the sign, so -90 stays -90 and becomes 270 here.
  if (a < 0.0) a += 360.0;
  // A tiny negative angle plus 360 can round to exactly 360, which would break the half-open
  // range.
  if (a >= 360.0) a = 0.0;
  return a;
}

// A normalised double angle as a float in [0, 360).
float ToFloatAngle(double degrees) {
  const float f = static_cast<float>(degrees);
  // Narrowing can round a double just below 360 up to 360.0f, and the test against zero also turns
  // -0.0 into 0.
  return (f >= 360.0f || f == 0.0f) ? 0.0f : f;
}
}  // namespace

Vector3 Transform::ApplyLocal(const Vector3& v) const {
  // The order is scale, turn, then offset. With position (10,0,0), heading 90 and scale 2, (1,0,0)
  // goes to (2,0,0), (0,2,0) and at last (10,2,0).
  const Vector3 scaled{v.x * localScale_.x, v.y * localScale_.y, v.z * localScale_.z};
  return localPosition_ + Turn(scaled, ToFloatAngle(localRotation_));
}

Vector3 Transform::UnapplyLocal(const Vector3& v) const {
  // Undoes ApplyLocal in reverse order, so the offset goes first and the scale last.
  const Vector3 r = Turn(v - localPosition_, -ToFloatAngle(localRotation_));
  return {SafeDiv(r.x, localScale_.x), SafeDiv(r.y, localScale_.y), SafeDiv(r.z, localScale_.z)};
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  const Vector3 p = ApplyLocal(local);
  return parent_ != nullptr ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  // The recursion reaches the root first, so the outermost transform is undone before the inner
  // ones.
  return UnapplyLocal(parent_ != nullptr ? parent_->InverseTransformPoint(world) : world);
}

// Position and scale are left out, so the vector keeps its length, and a negative scale does not
// flip it.
Vector3 Transform::TransformDirection(const Vector3& local) const { return Turn(local, GetRotation()); }

Vector3 Transform::GetPosition() const {
  return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetLocalPosition(const Vector3& position) { localPosition_ = position; }

float Transform::GetRotation() const {
  double a = localRotation_;
  // Turns share the z axis, so headings simply add: 350 under a parent at 20 gives 370, returned
  // as 10. Summing in double limits rounding in deep trees.
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) a += p->localRotation_;
  return ToFloatAngle(NormalizeD(a));
}

void Transform::SetRotation(float degrees) {
  double parents = 0.0;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) parents += p->localRotation_;
  // A world heading of 30 under parents that add up to 50 gives -20, stored as 340.
  localRotation_ = NormalizeD(static_cast<double>(StoredHeading(degrees)) - parents);
}

float Transform::GetLocalRotation() const { return ToFloatAngle(localRotation_); }

void Transform::SetLocalRotation(float degrees) { localRotation_ = NormalizeD(StoredHeading(degrees)); }

void Transform::Rotate(float degrees) { localRotation_ = NormalizeD(localRotation_ + static_cast<double>(degrees)); }

void Transform::SetLocalScale(const Vector3& scale) { localScale_ = scale; }

Vector3 Transform::GetLossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
    // Scales multiply axis by axis without regard to rotation: a child turned by 90 under a parent
    // scaled (2,1,1) still reports 2 on x.
    s.x *= p->localScale_.x;
    s.y *= p->localScale_.y;
    s.z *= p->localScale_.z;
  }
  return s;
}

Vector3 Transform::GetUp() const { return TransformDirection({0.0f, 1.0f, 0.0f}); }
Vector3 Transform::GetRight() const { return TransformDirection({1.0f, 0.0f, 0.0f}); }

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  // The delta is turned but not scaled, so in both spaces its length is in world units.
  const Vector3 d = relativeTo == Space::Self ? TransformDirection(delta) : delta;
  SetPosition(GetPosition() + d);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, so this also refuses making it its own parent. A cycle
  // would keep the walks up parent_ from ending.
  if (parent != nullptr && parent->IsChildOf(this)) {
    ReportProblem("SetParent refused: " + GetName() + " cannot go under its own descendant " + parent->GetName());
    return;
  }
  GameObject* go = GetGameObject();
  const bool wasActive = go->IsActiveInHierarchy();
  // World values must be read before parent_ changes, since the getters walk through it.
  const Vector3 worldPos = GetPosition();
  const float worldRot = GetRotation();
  const Vector3 worldScale = GetLossyScale();
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (worldPositionStays) {
    const Vector3 ps = parent_ != nullptr ? parent_->GetLossyScale() : Vector3{1.0f, 1.0f, 1.0f};
    // A world scale of 6 under a parent scale of 2 becomes a local 3; an axis where the parent's
    // scale is zero becomes 0.
    localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
  // Moving under or out of an inactive parent can flip the active state. The refresh comes last,
  // when links and pose have their new values.
  if (go->IsActiveInHierarchy() != wasActive) World::Get().RefreshTree(go, true);
}

Transform* Transform::GetRoot() const {
  const Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // The walk starts at this, so a transform is a child of itself; a null ancestor gives false.
  for (const Transform* t = this; t != nullptr; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* at = this;
  std::size_t begin = 0;
  while (begin <= path.size()) {
    // For "Turret/Gun" the first part ends at 6 and the second at 10, the path's size, which
    // stands in for a missing slash.
    const std::size_t end = std::min(path.find('/', begin), path.size());
    const std::string part = path.substr(begin, end - begin);
    begin = end + 1;
    // Empty parts are skipped, so "A//B" and "A/B/" find the same child as "A/B".
    if (part.empty()) {
      if (end >= path.size()) break;
      continue;
    }
    const Transform* next = nullptr;
    for (const Transform* c : at->children_) {
      if (c->GetGameObject()->GetName() == part) {
        next = c;
        // The first child of that name is taken without backtracking: if a later namesake holds
        // the rest of the path, the search still fails.
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
    if (end >= path.size()) break;
  }
  // No part was matched, as with "" or "/", so there is no child to return.
  return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The index counts places after removal: with A, B, C, moving A to 1 gives B, A, C, and 10 is
  // clamped to 2, the end.
  const int clamped = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace engine
