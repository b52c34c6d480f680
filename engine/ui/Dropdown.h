#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

// A list of options of which one is chosen. A click opens the list over
// the whole canvas (a click outside it closes it; long lists scroll by
// dragging); choosing an option sets the value. onValueChanged runs with
// the new index whenever the value changes, by a choice or by SetValue
// (not by SetValueWithoutNotify, ClearOptions or AddOptions).
class Dropdown : public Selectable {
 public:
  struct OptionData {
    std::string text;
    SpritePtr image;
  };

  UiEvent<int> onValueChanged;
  // Look of the opened list.
  float itemHeight = 64.0f;
  int itemFontSize = 28;
  int maxVisibleItems = 10;
  Color listColor = Color(0.95f, 0.95f, 0.95f, 1.0f);
  Color itemTextColor = Color::Black();
  Color selectedItemColor = Color(0.75f, 0.85f, 1.0f, 1.0f);

  const std::vector<OptionData>& GetOptions() const { return options_; }
  // Removes every option; the value goes back to 0 without telling the handlers.
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);

  int GetValue() const { return value_; }
  // Sets the chosen index (clamped to the options); tells the handlers when it changed.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  // The label that shows the chosen option's text.
  void SetCaptionText(Text* caption);
  Text* GetCaptionText() const { return caption_.Get(); }
  // Shows the chosen option's text in the caption.
  void RefreshShownValue();

  // Opens or closes the list.
  void Show();
  void Hide();
  bool IsExpanded() const { return popup_.Get() != nullptr; }
  // The opened list's object ("Dropdown List"), or null.
  GameObject* GetListObject() const { return popup_.Get(); }

  void OnPointerClick(const PointerEvent& e) override;

 protected:
  std::string KindName() const override { return "Dropdown"; }
  void OnDisable() override;
  void OnDestroy() override { Hide(); }

 private:
  int Clamp(int index) const;
  std::vector<OptionData> options_;
  int value_ = 0;
  Handle<Text> caption_;
  Handle<GameObject> popup_;
};

}  // namespace engine
