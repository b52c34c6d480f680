/*
 * Builds the object tree of the battlefield command screen and wires it to its manager component.
 * Build creates the canvas, attaches the manager, then stores a handle to each part the manager
 * later reads and binds button taps to its member functions. The helpers above it lay out the
 * friendly units and their stats card. Most captions are left blank here, because the manager's
 * Start fills them along with the flags and the pictures.
 */
#include "screens/commandbf/CampaignCommandBfScene.h"

#include <string>

#include "core/TextManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "screens/commandbf/DispCampaignCommandManagerBf.h"
#include "screens/common/CommandLayout.h"
#include "screens/common/ScreenLayout.h"
#include "screens/common/TankCard.h"

namespace {

using engine::GameObject;
using engine::UiFactory;
using engine::UiRect;
using KEY = TextManager::KEY;
using M = DispCampaignCommandManagerBf;
using S = ScreenLayout;

// Width between the two side margins; the friends' row and the title are sized from it.
constexpr float kInner = S::Width - 2 * S::Margin;
constexpr float kTitleTop = CommandLayout::TitleTop;
constexpr float kHelpSize = S::ButtonHeight;
// From here down each top is the previous top plus that block's height and a gap, so changing one
// height moves everything beneath it. The friends' cards start 80 + 12 = 92 below kFriendliesTop
// and the page button 92 + 176 + 16 = 284 below it.
constexpr float kSlotTop = kTitleTop + S::ButtonHeight + 12.0f;
// The friendly forces: a caption with their flags, then three cards and the page button.
constexpr float kFriendliesTop = kSlotTop + CommandLayout::SlotHeight + 24.0f;
constexpr float kFriendliesHeight = 80.0f;
constexpr float kFlagWidth = 108.0f;
constexpr float kFlagHeight = 72.0f;
constexpr float kFriendCardsTop = kFriendliesTop + kFriendliesHeight + 12.0f;
constexpr float kFriendCardHeight = 176.0f;
constexpr float kFriendCardGap = 12.0f;
// Three cards and the two gaps between them fill kInner exactly: a kInner of 624 would give (624 -
// 24) / 3 = 200 per card.
constexpr float kFriendCardWidth = (kInner - 2 * kFriendCardGap) / 3;
constexpr float kPageButtonTop = kFriendCardsTop + kFriendCardHeight + 16.0f;
constexpr float kPageButtonWidth = 300.0f;

// Makes an image that starts out invisible and lets taps through. That matters for the friends'
// pictures, which lie over their card buttons and would otherwise catch the tap meant for the
// card.
engine::Image* Picture(GameObject* parent, const std::string& name, const UiRect& rect) {
  engine::Image* img = UiFactory::CreateImage(parent, name, rect);
  img->preserveAspect = true;
  img->raycastTarget = false;
  img->color = engine::Color::Clear();  // until the screen shows one
  return img;
}

// Builds the caption with its flags, the three friend cards and the page button. The parts are
// stored through member pointers, so each array below must list its members in position order 1,
// 2, 3.
void BuildFriends(GameObject* canvas, M* screen) {
  engine::Text* caption =
      S::CreateLabel(canvas, "FriendliesText",
                     S::FromTopLeft(S::Margin, kFriendliesTop, kInner - 3 * (kFlagWidth + 12), kFriendliesHeight), "",
                     S::BodyFont, engine::TextAnchor::MiddleLeft);
  // The caption gives up 3 * (108 + 12) = 360 of its width to the flags, so a long translation
  // shrinks towards SmallFont instead of running into them.
  caption->resizeTextForBestFit = true;
  caption->resizeTextMaxSize = S::BodyFont;
  caption->resizeTextMinSize = S::SmallFont;
  screen->FriendliesText = caption;
  engine::Handle<engine::Image> M::*flags[] = {&M::FriendliesImage, &M::FriendliesImage2, &M::FriendliesImage3};
  const char* flagNames[] = {"FriendliesImage", "FriendliesImage2", "FriendliesImage3"};
  for (int i = 0; i < 3; ++i) {
    // Flags are placed from the right margin: offsets -348, -228 and -108 for i = 0, 1, 2. The
    // last one ends exactly at the margin, and the first begins 12 after the caption's box.
    const float left = S::Width - S::Margin - static_cast<float>(3 - i) * (kFlagWidth + 12) + 12;
    screen->*flags[i] =
        Picture(canvas, flagNames[i],
                S::FromTopLeft(left, kFriendliesTop + (kFriendliesHeight - kFlagHeight) / 2, kFlagWidth, kFlagHeight));
  }

  // Entry i of details, buttons and images belongs to the same card; a mismatch would open the
  // stats of a different unit than the one pictured.
  void (M::*details[3])() = {&M::FriendDetailButton1, &M::FriendDetailButton2, &M::FriendDetailButton3};
  engine::Handle<engine::Button> M::*buttons[3] = {&M::FriendButton1, &M::FriendButton2, &M::FriendButton3};
  engine::Handle<engine::Image> M::*images[3] = {&M::FriendImage1, &M::FriendImage2, &M::FriendImage3};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    engine::Button* card =
        S::CreateCardButton(canvas, "FriendButton" + n,
                            S::FromTopLeft(S::Margin + static_cast<float>(i) * (kFriendCardWidth + kFriendCardGap),
                                           kFriendCardsTop, kFriendCardWidth, kFriendCardHeight),
                            S::Call(screen, details[i]));
    screen->*buttons[i] = card;
    // The picture is a child of the card, inset by 10, yet the manager switches it separately from
    // the button and the card's own image.
    screen->*images[i] = Picture(card->GetGameObject(), "FriendImage" + n, UiRect::Fill(10));
  }
  // Built for every stage; Start hides it again when the stage has no second page.
  engine::Button* next =
      S::CreateButton(canvas, "NextButton", S::FromTop(kPageButtonTop, kPageButtonWidth, S::ButtonHeight),
                      S::Call(screen, &M::NextButtonProc), TextManager::Get(KEY::BUTTON_NEXT));
  screen->NextButton = next;
}

