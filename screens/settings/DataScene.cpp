/*
 * Builds the settings screen and binds its controls to the DispDataManager component. Build lays
 * the rows out from top to bottom with a running offset: country, language, music, effects,
 * control scheme and reset. The version text and the back button sit at the bottom, and the reset
 * confirmation and the country choice are added last as dialogs whose roots the component keeps.
 * Taps and value changes reach the component's methods through handles or ScreenLayout::Call, so
 * it has to exist before the controls are bound.
 */
#include "screens/settings/DataScene.h"

#include <array>
#include <string>

#include "core/TextManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/ScreenLayout.h"
#include "screens/settings/DispDataManager.h"

namespace {

using KEY = TextManager::KEY;
using CountryType = InheritData::CountryType;
using engine::GameObject;
using engine::UiFactory;
using engine::UiRect;
using D = DispDataManager;

constexpr float kLeft = ScreenLayout::Margin;
constexpr float kRight = ScreenLayout::Width - ScreenLayout::Margin;
constexpr float kRowHeight = ScreenLayout::ButtonHeight;
// Leaves a gap of 24 between one row and the next.
constexpr float kRowStep = kRowHeight + 24.0f;
constexpr float kFirstRow = ScreenLayout::ContentTop + 12.0f;
// The current country's flag (3:2) on its button.
constexpr float kFlagWidth = 180.0f;
constexpr float kFlagHeight = 120.0f;
// The controls on the right of a labelled row.
constexpr float kControlWidth = 380.0f;
// The label ends 16 before the control column, which takes the last 380 up to the right margin.
constexpr float kLabelWidth = kRight - kLeft - kControlWidth - 16.0f;
// Icons left of the switches and of the control-scheme list.
constexpr float kIconSize = 88.0f;
// The icon's 88 and a gap of 24: controls that follow an icon start 112 right of the margin.
constexpr float kIconRoom = kIconSize + 24.0f;
// The flag on a country choice, left of its caption.
constexpr float kChoiceFlagWidth = 102.0f;
constexpr float kChoiceFlagHeight = 68.0f;
constexpr float kChoiceFlagLeft = 28.0f;
// The language list's rows: large enough for a thumb, and as many as fit above the banner.
constexpr float kListItemHeight = 88.0f;
constexpr int kListItemFont = 34;
// Eleven rows of 88 make an open list 968 high, so raising either number makes it reach further
// down.
constexpr int kListVisibleItems = 11;

// Creates the caption blank, at the left margin and one row high. Best fit lets a longer
// translation shrink from BodyFont to SmallFont, so a label keeps to the width it is given.
engine::Text* RowLabel(GameObject* canvas, const std::string& name, float top, float width) {
  engine::Text* t = ScreenLayout::CreateLabel(canvas, name, ScreenLayout::FromTopLeft(kLeft, top, width, kRowHeight),
                                              "", ScreenLayout::BodyFont, engine::TextAnchor::MiddleLeft);
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = ScreenLayout::BodyFont;
  t->resizeTextMinSize = ScreenLayout::SmallFont;
  return t;
}

// Centres the square icon in the row's height: half of what kRowHeight leaves beside 88 goes above
// it. The sprite keeps its proportions within the square, and the picture takes no taps.
engine::Image* Icon(GameObject* canvas, const std::string& name, float top, const char* sprite) {
  engine::Image* icon = UiFactory::CreateImage(
      canvas, name, ScreenLayout::FromTopLeft(kLeft, top + (kRowHeight - kIconSize) / 2, kIconSize, kIconSize),
      ScreenLayout::SkinSprite(sprite));
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  return icon;
}

// Both dropdowns come from here, so they share row height and type size. The caption's font size
// and best-fit maximum are set together, so that the text starts at ButtonFont and can only shrink
// from there.
engine::Dropdown* List(GameObject* canvas, const std::string& name, const UiRect& rect) {
  engine::Dropdown* list = UiFactory::CreateDropdown(canvas, name, rect);
  list->itemHeight = kListItemHeight;
  list->itemFontSize = kListItemFont;
  list->maxVisibleItems = kListVisibleItems;
  if (engine::Text* caption = list->GetCaptionText()) {
    caption->fontSize = caption->resizeTextMaxSize = ScreenLayout::ButtonFont;
    caption->resizeTextMinSize = ScreenLayout::SmallFont;
  }
  return list;
}

// Begins right of the icon and runs to the right margin, so icon and switch together fill the row.
// An empty label is allowed; the effects switch uses one.
engine::Toggle* Switch(GameObject* canvas, const std::string& name, float top, const std::string& label) {
  engine::Toggle* toggle = UiFactory::CreateToggle(
      canvas, name, ScreenLayout::FromTopLeft(kLeft + kIconRoom, top, kRight - kLeft - kIconRoom, kRowHeight), label);
  if (engine::Text* caption = ScreenLayout::ChildText(toggle->GetGameObject(), "Label")) {
    caption->color = ScreenLayout::LightText;
    caption->fontSize = ScreenLayout::BodyFont;
  }
  return toggle;
}

// Each country is one table entry holding its button name, caption, handler and flag field. The
// dialog reports just an index, and the same index picks the caption and the handler, so a country
// is added or moved by changing the table alone.
void BuildCountryChoice(GameObject* canvas, D* screen) {
  struct Choice {
    const char* buttonName;
    KEY caption;
    void (D::*handler)();
    engine::Handle<engine::Image> D::*flag;
    const char* flagName;
  };
  const std::array<Choice, 4> choices = {{
      {"GermanyButton", KEY::COUNTRY_GERMANY, &D::GermanyButton, &D::FlagGermanyImage, "FlagGermanyImage"},
      {"UKButton", KEY::COUNTRY_UK, &D::UKButton, &D::FlagUKImage, "FlagUKImage"},
      {"USSRButton", KEY::COUNTRY_USSR, &D::USSRButton, &D::FlagUSSRImage, "FlagUSSRImage"},
      {"USAButton", KEY::COUNTRY_USA, &D::USAButton, &D::FlagUSAImage, "FlagUSAImage"},
  }};
  std::vector<std::string> labels;
  for (const Choice& c : choices) labels.push_back(TextManager::Get(c.caption));
  engine::Handle<D> target(screen);
  // The handler captures the table by value, because the local array is gone by the time a country
  // is tapped. The handle to the screen is tested first, so a late tap does nothing.
  engine::UiChooserDialog panel = UiFactory::CreateChooserDialog(
      canvas, "CountrySelectDialog", TextManager::Get(KEY::MSG_SELECT_COUNTRY), labels, [target, choices](int i) {
        if (D* s = target.Get()) (s->*choices[static_cast<std::size_t>(i)].handler)();
      });
  panel.message->GetGameObject()->SetName("TextMessage");
  // Stops at the shorter of the two lists, so neither the table nor the dialog's buttons are
  // indexed past their end.
  for (std::size_t i = 0; i < choices.size() && i < panel.choices.size(); ++i) {
    engine::Button* button = panel.choices[i].Get();
    if (button == nullptr) continue;
    GameObject* b = button->GetGameObject();
    b->SetName(choices[i].buttonName);
    engine::Image* flag = UiFactory::CreateImage(
        b, choices[i].flagName,
        UiRect::AnchoredAt({0, 0.5f}, {kChoiceFlagLeft, 0}, {kChoiceFlagWidth, kChoiceFlagHeight}));
    flag->raycastTarget = false;
    // Stores the flag in the field this entry points to: the UK entry fills FlagUKImage.
    screen->*choices[i].flag = flag;
    if (engine::Text* caption = ScreenLayout::ChildText(b)) {
      auto* rt = caption->GetGameObject()->GetComponent<engine::RectTransform>();
      // The flag takes 28 + 102 = 130 on the left. For a caption stretched over the button, a
      // shift of 65 and a width reduced by 146 leave it from 138 to 8 before the right edge, clear
      // of the flag.
      const float inset = kChoiceFlagLeft + kChoiceFlagWidth;
      rt->anchoredPosition = {inset / 2, 0};
      rt->sizeDelta = {-inset - 16, -16};
    }
  }
  screen->CountrySelectDialog = panel.root;
  screen->TextMessage = panel.message;
}

}  // namespace

