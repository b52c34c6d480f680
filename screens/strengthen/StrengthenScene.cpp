/*
 * Builds the object tree of the strengthening screen and hands the widgets that change later to
 * the screen component, through handles stored in its public fields. Build creates that component
 * first, because the buttons bind their callbacks to it and the builders write into it. BuildPanel
 * lays out the step panel from a table of four groups, each placed by BuildGroup under the one
 * before; BuildSheet adopts a ready-made tank sheet. Pointers to members let one loop serve every
 * group and row. No tank data is read here: the component's own methods fill in pictures, numbers
 * and prices.
 */
#include "screens/strengthen/StrengthenScene.h"

#include <array>
#include <string>

#include "core/TextManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/ScreenLayout.h"
#include "screens/strengthen/DispStrengthenManager.h"

namespace {

using KEY = TextManager::KEY;
using engine::GameObject;
using engine::UiFactory;
using engine::UiRect;
using S = DispStrengthenManager;
using Text = engine::Handle<engine::Text>;
using Bar = engine::Handle<engine::Image>;

// The panel lies between the header and the banner band, so that the
// points stay in sight while steps are chosen.
constexpr float kPanelTop = ScreenLayout::HeaderHeight + 8.0f;
constexpr float kPanelWidth = ScreenLayout::Width - 2 * ScreenLayout::Margin;
// The same 8 units stay free above the banner band as below the header. Contents do not stretch
// the panel: with 140 above the groups, ten value rows of 36, four gaps of 6 and the 48 total
// line, it needs 596 + 5 * ButtonHeight, footer and its padding included.
constexpr float kPanelHeight = ScreenLayout::Height - kPanelTop - ScreenLayout::BannerBand - 8.0f;
constexpr float kPad = 24.0f;
constexpr float kInner = kPanelWidth - 2 * kPad;
// The tank's card at the top: its side view and short name.
constexpr float kCardHeight = 104.0f;
constexpr float kCardPictureWidth = 240.0f;
// A group: minus and plus buttons left and right of its caption and bars.
constexpr float kStepButton = ScreenLayout::ButtonHeight;
constexpr float kCaptionHeight = 44.0f;
// The bars end 44 + 8 + 56 = 108 below the group's top, while the value rows start kStepButton
// below it, so a step button lower than 108 would let the rows run into the bars.
constexpr float kBarHeight = 56.0f;
constexpr float kBarGap = 4.0f;
constexpr float kGroupGap = 6.0f;
// A value row under the bars: caption, value, bonus.
constexpr float kRowHeight = 36.0f;
constexpr float kRowCaptionWidth = 300.0f;
constexpr float kRowValueWidth = 150.0f;
// The three columns take 300 + 150 + 150 = 600 units from the left padding, so kInner must be at
// least that wide.
constexpr float kRowPlusWidth = 150.0f;
constexpr int kRowFont = ScreenLayout::SmallFont;
constexpr int kCaptionFont = ScreenLayout::BodyFont;
constexpr int kStepFont = 56;
constexpr float kTotalHeight = 48.0f;

// One value line of a group: which fields of the screen receive its three texts, and the object
// names they get. label may be null, and then BuildGroup writes the caption itself; value and plus
// are used unchecked and must be set.
struct ValueRow {
  Text S::*label;
  Text S::*value;
  Text S::*plus;
  const char* labelName;
  const char* valueName;
  const char* plusName;
};

// Everything that differs between the four groups. It is filled by position, and neighbours such
// as down and up share a type, so a swapped pair would compile and quietly exchange the two
// buttons.
struct GroupLayout {
  Text S::*caption;
  const char* captionName;
  engine::Handle<engine::Button> S::*down;
  engine::Handle<engine::Button> S::*up;
  const char* prefix;  // of the buttons and bars: "HP", "AT", "DF", "SP"
  void (S::*downHandler)();
  void (S::*upHandler)();
  // In step order: entry i is placed as bar i + 1 from the left and named with that number.
  std::array<Bar S::*, 10> bars;
  std::vector<ValueRow> rows;
};

// A rectangle by its top-left corner in its parent.
constexpr auto At = ScreenLayout::FromTopLeft;

// One group: the bar row, then its value rows; returns the height used.
float BuildGroup(GameObject* card, S* screen, const GroupLayout& g, float top) {
  const std::string prefix = g.prefix;
  // Member access binds tighter than ->*, so this reads as screen->*(g.down). The caption is the
  // true minus sign U+2212, not a hyphen, so the font has to contain that glyph.
  screen->*g.down = ScreenLayout::CreateButton(card, prefix + "DownButton", At(kPad, top, kStepButton, kStepButton),
                                               ScreenLayout::Call(screen, g.downHandler), "\u2212");
  screen->*g.up = ScreenLayout::CreateButton(card, prefix + "UpButton",
                                             At(kPad + kInner - kStepButton, top, kStepButton, kStepButton),
                                             ScreenLayout::Call(screen, g.upHandler), "+");
  for (auto* button : {(screen->*g.down).Get(), (screen->*g.up).Get()}) {
    if (engine::Text* caption = ScreenLayout::ChildText(button->GetGameObject())) {
      // Both sizes are set together because a fitted text is also capped by its maximum size;
      // raising fontSize alone could leave the sign at the old cap.
      caption->fontSize = caption->resizeTextMaxSize = kStepFont;
    }
  }
  const float middleLeft = kPad + kStepButton + 12.0f;
  const float middleWidth = kInner - 2 * (kStepButton + 12.0f);
  screen->*g.caption =
      ScreenLayout::CreateFitLabel(card, g.captionName, At(middleLeft, top, middleWidth, kCaptionHeight), kCaptionFont,
                                   engine::TextAnchor::MiddleCenter, ScreenLayout::LightText);
  // Ten bars and the nine gaps between them fill the middle exactly. With a middle of 636, each
  // bar is (636 - 36) / 10 = 60 wide, and bar 3 starts 2 * 64 = 128 from the left edge.
  const float barWidth = (middleWidth - 9 * kBarGap) / 10.0f;
  for (int i = 0; i < 10; ++i) {
    engine::Image* bar = UiFactory::CreateImage(card, prefix + "BarImage" + std::to_string(i + 1),
                                                At(middleLeft + static_cast<float>(i) * (barWidth + kBarGap),
                                                   top + kCaptionHeight + 8.0f, barWidth, kBarHeight));
    // The bars only display the step count; touches are left to the plus and minus buttons.
    bar->raycastTarget = false;
    screen->*g.bars[static_cast<std::size_t>(i)] = bar;
  }
  // Rows begin under the step buttons, which span the caption and the bars, and reach back to the
  // panel's left padding.
  float y = top + kStepButton;
  for (const ValueRow& row : g.rows) {
    engine::Text* label =
        ScreenLayout::CreateFitLabel(card, row.labelName, At(kPad, y, kRowCaptionWidth, kRowHeight), kRowFont,
                                     engine::TextAnchor::MiddleLeft, ScreenLayout::LightText);
    // A row with a field leaves its caption to be filled through that handle. A row without one
    // has no handle for later, so its text must be set now.
    if (row.label != nullptr) {
      screen->*row.label = label;
    } else {
      // The HP group's one row: its caption names the group, the row says HP again.
      label->text = TextManager::Get(KEY::LABEL_HP);
    }
    screen->*row.value =
        ScreenLayout::CreateFitLabel(card, row.valueName, At(kPad + kRowCaptionWidth, y, kRowValueWidth, kRowHeight),
                                     kRowFont, engine::TextAnchor::MiddleRight, ScreenLayout::GoodText);
    screen->*row.plus = ScreenLayout::CreateFitLabel(
        card, row.plusName, At(kPad + kRowCaptionWidth + kRowValueWidth, y, kRowPlusWidth, kRowHeight), kRowFont,
        engine::TextAnchor::MiddleRight, ScreenLayout::BonusText);
    y += kRowHeight;
  }
  // The height depends on the row count: kStepButton + 36 for HP with its one row, kStepButton +
  // 108 for a group of three.
  return y - top;
}

// Builds the panel as one subtree under the cover, so that switching PanzerDetail on or off takes
// the card and all its widgets along.
void BuildPanel(GameObject* canvas, S* screen) {
  // Fills the canvas with black at 60 percent, which dims the list behind the panel but leaves it
  // visible.
  engine::Image* cover =
      UiFactory::CreateImage(canvas, "PanzerDetail", UiRect::Fill(), nullptr, engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
  cover->GetGameObject()->AddComponent<engine::ModalDialog>();
  screen->PanzerDetail = cover->GetGameObject();
  engine::Image* cardImage = UiFactory::CreateImage(
      cover->GetGameObject(), "Panel", UiRect::AnchoredAt({0.5f, 1}, {0, -kPanelTop}, {kPanelWidth, kPanelHeight}),
      nullptr, engine::Color(0.2f, 0.22f, 0.17f, 1.0f));
  // The plain dark card stays when the skin has no such sprite. With one, the tint must go back to
  // white, or the dark fallback colour would be multiplied into the picture.
  if (engine::SpritePtr panel = ScreenLayout::SkinSprite("Panel")) {
    cardImage->sprite = panel;
    cardImage->color = engine::Color::White();
    cardImage->type = engine::Image::Type::Sliced;
  }
  GameObject* card = cardImage->GetGameObject();

  // The tank's own card: a touch opens its full sheet.
  engine::Button* tankCard =
      UiFactory::CreateButton(card, "PzButton", At(kPad, kPad, kInner, kCardHeight), "",
                              ScreenLayout::Call(screen, &S::PzButton), ScreenLayout::SkinSprite("Dialog"));
  // Children of the card button are placed relative to the button, not the panel. The picture
  // covers 12 to 252, the name starts at 268 and ends 12 before the right edge.
  GameObject* tc = tankCard->GetGameObject();
  engine::Image* side = UiFactory::CreateImage(tc, "PanzerSideImage", At(12, 8, kCardPictureWidth, kCardHeight - 16));
  side->preserveAspect = true;
  side->raycastTarget = false;
  // Fully transparent until a picture is set, so no blank rectangle shows. Code that assigns the
  // sprite must also restore the colour.
  side->color = engine::Color::Clear();
  screen->PanzerSideImage = side;
  screen->PanzerNameText = ScreenLayout::CreateFitLabel(
      tc, "PanzerNameText", At(kCardPictureWidth + 28, 0, kInner - kCardPictureWidth - 40, kCardHeight), 40,
      engine::TextAnchor::MiddleLeft, ScreenLayout::DarkText);

  // Top to bottom order on the panel. Every group needs all ten bar pointers, since BuildGroup
  // writes through each of them unchecked.
  const std::vector<GroupLayout> groups = {
      {&S::LblHP,
       "LblHP",
       &S::HPDownButton,
       &S::HPUpButton,
       "HP",
       &S::HPDownCBButton,
       &S::HPUpCBButton,
       {&S::HPBarImage1, &S::HPBarImage2, &S::HPBarImage3, &S::HPBarImage4, &S::HPBarImage5, &S::HPBarImage6,
        &S::HPBarImage7, &S::HPBarImage8, &S::HPBarImage9, &S::HPBarImage10},
       {{nullptr, &S::MaxHPText, &S::PlusMaxHPText, "HPRowLabel", "MaxHPText", "PlusMaxHPText"}}},
      {&S::LblOffensivePower,
       "LblOffensivePower",
       &S::ATDownButton,
       &S::ATUpButton,
       "AT",
       &S::ATDownCBButton,
       &S::ATUpCBButton,
       {&S::ATBarImage1, &S::ATBarImage2, &S::ATBarImage3, &S::ATBarImage4, &S::ATBarImage5, &S::ATBarImage6,
        &S::ATBarImage7, &S::ATBarImage8, &S::ATBarImage9, &S::ATBarImage10},
       {{&S::LblPenetration, &S::PenetratingPowerText, &S::PlusPenetratingPowerText, "LblPenetration",
         "PenetratingPowerText", "PlusPenetratingPowerText"},
        {&S::LblDamage, &S::DamageText, &S::PlusDamageText, "LblDamage", "DamageText", "PlusDamageText"},
        {&S::LblTurretTurning, &S::TurretSpeedText, &S::PlusTurretSpeedText, "LblTurretTurning", "TurretSpeedText",
         "PlusTurretSpeedText"}}},
      {&S::LblDefensePower,
       "LblDefensePower",
       &S::DFDownButton,
       &S::DFUpButton,
       "DF",
       &S::DFDownCBButton,
       &S::DFUpCBButton,
       {&S::DFBarImage1, &S::DFBarImage2, &S::DFBarImage3, &S::DFBarImage4, &S::DFBarImage5, &S::DFBarImage6,
        &S::DFBarImage7, &S::DFBarImage8, &S::DFBarImage9, &S::DFBarImage10},
       {{&S::LblFrontArmor, &S::FrontArmorText, &S::PlusFrontArmorText, "LblFrontArmor", "FrontArmorText",
         "PlusFrontArmorText"},
        {&S::LblSideArmor, &S::SideArmorText, &S::PlusSideArmorText, "LblSideArmor", "SideArmorText",
         "PlusSideArmorText"},
        {&S::LblRearArmor, &S::RearArmorText, &S::PlusRearArmorText, "LblRearArmor", "RearArmorText",
         "PlusRearArmorText"}}},
      {&S::LblMobility,
       "LblMobility",
       &S::SPDownButton,
       &S::SPUpButton,
       "SP",
       &S::SPDownCBButton,
       &S::SPUpCBButton,
       {&S::SPBarImage1, &S::SPBarImage2, &S::SPBarImage3, &S::SPBarImage4, &S::SPBarImage5, &S::SPBarImage6,
        &S::SPBarImage7, &S::SPBarImage8, &S::SPBarImage9, &S::SPBarImage10},
       {{&S::LblForwardSpeed, &S::FwSpeedText, &S::PlusFwSpeedText, "LblForwardSpeed", "FwSpeedText",
         "PlusFwSpeedText"},
        {&S::LblBackSpeed, &S::BkSpeedText, &S::PlusBkSpeedText, "LblBackSpeed", "BkSpeedText", "PlusBkSpeedText"},
        {&S::LblBodyTurning, &S::PivotTurnSpeedText, &S::PlusPivotTurnSpeedText, "LblBodyTurning", "PivotTurnSpeedText",
         "PlusPivotTurnSpeedText"}}},
  };
  // The first group starts at 24 + 104 + 12 = 140. Each later one starts where the previous ended
  // plus 6, so the second lies at 140 + kStepButton + 36 + 6.
  float top = kPad + kCardHeight + 12.0f;
  for (const GroupLayout& g : groups) top += BuildGroup(card, screen, g, top) + kGroupGap;

  // The armour angles are not shown on this panel; the texts exist, hidden.
  const char* angleNames[] = {"FrontAngleText", "SideAngleText", "RearAngleText"};
  Text S::*angles[] = {&S::FrontAngleText, &S::SideAngleText, &S::RearAngleText};
  for (int i = 0; i < 3; ++i) {
    // The size and place are only nominal because the object is switched off at once; it exists so
    // that the angle handles refer to a real text.
    engine::Text* angle = ScreenLayout::CreateFitLabel(card, angleNames[i], At(kPad, 0, 10, 10), kRowFont,
                                                       engine::TextAnchor::MiddleLeft, ScreenLayout::LightText);
    angle->GetGameObject()->SetActive(false);
    screen->*angles[i] = angle;
  }

  // top already includes the gap after the last group. This line follows the groups downward while
  // the footer hangs from the panel's bottom edge, so added rows push the total towards the
  // buttons.
  screen->PanzerPriceText =
      ScreenLayout::CreateFitLabel(card, "PanzerPriceText", At(kPad, top, kInner, kTotalHeight), ScreenLayout::BodyFont,
                                   engine::TextAnchor::MiddleCenter, ScreenLayout::LightText);
  GameObject* footer = UiFactory::CreateElement(
      card, "PanelFooter", UiRect::AnchoredAt({0.5f, 0}, {0, kPad}, {kInner, ScreenLayout::ButtonHeight}));
  ScreenLayout::CreateButton(
      footer, "CancelButton",
      UiRect::AnchoredAt({0, 0.5f}, {0, 0}, {ScreenLayout::BackButtonWidth, ScreenLayout::ButtonHeight}),
      ScreenLayout::Call(screen, &S::CancelButton), TextManager::Get(KEY::BUTTON_BACK));
  screen->ButtonReinforce = ScreenLayout::CreateButton(
      footer, "ButtonReinforce",
      UiRect::AnchoredAt({1, 0.5f}, {0, 0}, {ScreenLayout::BackButtonWidth + 60, ScreenLayout::ButtonHeight}),
      ScreenLayout::Call(screen, &S::StrengthenButton), TextManager::Get(KEY::BUTTON_REINFORCE));
  ScreenLayout::DressAsMain(screen->ButtonReinforce.Get());
  // Hidden only after everything is attached; the panel appears when a tank is chosen from the
  // list.
  cover->GetGameObject()->SetActive(false);
}

void BuildSheet(GameObject* canvas, S* screen) {
  using P = ScreenLayout::TankDetailPanel;
  const P sheet = ScreenLayout::CreateTankDetailPanel(canvas, ScreenLayout::Call(screen, &S::BackButton));
  // The suffix 2 keeps the sheet's object names apart from those of the panel, which has texts
  // such as MaxHPText of its own.
  ScreenLayout::RenameDetailPanel(sheet, "PanzerDetail2", "2", "2", "BackButton");
  screen->PanzerDetail2 = sheet.root;
  screen->PanzerSideImage2 = sheet.side;
  screen->PanzerTopImage2 = sheet.top;
  screen->PanzerNameText2 = sheet.name;
  // The three tables run parallel and must follow the row order of TankDetailPanel. If RowCount
  // grew, the missing entries would become null member pointers, and values and labels are used
  // below without a check.
  Text S::*values[P::RowCount] = {&S::MaxBulletNumText2,     &S::LoadTimeText2,  &S::MaxHPText2,
                                  &S::PenetratingPowerText2, &S::DamageText2,    &S::TurretSpeedText2,
                                  &S::FrontArmorText2,       &S::SideArmorText2, &S::RearArmorText2,
                                  &S::FwSpeedText2,          &S::BkSpeedText2,   &S::PivotTurnSpeedText2};
  Text S::*labels[P::RowCount] = {&S::LblBullets2,   &S::LblLoadTime2,      &S::LblHP2,         &S::LblPenetration2,
                                  &S::LblDamage2,    &S::LblTurretTurning2, &S::LblFrontArmor2, &S::LblSideArmor2,
                                  &S::LblRearArmor2, &S::LblForwardSpeed2,  &S::LblBackSpeed2,  &S::LblBodyTurning2};
  Text S::*plus[P::RowCount] = {nullptr,
                                nullptr,
                                &S::PlusMaxHPText2,
                                &S::PlusPenetratingPowerText2,
                                &S::PlusDamageText2,
                                &S::PlusTurretSpeedText2,
                                &S::PlusFrontArmorText2,
                                &S::PlusSideArmorText2,
                                &S::PlusRearArmorText2,
                                &S::PlusFwSpeedText2,
                                &S::PlusBkSpeedText2,
                                &S::PlusPivotTurnSpeedText2};
  for (int r = 0; r < P::RowCount; ++r) {
    screen->*values[r] = sheet.values[r];
    screen->*labels[r] = sheet.labels[r];
    // Rows 0 and 1, bullets and loading time, have no bonus field on the screen, so their plus
    // entries are null and skipped.
    if (plus[r] != nullptr) screen->*plus[r] = sheet.plus[r];
  }
  screen->FrontAngleText2 = sheet.angles[0];
  screen->SideAngleText2 = sheet.angles[1];
  screen->RearAngleText2 = sheet.angles[2];
}

}  // namespace

void StrengthenScene::Build() {
  GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<S>(canvas, "DispStrengthenManager");
  screen->InformationReinforce = ScreenLayout::CreateHeading(canvas, "InformationReinforce");
  // The list callback keeps a handle instead of the raw pointer and asks it on each touch, so a
  // touch that comes after the screen is gone does nothing.
  engine::Handle<S> target(screen);
  ScreenLayout::CreateTankSlotList(canvas, "PanzerList", ScreenLayout::TankListRect(), [target](int k) {
    if (S* s = target.Get()) s->MenuButton(k);
  });
  screen->TroopsetUnitNumText = ScreenLayout::CreateUnitCounter(canvas);
  screen->ButtonBack = ScreenLayout::CreateBackButton(canvas, ScreenLayout::Call(screen, &S::ExitButton));
  // Order matters here: later siblings are drawn over earlier ones, so the panel covers the list,
  // and the sheet opened from the panel's tank card covers the panel.
  BuildPanel(canvas, screen);
  BuildSheet(canvas, screen);
}
