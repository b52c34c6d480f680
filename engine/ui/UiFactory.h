#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Button;
class Dropdown;
class FloatingJoystick;
class GameObject;
class Image;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Where a new UI element goes in its parent (see RectTransform).
struct UiRect {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{0.0f, 0.0f};
  Vector2 size{100.0f, 100.0f};

  // Centred on the parent's centre moved by (x, y), w x h big.
  static UiRect Centered(float x, float y, float w, float h);
  // Covering the parent, inset by `inset` on every side.
  static UiRect Fill(float inset = 0.0f);
  // Placed by a point of the parent (fractions, (0, 0) = bottom-left) that
  // is also the element's own pivot, moved by `offset`.
  static UiRect AnchoredAt(Vector2 anchor, Vector2 offset, Vector2 size);
};

// The pictures new controls are dressed in; any may be null (then the
// control is a plain rectangle of its colour). Nine-slice borders are used.
struct UiSkin {
  SpritePtr button;
  SpritePtr panel;       // toggle boxes
  SpritePtr dialog;      // dialog panels
  SpritePtr gaugeFrame;  // slider tracks
  SpritePtr gaugeFill;   // slider fills
  SpritePtr checkMark;
  SpritePtr joystickBase;
  SpritePtr joystickKnob;
  // Label colours on buttons (and dropdowns) and in dialogs.
  Color buttonTextColor = Color::Black();
  Color dialogTextColor = Color::White();

  // The skin of a sheet with sprites named "Button", "Panel", "Dialog",
  // "GaugeFrame", "GaugeLife", "CheckMark", "JoystickBase" and "JoystickKnob"
  // (missing names stay null; a missing sheet gives the plain skin). Label
  // colours are black or white, whichever stands out on the pictures.
  static UiSkin FromSheet(const std::string& path);
};

// The dialogs. Each is a cover over the whole parent (the root, named as
// asked, starting hidden: SetActive(true) shows it) that dims what lies under
// it and takes every touch there, with a panel centred on it holding, from the
// top, a title (only when one is given), the message and the dialog's
// controls; buttons are thumb-sized (112 canvas pixels tall). Each time it is
// shown it moves in front of its siblings (ModalDialog). Screens keep dialogs
// for the life of the screen, so their parts are handles: empty once the
// dialog is destroyed (with its screen, say), never dangling. The names in
// quotes are the objects' names, for scenarios to click and read; a screen
// that holds two dialogs renames the parts it reads (SetName).

// A message with an OK button.
struct UiDialog {
  Handle<GameObject> root;
  Handle<Text> message;  // "MessageText"
  Handle<Button> ok;     // "OKButton"
  Handle<Text> title;    // "TitleText"; empty when made without a title
};

// A question with Cancel (left) and OK (right).
struct UiOkCancelDialog {
  Handle<GameObject> root;
  Handle<Text> message;   // "MessageText"
  Handle<Button> ok;      // "OKButton"
  Handle<Button> cancel;  // "CancelButton"
  Handle<Text> title;     // "TitleText"; empty when made without a title
};

// A message, a toggle with its label ("Do not show again") and OK.
struct UiToggleDialog {
  Handle<GameObject> root;
  Handle<Text> message;      // "MessageText"
  Handle<Toggle> toggle;     // "DialogToggle", off at first
  Handle<Text> toggleLabel;  // "Label", the toggle's child
  Handle<Button> ok;         // "OKButton"
  Handle<Text> title;        // "TitleText"; empty when made without a title
};

// A message and a column of buttons, one per choice, the first on top. When
// more buttons than fit on the canvas are asked for, they sit in a scrolling
// list "ChoiceList".
struct UiChooserDialog {
  Handle<GameObject> root;
  Handle<Text> message;                 // "MessageText"
  std::vector<Handle<Button>> choices;  // "ChoiceButton0", "ChoiceButton1", ...
  Handle<Text> title;                   // "TitleText"; empty when made without a title
};

