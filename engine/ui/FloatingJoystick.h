#pragma once

#include "engine/base/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// An on-screen stick that appears where a finger lands inside its area (the
// element it sits on, which needs a raycast graphic, usually a clear Image).
// While the finger is down the stick reads the finger's offset from where it
// landed, as two axes in [-1, 1] (the length of the pair at most 1); offsets
// below the dead zone read as 0. Lifting the finger hides it and reads 0.
// The first finger owns the stick until it is lifted; other fingers landing
// in the area meanwhile are ignored.
class FloatingJoystick : public PointerTarget {
 public:
  // Fraction of the full throw below which the stick reads 0.
  float deadZone = 0.0f;
  // Full throw as a fraction of the background's radius.
  float handleRange = 1.0f;

  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  Vector2 Direction() const { return input_; }

  // The stick's ring (hidden until a touch) and its knob (a child of the ring).
  void SetBackground(RectTransform* background);
  void SetHandle(RectTransform* handle);

  void OnPointerDown(const PointerEvent& e) override;
  bool WantsDrag() const override { return true; }
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 protected:
  std::string KindName() const override { return "FloatingJoystick"; }
  void Start() override;
  // Reading 0 from now on; the ring is hidden at the next touch's end or on restart.
  void OnDisable() override { Release(false); }

 private:
  void Release(bool hideRing);
  Vector2 input_;
  Vector2 centre_;
  int finger_ = -1;  // the finger holding the stick, -1 when none
  Handle<RectTransform> background_, handle_;
};

}  // namespace engine
