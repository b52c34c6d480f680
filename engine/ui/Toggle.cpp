/*
 * Keeps a toggle's state and its check graphic in step: every change goes through ShowCheck, and
 * SetIsOn calls listeners only after both agree.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheck();
}

void Toggle::SetCheckGraphic(Graphic* g) {
  check_ = g;
  ShowCheck();
}

void Toggle::ShowCheck() {
  if (Graphic* g = check_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
