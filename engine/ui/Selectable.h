#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

// Tints of a control's target graphic by state.
struct ColorBlock {
  Color normalColor = Color::White();
  Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
};

// Base of the controls. `interactable` and the component's enabled flag are
// separate: a control that is not interactable shows the disabled tint and
// swallows touches without acting; a disabled control is skipped and the
// touch goes to whatever control lies above it in the tree (if any).
class Selectable : public PointerTarget {
 public:
  bool interactable = true;
  ColorBlock colors;

  // The graphic the tint applies to; by default the first graphic on this object.
  Graphic* GetTargetGraphic() const;
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

  // Whether the control acts on touches now: interactable, enabled, and active.
  bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
  // Whether a finger is holding the control down.
  bool IsPressed() const { return pressed_; }
  // The tint for the current state: pressed only while the holding finger
  // is over the control, so a finger that slides off shows it will not click.
  Color CurrentTint() const;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerInside(bool inside) override { pointerInside_ = inside; }
  void OnPointerUp(const PointerEvent& e) override;

 protected:
  std::string KindName() const override { return "Selectable"; }
  void OnDisable() override { pressed_ = false; }

 private:
  Handle<Graphic> targetGraphic_;
  bool pressed_ = false;
  bool pointerInside_ = false;
};

}  // namespace engine