// Creates the stats panel and hands its texts to the manager one by one. SetFriendData later
// gathers the same handles to fill the card, so a row added here also needs its place there and in
// Start's label table.
void BuildFriendCard(GameObject* canvas, M* screen) {
  S::TankDetailPanel card = S::CreateTankDetailPanel(canvas, S::Call(screen, &M::DialogBackButton));
  TankCard::NamePopup(card, "FriendDetail");
  using Row = S::TankDetailPanel::Row;
  screen->PanzerDetail = card.root;
  screen->FriendDetailSideImage = card.side;
  screen->FriendDetailTopImage = card.top;
  screen->FriendDetailPzNameText = card.name;
  screen->FriendDetailBulletNumText = card.values[Row::Bullets];
  screen->FriendDetailLoadTimeText = card.values[Row::LoadTime];
  screen->FriendDetailMaxHPText = card.values[Row::HP];
  screen->FriendDetailPenetratingPWText = card.values[Row::Penetration];
  screen->FriendDetailDamageText = card.values[Row::Damage];
  screen->FriendDetailTurretSpdText = card.values[Row::TurretTurning];
  screen->FriendDetailFrontArmorText = card.values[Row::FrontArmor];
  screen->FriendDetailSideArmorText = card.values[Row::SideArmor];
  screen->FriendDetailRearArmorText = card.values[Row::RearArmor];
  screen->FriendDetailFwSpeedText = card.values[Row::ForwardSpeed];
  screen->FriendDetailBkSpeedText = card.values[Row::BackSpeed];
  screen->FriendDetailPivotTurnSpdText = card.values[Row::BodyTurning];
  // Angles are indexed by plain position: 0 front, 1 side, 2 rear.
  screen->FriendDetailFrontAngleText = card.angles[0];
  screen->FriendDetailSideAngleText = card.angles[1];
  screen->FriendDetailRearAngleText = card.angles[2];
  // Only ten of the twelve rows pass on a plus text; Bullets and LoadTime have none in the
  // manager.
  screen->FriendDetailPlusMaxHPText = card.plus[Row::HP];
  screen->FriendDetailPlusPenetratingPWText = card.plus[Row::Penetration];
  screen->FriendDetailPlusDamageText = card.plus[Row::Damage];
  screen->FriendDetailPlusTurretSpdText = card.plus[Row::TurretTurning];
  screen->FriendDetailPlusFrontArmorText = card.plus[Row::FrontArmor];
  screen->FriendDetailPlusSideArmorText = card.plus[Row::SideArmor];
  screen->FriendDetailPlusRearArmorText = card.plus[Row::RearArmor];
  screen->FriendDetailPlusFwSpeedText = card.plus[Row::ForwardSpeed];
  screen->FriendDetailPlusBkSpeedText = card.plus[Row::BackSpeed];
  screen->FriendDetailPlusPivotTurnSpdText = card.plus[Row::BodyTurning];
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

}  // namespace

void CampaignCommandBfScene::Build() {
  GameObject* canvas = S::CreateScreen();
  // The manager has to exist before any button is made, since each S::Call below binds to this
  // pointer.
  auto* screen = S::AddScreen<M>(canvas, "DispCampaignCommandManagerBf");
  screen->InformationOrganization = S::CreateHeading(canvas, "InformationOrganization");
  screen->PanelBody = CommandLayout::CreateBody(canvas);

  // The title is narrowed by the help button and a gap of 12, as both sit in the same row.
  screen->TitleMessageText = CommandLayout::CreateTitle(canvas, kInner - kHelpSize - 12);
  // A question mark, the same in every language.
  S::CreateButton(canvas, "QuestionButton",
                  S::FromTopLeft(S::Width - S::Margin - kHelpSize, kTitleTop, kHelpSize, S::ButtonHeight),
                  S::Call(screen, &M::QuestionButton), "?");

  // This screen has a single slot, so only PanzerSelectButton1 is bound.
  CommandLayout::Slot slot =
      CommandLayout::CreateSlot(canvas, 1, kSlotTop, true, S::Call(screen, &M::PanzerSelectButton1));
  // No tank is chosen yet, so the card starts in the within-limit colour. The line relies on the
  // slot button's object carrying an Image.
  slot.button->GetGameObject()->GetComponent<engine::Image>()->color = CommandLayout::WithinLimit;
  screen->Panzer1Button = slot.button;
  screen->PanzerImage1 = slot.image;
  screen->NameText1 = slot.name;
  screen->SpecText1 = slot.spec;
  screen->NoneText1 = slot.none;

  BuildFriends(canvas, screen);

  screen->ButtonBack = S::CreateBackButton(canvas, S::Call(screen, &M::ExitButton));
  const CommandLayout::Commit commit = CommandLayout::CreateCommit(canvas, S::Call(screen, &M::GoButton));
  screen->CommitButton = commit.button;
  screen->CommitButtonText = commit.text;
  CommandLayout::CreateScreenPicker(canvas, screen);
  BuildFriendCard(canvas, screen);

  CommandLayout::CreateTips(canvas, screen);
}
