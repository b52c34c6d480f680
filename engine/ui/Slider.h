#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between a minimum and a maximum, shown by a fill that grows from
// the left (and a handle at its end, if there is one). Gauges are sliders
// that are not interactable. Dragging an interactable slider sets the value
// from the finger's position. onValueChanged runs whenever the value
// changes, also when the game sets it (not through SetValueWithoutNotify).
class Slider : public Selectable {
 public:
  UiEvent<float> onValueChanged;
  // Values are rounded to whole numbers.
  bool wholeNumbers = false;

  float GetValue() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float GetMinValue() const { return min_; }
  float GetMaxValue() const { return max_; }
  // Setting a bound keeps the value inside the new range (telling the handlers if it moved).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  // The value as a fraction of the range, 0 when the range is empty.
  float GetNormalizedValue() const;
  void SetNormalizedValue(float t);

  // The fill's element (its right anchor follows the value) and the handle's.
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(const PointerEvent& e) override;
  // A gauge (not interactable) leaves drags to a list it may sit in.
  bool WantsDrag() const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& e) override;

 protected:
  std::string KindName() const override { return "Slider"; }

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(const PointerEvent& e);
  float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
  Handle<RectTransform> fill_, handle_;
};

}  // namespace engine
