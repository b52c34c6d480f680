/*
 * Builds the stage screen's object tree and gives the manager component handles to the parts it
 * fills later. Build creates the canvas and the component first, because the button callbacks bind
 * to that component, then lays out the bands from the top and calls the helpers for conditions,
 * panels, enemy card and map viewer. Alternatives share one place: the chooser with the best-time
 * panel, the map with the enemy cards. Most texts stay blank here; the component writes them and
 * hides the alternative that does not fit the mode.
 */
#include "screens/campaign/CampaignScene.h"

#include <string>

#include "core/TextManager.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/UiFactory.h"
#include "screens/campaign/DispCampaignManager.h"
#include "screens/common/ScreenLayout.h"
#include "screens/common/TankCard.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::UiRect;
using KEY = TextManager::KEY;
using S = ScreenLayout;

// The width between the two side margins, used by the full-width bands.
constexpr float kInner = S::Width - 2 * S::Margin;

// Rows of the screen, from the top (canvas pixels).
constexpr float kTitleTop = 272.0f;
// The tops are fixed numbers, not derived from the band above: the title ends at 272 + 52 = 324,
// 12 pixels before the chooser. Making a band taller means moving the tops below it by hand.
constexpr float kTitleHeight = 52.0f;
constexpr float kChooserTop = 336.0f;
// Ends at 336 + 96 = 432, 16 pixels before the conditions.
constexpr float kChooserHeight = 96.0f;
constexpr float kChooserWidth = 420.0f;
constexpr float kConditionsTop = 448.0f;
// Ends at 448 + 332 = 780, 8 pixels before the prize note. BuildConditions places its rows at
// fixed offsets inside this height, so both have to change together.
constexpr float kConditionsHeight = 332.0f;
constexpr float kPrizeTop = 788.0f;
// Ends at 788 + 48 = 836, again 8 pixels before the next band.
constexpr float kPrizeHeight = 48.0f;
constexpr float kPanelsTop = 844.0f;
// The panels take whatever height is left above the ContentBottom band, so a larger kPanelsTop
// makes them, and the map in them, smaller.
constexpr float kPanelsHeight = S::Height - S::ContentBottom - kPanelsTop;
// The map/enemy switch, right of the panels.
constexpr float kSwitchSize = 132.0f;
// Leaves 12 pixels between the panels and the switch, whose right edge lies on the side margin.
constexpr float kPanelsWidth = kInner - kSwitchSize - 12.0f;
// The enemy cards of a page, side by side, and the page button under them.
constexpr float kEnemyCardHeight = 168.0f;
constexpr float kEnemyCardGap = 12.0f;
// Three cards and the two gaps between them fill the panel exactly. If the panel were 624 wide,
// each card would be (624 - 24) / 3 = 200.
constexpr float kEnemyCardWidth = (kPanelsWidth - 2 * kEnemyCardGap) / 3;
constexpr float kPageButtonWidth = 300.0f;
// The maps stand upright, 1:2.
constexpr float kMapHeight = kPanelsHeight - 16.0f;
constexpr float kGoButtonWidth = 380.0f;

constexpr int kConditionsFont = 32;
constexpr int kCaptionFont = S::BodyFont;
// Victory in gold, defeat in a soft red, the prize note in yellow.
const Color kWinColor{0.98f, 0.85f, 0.35f, 1.0f};
const Color kLoseColor{0.96f, 0.5f, 0.42f, 1.0f};
const Color kPrizeColor{1.0f, 0.92f, 0.3f, 1.0f};

// A picture on a card, filling it but for a margin; clear until a tank is shown.
engine::Image* Picture(GameObject* parent, const std::string& name, float margin) {
  engine::Image* img = UiFactory::CreateImage(parent, name, UiRect::Fill(margin));
  img->preserveAspect = true;
  // The picture lies on top of a card button, so it must not take the taps meant for the card.
  img->raycastTarget = false;
  img->color = Color::Clear();
  return img;
}

