#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A push button. onClick runs when a finger goes down and up on it;
// onPress when a finger goes down on it and onRelease when that finger is
// lifted (for hold-to-turn controls). Nothing runs while it is not
// interactable or its component is disabled; a press that began while it
// could act always gets its release, unless a scene load that takes the
// button away has been asked for meanwhile (see PointerDispatcher).
class Button : public Selectable {
 public:
  UiEvent<> onClick;
  UiEvent<> onPress;
  UiEvent<> onRelease;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

 protected:
  std::string KindName() const override { return "Button"; }

 private:
  bool pressSent_ = false;
};

}  // namespace engine
