#include "screens/common/TipsDialog.h"

#include <algorithm>

#include "core/TextManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/ScreenLayout.h"

namespace {

// The lines are drawn a little smaller than the dialog's own message type,
// which sized the area, so that each one fits the room measured for it.
constexpr int kLineFont = 34;
constexpr float kLineGap = 10.0f;

// The height a text takes at a type size in a box `width` wide.
float Measured(const std::string& text, float width, int size) {
  engine::TextLayoutSettings settings;
  settings.fontSize = size;
  return engine::LayoutText(text, width, 10000.0f, settings, engine::TextMetrics::Default()).height;
}

// The room one line of advice gets at a type size: its text's, at least one line.
float LineRoom(const std::string& text, float width, int size) {
  return std::max(Measured(text, width, size), Measured("M", width, size));
}

}  // namespace

TipsDialog TipsDialog::Create(engine::GameObject* canvas, const std::string& prefix,
                              const std::string (&sizing)[LineCount], bool withToggle, std::function<void()> onOk) {
  // The engine's dialog is sized by its message: made with the four texts
  // and a blank line between them, then emptied and split into four lines.
  std::string all;
  for (int i = 0; i < LineCount; ++i) all += (i > 0 ? "\n\n" : "") + sizing[i];
  const std::string okLabel = TextManager::Get(TextManager::KEY::BUTTON_RESULT_OK);
  TipsDialog d;
  engine::Handle<engine::Text> message;
  if (withToggle) {
    engine::UiToggleDialog t = engine::UiFactory::CreateToggleDialog(
        canvas, prefix + "Dialog", all, TextManager::Get(TextManager::KEY::TOGGLE_DONOTSHOWAGAIN), okLabel,
        [onOk](bool) {
          if (onOk) onOk();
        });
    d.root = t.root;
    message = t.message;
    d.ok = t.ok;
    d.toggle = t.toggle;
    d.toggleLabel = t.toggleLabel;
    t.toggle->GetGameObject()->SetName(prefix + "Toggle");
    if (engine::Text* label = t.toggleLabel.Get()) label->GetGameObject()->SetName(prefix + "ToggleLabel");
  } else {
    engine::UiDialog plain = engine::UiFactory::CreateDialog(canvas, prefix + "Dialog", all, okLabel, std::move(onOk));
    d.root = plain.root;
    message = plain.message;
    d.ok = plain.ok;
  }
  d.ok->GetGameObject()->SetName(prefix + "OKButton");

  engine::Text* area = message.Get();
  area->text.clear();
  area->GetGameObject()->SetName(prefix + "Messages");
  const engine::Vector2 room = area->GetComponent<engine::RectTransform>()->GetSize();
  const float width = room.x;
  // The dialog's message area has a greatest height; advice longer than that
  // (a wordy language) takes a smaller type, so that its last line stays
  // clear of the toggle and the button under the area.
  int size = kLineFont;
  const auto total = [&](int s) {
    float sum = kLineGap * (LineCount - 1);
    for (int i = 0; i < LineCount; ++i) sum += LineRoom(sizing[i], width, s);
    return sum;
  };
  while (size > ScreenLayout::SmallFont && total(size) > room.y) --size;
  float top = 0.0f;
  for (int i = 0; i < LineCount; ++i) {
    const float height = LineRoom(sizing[i], width, size);
    engine::Text* line =
        engine::UiFactory::CreateText(area->GetGameObject(), prefix + "Message" + std::to_string(i + 1),
                                      engine::UiRect::AnchoredAt({0, 1}, {0, -top}, {width, height}), "", size,
                                      engine::TextAnchor::UpperLeft, area->color);
    line->resizeTextForBestFit = true;
    line->resizeTextMaxSize = size;
    line->resizeTextMinSize = ScreenLayout::SmallFont;
    d.lines[i] = line;
    top += height + kLineGap;
  }
  return d;
}
