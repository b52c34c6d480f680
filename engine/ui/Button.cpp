/*
 * Turns pointer events into press, release and click callbacks; pressSent_ lets a release through
 * only after a press, even if interactability has changed since.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  pressSent_ = true;
  onPress.Invoke();
}

void Button::OnPointerUp(const PointerEvent& e) {
  Selectable::OnPointerUp(e);
  if (!pressSent_) return;
  pressSent_ = false;
  onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