// Builds UI elements in code, a few lines each. Every element is a new
// object under `parent` (nullptr: a root object) with a RectTransform.
// Positions are canvas pixels (720 x 1440, y up) relative to the parent, e.g.
//   GameObject* canvas = UiFactory::CreateCanvas();
//   Text* points = UiFactory::CreateText(canvas, "TextDataPoint", UiRect::Centered(0, 650, 400, 60), "0");
//   UiFactory::CreateButton(canvas, "ExitButton", UiRect::AnchoredAt({0, 0}, {20, 20}, {200, 90}), "Back",
//                           [this] { ExitButton(); });
//   Dropdown* list = UiFactory::CreateDropdown(canvas, "dropdown", UiRect::Centered(0, 0, 500, 80), {"A", "B"});
//   list->onValueChanged.AddListener([this](int v) { OnValueChanged(v); });
//   UiDialog dialog = UiFactory::CreateDialog(canvas, "OKDialog", "", "OK", [this] { DialogOKButton(); });
//   UiOkCancelDialog reset = UiFactory::CreateOkCancelDialog(canvas, "OKCancelDialog", "Reset?", "OK", "Cancel",
//                                                            [this] { OKButton(); }, [this] { CancelButton(); });
// Later children draw over earlier ones; a dialog moves in front of its siblings when shown.
class UiFactory {
 public:
  // The skin for controls made from now on (the plain one by default).
  static void SetSkin(const UiSkin& skin);
  static const UiSkin& GetSkin();

  // A canvas root object.
  static GameObject* CreateCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
  // An element with only a RectTransform (a group to place other elements in).
  static GameObject* CreateElement(GameObject* parent, const std::string& name, const UiRect& rect);
  // A picture; without a sprite a plain rectangle of the colour.
  static Image* CreateImage(GameObject* parent, const std::string& name, const UiRect& rect, SpritePtr sprite = nullptr,
                            Color color = Color::White());
  // A label.
  static Text* CreateText(GameObject* parent, const std::string& name, const UiRect& rect, const std::string& text,
                          int fontSize = 32, TextAnchor alignment = TextAnchor::MiddleCenter,
                          Color color = Color::Black());
  // A button with a background image and a label child "Text" (no label when `label` is empty).
  static Button* CreateButton(GameObject* parent, const std::string& name, const UiRect& rect, const std::string& label,
                              std::function<void()> onClick = {}, SpritePtr background = nullptr);
  // A toggle: a box, a check mark "Checkmark" shown while on, and a label "Label" on its right.
  static Toggle* CreateToggle(GameObject* parent, const std::string& name, const UiRect& rect, const std::string& label,
                              bool isOn = false);
  // A horizontal slider or gauge: a background, a fill "Fill" and, when
  // interactable, a handle "Handle".
  static Slider* CreateSlider(GameObject* parent, const std::string& name, const UiRect& rect, float minValue,
                              float maxValue, float value, bool interactable = true,
                              Color fillColor = Color(0.3f, 0.8f, 0.3f, 1.0f));
  // A dropdown with a caption "Label" and the options given.
  static Dropdown* CreateDropdown(GameObject* parent, const std::string& name, const UiRect& rect,
                                  const std::vector<std::string>& options = {});
  // A floating joystick over the area `rect` with a ring "Background" of
  // `ringSize` and a knob "Handle".
  static FloatingJoystick* CreateFloatingJoystick(GameObject* parent, const std::string& name, const UiRect& rect,
                                                  float ringSize = 240.0f);
  // A vertically scrolling list window over `rect`; put the rows under its
  // content object ("Content", as wide as the window, `contentHeight` tall,
  // rows placed from its top).
  static ScrollRect* CreateScrollView(GameObject* parent, const std::string& name, const UiRect& rect,
                                      float contentHeight);
  // A message dialog: the message and an OK button that runs `onOk` (and
  // leaves the dialog open: the handler hides it when it should close).
  static UiDialog CreateDialog(GameObject* parent, const std::string& name, const std::string& message,
                               const std::string& okLabel = "OK", std::function<void()> onOk = {},
                               const std::string& title = "");
  // A question answered by OK (`onOk`) or Cancel (`onCancel`); neither hides
  // the dialog by itself.
  static UiOkCancelDialog CreateOkCancelDialog(GameObject* parent, const std::string& name, const std::string& message,
                                               const std::string& okLabel, const std::string& cancelLabel,
                                               std::function<void()> onOk, std::function<void()> onCancel,
                                               const std::string& title = "");
  // A message with a toggle; OK runs `onOk` with the toggle's state (true: on).
  static UiToggleDialog CreateToggleDialog(GameObject* parent, const std::string& name, const std::string& message,
                                           const std::string& toggleLabel, const std::string& okLabel,
                                           std::function<void(bool)> onOk, const std::string& title = "");
  // A choice among `labels`: the button of labels[i] runs `onChoose(i)`.
  static UiChooserDialog CreateChooserDialog(GameObject* parent, const std::string& name, const std::string& message,
                                             const std::vector<std::string>& labels, std::function<void(int)> onChoose,
                                             const std::string& title = "");
};

}  // namespace engine
