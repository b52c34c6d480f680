#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "data/StageData.h"
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/ScreenLayout.h"
#include "screens/common/TipsDialog.h"

// The parts the two command screens (the squad's five slots, the
// battlefield's one tank) share: the screen body, the squad slot cards and
// the owned-tank picker that is moved over the body when a slot is tapped.
//
// The body covers the screen under the heading down to the banner band;
// the picker is as large, opaque, and parked off the canvas to the right,
// switched off, until a screen opens it (Open: switched on and moved onto
// the body's local position). It holds the 30
// rows of ScreenLayout's tank slot list ("PanzerButton01" ..), its close
// button "MenuExitButton" and the owned count "TroopsetUnitNumText" in its
// bottom row, so that while it is open it covers the slots and the
// screen's own bottom row.
class CommandLayout {
 public:
  CommandLayout() = delete;

  // Top of the body, down from the canvas's top: under the heading.
  static constexpr float BodyTop = ScreenLayout::HeadingTop + ScreenLayout::HeadingHeight + 12.0f;
  // Top of the title row, the first row of the body.
  static constexpr float TitleTop = BodyTop + 12.0f;
  // Slot cards.
  static constexpr float SlotHeight = 140.0f;
  static constexpr float SlotGap = 12.0f;

  // Colours of the slot cards, the spec line and the Go caption: a card
  // and spec line of a tank within the stage's weight limit (and after
  // Clear), of one over it, and the Go caption while Go is usable and not.
  static const engine::Color WithinLimit;
  static const engine::Color OverLimit;
  static const engine::Color SpecWithin;
  static const engine::Color SpecOver;
  static const engine::Color CommitUsable;
  static const engine::Color CommitDisabled;

  // Whether a tank of this weight is over the stage's limit: 46 t and more
  // for the 46-tonne limit, more than 50 t for the 50-tonne one; never
  // without a weight limit.
  static bool IsOverweight(StageData::LimitCode limit, float weight);
  // Whether the stage has a weight limit that the screens test.
  static bool HasWeightLimit(StageData::LimitCode limit);

  // The clear body image "PanelBody".
  static engine::Image* CreateBody(engine::GameObject* canvas);

  struct Slot {
    engine::Handle<engine::Button> button;  // the card, "Panzer<n>Button"
    engine::Handle<engine::Image> image;    // "PanzerImage<n>"
    engine::Handle<engine::Text> name;      // "NameText<n>"
    engine::Handle<engine::Text> spec;      // "SpecText<n>"
    engine::Handle<engine::Text> none;      // "NoneText<n>", the empty slot's label
  };
  // Squad slot card n (1-based) with its top `top` pixels down from the
  // canvas's top: the slot's number, the tank's side view, its name over
  // its spec line, or the empty label. `commander` marks the slot of the
  // player's own tank.
  static Slot CreateSlot(engine::GameObject* canvas, int n, float top, bool commander, std::function<void()> onClick);

  enum class SlotShown { Empty, WithinLimit, OverLimit };
  // Shows owned-list index `owned` in a slot: the tank's side view from
  // `sides`, its short name and spec line, or the empty label when the
  // index names no owned tank with a catalogue row (a missing row is logged
  // after `logPrefix`). Under a weight limit the card and the spec line
  // tell whether the tank is over it; without one they keep their colours.
  static SlotShown ShowSlot(const Slot& slot, int owned, const std::vector<engine::SpritePtr>& sides,
                            StageData::LimitCode limit, const std::string& logPrefix);

  struct Picker {
    engine::Handle<engine::Image> panel;  // "PanelSelectPanzer"
    engine::Handle<engine::Text> count;   // "TroopsetUnitNumText"
  };
  // The picker: row k runs onRow(k), the close button onClose.
  static Picker CreatePicker(engine::GameObject* canvas, std::function<void(int)> onRow, std::function<void()> onClose);
  // Opens the picker over the body; returns the parked local position it
  // came from. Close puts it back there and switches it off.
  static engine::Vector2 Open(engine::Image* picker, engine::Image* body);
  static void Close(engine::Image* picker, engine::Vector2 parked);
  // Fills the picker's rows with the current country's owned tanks, as
  // every command screen shows them: row r holds owned-list index r - 1
  // (its short name in black, its spec line, its side view from `sides`,
  // the check mark when checked(r - 1), its button switched on). Rows
  // beyond the owned list hold nothing and are taken out of the list; a
  // tank without a catalogue row leaves its row unusable (logged with
  // `who`). The owned count goes to `count` as "7 / 30".
  static void FillPicker(const std::vector<engine::SpritePtr>& sides, const std::function<bool(int)>& checked,
                         engine::Text* count, const std::string& who);
  // The picker's parked offset from the body, off the canvas.
  static constexpr float ParkedOffset = 2 * ScreenLayout::Width;