// Stacks two captions and two text blocks in one panel. The rows run 14 to 58, 60 to 144, 150 to
// 194 and 196 to 324, which leaves 8 of the panel's 332 pixels at the bottom.
void BuildConditions(GameObject* canvas, DispCampaignManager* screen) {
  GameObject* panel =
      S::CreatePanel(canvas, "PanelConditions", S::FromTop(kConditionsTop, kInner, kConditionsHeight))->GetGameObject();
  constexpr float pad = 20.0f;
  constexpr float width = kInner - 2 * pad;
  screen->WinText = ScreenLayout::CreateFitLabel(panel, "WinText", S::FromTopLeft(pad, 14, width, 44), kCaptionFont,
                                                 engine::TextAnchor::MiddleLeft, kWinColor);
  screen->WinConditionsText = ScreenLayout::CreateFitLabel(
      panel, "WinConditionsText", S::FromTopLeft(pad, 60, width, 84), kConditionsFont, engine::TextAnchor::UpperLeft);
  screen->LoseText = ScreenLayout::CreateFitLabel(panel, "LoseText", S::FromTopLeft(pad, 150, width, 44), kCaptionFont,
                                                  engine::TextAnchor::MiddleLeft, kLoseColor);
  // This block is taller than the win text, 128 against 84: DspConditions can add two notes here,
  // for mines and desert together, but only one to the win text.
  screen->LoseConditionsText =
      ScreenLayout::CreateFitLabel(panel, "LoseConditionsText", S::FromTopLeft(pad, 196, width, 128), kConditionsFont,
                                   engine::TextAnchor::UpperLeft);
}

// Puts the map and the enemy cards in the same rectangle, with the switch beside them. Exactly one
// of the two panels is active at a time, and the component's EnemyDsp and MapDsp swap them.
void BuildPanels(GameObject* canvas, DispCampaignManager* screen) {
  // The map first, the enemies behind the switch.
  GameObject* map =
      UiFactory::CreateElement(canvas, "PanelMap", S::FromTopLeft(S::Margin, kPanelsTop, kPanelsWidth, kPanelsHeight));
  // Centred in the panel with 8 pixels free above and below, and half as wide as it is high. The
  // image stays clear until ShowMap finds a picture for it.
  engine::Image* mapImage = UiFactory::CreateImage(map, "ButtonMap", UiRect::Centered(0, 0, kMapHeight / 2, kMapHeight),
                                                   nullptr, Color::Clear());
  mapImage->preserveAspect = true;
  // The button sits on the image's own object. ShowMap relies on this, as it reaches the picture
  // through ButtonMap's object.
  auto* mapButton = mapImage->GetGameObject()->AddComponent<engine::Button>();
  mapButton->onClick.AddListener(map, S::Call(screen, &DispCampaignManager::MapDetailDsp));
  // The map is for looking at only: the button starts disabled, and StartMain disables it in both
  // of its branches too.
  mapButton->SetEnabled(false);
  screen->PanelMap = map;
  screen->ButtonMap = mapButton;

  GameObject* enemies = UiFactory::CreateElement(canvas, "PanelEnemy",
                                                 S::FromTopLeft(S::Margin, kPanelsTop, kPanelsWidth, kPanelsHeight));
  // These three tables of member pointers are read with the same index, so entry i of each must
  // belong to the same card; otherwise a tap would open the card of another enemy.
  void (DispCampaignManager::*details[3])() = {&DispCampaignManager::EnemyDetailButton1,
                                               &DispCampaignManager::EnemyDetailButton2,
                                               &DispCampaignManager::EnemyDetailButton3};
  engine::Handle<engine::Button> DispCampaignManager::*buttons[3] = {
      &DispCampaignManager::EnemyButton1, &DispCampaignManager::EnemyButton2, &DispCampaignManager::EnemyButton3};
  engine::Handle<engine::Image> DispCampaignManager::*images[3] = {
      &DispCampaignManager::EnemyImage1, &DispCampaignManager::EnemyImage2, &DispCampaignManager::EnemyImage3};
  // Names count from 1 and positions from 0: i = 1 makes "EnemyButton2" with "EnemyImage2", its
  // left edge at one card width plus one gap.
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    engine::Button* card = S::CreateCardButton(
        enemies, "EnemyButton" + n,
        S::FromTopLeft(static_cast<float>(i) * (kEnemyCardWidth + kEnemyCardGap), 0, kEnemyCardWidth, kEnemyCardHeight),
        S::Call(screen, details[i]));
    screen->*buttons[i] = card;
    screen->*images[i] = Picture(card->GetGameObject(), "EnemyImage" + n, 10);
  }
  engine::Button* next =
      S::CreateButton(enemies, "NextButton", S::FromTop(kEnemyCardHeight + 16, kPageButtonWidth, S::ButtonHeight),
                      S::Call(screen, &DispCampaignManager::NextButtonProc));
  // Two handles refer to this one button: StartMain sets the caption through ButtonNext, and
  // DspConditions shows or hides the button through NextButton.
  screen->NextButton = next;
  screen->ButtonNext = next;
  // Starting with the map agrees with the flag mapEnemyChg, which StartMain sets to true without
  // touching the panels.
  enemies->SetActive(false);
  screen->PanelEnemy = enemies;

  engine::Button* change =
      S::CreateButton(canvas, "ButtonMapEnemyChg",
                      S::FromTopLeft(S::Width - S::Margin - kSwitchSize, kPanelsTop, kSwitchSize, kSwitchSize),
                      S::Call(screen, &DispCampaignManager::MapEnemyChangeButton));
  // The icon shows what a tap would bring up, so with the map in view it begins as the tank.
  engine::Image* icon = UiFactory::CreateImage(change->GetGameObject(), "ButtonMapEnemyChgImage", UiRect::Fill(16),
                                               engine::SpriteSheet::Load("iconTank"));
  icon->preserveAspect = true;
  // Taps on the icon must go through to the button beneath it.
  icon->raycastTarget = false;
  screen->ButtonMapEnemyChgImage = icon;
}

