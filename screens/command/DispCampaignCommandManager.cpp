/*
 * Edits a working copy of the squad and writes it to the profile only on Go. Start copies the
 * saved slots into cmdListWk; PanzerSelect remembers which slot is being filled, SelectFunc
 * changes the copy, and DspSelectButton redraws all slots and decides whether Go may be pressed.
 * InheritData::CalledScene steers the rest: it picks the captions, whether a weight limit applies,
 * and whether Go returns to the caller or leads to the battle. Start has to run before the other
 * methods, as they index cmdListWk by slot without checking its size.
 */
#include "screens/command/DispCampaignCommandManager.h"

#include <exception>
#include <string>

#include "core/InheritData.h"
#include "core/MainSoundScript.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/StageDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Transform.h"
#include "screens/common/CommandLayout.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/ScreenLayout.h"

namespace {

using KEY = TextManager::KEY;

constexpr int kEmpty = UserStaticData::EmptySlot;
void Log(const std::string& line) { engine::Log::Write("DispCampaignCommandManager: " + line); }

// Switches the component itself, not its game object, and does nothing for an empty handle.
template <class T>
void Show(const engine::Handle<T>& part, bool on) {
  if (T* p = part.Get()) p->SetEnabled(on);
}

// Whether v names a tank of the current country's owned list.
bool IsOwnedIndex(int v) { return v >= 0 && v < UserStaticData::GetUserPanzerCount(); }

}  // namespace

void DispCampaignCommandManager::Start() {
  DispManager::Start();
  ScreenLayout::SetCaption(InformationOrganization, TextManager::Get(KEY::INFORMATION_ORGANIZATION));
  if (ResetButtonText) ResetButtonText->text = TextManager::Get(KEY::BUTTON_RESET);
  // Only the hub gets the second set of captions; any other caller gets the first.
  const bool fromHub = InheritData::CalledScene == TroopsetScene;
  if (TitleMessageText)
    TitleMessageText->text = TextManager::Get(fromHub ? KEY::LABEL_ORGANIZATION2 : KEY::LABEL_ORGANIZATION1);
  if (CommitButtonText) CommitButtonText->text = TextManager::Get(fromHub ? KEY::BUTTON_GO2 : KEY::BUTTON_GO1);

  // From here on the code reaches a slot's parts by index, so these arrays must be filled before
  // DspSelectButton runs at the end.
  iPanzer[0] = PanzerImage1;
  iPanzer[1] = PanzerImage2;
  iPanzer[2] = PanzerImage3;
  iPanzer[3] = PanzerImage4;
  iPanzer[4] = PanzerImage5;
  tName[0] = NameText1;
  tName[1] = NameText2;
  tName[2] = NameText3;
  tName[3] = NameText4;
  tName[4] = NameText5;
  tSpec[0] = SpecText1;
  tSpec[1] = SpecText2;
  tSpec[2] = SpecText3;
  tSpec[3] = SpecText4;
  tSpec[4] = SpecText5;
  tNone[0] = NoneText1;
  tNone[1] = NoneText2;
  tNone[2] = NoneText3;
  tNone[3] = NoneText4;
  tNone[4] = NoneText5;
  panzerButton[0] = Panzer1Button;
  panzerButton[1] = Panzer2Button;
  panzerButton[2] = Panzer3Button;
  panzerButton[3] = Panzer4Button;
  panzerButton[4] = Panzer5Button;
  for (const engine::Handle<engine::Text>& none : tNone) {
    if (engine::Text* t = none.Get()) t->text = TextManager::Get(KEY::LABEL_NONE);
  }

  cmdList = UserStaticData::GetCommandList();

  const int set =
      PanzerPictures::CommandRuleSet(UserStaticData::UseCountryType, InheritData::Mode, InheritData::StageNumber);
  // Without sheets for this country and rule set, spritesSide is left as it was and the screen
  // still opens.
  if (const auto sheets = PanzerPictures::OwnSheets(UserStaticData::UseCountryType, set))
    spritesSide = engine::SpriteSheet::LoadAll(sheets->side);

  // Exactly Slots entries are pushed, whatever the saved length, which makes every later index
  // from 0 to 4 valid. With 12 tanks owned, a saved {3, 999, 40} becomes {3, 999, 999, 999, 999},
  // and only the 40 is logged.
  cmdListWk.clear();
  for (int i = 0; i < Slots; ++i) {
    const int v = i < static_cast<int>(cmdList.size()) ? cmdList[static_cast<std::size_t>(i)] : kEmpty;
    // A slot naming no owned tank (a damaged profile) starts empty.
    if (v != kEmpty && !IsOwnedIndex(v))
      Log("slot " + std::to_string(i + 1) + " names no owned tank: " + std::to_string(v));
    cmdListWk.push_back(IsOwnedIndex(v) ? v : kEmpty);
  }

  // If the record can't be read, stageData stays null and DspSelectButton falls back to no limit,
  // so the player can still set up a squad.
  if (InheritData::CalledScene == CampaignScene) {
    try {
      stageData = StageDataManager::GetStageData(InheritData::StageNumber);
    } catch (const std::exception& e) {
      Log(std::string("no stage record: ") + e.what());
    }
  }
  DspSelectButton();
}

