#pragma once

// The common build of the dialogs UiFactory makes (engine-internal). A
// dialog is a cover over the whole parent, dimming what lies under it and
// taking every touch there, with a panel centred on it. The panel holds, from
// the top: an optional title, the message, an optional toggle row and the
// buttons, and is as tall as they need.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiFactory.h"

namespace engine {

class Button;
class GameObject;
class Text;
class Toggle;

class DialogFrame {
 public:
  // Makes the cover (named `name`) and the empty panel.
  DialogFrame(GameObject* parent, const std::string& name);

  // Each part goes below the parts added before it.
  Text* AddTitle(const std::string& title);
  Text* AddMessage(const std::string& message);
  Toggle* AddToggle(const std::string& name, const std::string& label);
  // Buttons side by side in one row, the first on the left.
  struct ButtonDef {
    std::string name;
    std::string label;
    std::function<void()> onClick;
  };
  std::vector<Button*> AddButtonRow(std::vector<ButtonDef> buttons);
  // Buttons one under the other, the full width of the panel; in a
  // scrolling list named `listName` when more than fit on the canvas.
  std::vector<Button*> AddButtonColumn(std::vector<ButtonDef> buttons, const std::string& listName);

  // Sizes the panel to its parts and hides the dialog; returns the cover.
  GameObject* Finish();

 private:
  UiRect NextRow(float height) const;
  Button* MakeButton(GameObject* parent, const UiRect& rect, ButtonDef def) const;
  void Advance(float height);

  GameObject* cover_ = nullptr;
  GameObject* panel_ = nullptr;
  float used_ = 0.0f;  // from the panel's top, padding included
};

}  // namespace engine