// Creates the shared tank card and copies its parts, row by row, into the component's separate
// handles. A new row needs an entry here, and also in SetEnemyData, which gathers the same handles
// again for filling.
void BuildEnemyCard(GameObject* canvas, DispCampaignManager* screen) {
  S::TankDetailPanel card = S::CreateTankDetailPanel(canvas, S::Call(screen, &DispCampaignManager::DialogBackButton));
  // Gives the card's parts names for this screen that start with "EnemyDetail".
  TankCard::NamePopup(card, "EnemyDetail");
  using Row = S::TankDetailPanel::Row;
  screen->PanzerDetail = card.root;
  screen->EnemyDetailSideImage = card.side;
  screen->EnemyDetailTopImage = card.top;
  screen->EnemyDetailPzNameText = card.name;
  // Rows are picked by their Row name, not by position, so the order of these lines does not
  // matter.
  screen->EnemyDetailBulletNumText = card.values[Row::Bullets];
  screen->EnemyDetailLoadTimeText = card.values[Row::LoadTime];
  screen->EnemyDetailMaxHPText = card.values[Row::HP];
  screen->EnemyDetailPenetratingPWText = card.values[Row::Penetration];
  screen->EnemyDetailDamageText = card.values[Row::Damage];
  screen->EnemyDetailTurretSpdText = card.values[Row::TurretTurning];
  screen->EnemyDetailFrontArmorText = card.values[Row::FrontArmor];
  screen->EnemyDetailSideArmorText = card.values[Row::SideArmor];
  screen->EnemyDetailRearArmorText = card.values[Row::RearArmor];
  screen->EnemyDetailFwSpeedText = card.values[Row::ForwardSpeed];
  screen->EnemyDetailBkSpeedText = card.values[Row::BackSpeed];
  screen->EnemyDetailPivotTurnSpdText = card.values[Row::BodyTurning];
  screen->EnemyDetailFrontAngleText = card.angles[0];
  screen->EnemyDetailSideAngleText = card.angles[1];
  screen->EnemyDetailRearAngleText = card.angles[2];
  // Only ten of the twelve rows have a plus text taken over; Bullets and LoadTime have none.
  screen->EnemyDetailPlusMaxHPText = card.plus[Row::HP];
  screen->EnemyDetailPlusPenetratingPWText = card.plus[Row::Penetration];
  screen->EnemyDetailPlusDamageText = card.plus[Row::Damage];
  screen->EnemyDetailPlusTurretSpdText = card.plus[Row::TurretTurning];
  screen->EnemyDetailPlusFrontArmorText = card.plus[Row::FrontArmor];
  screen->EnemyDetailPlusSideArmorText = card.plus[Row::SideArmor];
  screen->EnemyDetailPlusRearArmorText = card.plus[Row::RearArmor];
  screen->EnemyDetailPlusFwSpeedText = card.plus[Row::ForwardSpeed];
  screen->EnemyDetailPlusBkSpeedText = card.plus[Row::BackSpeed];
  screen->EnemyDetailPlusPivotTurnSpdText = card.plus[Row::BodyTurning];
  // The row captions are kept as handles because StartMain writes them.
  screen->LblBullets = card.labels[Row::Bullets];
  screen->LblLoadTime = card.labels[Row::LoadTime];
  screen->LblHP = card.labels[Row::HP];
  screen->LblPenetration = card.labels[Row::Penetration];
  screen->LblDamage = card.labels[Row::Damage];
  screen->LblTurretTurning = card.labels[Row::TurretTurning];
  screen->LblFrontArmor = card.labels[Row::FrontArmor];
  screen->LblSideArmor = card.labels[Row::SideArmor];
  screen->LblRearArmor = card.labels[Row::RearArmor];
  screen->LblForwardSpeed = card.labels[Row::ForwardSpeed];
  screen->LblBackSpeed = card.labels[Row::BackSpeed];
  screen->LblBodyTurning = card.labels[Row::BodyTurning];
}