// Works out limitError afresh from the working copy on each call, so swapping a too heavy tank for
// a lighter one frees the Go button again.
void DispCampaignCommandManager::DspSelectButton() {
  limitError = false;
  // The weight limit holds only for the stage about to be fought.
  const StageData::LimitCode limit =
      InheritData::CalledScene == CampaignScene && stageData ? stageData->Limit : StageData::LIMIT_NOTHING;
  // The loop goes on after a slot over the limit because ShowSlot also draws the slot; one such
  // slot is enough to block Go.
  for (int i = 0; i < Slots; ++i) {
    const CommandLayout::Slot slot{panzerButton[i], iPanzer[i], tName[i], tSpec[i], tNone[i]};
    const std::string logPrefix = "DispCampaignCommandManager: slot " + std::to_string(i + 1) + ": ";
    if (CommandLayout::ShowSlot(slot, cmdListWk[static_cast<std::size_t>(i)], spritesSide, limit, logPrefix) ==
        CommandLayout::SlotShown::OverLimit)
      limitError = true;
  }
  SetCommitUsable(!limitError);
}

// Changes the caption colour together with the button state, so that the text shows whether Go can
// be pressed.
void DispCampaignCommandManager::SetCommitUsable(bool usable) {
  if (CommitButton) CommitButton->interactable = usable;
  if (CommitButtonText) CommitButtonText->color = usable ? CommandLayout::CommitUsable : CommandLayout::CommitDisabled;
}

void DispCampaignCommandManager::PanzerSelect(int num) {
  PlaySe(SeClick);
  if (num < 1 || num > Slots) return;
  // SelectFunc relies on this index to know where the picked tank goes, so it is set before the
  // picker opens.
  selectPanzerBtn = num - 1;
  if (PanelSelectPanzer && PanelBody) posSv = CommandLayout::Open(PanelSelectPanzer.Get(), PanelBody.Get());
  // The test asks the working copy, not the saved squad, so it follows changes made since the
  // screen opened.
  CommandLayout::FillPicker(
      spritesSide, [this](int index) { return isCommandListGermanyLocal(index); }, TroopsetUnitNumText.Get(),
      "DispCampaignCommandManager");
}

void DispCampaignCommandManager::SelectFunc(int num) {
  PlaySe(SeClick);
  // Rows count from 1 and the owned list from 0. An unusable row returns with the picker still
  // open and the slots unchanged.
  const int index = num - 1;
  // A row beyond the owned list holds no tank: nothing to put in a slot.
  if (!IsOwnedIndex(index) || selectPanzerBtn < 0 || selectPanzerBtn >= Slots) return;
  // Moves the slot's old content to where the picked tank was, so picking doesn't copy it into a
  // second slot. Example: with {4, 7, 999, 999, 999}, filling slot 1 from row 8 (index 7) finds i
  // = 1, puts 4 there, then 7 into slot 1, giving {7, 4, 999, 999, 999}. If the slot being filled
  // is empty, its 999 moves instead and the tank's former slot becomes empty.
  for (int i = 0; i < Slots; ++i) {
    if (cmdListWk[static_cast<std::size_t>(i)] == index) {
      // Already in a slot: the two slots change places.
      cmdListWk[static_cast<std::size_t>(i)] = cmdListWk[static_cast<std::size_t>(selectPanzerBtn)];
      break;
    }
  }
  cmdListWk[static_cast<std::size_t>(selectPanzerBtn)] = index;
  ClosePicker();
  DspSelectButton();
}