void DataScene::Build() {
  GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<D>(canvas, "DispDataManager");
  screen->InformationData = ScreenLayout::CreateHeading(canvas, "InformationData");

  // The top edge of the current row. Each block places its controls at this offset and then moves
  // it on, so a new row inserted between two others pushes down those below it.
  float top = kFirstRow;
  screen->TextCountryOfUse = RowLabel(canvas, "TextCountryOfUse", top, kLabelWidth);
  // Centred in the control column: with 380 for the column and 180 for the flag it spans from 280
  // to 100 left of kRight. It starts 4 above the row, and the step after it is 8 larger than
  // usual.
  screen->ButtonCountrySelect = UiFactory::CreateButton(
      canvas, "ButtonCountrySelect",
      ScreenLayout::FromTopLeft(kRight - kControlWidth / 2 - kFlagWidth / 2, top - 4, kFlagWidth, kFlagHeight), "",
      ScreenLayout::Call(screen, &D::SCountryButton));
  top += kRowStep + 8.0f;

  screen->Textlanguage = RowLabel(canvas, "Textlanguage", top, kLabelWidth);
  engine::Dropdown* language =
      List(canvas, "dropdown", ScreenLayout::FromTopLeft(kRight - kControlWidth, top, kControlWidth, kRowHeight));
  // Shared by the listeners of both lists and both switches. Each tests it before calling, so a
  // change that arrives after the component is gone has no effect.
  engine::Handle<D> target(screen);
  language->onValueChanged.AddListener(language->GetGameObject(), [target](int v) {
    if (D* s = target.Get()) s->OnValueChanged(v);
  });
  screen->dropdown = language;
  top += kRowStep;

  Icon(canvas, "BgmMuteIcon", top, "IconMusic");
  engine::Toggle* music = Switch(canvas, "BgmMuteToggle", top, TextManager::Get(KEY::LABEL_BGM_MUTE));
  // The new state is dropped here, as ChangeBgmMute takes no argument; the effects switch works
  // the same way.
  music->onValueChanged.AddListener(music->GetGameObject(), [target](bool) {
    if (D* s = target.Get()) s->ChangeBgmMute();
  });
  screen->BgmMuteToggle = music;
  top += kRowStep;

  // There is no text for the effects switch in the language tables: its icon says it.
  Icon(canvas, "SeMuteIcon", top, "IconSound");
  engine::Toggle* effects = Switch(canvas, "SeMuteToggle", top, "");
  effects->onValueChanged.AddListener(effects->GetGameObject(), [target](bool) {
    if (D* s = target.Get()) s->ChangeSeMute();
  });
  screen->SeMuteToggle = effects;
  top += kRowStep;

  // The icon is put together from two sprites: a knob of 36 by 36 is centred as a child on the
  // stick's base of 88, and so moves with it.
  engine::Image* stick = Icon(canvas, "UIdropdownIcon", top, "JoystickBase");
  engine::Image* knob = UiFactory::CreateImage(stick->GetGameObject(), "Knob", UiRect::Centered(0, 0, 36, 36),
                                               ScreenLayout::SkinSprite("JoystickKnob"));
  knob->raycastTarget = false;
  engine::Dropdown* scheme = List(
      canvas, "UIdropdown", ScreenLayout::FromTopLeft(kLeft + kIconRoom, top, kRight - kLeft - kIconRoom, kRowHeight));
  scheme->onValueChanged.AddListener(scheme->GetGameObject(), [target](int v) {
    if (D* s = target.Get()) s->OnValueChangedUI(v);
  });
  screen->UIdropdown = scheme;
  top += kRowStep;

  // Gives up the width of the button on its right and a gap of 16, instead of the 380 that the
  // rows above reserve for their controls.
  screen->TextInitExecute =
      RowLabel(canvas, "TextInitExecute", top, kRight - kLeft - ScreenLayout::BackButtonWidth - 16);
  ScreenLayout::CreateButton(
      canvas, "ButtonInitExecute",
      ScreenLayout::FromTopLeft(kRight - ScreenLayout::BackButtonWidth, top, ScreenLayout::BackButtonWidth, kRowHeight),
      ScreenLayout::Call(screen, &D::InitExecuteButton), TextManager::Get(KEY::BUTTON_CONFIGURATION_INIT_EXECUTE));
  // A gap of 8 instead of the usual 24 keeps the explanation close to the row it belongs to.
  top += kRowHeight + 8.0f;
  engine::Text* explain =
      ScreenLayout::CreateLabel(canvas, "TextInitExecute2", ScreenLayout::FromTopLeft(kLeft, top, kRight - kLeft, 84),
                                "", ScreenLayout::SmallFont, engine::TextAnchor::UpperLeft);
  screen->TextInitExecute2 = explain;

  // Sits at the bottom right, 20 higher than BottomRowY, in a box 360 wide with its text against
  // the right margin.
  screen->verText = ScreenLayout::CreateLabel(
      canvas, "verText", UiRect::AnchoredAt({1, 0}, {-ScreenLayout::Margin, ScreenLayout::BottomRowY + 20}, {360, 70}),
      "", ScreenLayout::SmallFont, engine::TextAnchor::MiddleRight);
  screen->ButtonBack = ScreenLayout::CreateBackButton(canvas, ScreenLayout::Call(screen, &D::ExitButton));

  // The dialog's two buttons go to OKButton and CancelButton, while the row's own button calls
  // InitExecuteButton. The parts are renamed after creation, so look them up by the new names.
  engine::UiOkCancelDialog reset = UiFactory::CreateOkCancelDialog(
      canvas, "OKCancelDialog", TextManager::Get(KEY::MSG_CONFIGURATION_INIT), TextManager::Get(KEY::BUTTON_RESULT_OK),
      TextManager::Get(KEY::BUTTON_BACK), ScreenLayout::Call(screen, &D::OKButton),
      ScreenLayout::Call(screen, &D::CancelButton));
  reset.message->GetGameObject()->SetName("TextInitMessage");
  reset.ok->GetGameObject()->SetName("InitOKButton");
  reset.cancel->GetGameObject()->SetName("InitCancelButton");
  screen->OKCancelDialog = reset.root;
  screen->TextInitMessage = reset.message;

  // Needs the finished component, because it fills the four flag fields, CountrySelectDialog and
  // TextMessage.
  BuildCountryChoice(canvas, screen);
}
