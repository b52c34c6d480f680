#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Sits on the root of a dialog made by UiFactory (the dimmed cover over the
// whole canvas, which takes every touch under it). Each time the dialog is
// shown (its object made active) it moves in front of its siblings, so it
// lies over the screen's content and takes the touches even when the screen
// made more elements after it, and a dialog opened over another one lies on top.
class ModalDialog : public Component {
 public:
  void OnEnable() override;

 protected:
  std::string KindName() const override { return "ModalDialog"; }
};

}  // namespace engine
