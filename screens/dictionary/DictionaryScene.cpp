/*
 * Lays out the encyclopedia's screen and connects it to a DispDictionaryManager, which fills and
 * runs it. Build creates the canvas and the component first, then the heading, the slot list, the
 * counter and the back button, calls BuildCard for the data sheet, and ends with the updating
 * overlay. Widgets the manager works on directly are stored in its handles, while the parts of the
 * list slots are found by object name in its StartMain, so those names must stay in step with it.
 */
#include "screens/dictionary/DictionaryScene.h"

#include <string>

#include "core/TextManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/ScreenLayout.h"
#include "screens/dictionary/DispDictionaryManager.h"

namespace {

using KEY = TextManager::KEY;
using engine::GameObject;
using engine::UiFactory;
using engine::UiRect;
using D = DispDictionaryManager;
using Text = engine::Handle<engine::Text>;

constexpr float kCardTop = ScreenLayout::HeaderHeight + 8.0f;
constexpr float kCardWidth = ScreenLayout::Width - 2 * ScreenLayout::Margin;
constexpr float kPad = 24.0f;
constexpr float kInner = kCardWidth - 2 * kPad;
constexpr float kPictureHeight = 200.0f;
constexpr float kNameHeight = 60.0f;
constexpr float kRowHeight = 50.0f;
constexpr float kCaptionWidth = 230.0f;
// The armour's three rows are indented under their heading.
constexpr float kIndent = 36.0f;
constexpr int kRowFont = 30;
// Bounds the row table and also sets the card's height. A table with fewer rows would still
// compile and leave null member pointers for the loop to use, so change both together.
constexpr int kRowCount = 13;
// The paint-scheme button: a palette and "next", the same in every language.
constexpr const char* kNextSchemeCaption = "\u25B6";
constexpr float kPaletteSize = 80.0f;

// A rectangle by its top-left corner in its parent.
constexpr auto At = ScreenLayout::FromTopLeft;

// Works down the card with a running `top`, measured from the card's upper edge and advanced by
// the height of each block; the footer hangs from the lower edge instead. The canvas-wide cover is
// the object the manager shows and hides, so the card and its dimming go together.
void BuildCard(GameObject* canvas, D* screen) {
  engine::Image* cover =
      UiFactory::CreateImage(canvas, "PanzerDetail", UiRect::Fill(), nullptr, engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
  cover->GetGameObject()->AddComponent<engine::ModalDialog>();
  screen->PanzerDetail = cover->GetGameObject();
  // Without the button this is 974: 24 + 200 + 60 + 650 + 16 + 24. The 16 is the gap between the
  // last row's end at 934 and the footer's top at 950, so a new block above the footer has to be
  // added to this sum too.
  const float height =
      kPad + kPictureHeight + kNameHeight + kRowCount * kRowHeight + 16 + ScreenLayout::ButtonHeight + kPad;
  engine::Image* cardImage = UiFactory::CreateImage(cover->GetGameObject(), "Panel",
                                                    UiRect::AnchoredAt({0.5f, 1}, {0, -kCardTop}, {kCardWidth, height}),
                                                    nullptr, engine::Color(0.2f, 0.22f, 0.17f, 1.0f));
  if (engine::SpritePtr panel = ScreenLayout::SkinSprite("Panel")) {
    cardImage->sprite = panel;
    cardImage->color = engine::Color::White();
    cardImage->type = engine::Image::Type::Sliced;
  }
  GameObject* card = cardImage->GetGameObject();
  float top = kPad;
  // The side view takes 64 % of the inner width and the plan view 32 %, starting at 68 %, which
  // leaves a 4 % gap and ends flush with the right padding.
  engine::Image* side = UiFactory::CreateImage(card, "PanzerSideImage", At(kPad, top, kInner * 0.64f, kPictureHeight));
  engine::Image* plan =
      UiFactory::CreateImage(card, "PanzerTopImage", At(kPad + kInner * 0.68f, top, kInner * 0.32f, kPictureHeight));
  for (engine::Image* picture : {side, plan}) {
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    // No sprite is set yet, and an image without one would be drawn as a plain rectangle, so it is
    // kept transparent until a tank is opened.
    picture->color = engine::Color::Clear();
  }
  screen->PanzerSideImage = side;
  screen->PanzerTopImage = plan;
  top += kPictureHeight;
  screen->PanzerNameText = ScreenLayout::CreateFitLabel(card, "PanzerNameText", At(kPad, top, kInner, kNameHeight), 40,
                                                        engine::TextAnchor::MiddleCenter, ScreenLayout::LightText);
  top += kNameHeight;

  // Pairs each object name with the manager's field that receives the created text, by member
  // pointer, so one loop can build and bind the rows. The table's order is the order on the card.
  struct Row {
    Text D::*label;
    const char* labelName;
    Text D::*value;  // none for the armour's heading
    const char* valueName;
    bool indented;
  };
  const Row rows[kRowCount] = {
      {&D::LblLengthText, "LblLengthText", &D::LengthText, "LengthText", false},
      {&D::LblWidthText, "LblWidthText", &D::WidthText, "WidthText", false},
      {&D::LblHeightText, "LblHeightText", &D::HeightText, "HeightText", false},
      {&D::LblWeightText, "LblWeightText", &D::WeightText, "WeightText", false},
      {&D::LblSpeedText, "LblSpeedText", &D::SpeedText, "SpeedText", false},
      {&D::LblMainGunText, "LblMainGunText", &D::MainGunText, "MainGunText", false},
      {&D::LblCountryText, "LblCountryText", &D::CountryText, "CountryText", false},
      {&D::LblArmorHullText, "LblArmorHullText", nullptr, nullptr, false},
      {&D::LblArmorHullFrontText, "LblArmorHullFrontText", &D::ArmorHullFrontText, "ArmorHullFrontText", true},
      {&D::LblArmorHullSideText, "LblArmorHullSideText", &D::ArmorHullSideText, "ArmorHullSideText", true},
      {&D::LblArmorHullRearText, "LblArmorHullRearText", &D::ArmorHullRearText, "ArmorHullRearText", true},
      {&D::LblEngineText, "LblEngineText", &D::EngineText, "EngineText", false},
      {&D::LblCrewText, "LblCrewText", &D::CrewText, "CrewText", false},
  };
  for (const Row& r : rows) {
    // The indent is taken off the caption's width as well: 36 further right and 194 instead of 230
    // wide, so its right edge stays at 254, where the value begins.
    const float indent = r.indented ? kIndent : 0.0f;
    screen->*r.label =
        ScreenLayout::CreateFitLabel(card, r.labelName, At(kPad + indent, top, kCaptionWidth - indent, kRowHeight),
                                     kRowFont, engine::TextAnchor::MiddleLeft, ScreenLayout::LightText);
    if (r.value != nullptr) {
      screen->*r.value = ScreenLayout::CreateFitLabel(
          card, r.valueName, At(kPad + kCaptionWidth, top, kInner - kCaptionWidth, kRowHeight), kRowFont,
          engine::TextAnchor::MiddleRight, ScreenLayout::GoodText);
    }
    top += kRowHeight;
  }

  GameObject* footer = UiFactory::CreateElement(
      card, "PanelFooter", UiRect::AnchoredAt({0.5f, 0}, {0, kPad}, {kInner, ScreenLayout::ButtonHeight}));
  ScreenLayout::CreateButton(
      footer, "DetailCloseButton",
      UiRect::AnchoredAt({0, 0.5f}, {0, 0}, {ScreenLayout::BackButtonWidth, ScreenLayout::ButtonHeight}),
      ScreenLayout::Call(screen, &D::DialogOKButton), TextManager::Get(KEY::BUTTON_BACK));
  screen->NextColorButton = ScreenLayout::CreateButton(
      footer, "NextColorButton",
      UiRect::AnchoredAt({1, 0.5f}, {0, 0}, {ScreenLayout::BackButtonWidth, ScreenLayout::ButtonHeight}),
      ScreenLayout::Call(screen, &D::ColorButton), kNextSchemeCaption);
  GameObject* next = screen->NextColorButton->GetGameObject();
  screen->NextColorButtonText = ScreenLayout::ChildText(next);
  if (engine::Text* caption = screen->NextColorButtonText.Get()) {
    caption->GetGameObject()->SetName("NextColorButtonText");
    auto* rt = caption->GetGameObject()->GetComponent<engine::RectTransform>();
    rt->anchoredPosition = {kPaletteSize / 2, 0};
    rt->sizeDelta = {-kPaletteSize - 24, -16};
  }
  engine::Image* palette =
      UiFactory::CreateImage(next, "PaletteIcon", UiRect::AnchoredAt({0, 0.5f}, {24, 0}, {kPaletteSize, kPaletteSize}),
                             ScreenLayout::SkinSprite("IconPalette"));
  palette->raycastTarget = false;
  cover->GetGameObject()->SetActive(false);
}

}  // namespace

void DictionaryScene::Build() {
  GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<D>(canvas, "DispDictionaryManager");
  screen->InformationDictionary = ScreenLayout::CreateHeading(canvas, "InformationDictionary");
  // The list's callback holds a handle rather than the raw pointer, so a tap that comes after the
  // component is gone finds null and does nothing.
  engine::Handle<D> target(screen);
  ScreenLayout::SlotListOptions options;
  options.slots = D::SlotCount;
  // StartMain looks for names such as "TextName7", the slot number appended without padding, so
  // the children have to be numbered.
  options.numberedChildren = true;
  options.price = false;
  options.check = false;
  options.number = true;
  ScreenLayout::CreateTankSlotList(
      canvas, "PanzerList", ScreenLayout::TankListRect(),
      [target](int k) {
        if (D* s = target.Get()) s->MenuButton(k);
      },
      options);
  screen->TroopsetUnitNumText = ScreenLayout::CreateUnitCounter(canvas);
  screen->ButtonBack = ScreenLayout::CreateBackButton(canvas, ScreenLayout::Call(screen, &D::ExitButton));
  BuildCard(canvas, screen);
  const ScreenLayout::UpdatingOverlay overlay = ScreenLayout::CreateUpdatingOverlay(canvas);
  screen->UpdateImage = overlay.UpdateImage;
  screen->UpdateText = overlay.UpdateText;
}
