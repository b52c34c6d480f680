/*
 * Turns one finger's offset from its landing point into a stick reading. OnPointerDown claims the
 * finger and places the ring, OnDrag computes the input and moves the knob, and Release clears
 * both. Events from fingers other than finger_ change nothing.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/scene/GameObject.h"

namespace engine {

void FloatingJoystick::SetBackground(RectTransform* background) {
  background_ = background;
  // A ring assigned while the stick is deflected stays visible.
  if (background && !input_.SqrMagnitude()) background->GetGameObject()->SetActive(false);
}

void FloatingJoystick::SetHandle(RectTransform* handle) { handle_ = handle; }

void FloatingJoystick::Start() {
  if (RectTransform* bg = background_.Get()) bg->GetGameObject()->SetActive(false);
}

void FloatingJoystick::OnPointerDown(const PointerEvent& e) {
  if (finger_ >= 0 && finger_ != e.fingerId) return;
  finger_ = e.fingerId;
  centre_ = e.position;
  if (RectTransform* bg = background_.Get()) {
    auto* area = GetComponent<RectTransform>();
    Rect r = area ? area->GetWorldRect() : Rect{};
    // The ring is placed by its centre from the area's bottom-left corner.
    bg->anchorMin = bg->anchorMax = {0, 0};
    bg->pivot = {0.5f, 0.5f};
    bg->anchoredPosition = {e.position.x - r.x, e.position.y - r.y};
    bg->GetGameObject()->SetActive(true);
  }
  // A zero offset resets the input and centres the knob at once.
  OnDrag(e);
}

void FloatingJoystick::OnDrag(const PointerEvent& e) {
  if (e.fingerId != finger_) return;
  RectTransform* bg = background_.Get();
  float radius = bg ? bg->GetSize().x * 0.5f : 100.0f;
  float throwLength = radius * (handleRange > 0 ? handleRange : 1.0f);
  // Keeps the division below valid when the ring has no width.
  if (throwLength <= 0) throwLength = 1.0f;
  Vector2 v = (e.position - centre_) / throwLength;
  float m = v.Magnitude();
  // Scales the length, keeping direction: with a throw of 100, an offset of (150, 0) reads (1, 0).
  if (m > 1.0f) v = v / m;
  if (m < deadZone) v = {};
  input_ = v;
  if (RectTransform* h = handle_.Get()) {
    h->anchorMin = h->anchorMax = {0.5f, 0.5f};
    // Uses the clamped input, so the knob stops at the full throw.
    h->anchoredPosition = v * throwLength;
  }
}

void FloatingJoystick::OnPointerUp(const PointerEvent& e) {
  if (e.fingerId == finger_) Release(true);
}

void FloatingJoystick::Release(bool hideRing) {
  finger_ = -1;
  input_ = {};
  if (RectTransform* h = handle_.Get()) h->anchoredPosition = {};
  if (RectTransform* bg = background_.Get(); bg && hideRing) bg->GetGameObject()->SetActive(false);
}

}  // namespace engine
