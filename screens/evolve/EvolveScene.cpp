/*
 * Builds the evolution screen: the tank list, the comparison panel, the full sheet and the
 * updating overlay, and stores their parts in the handles of one DispEvolveManager. BuildPanel
 * lays out its table by hand from the constants below, while BuildSheet takes a ready panel from
 * ScreenLayout and maps its rows to the component. Texts and pictures are mostly left empty here,
 * since the component fills them when it starts or when a tank is chosen. Arrays of member
 * pointers join the objects to the handles, so their order decides which value appears in which
 * row.
 */
#include "screens/evolve/EvolveScene.h"

#include <string>

#include "core/TextManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/ScreenLayout.h"
#include "screens/evolve/DispEvolveManager.h"

namespace {

using KEY = TextManager::KEY;
using engine::GameObject;
using engine::UiFactory;
using engine::UiRect;
using E = DispEvolveManager;
using Text = engine::Handle<engine::Text>;

// The comparison panel lies between the header and the banner band.
constexpr float kPanelTop = ScreenLayout::HeaderHeight + 8.0f;
constexpr float kPanelWidth = ScreenLayout::Width - 2 * ScreenLayout::Margin;
constexpr float kPad = 24.0f;
constexpr float kInner = kPanelWidth - 2 * kPad;
// The two models' cards, an arrow between them.
constexpr float kArrowWidth = 44.0f;
// Two cards and the arrow between them use up the inner width exactly, so widening the arrow
// narrows both cards by half as much each.
constexpr float kCardWidth = (kInner - kArrowWidth) / 2;
constexpr float kCardHeight = 170.0f;
// The table: caption, then value and armour angle of each model.
constexpr float kRowHeight = 48.0f;
constexpr float kCaptionWidth = 224.0f;
constexpr float kValueWidth = 120.0f;
constexpr float kAngleWidth = 80.0f;
// One model takes 120 for the value and 80 for the angle, 200 together. With the padding of 24 and
// the caption of 224, the first model's column starts at 248, the second's at 448, and the table
// ends at 648.
constexpr float kModelWidth = kValueWidth + kAngleWidth;
constexpr int kRowFont = 30;
constexpr float kLockSize = 56.0f;

// A rectangle by its top-left corner in its parent.
constexpr auto At = ScreenLayout::FromTopLeft;

// The mark starts hidden, and the component shows it when it opens a model whose row has Lock set.
// It takes no touches, so a card beneath it can still be pressed.
engine::Image* LockMark(GameObject* parent, const std::string& name, const UiRect& rect) {
  engine::Image* lock = UiFactory::CreateImage(parent, name, rect, ScreenLayout::SkinSprite("LockMark"));
  lock->raycastTarget = false;
  lock->GetGameObject()->SetActive(false);
  return lock;
}

// A model's card: its side view; a touch opens its full sheet.
engine::Image* ModelCard(GameObject* card, const std::string& name, float left, std::function<void()> onClick,
                         const std::string& pictureName) {
  // The button spans the card and the picture is its child. The picture is returned rather than
  // the button, because it is what the component has to change later.
  engine::Button* button = UiFactory::CreateButton(card, name, At(left, kPad, kCardWidth, kCardHeight), "",
                                                   std::move(onClick), ScreenLayout::SkinSprite("Dialog"));
  engine::Image* picture = UiFactory::CreateImage(button->GetGameObject(), pictureName, UiRect::Fill(12));
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  // Transparent at first, so that no blank box shows before a picture is set.
  picture->color = engine::Color::Clear();
  return picture;
}

// Creates a dark cover over the whole canvas with the panel on it, then works downwards: the two
// cards, the names, the twelve table rows, the level and price line and the footer buttons. The
// component must already exist, since handles are stored in it and callbacks are bound to it along
// the way.
void BuildPanel(GameObject* canvas, E* screen) {
  engine::Image* cover =
      UiFactory::CreateImage(canvas, "PanzerDetail", UiRect::Fill(), nullptr, engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
  cover->GetGameObject()->AddComponent<engine::ModalDialog>();
  screen->PanzerDetail = cover->GetGameObject();

  // The terms follow the layout from top to bottom: padding, cards, name row, twelve table rows,
  // level and price line, footer, padding, with the gaps between. They add up to 926 plus the
  // button height. The 12 before kRowHeight is the length of `rows` below, so a row added there
  // has to be counted here too, or the table runs into the footer.
  const float height =
      kPad + kCardHeight + 8 + kRowHeight + 12 * kRowHeight + 12 + kRowHeight + 16 + ScreenLayout::ButtonHeight + kPad;
  engine::Image* cardImage = UiFactory::CreateImage(
      cover->GetGameObject(), "Panel", UiRect::AnchoredAt({0.5f, 1}, {0, -kPanelTop}, {kPanelWidth, height}), nullptr,
      engine::Color(0.2f, 0.22f, 0.17f, 1.0f));
  // When the skin has no "Panel" sprite, the flat dark colour given above stays. With a sprite the
  // colour becomes white so that it does not tint the picture, and slicing keeps the borders from
  // stretching.
  if (engine::SpritePtr panel = ScreenLayout::SkinSprite("Panel")) {
    cardImage->sprite = panel;
    cardImage->color = engine::Color::White();
    cardImage->type = engine::Image::Type::Sliced;
  }
  GameObject* card = cardImage->GetGameObject();

  screen->PanzerSideImage1 =
      ModelCard(card, "Pz1Button", kPad, ScreenLayout::Call(screen, &E::Pz1Button), "PanzerSideImage1");
  const float secondLeft = kPad + kCardWidth + kArrowWidth;
  screen->PanzerSideImage2 =
      ModelCard(card, "Pz2Button", secondLeft, ScreenLayout::Call(screen, &E::Pz2Button), "PanzerSideImage2");
  engine::Text* arrow =
      ScreenLayout::CreateFitLabel(card, "EvolveArrow", At(kPad + kCardWidth, kPad, kArrowWidth, kCardHeight), 44,
                                   engine::TextAnchor::MiddleCenter, ScreenLayout::LightText);
  arrow->text = "\u25B6";
  // The lock belongs on the second card, and ModelCard gave back only the picture, so the card is
  // reached as the picture's parent. This works only once PanzerSideImage2 has been set above.
  GameObject* secondCard = screen->PanzerSideImage2->GetGameObject()->GetTransform()->GetParent()->GetGameObject();
  screen->ImageEvolveUnlockB =
      LockMark(secondCard, "ImageEvolveUnlockB", At(8, 8, kLockSize, kLockSize))->GetGameObject();

  // `top` is the running offset from the panel's top edge. It starts at 24 + 170 + 8 = 202, the
  // names move it to 250, and the twelve rows of 48 move it on to 826.
  float top = kPad + kCardHeight + 8;
  const float firstColumn = kPad + kCaptionWidth;
  const float secondColumn = firstColumn + kModelWidth;
  screen->PanzerNameText1 =
      ScreenLayout::CreateFitLabel(card, "PanzerNameText1", At(firstColumn, top, kModelWidth, kRowHeight), 32,
                                   engine::TextAnchor::MiddleCenter, ScreenLayout::LightText);
  screen->PanzerNameText2 =
      ScreenLayout::CreateFitLabel(card, "PanzerNameText2", At(secondColumn, top, kModelWidth, kRowHeight), 32,
                                   engine::TextAnchor::MiddleCenter, ScreenLayout::LightText);
  top += kRowHeight;

  // One table row, given as pointers to the component's handles and the object names to create.
  // The angle members default to null, so rows without an armour angle simply leave them out.
  struct Row {
    Text E::*label;
    const char* labelName;
    Text E::*first;
    Text E::*second;
    const char* valueName;  // followed by 1 and 2
    Text E::*firstAngle = nullptr;
    Text E::*secondAngle = nullptr;
    const char* angleName = nullptr;  // followed by 1 and 2, or none
  };
  // The order here is the order on the screen only. The component fills captions and values
  // through the named handles, so rows can be moved without touching it.
  const Row rows[] = {
      {&E::LblBullets, "LblBullets", &E::MaxBulletNumText1, &E::MaxBulletNumText2, "MaxBulletNumText"},
      {&E::LblLoadTime, "LblLoadTime", &E::LoadTimeText1, &E::LoadTimeText2, "LoadTimeText"},
      {&E::LblHP, "LblHP", &E::MaxHPText1, &E::MaxHPText2, "MaxHPText"},
      {&E::LblPenetration, "LblPenetration", &E::PenetratingPowerText1, &E::PenetratingPowerText2,
       "PenetratingPowerText"},
      {&E::LblDamage, "LblDamage", &E::DamageText1, &E::DamageText2, "DamageText"},
      {&E::LblTurretTurning, "LblTurretTurning", &E::TurretSpeedText1, &E::TurretSpeedText2, "TurretSpeedText"},
      {&E::LblFrontArmor, "LblFrontArmor", &E::FrontArmorText1, &E::FrontArmorText2, "FrontArmorText",
       &E::FrontArmorAngleText1, &E::FrontArmorAngleText2, "FrontArmorAngleText"},
      {&E::LblSideArmor, "LblSideArmor", &E::SideArmorText1, &E::SideArmorText2, "SideArmorText",
       &E::SideArmorAngleText1, &E::SideArmorAngleText2, "SideArmorAngleText"},
      {&E::LblRearArmor, "LblRearArmor", &E::RearArmorText1, &E::RearArmorText2, "RearArmorText",
       &E::RearArmorAngleText1, &E::RearArmorAngleText2, "RearArmorAngleText"},
      {&E::LblForwardSpeed, "LblForwardSpeed", &E::FwSpeedText1, &E::FwSpeedText2, "FwSpeedText"},
      {&E::LblBackSpeed, "LblBackSpeed", &E::BkSpeedText1, &E::BkSpeedText2, "BkSpeedText"},
      {&E::LblBodyTurning, "LblBodyTurning", &E::PivotTurnSpeedText1, &E::PivotTurnSpeedText2, "PivotTurnSpeedText"},
  };
  for (const Row& r : rows) {
    screen->*r.label = ScreenLayout::CreateFitLabel(card, r.labelName, At(kPad, top, kCaptionWidth, kRowHeight),
                                                    kRowFont, engine::TextAnchor::MiddleLeft, ScreenLayout::LightText);
    const std::string value = r.valueName;
    screen->*r.first = ScreenLayout::CreateFitLabel(card, value + "1", At(firstColumn, top, kValueWidth, kRowHeight),
                                                    kRowFont, engine::TextAnchor::MiddleRight, ScreenLayout::GoodText);
    // GoodText is only the starting colour of the second column. The component recolours these
    // values and their angles each time it opens a comparison.
    screen->*r.second = ScreenLayout::CreateFitLabel(card, value + "2", At(secondColumn, top, kValueWidth, kRowHeight),
                                                     kRowFont, engine::TextAnchor::MiddleRight, ScreenLayout::GoodText);
    // Only the three armour rows have angles; the others leave the narrow part of each model's
    // column empty.
    if (r.angleName != nullptr) {
      const std::string angle = r.angleName;
      screen->*r.firstAngle =
          ScreenLayout::CreateFitLabel(card, angle + "1", At(firstColumn + kValueWidth, top, kAngleWidth, kRowHeight),
                                       kRowFont, engine::TextAnchor::MiddleRight, ScreenLayout::LightText);
      screen->*r.secondAngle =
          ScreenLayout::CreateFitLabel(card, angle + "2", At(secondColumn + kValueWidth, top, kAngleWidth, kRowHeight),
                                       kRowFont, engine::TextAnchor::MiddleRight, ScreenLayout::GoodText);
    }
    top += kRowHeight;
  }
  top += 12;
  // The line sits at 826 + 12 = 838 and is split into halves, the needed level on the left and the
  // price on the right.
  screen->PanzerTechText =
      ScreenLayout::CreateFitLabel(card, "PanzerTechText", At(kPad, top, kInner / 2, kRowHeight),
                                   ScreenLayout::BodyFont, engine::TextAnchor::MiddleCenter, ScreenLayout::LightText);
  screen->PanzerPriceText =
      ScreenLayout::CreateFitLabel(card, "PanzerPriceText", At(kPad + kInner / 2, top, kInner / 2, kRowHeight),
                                   ScreenLayout::BodyFont, engine::TextAnchor::MiddleCenter, ScreenLayout::LightText);

  // The footer hangs from the panel's bottom edge, not from `top`. It clears the line above by 16
  // only because the height was summed from the same parts: that line ends at 886 and the footer
  // begins at 902.
  GameObject* footer = UiFactory::CreateElement(
      card, "PanelFooter", UiRect::AnchoredAt({0.5f, 0}, {0, kPad}, {kInner, ScreenLayout::ButtonHeight}));
  ScreenLayout::CreateButton(
      footer, "CancelButton",
      UiRect::AnchoredAt({0, 0.5f}, {0, 0}, {ScreenLayout::BackButtonWidth, ScreenLayout::ButtonHeight}),
      ScreenLayout::Call(screen, &E::CancelButton), TextManager::Get(KEY::BUTTON_BACK));
  engine::Button* evolve = ScreenLayout::CreateButton(
      footer, "EvolveButton",
      UiRect::AnchoredAt({1, 0.5f}, {0, 0}, {ScreenLayout::BackButtonWidth + 60, ScreenLayout::ButtonHeight}),
      ScreenLayout::Call(screen, &E::EvolveButton), TextManager::Get(KEY::BUTTON_EVOLVE));
  ScreenLayout::DressAsMain(evolve);
  // The panel is hidden last, and stays so until the component opens it for a chosen tank.
  cover->GetGameObject()->SetActive(false);
}

// Takes the tank sheet shared through ScreenLayout, renames its parts for this screen and copies
// its texts into the component's handles row by row. No second layout is kept here, so the arrays
// below have to follow the row order of the shared panel.
void BuildSheet(GameObject* canvas, E* screen) {
  using P = ScreenLayout::TankDetailPanel;
  const P sheet = ScreenLayout::CreateTankDetailPanel(canvas, ScreenLayout::Call(screen, &E::BackButton));
  ScreenLayout::RenameDetailPanel(sheet, "PanzerDetail2", "2", "", "BackButton");
  // The comparison panel has the price line of this name.
  if (sheet.note) sheet.note->GetGameObject()->SetName("SheetNoteText");
  screen->PanzerDetail2 = sheet.root;
  screen->PanzerSideImage = sheet.side;
  screen->PanzerTopImage = sheet.top;
  screen->PanzerNameText = sheet.name;
  // Row r of the sheet goes to entry r. The armour rows stand before the speeds here, unlike in
  // the component's declarations, so the order should not be copied from there.
  Text E::*values[P::RowCount] = {&E::MaxBulletNumText,     &E::LoadTimeText,  &E::MaxHPText,
                                  &E::PenetratingPowerText, &E::DamageText,    &E::TurretSpeedText,
                                  &E::FrontArmorText,       &E::SideArmorText, &E::RearArmorText,
                                  &E::FwSpeedText,          &E::BkSpeedText,   &E::PivotTurnSpeedText};
  // The same row order as the values above, or captions and figures would no longer match.
  Text E::*labels[P::RowCount] = {&E::LblBullets2,   &E::LblLoadTime2,      &E::LblHP2,         &E::LblPenetration2,
                                  &E::LblDamage2,    &E::LblTurretTurning2, &E::LblFrontArmor2, &E::LblSideArmor2,
                                  &E::LblRearArmor2, &E::LblForwardSpeed2,  &E::LblBackSpeed2,  &E::LblBodyTurning2};
  // The first two rows, bullets and load time, have no bonus handle in the component. Their null
  // entries keep the other ten in step with the row numbers, and the loop skips them.
  Text E::*plus[P::RowCount] = {nullptr,
                                nullptr,
                                &E::PlusMaxHPText,
                                &E::PlusPenetratingPowerText,
                                &E::PlusDamageText,
                                &E::PlusTurretSpeedText,
                                &E::PlusFrontArmorText,
                                &E::PlusSideArmorText,
                                &E::PlusRearArmorText,
                                &E::PlusFwSpeedText,
                                &E::PlusBkSpeedText,
                                &E::PlusPivotTurnSpeedText};
  for (int r = 0; r < P::RowCount; ++r) {
    screen->*values[r] = sheet.values[r];
    screen->*labels[r] = sheet.labels[r];
    if (plus[r] != nullptr) screen->*plus[r] = sheet.plus[r];
  }
  // The angles come separately from the rows, in the order front, side, rear.
  screen->FrontAngleText = sheet.angles[0];
  screen->SideAngleText = sheet.angles[1];
  screen->RearAngleText = sheet.angles[2];
  // The sheet's card is reached as the parent of its name text, so the lock mark lies on the card
  // and is hidden along with the sheet.
  GameObject* sheetCard = sheet.name->GetGameObject()->GetTransform()->GetParent()->GetGameObject();
  screen->ImageEvolveUnlock = LockMark(sheetCard, "ImageEvolveUnlock", At(24, 24, 64, 64))->GetGameObject();
}

}  // namespace

// Creates the component before the widgets, because callbacks and handles need it. The panel is
// built before the sheet that opens over it, and the overlay that covers the list comes last.
void EvolveScene::Build() {
  GameObject* canvas = ScreenLayout::CreateScreen();
  auto* screen = ScreenLayout::AddScreen<E>(canvas, "DispEvolveManager");
  screen->InformationEvolve = ScreenLayout::CreateHeading(canvas, "InformationEvolve");
  // The slot callback holds a handle instead of a bare pointer and tests it on each press, so a
  // press does nothing once the handle no longer gives a screen.
  engine::Handle<E> target(screen);
  // The slot number is passed on unchanged and counts from 1; MenuButton takes one off to get the
  // index, so slot 3 opens owned tank 2.
  ScreenLayout::CreateTankSlotList(canvas, "PanzerList", ScreenLayout::TankListRect(), [target](int k) {
    if (E* s = target.Get()) s->MenuButton(k);
  });
  screen->TroopsetUnitNumText = ScreenLayout::CreateUnitCounter(canvas);
  screen->ButtonBack = ScreenLayout::CreateBackButton(canvas, ScreenLayout::Call(screen, &E::ExitButton));
  BuildPanel(canvas, screen);
  BuildSheet(canvas, screen);
  const ScreenLayout::UpdatingOverlay overlay = ScreenLayout::CreateUpdatingOverlay(canvas);
  // The overlay is left visible with its message; the component's Start switches it off when the
  // list is ready.
  overlay.UpdateText->text = TextManager::Get(KEY::LABEL_UPDATEMSG);
  screen->UpdateImage = overlay.UpdateImage;
  screen->UpdateText = overlay.UpdateText;
}