// The viewer of a stage's three sub-maps. No control opens it: the stage
// screen shows the first sub-map only.
void BuildMapViewer(GameObject* canvas, DispCampaignManager* screen) {
  engine::Image* cover =
      UiFactory::CreateImage(canvas, "PanelMapDetail", UiRect::Fill(), nullptr, Color(0.0f, 0.0f, 0.0f, 0.8f));
  // The dialog component goes on the cover itself, which spans the whole canvas, so the buttons
  // below are its children.
  cover->GetGameObject()->AddComponent<engine::ModalDialog>();
  GameObject* c = cover->GetGameObject();
  engine::Image* picture = UiFactory::CreateImage(c, "ImageMapDetail", UiRect::Centered(0, 80, 500, 1000));
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  // Clear until MapDetailDsp picks a picture, so no blank white area appears before that.
  picture->color = Color::Clear();
  screen->ImageMapDetail = picture;
  // The three buttons share this bottom row, anchored left, right and centre; the negative margin
  // of the right one moves it inwards from the edge.
  constexpr float y = S::BottomRowY;
  screen->ButtonMapBack =
      S::CreateButton(c, "ButtonMapBack", UiRect::AnchoredAt({0, 0}, {S::Margin, y}, {200, S::ButtonHeight}),
                      S::Call(screen, &DispCampaignManager::MapDetailBackButton), "<");
  screen->ButtonMapNext =
      S::CreateButton(c, "ButtonMapNext", UiRect::AnchoredAt({1, 0}, {-S::Margin, y}, {200, S::ButtonHeight}),
                      S::Call(screen, &DispCampaignManager::MapDetailNextButton), ">");
  // No handle is kept for this button: its caption is set right here, and unlike the other two it
  // is never shown or hidden by itself.
  S::CreateButton(c, "ButtonMapExit", UiRect::AnchoredAt({0.5f, 0}, {0, y}, {220, S::ButtonHeight}),
                  S::Call(screen, &DispCampaignManager::MapDetailExitButton), TextManager::Get(KEY::BUTTON_BACK));
  // Hidden as a whole; MapDetailDsp activates it and MapDetailExitButton hides it again.
  c->SetActive(false);
  screen->PanelMapDetail = c;
}

}  // namespace