  // The title "TitleMessageText" of the title row, `width` wide from the
  // left margin; long titles shrink to fit.
  static engine::Text* CreateTitle(engine::GameObject* canvas, float width);

  struct Commit {
    engine::Handle<engine::Button> button;  // "CommitButton"
    engine::Handle<engine::Text> text;      // "CommitButtonText"
  };
  // Go, right in the bottom row, with its caption left empty for the screen.
  static Commit CreateCommit(engine::GameObject* canvas, std::function<void()> onClick);

  // The four lines of the tips before a battle, in the player's language.
  static void TipTexts(std::string (&lines)[TipsDialog::LineCount]);
  // Writes those lines into a tips dialog's texts.
  static void ShowTips(const engine::Handle<engine::Text> (&lines)[TipsDialog::LineCount]);

  // A command screen's picker and its two tips dialogs ("Topic" with the
  // toggle, whose OK runs GoButton2, and "Question", whose OK runs
  // QuestionOkButton), wired to the fields and handlers both command
  // screens name alike.
  template <class M>
  static void CreateScreenPicker(engine::GameObject* canvas, M* screen);
  template <class M>
  static void CreateTips(engine::GameObject* canvas, M* screen);
};

template <class M>
void CommandLayout::CreateScreenPicker(engine::GameObject* canvas, M* screen) {
  // The picker over everything but the dialogs.
  const std::array<void (M::*)(), M::PickerRows> rows = {
      &M::MenuButton1,  &M::MenuButton2,  &M::MenuButton3,  &M::MenuButton4,  &M::MenuButton5,  &M::MenuButton6,
      &M::MenuButton7,  &M::MenuButton8,  &M::MenuButton9,  &M::MenuButton10, &M::MenuButton11, &M::MenuButton12,
      &M::MenuButton13, &M::MenuButton14, &M::MenuButton15, &M::MenuButton16, &M::MenuButton17, &M::MenuButton18,
      &M::MenuButton19, &M::MenuButton20, &M::MenuButton21, &M::MenuButton22, &M::MenuButton23, &M::MenuButton24,
      &M::MenuButton25, &M::MenuButton26, &M::MenuButton27, &M::MenuButton28, &M::MenuButton29, &M::MenuButton30};
  engine::Handle<M> target(screen);
  Picker picker = CreatePicker(
      canvas,
      [target, rows](int k) {
        if (M* s = target.Get(); s != nullptr && k >= 1 && k <= M::PickerRows)
          (s->*rows[static_cast<std::size_t>(k - 1)])();
      },
      ScreenLayout::Call(screen, &M::MenuExitButton));
  screen->PanelSelectPanzer = picker.panel;
  screen->TroopsetUnitNumText = picker.count;
}

template <class M>
void CommandLayout::CreateTips(engine::GameObject* canvas, M* screen) {
  std::string tips[TipsDialog::LineCount];
  TipTexts(tips);
  TipsDialog topic = TipsDialog::Create(canvas, "Topic", tips, true, ScreenLayout::Call(screen, &M::GoButton2));
  screen->TopicDialog = topic.root;
  screen->TopicMessage1 = topic.lines[0];
  screen->TopicMessage2 = topic.lines[1];
  screen->TopicMessage3 = topic.lines[2];
  screen->TopicMessage4 = topic.lines[3];
  screen->TopicToggle = topic.toggle;
  screen->TopicToggleLabel = topic.toggleLabel;
  TipsDialog question =
      TipsDialog::Create(canvas, "Question", tips, false, ScreenLayout::Call(screen, &M::QuestionOkButton));
  screen->QuestionDialog = question.root;
  screen->QuestionMessage1 = question.lines[0];
  screen->QuestionMessage2 = question.lines[1];
  screen->QuestionMessage3 = question.lines[2];
  screen->QuestionMessage4 = question.lines[3];
}
