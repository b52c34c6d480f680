#pragma once

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

// A finger that moves this far (canvas pixels) from where it went down is
// dragging rather than tapping: past it a list scrolls instead of pressing a slot.
inline constexpr float kDragThreshold = 12.0f;

// One touch or mouse button as the UI sees it. Positions are in canvas space
// (bottom-left origin, y up).
struct PointerEvent {
  int fingerId = 0;
  Vector2 position;
  Vector2 pressPosition;
};

// Base of components that react to the pointer (buttons, toggles, sliders,
// dropdowns, the joystick). The dispatcher hands a touch to the nearest
// enabled one on the touched graphic's object or its ancestors.
class PointerTarget : public Component {
 public:
  // The finger went down on this element.
  virtual void OnPointerDown(const PointerEvent&) {}
  // The finger that went down here moved (wherever it is now).
  virtual void OnDrag(const PointerEvent&) {}
  // The finger that went down here was lifted (wherever it is now).
  virtual void OnPointerUp(const PointerEvent&) {}
  // The finger that went down here slid off this element (false) or back
  // onto it (true): whether lifting it now would click. Sent on each change.
  virtual void OnPointerInside(bool inside) { (void)inside; }
  // The finger went down and up on this same element.
  virtual void OnPointerClick(const PointerEvent&) {}
  // Whether the element uses dragging itself. A finger that starts on an
  // element that does not, and then moves, is handed to the nearest
  // element above it that does (a list scrolls instead of pressing a slot).
  virtual bool WantsDrag() const { return false; }
  // A mouse wheel over the element: `amount` canvas pixels, positive further
  // down a list. Returns whether it scrolled (else the wheel goes to an
  // element above it).
  virtual bool OnScroll(float amount) {
    (void)amount;
    return false;
  }

 protected:
  std::string KindName() const override { return "PointerTarget"; }
};

}  // namespace engine
