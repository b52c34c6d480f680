/*
 * Keeps the press state that the pointer calls report and picks the tint from it, the disabled
 * tint coming first.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"

namespace engine {

Graphic* Selectable::GetTargetGraphic() const {
  if (Graphic* g = targetGraphic_.Get()) return g;
  return GetComponent<Graphic>();
}

Color Selectable::CurrentTint() const {
  if (!interactable) return colors.disabledColor;
  if (pressed_ && pointerInside_) return colors.pressedColor;
  return colors.normalColor;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  // OnPointerInside is sent only on changes, so a press must start as inside.
  pointerInside_ = true;
}

void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }

}  // namespace engine