// Puts the picker back at posSv, which PanzerSelect saved on opening.
void DispCampaignCommandManager::ClosePicker() { CommandLayout::Close(PanelSelectPanzer.Get(), posSv); }

void DispCampaignCommandManager::MenuExitButton() {
  PlaySe(SeClick);
  ClosePicker();
}

bool DispCampaignCommandManager::isCommandListGermanyLocal(int num) const {
  for (int v : cmdListWk) {
    if (v == num) return true;
  }
  return false;
}

// Empties the slots on the screen and in the working copy; the saved squad stays until Go. It sets
// the parts directly instead of calling DspSelectButton.
void DispCampaignCommandManager::ResetButton() {
  PlaySe(SeClick);
  for (int i = 0; i < Slots; ++i) {
    if (panzerButton[i]) {
      if (auto* card = panzerButton[i]->GetGameObject()->GetComponent<engine::Image>())
        card->color = CommandLayout::WithinLimit;
    }
    Show(iPanzer[i], false);
    Show(tName[i], false);
    Show(tSpec[i], false);
    if (engine::Text* spec = tSpec[i].Get()) spec->color = CommandLayout::SpecWithin;
    Show(tNone[i], true);
    cmdListWk[static_cast<std::size_t>(i)] = kEmpty;
  }
  // Empty slots can't break a weight limit, so the button is usable again, though GoButton still
  // refuses while slot 1 is empty.
  SetCommitUsable(true);
}

void DispCampaignCommandManager::GoButton() {
  // The emptiness test comes first so that slot 1 is read only if it exists. A refusal saves
  // nothing and leaves the player on this screen.
  if (cmdListWk.empty() || cmdListWk[0] == kEmpty) {
    // The player's own tank is missing.
    PlaySe(SeError);
    if (MessageText) {
      MessageText->text = TextManager::Get(KEY::MSG_PLAYER);
      MessageText->color = ScreenLayout::ErrorText;
    }
    if (OKDialog) OKDialog->SetActive(true);
    return;
  }
  PlaySe(SeClick);
  // Saved before the paths part, so the squad is kept whether the player returns to the caller,
  // goes straight to battle or sees the tips first.
  UserStaticData::SetCommandList(cmdListWk);
  UserStaticData::SaveUserStaticData();
  if (InheritData::CalledScene != CampaignScene) {
    LoadScenes(InheritData::CalledScene);
    return;
  }
  // With tips switched off the battle loads at once; otherwise this method ends by showing the
  // dialog, and GoButton2 starts the battle.
  if (UserStaticData::isHideTipsControl()) {
    if (MainSoundScript* music = MainSoundScript::main.Get()) music->StopSound();
    LoadScenes(InheritData::Stage, BattleRate);
    return;
  }
  CommandLayout::ShowTips({TopicMessage1, TopicMessage2, TopicMessage3, TopicMessage4});
  if (TopicToggleLabel) TopicToggleLabel->text = TextManager::Get(KEY::TOGGLE_DONOTSHOWAGAIN);
  if (TopicDialog) TopicDialog->SetActive(true);
}

// The squad was already saved by GoButton. The profile is written again only if the toggle is on;
// leaving it off keeps the tips for next time.
void DispCampaignCommandManager::GoButton2() {
  PlaySe(SeClick);
  if (TopicToggle && TopicToggle->IsOn()) {
    UserStaticData::SetHideTipsControl(true);
    UserStaticData::SaveUserStaticData();
  }
  if (TopicDialog) TopicDialog->SetActive(false);
  if (MainSoundScript* music = MainSoundScript::main.Get()) music->StopSound();
  LoadScenes(InheritData::Stage, BattleRate);
}

// Shows the tips on request in their own dialog, without the toggle and without starting a battle.
void DispCampaignCommandManager::QuestionButton() {
  PlaySe(SeClick);
  CommandLayout::ShowTips({QuestionMessage1, QuestionMessage2, QuestionMessage3, QuestionMessage4});
  if (QuestionDialog) QuestionDialog->SetActive(true);
}

void DispCampaignCommandManager::QuestionOkButton() {
  PlaySe(SeClick);
  if (QuestionDialog) QuestionDialog->SetActive(false);
}

// Leaves without SetCommandList, so the changes in cmdListWk are dropped.
void DispCampaignCommandManager::ExitButton() { LoadScenes(InheritData::CalledScene); }
