#pragma once

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// A dialog of four lines of advice, one under the other, with an OK button
// and, when asked for, a "do not show again" toggle above it: the command
// screens' tips before a battle and the same tips on request. It has the
// dark look of every dialog, dims the screen and takes every touch under
// it; it is hidden until shown (root->SetActive(true)).
//
// The object names start with the dialog's prefix: "TopicDialog" (root),
// "TopicMessage1" .. "TopicMessage4", "TopicToggle" with "TopicToggleLabel",
// and "TopicOKButton" for the prefix "Topic".
class TipsDialog {
 public:
  static constexpr int LineCount = 4;

  engine::ObjectHandle root;
  engine::Handle<engine::Text> lines[LineCount];
  // Empty when made without the toggle.
  engine::Handle<engine::Toggle> toggle;
  engine::Handle<engine::Text> toggleLabel;
  engine::Handle<engine::Button> ok;

  // Builds the dialog on `canvas`. Its message area is sized for the four
  // texts given (the longest the screen will show) and each line gets the
  // room its own text needs; the lines are left empty for the screen to
  // fill. OK runs onOk and leaves the dialog open: the handler hides it.
  static TipsDialog Create(engine::GameObject* canvas, const std::string& prefix,
                           const std::string (&sizing)[LineCount], bool withToggle, std::function<void()> onOk);
};
