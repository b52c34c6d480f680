/*
 * Builds the widgets both command screens share and fills them from the player's owned tanks and
 * the tank catalogue. The create functions lay out empty widgets and hand back handles; the fill
 * functions can then run again whenever the data changes. The class keeps no state: the screen
 * holds the handles, and also the parked position that opening the picker returns and closing it
 * needs. Picker rows are found by object name, so the picker must be built before it is filled.
 */
#include "screens/common/CommandLayout.h"

#include <exception>
#include <utility>

#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/PanzerSheetText.h"

namespace {

using engine::UiFactory;
using engine::UiRect;
using S = ScreenLayout;

// The picker takes this height too, so moving it onto the body covers the body exactly.
constexpr float kBodyHeight = S::Height - CommandLayout::BodyTop - S::BannerBand;

// A slot card: its number, the side view, and the texts right of it.
constexpr float kNumberWidth = 52.0f;
constexpr float kPictureWidth = 220.0f;
constexpr float kPad = 12.0f;
// 12 + 52 + 220 + 12 = 296 from the card's left edge.
constexpr float kTextLeft = kPad + kNumberWidth + kPictureWidth + kPad;
constexpr int kNumberFont = 44;
constexpr int kNameFont = 36;
constexpr int kSpecFont = 30;
// The tips before a battle, line by line.
const TextManager::KEY kTipKeys[TipsDialog::LineCount] = {
    TextManager::KEY::TU_MENU_MSG101, TextManager::KEY::TU_MENU_MSG102, TextManager::KEY::TU_MENU_MSG103,
    TextManager::KEY::TU_MENU_MSG104};
// The number of the commander's slot stands out in dark gold.
const engine::Color kCommanderNumber{0.55f, 0.38f, 0.0f, 1.0f};

// A text right of the picture, `top` down from the card's top.
engine::Text* CardText(engine::GameObject* card, const std::string& name, float top, float height, int size,
                       engine::Color color) {
  UiRect r;
  r.anchorMin = {0, 1};
  r.anchorMax = {1, 1};
  r.pivot = {0, 1};
  // The pivot is the text's top left corner and y grows upwards, so a distance down is negative.
  r.position = {kTextLeft, -top};
  // The anchors span the card's width and the size is added to that span: the text is 308 narrower
  // than the card, 296 on its left and 12 on its right.
  r.size = {-(kTextLeft + kPad), height};
  engine::Text* t = UiFactory::CreateText(card, name, r, "", size, engine::TextAnchor::MiddleLeft, color);
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = size;
  // A long name or spec line shrinks from its normal size down to this before it no longer fits.
  t->resizeTextMinSize = S::SmallFont - 4;
  return t;
}

engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// The weight limits, in tonnes.
constexpr float kLimit46 = 46.0f;
constexpr float kLimit50 = 50.0f;

// Gives null when the row has no child of that name, so a caller must test the result before using
// it.
template <class T>
T* ChildPart(engine::GameObject* row, const char* name) {
  engine::Transform* t = row->GetTransform()->Find(name);
  return t != nullptr ? t->GetGameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// Rgb is not constexpr, so these colours may be set during static initialization; a static
// initializer in another source file must not rely on them.
const engine::Color CommandLayout::WithinLimit = Rgb(175, 206, 229);
const engine::Color CommandLayout::OverLimit = Rgb(124, 133, 139);
const engine::Color CommandLayout::SpecWithin = Rgb(0, 0, 255);
const engine::Color CommandLayout::SpecOver = Rgb(255, 0, 0);
const engine::Color CommandLayout::CommitUsable = Rgb(50, 50, 50);
const engine::Color CommandLayout::CommitDisabled = Rgb(130, 130, 130);

bool CommandLayout::IsOverweight(StageData::LimitCode limit, float weight) {
  switch (limit) {
    case StageData::WEIGHT_LIMIT_46TONS:
      // The two limits treat their boundary differently: exactly 46.0 is already over here, while
      // exactly 50.0 is still within the limit below.
      return weight >= kLimit46;
    case StageData::WEIGHT_LIMIT_50TONS:
      return weight > kLimit50;
    default:
      return false;
  }
}

// Must name the same codes as IsOverweight. ShowSlot asks this first and reports WithinLimit on
// false, so a limit added only to IsOverweight would have no effect there.
bool CommandLayout::HasWeightLimit(StageData::LimitCode limit) {
  return limit == StageData::WEIGHT_LIMIT_46TONS || limit == StageData::WEIGHT_LIMIT_50TONS;
}

engine::Image* CommandLayout::CreateBody(engine::GameObject* canvas) {
  engine::Image* body = UiFactory::CreateImage(canvas, "PanelBody", S::FromTop(BodyTop, S::Width, kBodyHeight), nullptr,
                                               engine::Color::Clear());
  // Even a clear image can take touches, and this one lies across the whole middle of the screen.
  body->raycastTarget = false;
  return body;
}

// Everything is a child of the card, so it moves and hides with it. The tank texts and the empty
// label share the same space; ShowSlot enables one or the other, and the label's wording is left
// to the screen.
CommandLayout::Slot CommandLayout::CreateSlot(engine::GameObject* canvas, int n, float top, bool commander,
                                              std::function<void()> onClick) {
  const std::string k = std::to_string(n);
  Slot slot;
  engine::Button* card = S::CreateCardButton(canvas, "Panzer" + k + "Button",
                                             S::FromTop(top, S::Width - 2 * S::Margin, SlotHeight), std::move(onClick));
  engine::GameObject* c = card->GetGameObject();
  slot.button = card;
  UiFactory::CreateText(c, "SlotNo" + k, UiRect::AnchoredAt({0, 0.5f}, {kPad, 0}, {kNumberWidth, SlotHeight}), k,
                        kNumberFont, engine::TextAnchor::MiddleCenter, commander ? kCommanderNumber : S::SoftText);
  engine::Image* picture = UiFactory::CreateImage(
      c, "PanzerImage" + k, UiRect::AnchoredAt({0, 0.5f}, {kPad + kNumberWidth, 0}, {kPictureWidth, SlotHeight - 24}));
  picture->preserveAspect = true;
  // A tap on the picture has to reach the card's button behind it.
  picture->raycastTarget = false;
  picture->color = engine::Color::Clear();  // until a tank is shown
  slot.image = picture;
  slot.name = CardText(c, "NameText" + k, 18, 50, kNameFont, S::DarkText);
  slot.spec = CardText(c, "SpecText" + k, 74, 44, kSpecFont, SpecWithin);
  slot.none = CardText(c, "NoneText" + k, 0, SlotHeight, kNameFont, S::SoftText);
  return slot;
}

CommandLayout::Picker CommandLayout::CreatePicker(engine::GameObject* canvas, std::function<void(int)> onRow,
                                                  std::function<void()> onClose) {
  Picker picker;
  UiRect parked = S::FromTop(BodyTop, S::Width, kBodyHeight);
  // Only x differs from the body's rectangle, so the picker waits two screen widths to the right
  // at the same height.
  parked.position.x += ParkedOffset;
  engine::Image* panel = UiFactory::CreateImage(canvas, "PanelSelectPanzer", parked, nullptr, S::Background);
  engine::GameObject* p = panel->GetGameObject();
  picker.panel = panel;

  // The list above the picker's own bottom row.
  constexpr float rowBottom = S::BottomRowY - S::BannerBand;
  constexpr float topInset = 8.0f;
  // The panel ends BannerBand above the canvas's bottom, so rowBottom has that band taken off to
  // put the picker's buttons level with the screen's own bottom row. The list stops 16 above those
  // buttons.
  constexpr float bottomInset = rowBottom + S::ButtonHeight + 16.0f;
  UiRect listRect;
  listRect.anchorMin = {0, 0};
  listRect.anchorMax = {1, 1};
  listRect.size = {-2 * S::Margin, -(topInset + bottomInset)};
  // Unequal insets shift the centre by half their difference. With a bottom inset of 108 and a top
  // one of 8, the list is 116 shorter and moves up 50, which leaves 58 + 50 = 108 below and 58 -
  // 50 = 8 above.
  listRect.position = {0, (bottomInset - topInset) / 2};
  S::SlotListOptions options;
  options.price = false;
  S::CreateTankSlotList(p, "PanzerList", listRect, std::move(onRow), options);

  S::CreateButton(p, "MenuExitButton",
                  UiRect::AnchoredAt({0, 0}, {S::Margin, rowBottom}, {S::BackButtonWidth, S::ButtonHeight}),
                  std::move(onClose), TextManager::Get(TextManager::KEY::BUTTON_BACK));
  picker.count = S::CreateLabel(p, "TroopsetUnitNumText",
                                UiRect::AnchoredAt({1, 0}, {-S::Margin, rowBottom}, {300, S::ButtonHeight}), "",
                                S::BodyFont, engine::TextAnchor::MiddleRight);
  p->SetActive(false);
  return picker;
}

// Call it only on a parked picker: a second call while it is open would return the body's position
// as the parked one, and Close would then leave it there.
engine::Vector2 CommandLayout::Open(engine::Image* picker, engine::Image* body) {
  if (picker == nullptr || body == nullptr) return {};
  auto* rt = picker->GetComponent<engine::RectTransform>();
  // Read before the move below, which overwrites it.
  const engine::Vector2 parked = rt->GetLocalPosition();
  picker->GetGameObject()->SetActive(true);
  // Both panels are children of the canvas with the same anchors and size, so their local
  // positions can be exchanged directly.
  rt->SetLocalPosition(body->GetComponent<engine::RectTransform>()->GetLocalPosition());
  return parked;
}

// The position must be the one Open returned for this picker; nothing here remembers it.
void CommandLayout::Close(engine::Image* picker, engine::Vector2 parked) {
  if (picker == nullptr) return;
  picker->GetComponent<engine::RectTransform>()->SetLocalPosition(parked);
  picker->GetGameObject()->SetActive(false);
}

void CommandLayout::FillPicker(const std::vector<engine::SpritePtr>& sides, const std::function<bool(int)>& checked,
                               engine::Text* count, const std::string& who) {
  const int owned = UserStaticData::GetUserPanzerCount();
  for (int r = 1; r <= UserStaticData::MaxOwnedPanzers; ++r) {
    engine::GameObject* row = engine::GameObject::Find(S::SlotButtonName(r));
    if (row == nullptr) continue;
    auto* check = ChildPart<engine::Image>(row, "CheckImage");
    // Cleared before anything can fail, so a row whose data cannot be read keeps no mark from an
    // earlier fill.
    if (check != nullptr) check->SetEnabled(false);
    // With 7 owned tanks, rows 1 to 7 show indices 0 to 6 and rows 8 to 30 are hidden.
    if (r > owned) {
      row->SetActive(false);
      continue;
    }
    // Caught row by row, so one unreadable tank costs its own row and the loop goes on to the
    // next.
    try {
      const UserPanzerCustomData& tank = UserStaticData::GetUserPanzerCustomData(r - 1);
      const PanzerDataManager::Row model = PanzerDataManager::GetPanzerData(tank.PanzerNumber);
      if (auto* name = ChildPart<engine::Text>(row, "TextName")) {
        name->text = model->Abbreviation;
        name->color = engine::Color::Black();
      }
      if (auto* spec = ChildPart<engine::Text>(row, "TextSpec"))
        spec->text = PanzerDataManager::GetPanzerSpacEditString(tank);
      PanzerSheetText::ShowPicture(ChildPart<engine::Image>(row, "Image"), sides,
                                   PanzerPictures::SideName(tank.PanzerNumber));
      // An empty function is allowed and leaves all marks off; calling it would throw.
      if (check != nullptr && checked) check->SetEnabled(checked(r - 1));
      // Last on purpose: a row that throws earlier never gets here to have its button switched on.
      if (auto* button = row->GetComponent<engine::Button>()) button->SetEnabled(true);
    } catch (const std::exception& e) {
      engine::Log::Write(who + ": picker row " + std::to_string(r) + ": " + e.what());
    }
  }
  if (count != nullptr) count->text = std::to_string(owned) + " / " + std::to_string(UserStaticData::MaxOwnedPanzers);
}

engine::Text* CommandLayout::CreateTitle(engine::GameObject* canvas, float width) {
  engine::Text* title =
      S::CreateLabel(canvas, "TitleMessageText", S::FromTopLeft(S::Margin, TitleTop, width, S::ButtonHeight), "",
                     S::BodyFont, engine::TextAnchor::MiddleLeft);
  title->resizeTextForBestFit = true;
  title->resizeTextMaxSize = S::BodyFont;
  title->resizeTextMinSize = S::SmallFont;
  return title;
}

// The caption starts in CommitUsable and nothing in this class recolours it, so a screen that
// disables the button must change the caption's colour as well.
CommandLayout::Commit CommandLayout::CreateCommit(engine::GameObject* canvas, std::function<void()> onClick) {
  constexpr float kCommitWidth = 380.0f;
  engine::Button* button = S::CreateCardButton(
      canvas, "CommitButton", UiRect::AnchoredAt({1, 0}, {-S::Margin, S::BottomRowY}, {kCommitWidth, S::ButtonHeight}),
      std::move(onClick));
  engine::Text* text = UiFactory::CreateText(button->GetGameObject(), "CommitButtonText", UiRect::Fill(10), "",
                                             S::LargeButtonFont, engine::TextAnchor::MiddleCenter, CommitUsable);
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = S::LargeButtonFont;
  text->resizeTextMinSize = S::SmallFont;
  return {button, text};
}

void CommandLayout::TipTexts(std::string (&lines)[TipsDialog::LineCount]) {
  // Line i takes key i. If LineCount grew without new keys, the missing entries would become zero
  // keys and still compile.
  for (int i = 0; i < TipsDialog::LineCount; ++i) lines[i] = TextManager::Get(kTipKeys[i]);
}

void CommandLayout::ShowTips(const engine::Handle<engine::Text> (&lines)[TipsDialog::LineCount]) {
  for (int i = 0; i < TipsDialog::LineCount; ++i) {
    // Texts that no longer exist are skipped, and the others are still written.
    if (engine::Text* t = lines[i].Get()) t->text = TextManager::Get(kTipKeys[i]);
  }
}

// Settles first whether there is a tank to show, then switches the parts on or off, and only then
// writes texts and colours.
CommandLayout::SlotShown CommandLayout::ShowSlot(const Slot& slot, int owned,
                                                 const std::vector<engine::SpritePtr>& sides,
                                                 StageData::LimitCode limit, const std::string& logPrefix) {
  // Stays null for an index outside the list and for a failed lookup, so both end as an empty
  // slot. With 7 tanks, -1 and 7 are empty.
  PanzerDataManager::Row row;
  if (owned >= 0 && owned < UserStaticData::GetUserPanzerCount()) {
    try {
      row = PanzerDataManager::GetPanzerData(UserStaticData::GetUserPanzerCustomData(owned).PanzerNumber);
    } catch (const std::exception& e) {
      engine::Log::Write(logPrefix + e.what());
    }
  }
  const bool filled = row != nullptr;
  if (engine::Image* image = slot.image.Get()) image->SetEnabled(filled);
  if (engine::Text* name = slot.name.Get()) name->SetEnabled(filled);
  engine::Text* spec = slot.spec.Get();
  if (spec != nullptr) spec->SetEnabled(filled);
  if (engine::Text* none = slot.none.Get()) none->SetEnabled(!filled);
  // Leaves before the card's colour is touched; resetting it is up to the screen.
  if (!filled) return SlotShown::Empty;

  PanzerSheetText::ShowPicture(slot.image.Get(), sides, PanzerPictures::SideName(row->PanzerNumber));
  if (engine::Text* name = slot.name.Get()) name->text = row->Abbreviation;
  if (spec != nullptr)
    spec->text = PanzerDataManager::GetPanzerSpacEditString(UserStaticData::GetUserPanzerCustomData(owned));
  // No limit counts as within it, so callers need no separate case.
  if (!HasWeightLimit(limit)) return SlotShown::WithinLimit;
  engine::Image* card = slot.button ? slot.button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
  const bool over = IsOverweight(limit, row->Weight);
  if (card != nullptr) card->color = over ? OverLimit : WithinLimit;
  if (spec != nullptr) {
    // Replaces the spec line written above, so it has to come after it. Under the 46-tonne limit a
    // tank of 46.0 shows this label in SpecOver on an OverLimit card, and one of 45.9 keeps its
    // spec line.
    if (over) spec->text = TextManager::Get(TextManager::KEY::LABEL_OVERWEIGHT);
    // Set in both cases, because the slot may have shown an overweight tank before.
    spec->color = over ? SpecOver : SpecWithin;
  }
  return over ? SlotShown::OverLimit : SlotShown::WithinLimit;
}
