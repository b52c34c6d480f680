#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch. A click flips it; its check graphic shows while it is on.
// onValueChanged runs with the new state whenever the state changes, by a
// click or by SetIsOn (not by SetIsOnWithoutNotify).
class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  // The graphic shown while on (the check mark).
  void SetCheckGraphic(Graphic* g);
  Graphic* GetCheckGraphic() const { return check_.Get(); }

  void OnPointerClick(const PointerEvent& e) override;

 protected:
  std::string KindName() const override { return "Toggle"; }

 private:
  void ShowCheck();
  bool isOn_ = false;
  Handle<Graphic> check_;
};

}  // namespace engine
