/*
 * Builds the object tree of the squad command screen and wires it to one
 * DispCampaignCommandManager, which does the work once the scene runs. The manager component is
 * added right after the canvas, since the button callbacks and the handles set below need it.
 * Parts come from ScreenLayout and CommandLayout, and what those calls return is stored in the
 * manager's public fields. The manager's Start then reads these fields, so a field left unset here
 * reaches it as an empty handle.
 */
#include "screens/command/CampaignCommandScene.h"

#include "engine/scene/GameObject.h"
#include "screens/command/DispCampaignCommandManager.h"
#include "screens/common/CommandLayout.h"
#include "screens/common/ScreenLayout.h"

namespace {

using engine::GameObject;
using M = DispCampaignCommandManager;
using S = ScreenLayout;

// The title row: the title, then Clear and the help button on the right.
constexpr float kTitleTop = CommandLayout::TitleTop;
constexpr float kResetWidth = 180.0f;
constexpr float kHelpSize = S::ButtonHeight;
// Slots begin 12 units below the title row, whose height is that of a button.
constexpr float kFirstSlotTop = kTitleTop + S::ButtonHeight + 12.0f;

}  // namespace

void CampaignCommandScene::Build() {
  GameObject* canvas = S::CreateScreen();
  auto* screen = S::AddScreen<M>(canvas, "DispCampaignCommandManager");
  screen->InformationOrganization = S::CreateHeading(canvas, "InformationOrganization");
  screen->PanelBody = CommandLayout::CreateBody(canvas);

  // The 24 covers two gaps of 12, one on each side of the reset button, so the width must change
  // together with the rectangles below.
  screen->TitleMessageText =
      CommandLayout::CreateTitle(canvas, S::Width - 2 * S::Margin - kResetWidth - kHelpSize - 24);
  // Placed from the right edge inwards: margin, help button, a gap of 12, then its own width.
  engine::Button* reset = S::CreateButton(
      canvas, "ResetButton",
      S::FromTopLeft(S::Width - S::Margin - kHelpSize - 12 - kResetWidth, kTitleTop, kResetWidth, S::ButtonHeight),
      S::Call(screen, &M::ResetButton));
  engine::Text* resetText = S::ChildText(reset->GetGameObject());
  resetText->GetGameObject()->SetName("ResetButtonText");
  screen->ResetButtonText = resetText;
  // A question mark, the same in every language.
  S::CreateButton(canvas, "QuestionButton",
                  S::FromTopLeft(S::Width - S::Margin - kHelpSize, kTitleTop, kHelpSize, S::ButtonHeight),
                  S::Call(screen, &M::QuestionButton), "?");

  // Listed in slot order: entry i must be the handler that passes i + 1 to PanzerSelect, or a
  // click would fill another slot.
  void (M::*selects[M::Slots])() = {&M::PanzerSelectButton1, &M::PanzerSelectButton2, &M::PanzerSelectButton3,
                                    &M::PanzerSelectButton4, &M::PanzerSelectButton5};
  CommandLayout::Slot slots[M::Slots];
  for (int i = 0; i < M::Slots; ++i) {
    // Each card sits one height plus one gap below the last, so slot 3 (i = 2) starts two such
    // steps under kFirstSlotTop.
    const float top = kFirstSlotTop + static_cast<float>(i) * (CommandLayout::SlotHeight + CommandLayout::SlotGap);
    slots[i] = CommandLayout::CreateSlot(canvas, i + 1, top, i == 0, S::Call(screen, selects[i]));
    // The Image is used without a check, so CreateSlot has to put one on the button's object.
    // ResetButton sets the same colour again.
    slots[i].button->GetGameObject()->GetComponent<engine::Image>()->color = CommandLayout::WithinLimit;
  }
  // Start gathers these numbered fields back into arrays by slot, so button, picture and texts of
  // one number must come from the same entry.
  screen->Panzer1Button = slots[0].button;
  screen->Panzer2Button = slots[1].button;
  screen->Panzer3Button = slots[2].button;
  screen->Panzer4Button = slots[3].button;
  screen->Panzer5Button = slots[4].button;
  screen->PanzerImage1 = slots[0].image;
  screen->PanzerImage2 = slots[1].image;
  screen->PanzerImage3 = slots[2].image;
  screen->PanzerImage4 = slots[3].image;
  screen->PanzerImage5 = slots[4].image;
  screen->NameText1 = slots[0].name;
  screen->NameText2 = slots[1].name;
  screen->NameText3 = slots[2].name;
  screen->NameText4 = slots[3].name;
  screen->NameText5 = slots[4].name;
  screen->SpecText1 = slots[0].spec;
  screen->SpecText2 = slots[1].spec;
  screen->SpecText3 = slots[2].spec;
  screen->SpecText4 = slots[3].spec;
  screen->SpecText5 = slots[4].spec;
  screen->NoneText1 = slots[0].none;
  screen->NoneText2 = slots[1].none;
  screen->NoneText3 = slots[2].none;
  screen->NoneText4 = slots[3].none;
  screen->NoneText5 = slots[4].none;

  screen->ButtonBack = S::CreateBackButton(canvas, S::Call(screen, &M::ExitButton));
  const CommandLayout::Commit commit = CommandLayout::CreateCommit(canvas, S::Call(screen, &M::GoButton));
  screen->CommitButton = commit.button;
  screen->CommitButtonText = commit.text;
  // Picker and tips receive the manager itself; none of their fields, such as PanelSelectPanzer or
  // TopicDialog, is assigned in this function.
  CommandLayout::CreateScreenPicker(canvas, screen);
  CommandLayout::CreateTips(canvas, screen);
}
