#include "screens/command/CampaignCommandScene.h"

#include <array>
#include <string>

#include "core/TextManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "screens/command/DispCampaignCommandManager.h"
#include "screens/common/CommandLayout.h"
#include "screens/common/ScreenLayout.h"
#include "screens/common/TipsDialog.h"

namespace {

using engine::GameObject;
using engine::UiFactory;
using engine::UiRect;
using KEY = TextManager::KEY;
using M = DispCampaignCommandManager;
using S = ScreenLayout;

// The title row: the title, then Clear and the help button on the right.
constexpr float kTitleTop = CommandLayout::BodyTop + 12.0f;
constexpr float kResetWidth = 180.0f;
constexpr float kHelpSize = S::ButtonHeight;
constexpr float kFirstSlotTop = kTitleTop + S::ButtonHeight + 12.0f;
constexpr float kCommitWidth = 380.0f;

// The longest texts the tips show.
void TipTexts(std::string (&lines)[TipsDialog::LineCount]) {
  const KEY keys[] = {KEY::TU_MENU_MSG101, KEY::TU_MENU_MSG102, KEY::TU_MENU_MSG103, KEY::TU_MENU_MSG104};
  for (int i = 0; i < TipsDialog::LineCount; ++i) lines[i] = TextManager::Get(keys[i]);
}

}  // namespace

void CampaignCommandScene::Build() {
  GameObject* canvas = S::CreateScreen();
  auto* screen = S::AddScreen<M>(canvas, "DispCampaignCommandManager");
  screen->InformationOrganization = S::CreateHeading(canvas, "InformationOrganization");
  screen->PanelBody = CommandLayout::CreateBody(canvas);

  engine::Text* title = S::CreateLabel(
      canvas, "TitleMessageText",
      S::FromTopLeft(S::Margin, kTitleTop, S::Width - 2 * S::Margin - kResetWidth - kHelpSize - 24, S::ButtonHeight),
      "", S::BodyFont, engine::TextAnchor::MiddleLeft);
  title->resizeTextForBestFit = true;
  title->resizeTextMaxSize = S::BodyFont;
  title->resizeTextMinSize = S::SmallFont;
  screen->TitleMessageText = title;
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

  void (M::*selects[M::Slots])() = {&M::PanzerSelectButton1, &M::PanzerSelectButton2, &M::PanzerSelectButton3,
                                    &M::PanzerSelectButton4, &M::PanzerSelectButton5};
  CommandLayout::Slot slots[M::Slots];
  for (int i = 0; i < M::Slots; ++i) {
    const float top = kFirstSlotTop + static_cast<float>(i) * (CommandLayout::SlotHeight + CommandLayout::SlotGap);
    slots[i] = CommandLayout::CreateSlot(canvas, i + 1, top, i == 0, S::Call(screen, selects[i]));
    slots[i].button->GetGameObject()->GetComponent<engine::Image>()->color = CommandLayout::WithinLimit;
  }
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
  engine::Button* commit = S::CreateCardButton(
      canvas, "CommitButton", UiRect::AnchoredAt({1, 0}, {-S::Margin, S::BottomRowY}, {kCommitWidth, S::ButtonHeight}),
      S::Call(screen, &M::GoButton));
  engine::Text* commitText =
      UiFactory::CreateText(commit->GetGameObject(), "CommitButtonText", UiRect::Fill(10), "", S::LargeButtonFont,
                            engine::TextAnchor::MiddleCenter, CommandLayout::CommitUsable);
  commitText->resizeTextForBestFit = true;
  commitText->resizeTextMaxSize = S::LargeButtonFont;
  commitText->resizeTextMinSize = S::SmallFont;
  screen->CommitButton = commit;
  screen->CommitButtonText = commitText;

  // The picker over everything but the dialogs.
  const std::array<void (M::*)(), M::PickerRows> rows = {
      &M::MenuButton1,  &M::MenuButton2,  &M::MenuButton3,  &M::MenuButton4,  &M::MenuButton5,  &M::MenuButton6,
      &M::MenuButton7,  &M::MenuButton8,  &M::MenuButton9,  &M::MenuButton10, &M::MenuButton11, &M::MenuButton12,
      &M::MenuButton13, &M::MenuButton14, &M::MenuButton15, &M::MenuButton16, &M::MenuButton17, &M::MenuButton18,
      &M::MenuButton19, &M::MenuButton20, &M::MenuButton21, &M::MenuButton22, &M::MenuButton23, &M::MenuButton24,
      &M::MenuButton25, &M::MenuButton26, &M::MenuButton27, &M::MenuButton28, &M::MenuButton29, &M::MenuButton30};
  engine::Handle<M> target(screen);
  CommandLayout::Picker picker = CommandLayout::CreatePicker(
      canvas,
      [target, rows](int k) {
        if (M* s = target.Get(); s != nullptr && k >= 1 && k <= M::PickerRows)
          (s->*rows[static_cast<std::size_t>(k - 1)])();
      },
      S::Call(screen, &M::MenuExitButton));
  screen->PanelSelectPanzer = picker.panel;
  screen->TroopsetUnitNumText = picker.count;

  std::string tips[TipsDialog::LineCount];
  TipTexts(tips);
  TipsDialog topic = TipsDialog::Create(canvas, "Topic", tips, true, S::Call(screen, &M::GoButton2));
  screen->TopicDialog = topic.root;
  screen->TopicMessage1 = topic.lines[0];
  screen->TopicMessage2 = topic.lines[1];
  screen->TopicMessage3 = topic.lines[2];
  screen->TopicMessage4 = topic.lines[3];
  screen->TopicToggle = topic.toggle;
  screen->TopicToggleLabel = topic.toggleLabel;
  TipsDialog question = TipsDialog::Create(canvas, "Question", tips, false, S::Call(screen, &M::QuestionOkButton));
  screen->QuestionDialog = question.root;
  screen->QuestionMessage1 = question.lines[0];
  screen->QuestionMessage2 = question.lines[1];
  screen->QuestionMessage3 = question.lines[2];
  screen->QuestionMessage4 = question.lines[3];
}