void CampaignScene::Build() {
  GameObject* canvas = S::CreateScreen();
  // Every helper below takes this component, both to bind its callbacks and to store its handles,
  // so it comes before all controls.
  auto* screen = S::AddScreen<DispCampaignManager>(canvas, "DispCampaignManager");
  screen->InformationCampaign = S::CreateHeading(canvas, "InformationCampaign");
  // Holds the title line; StartMain picks between the battlefield wording and the common one.
  screen->LabelCampaign =
      ScreenLayout::CreateFitLabel(canvas, "LabelCampaign", S::FromTop(kTitleTop, kInner, kTitleHeight), S::BodyFont,
                                   engine::TextAnchor::MiddleCenter);

  // The chooser starts without this screen's options. FillDropdown adds them once stage data is
  // loaded, and in battlefield mode StartMain hides the chooser.
  engine::Dropdown* chooser = UiFactory::CreateDropdown(
      canvas, "dropdown", S::FromTopLeft(S::Margin, kChooserTop, kChooserWidth, kChooserHeight));
  // Thumb-sized rows in the opened list.
  chooser->itemHeight = S::ButtonHeight - 16;
  chooser->itemFontSize = S::BodyFont;
  // The opened list ends above the banner band.
  chooser->maxVisibleItems = 9;
  // The caption's normal size is also its upper resize limit, so resizing can make the text
  // smaller, down to SmallFont, but not larger than the buttons' text.
  if (engine::Text* caption = chooser->GetCaptionText()) {
    caption->fontSize = S::ButtonFont;
    caption->resizeTextMaxSize = S::ButtonFont;
    caption->resizeTextMinSize = S::SmallFont;
  }
  // The callback keeps a handle, not the raw pointer, and ignores a change when the handle gives
  // null. A lambda is used because OnValueChanged takes an argument, unlike the methods passed to
  // S::Call.
  engine::Handle<DispCampaignManager> target(screen);
  chooser->onValueChanged.AddListener(canvas, [target](int value) {
    if (DispCampaignManager* s = target.Get()) s->OnValueChanged(value);
  });
  screen->dropdown = chooser;
  // Starts 16 pixels right of the chooser; the width below then reaches exactly to the right
  // margin.
  constexpr float finalLeft = S::Margin + kChooserWidth + 16;
  screen->FinalStageText = ScreenLayout::CreateFitLabel(
      canvas, "FinalStageText",
      S::FromTopLeft(finalLeft, kChooserTop, S::Width - S::Margin - finalLeft, kChooserHeight), S::BodyFont,
      engine::TextAnchor::MiddleCenter, kWinColor);

  // The best time of a battlefield, where the chooser is for the other modes.
  GameObject* time =
      S::CreatePanel(canvas, "TimePanel", S::FromTop(kChooserTop, kInner, kChooserHeight))->GetGameObject();
  // The label is aligned left and the time right, each with a distance of 24 pixels from its side
  // of the panel.
  screen->TimeLabel = ScreenLayout::CreateFitLabel(time, "TimeLabel", S::FromTopLeft(24, 0, kInner / 2, kChooserHeight),
                                                   S::BodyFont, engine::TextAnchor::MiddleLeft);
  screen->PlayTimeText =
      ScreenLayout::CreateFitLabel(time, "PlayTimeText", S::FromTopLeft(kInner / 2, 0, kInner / 2 - 24, kChooserHeight),
                                   S::HeaderFont, engine::TextAnchor::MiddleRight);
  // Chooser and time panel are both active after the build. StartMain hides one of them, depending
  // on the mode.
  screen->TimePanel = time;

  BuildConditions(canvas, screen);
  screen->PrizeText = ScreenLayout::CreateFitLabel(canvas, "PrizeText", S::FromTop(kPrizeTop, kInner, kPrizeHeight),
                                                   S::BodyFont, engine::TextAnchor::MiddleCenter, kPrizeColor);
  // Off until DspConditions knows that the stage has a prize and is not yet cleared.
  screen->PrizeText->SetEnabled(false);
  BuildPanels(canvas, screen);

  screen->ButtonBack = S::CreateBackButton(canvas, S::Call(screen, &DispCampaignManager::ExitButton));
  // The caption is written at build time, as the component has no handle to this button.
  engine::Button* go = S::CreateButton(
      canvas, "GoButton", UiRect::AnchoredAt({1, 0}, {-S::Margin, S::BottomRowY}, {kGoButtonWidth, S::ButtonHeight}),
      S::Call(screen, &DispCampaignManager::GoButton), TextManager::Get(KEY::BUTTON_ORGANIZATION));
  S::DressAsMain(go);

  BuildEnemyCard(canvas, screen);
  BuildMapViewer(canvas, screen);
  // Covers the screen while it is being set up; StartMain turns off both the image and the text as
  // its last step.
  S::UpdatingOverlay overlay = S::CreateUpdatingOverlay(canvas);
  screen->UpdateImage = overlay.UpdateImage;
  screen->UpdateText = overlay.UpdateText;
}
