/*
 * Passes each new value through Clamp, then shows it by moving the anchors of the fill and handle.
 * Handlers run last, and only if the stored value differs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Clamp(float v) const {
  // The bounds may be set in either order, while std::clamp needs the lower one first.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float v) {
  float old = value_;
  SetValueWithoutNotify(v);
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

void Slider::SetMinValue(float v) {
  min_ = v;
  // Raising the minimum to 5 with the value at 3 moves the value to 5 and tells the handlers.
  SetValue(value_);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  SetValue(value_);
  UpdateVisuals();
}

float Slider::GetNormalizedValue() const {
  if (max_ == min_) return 0.0f;
  // Also holds for a reversed range: from 10 to 0, the value 7 gives -3 / -10 = 0.3.
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float t = GetNormalizedValue();
  if (RectTransform* f = fill_.Get()) {
    f->anchorMin = {0.0f, 0.0f};
    f->anchorMax = {t, 1.0f};
  }
  if (RectTransform* h = handle_.Get()) {
    h->anchorMin = {t, 0.0f};
    h->anchorMax = {t, 1.0f};
  }
}

void Slider::SetFromPointer(const PointerEvent& e) {
  auto* rt = GetComponent<RectTransform>();
  if (!rt || !IsInteractable()) return;
  Rect r = rt->GetWorldRect();
  if (r.width <= 0) return;
  // On a slider 200 wide starting at x 100, a finger at 150 gives 0.25; past either end the
  // fraction is clamped.
  SetNormalizedValue((e.position.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e);
}

void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e); }

}  // namespace engine
