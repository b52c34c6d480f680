/*
 * Runs the battlefield command screen: one owned tank is chosen, the friendly units are paged
 * through, and the battle is started. Start loads the pictures, flags and stage record, then draws
 * both halves of the screen. After that, cmdPanzer drives the slot and the commit button through
 * DspSelectButton, while pageNum drives the friends' cards through DspFriendData, so a change to
 * either value must be followed by its redraw. The choice reaches the battle only when GoButton
 * copies it to InheritData.
 */
#include "screens/commandbf/DispCampaignCommandManagerBf.h"

#include <exception>
#include <string>

#include "core/InheritData.h"
#include "core/MainSoundScript.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "data/StageDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Transform.h"
#include "screens/common/CommandLayout.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/PanzerSheetText.h"
#include "screens/common/ScreenLayout.h"
#include "screens/common/TankCard.h"

namespace {

using KEY = TextManager::KEY;
using CountryType = InheritData::CountryType;

// Marks "no tank chosen" in cmdPanzer; GoButton refuses to start while it is set.
constexpr int kEmpty = UserStaticData::EmptySlot;

void Log(const std::string& line) { engine::Log::Write("DispCampaignCommandManagerBf: " + line); }

// Switches the component alone, not its game object, and skips an unset handle.
template <class T>
void Show(const engine::Handle<T>& part, bool on) {
  if (T* p = part.Get()) p->SetEnabled(on);
}

// With four owned tanks the indices 0 to 3 pass and 4 fails. The count is read anew on each call.
bool IsOwnedIndex(int v) { return v >= 0 && v < UserStaticData::GetUserPanzerCount(); }

}  // namespace

void DispCampaignCommandManagerBf::Start() {
  DispManager::Start();
  ScreenLayout::SetCaption(InformationOrganization, TextManager::Get(KEY::INFORMATION_ORGANIZATION));
  if (TitleMessageText) TitleMessageText->text = TextManager::Get(KEY::LABEL_ORGANIZATION3);
  if (CommitButtonText) CommitButtonText->text = TextManager::Get(KEY::BUTTON_GO1);
  if (NoneText1) NoneText1->text = TextManager::Get(KEY::LABEL_NONE);
  if (FriendliesText) FriendliesText->text = TextManager::Get(KEY::LABEL_FRIENDLIES);
  cmdPanzer = kEmpty;

  const int b = InheritData::StageNumber;
  const CountryType country = UserStaticData::UseCountryType;
  // Without a rule for this country and stage, the sprite lists and the suffix stay empty.
  if (const auto rule = PanzerPictures::BattlefieldCommandRule(country, b)) {
    spritesSide = engine::SpriteSheet::LoadAll(rule->playerSide);
    subStr = rule->suffix;
    spritesFriend = engine::SpriteSheet::LoadAll(rule->friends.side);
    spritesFriendTop = engine::SpriteSheet::LoadAll(rule->friends.top);
  }

  // Flags beyond the list are switched off: with two nations the first two show and the third is
  // disabled. Without a list the flags are not touched and keep the clear colour they were built
  // with.
  if (const auto nations = PanzerPictures::BattlefieldFlagCountries(country, b)) {
    const engine::Handle<engine::Image> flags[] = {FriendliesImage, FriendliesImage2, FriendliesImage3};
    for (std::size_t i = 0; i < 3; ++i) {
      engine::Image* flag = flags[i].Get();
      if (flag == nullptr) continue;
      const bool used = i < nations->size();
      if (used) SetCountryImageBf(flag, b, static_cast<int>((*nations)[i]));
      flag->SetEnabled(used);
    }
  }

  // A missing record does not stop the screen: stageData stays null, FriendNumber then reports
  // every position as empty, and DspSelectButton applies no weight limit.
  try {
    stageData = StageDataManager::GetStageData(b);
  } catch (const std::exception& e) {
    Log(std::string("no stage record: ") + e.what());
  }
  // Removes the whole button object, so with one page or no record pageNum cannot be moved off 1
  // by a tap.
  if (NextButton && (!stageData || stageData->FriendPanzerPageMax <= 1)) NextButton->GetGameObject()->SetActive(false);

  const std::pair<engine::Handle<engine::Text>*, KEY> labels[] = {
      {&LblBullets, KEY::LABEL_BULLETS},
      {&LblLoadTime, KEY::LABEL_LOADTIME},
      {&LblHP, KEY::LABEL_HP},
      {&LblPenetration, KEY::LABEL_PENETRATION},
      {&LblDamage, KEY::LABEL_DAMAGE},
      {&LblTurretTurning, KEY::LABEL_TURRET_TURNING},
      {&LblFrontArmor, KEY::LABEL_FRONT_ARMOR},
      {&LblSideArmor, KEY::LABEL_SIDE_ARMOR},
      {&LblRearArmor, KEY::LABEL_REAR_ARMOR},
      {&LblForwardSpeed, KEY::LABEL_FORWARD_SPEED},
      {&LblBackSpeed, KEY::LABEL_BACK_SPEED},
      {&LblBodyTurning, KEY::LABEL_BODY_TURNING},
  };
  for (const auto& [label, key] : labels) {
    if (engine::Text* t = label->Get()) t->text = TextManager::Get(key);
  }

  // Both draws come last because they read what was set above: the sprites, the suffix, the stage
  // record and cmdPanzer.
  pageNum = 1;
  DspFriendData();
  DspSelectButton();
}

// The flag's name depends on the battlefield as well as the nation, so the same ctype may give
// different pictures on different stages.
void DispCampaignCommandManagerBf::SetCountryImageBf(engine::Image* img, int StageNumber, int ctype) {
  if (img == nullptr) return;
  PanzerSheetText::ShowPicture(img, engine::SpriteSheet::LoadAll(PanzerPictures::FlagSheet),
                               PanzerPictures::BattlefieldFlagName(static_cast<CountryType>(ctype), StageNumber));
}

int DispCampaignCommandManagerBf::FriendNumber(int slot) const {
  return stageData ? stageData->FriendNumber(slot) : StageData::NoPanzer;
}

void DispCampaignCommandManagerBf::DspFriendData() {
  const engine::Handle<engine::Image> images[FriendsPerPage] = {FriendImage1, FriendImage2, FriendImage3};
  const engine::Handle<engine::Button> buttons[FriendsPerPage] = {FriendButton1, FriendButton2, FriendButton3};
  // Page 1 covers stage slots 1 to 3 and page 2 covers 4 to 6. FriendDetail repeats this mapping,
  // so the two must change together.
  const int first = pageNum == 2 ? FriendsPerPage + 1 : 1;
  for (int j = 0; j < FriendsPerPage; ++j) {
    const int number = FriendNumber(first + j);
    // An empty position shows nothing there, and nothing to tap.
    const bool empty = number == StageData::NoPanzer;
    Show(images[j], !empty);
    Show(buttons[j], !empty);
    // Disabling the button does not hide the card's background, which is a separate Image on the
    // same object and has to be switched as well.
    if (engine::Button* button = buttons[j].Get()) {
      if (auto* card = button->GetGameObject()->GetComponent<engine::Image>()) card->SetEnabled(!empty);
    }
    if (!empty) PanzerSheetText::ShowPicture(images[j].Get(), spritesFriend, PanzerPictures::SideName(number, subStr));
  }
}

// Toggles between exactly two pages; a third would need changes here, in DspFriendData and in
// FriendDetail.
void DispCampaignCommandManagerBf::NextButtonProc() {
  PlaySe(SeClick);
  pageNum = pageNum == 1 ? 2 : 1;
  DspFriendData();
}

// Turns a card position into a stage slot: position 2 on page 2 is 3 + 2 = 5.
void DispCampaignCommandManagerBf::FriendDetail(int position) {
  SetFriendData(FriendNumber((pageNum == 2 ? FriendsPerPage : 0) + position));
}

void DispCampaignCommandManagerBf::FriendDetailButton1() { FriendDetail(1); }

void DispCampaignCommandManagerBf::FriendDetailButton2() { FriendDetail(2); }

void DispCampaignCommandManagerBf::FriendDetailButton3() { FriendDetail(3); }

// Looks the tank up before touching the card, so a failed lookup returns with the texts and
// pictures unchanged.
void DispCampaignCommandManagerBf::SetFriendData(int pzNum) {
  PlaySe(SeClick);
  PanzerDataManager::Row row;
  try {
    row = PanzerDataManager::GetPanzerData(pzNum);
  } catch (const std::exception&) {
    // An empty or unknown position: the card stays closed.
    Log("SetFriendData: no tank " + std::to_string(pzNum));
    return;
  }
  TankCard::Texts texts;
  texts.name = FriendDetailPzNameText.Get();
  // These lists are filled by position, in the row order the labels use. The plus list is shorter,
  // as it starts at HP and leaves out ammunition and load time.
  texts.values = {
      FriendDetailBulletNumText.Get(),     FriendDetailLoadTimeText.Get(),  FriendDetailMaxHPText.Get(),
      FriendDetailPenetratingPWText.Get(), FriendDetailDamageText.Get(),    FriendDetailTurretSpdText.Get(),
      FriendDetailFrontArmorText.Get(),    FriendDetailSideArmorText.Get(), FriendDetailRearArmorText.Get(),
      FriendDetailFwSpeedText.Get(),       FriendDetailBkSpeedText.Get(),   FriendDetailPivotTurnSpdText.Get()};
  texts.angles = {FriendDetailFrontAngleText.Get(), FriendDetailSideAngleText.Get(), FriendDetailRearAngleText.Get()};
  texts.plus = {FriendDetailPlusMaxHPText.Get(),      FriendDetailPlusPenetratingPWText.Get(),
                FriendDetailPlusDamageText.Get(),     FriendDetailPlusTurretSpdText.Get(),
                FriendDetailPlusFrontArmorText.Get(), FriendDetailPlusSideArmorText.Get(),
                FriendDetailPlusRearArmorText.Get(),  FriendDetailPlusFwSpeedText.Get(),
                FriendDetailPlusBkSpeedText.Get(),    FriendDetailPlusPivotTurnSpdText.Get()};
  TankCard::Fill(texts, *row);
  PanzerSheetText::ShowPicture(FriendDetailSideImage.Get(), spritesFriend, PanzerPictures::SideName(pzNum, subStr));
  PanzerSheetText::ShowPicture(FriendDetailTopImage.Get(), spritesFriendTop, PanzerPictures::TopName(pzNum, subStr));
  // Opened only after the texts and pictures are set, so the previous unit's data is not shown.
  if (PanzerDetail) PanzerDetail->SetActive(true);
}

void DispCampaignCommandManagerBf::DialogBackButton() {
  PlaySe(SeClick);
  if (PanzerDetail) PanzerDetail->SetActive(false);
}

// Passed to the picker as its test for the row already chosen; num is a zero-based owned index,
// not a row number.
bool DispCampaignCommandManagerBf::isCommandListGermanyLocal(int num) const { return num == cmdPanzer; }

void DispCampaignCommandManagerBf::PanzerSelect(int num) {
  PlaySe(SeClick);
  selectPanzerBtn = num - 1;
  // Open returns the position that ClosePicker later passes back to Close, so posSv must not be
  // changed while the picker is open.
  if (PanelSelectPanzer && PanelBody) posSv = CommandLayout::Open(PanelSelectPanzer.Get(), PanelBody.Get());
  CommandLayout::FillPicker(
      spritesSide, [this](int index) { return isCommandListGermanyLocal(index); }, TroopsetUnitNumText.Get(),
      "DispCampaignCommandManagerBf");
}

// Rows count from 1 and owned tanks from 0, so row 5 means index 4. With only four tanks owned
// that row fails the check, and the picker stays open with the old choice kept.
void DispCampaignCommandManagerBf::SelectFunc(int num) {
  PlaySe(SeClick);
  // A row beyond the owned list holds no tank.
  if (!IsOwnedIndex(num - 1)) return;
  cmdPanzer = num - 1;
  ClosePicker();
  DspSelectButton();
}

void DispCampaignCommandManagerBf::ClosePicker() { CommandLayout::Close(PanelSelectPanzer.Get(), posSv); }

void DispCampaignCommandManagerBf::MenuExitButton() {
  PlaySe(SeClick);
  ClosePicker();
}

// Redraws the slot from cmdPanzer and derives from the result whether the player may commit.
void DispCampaignCommandManagerBf::DspSelectButton() {
  const CommandLayout::Slot slot{Panzer1Button, PanzerImage1, NameText1, SpecText1, NoneText1};
  const StageData::LimitCode limit = stageData ? stageData->Limit : StageData::LIMIT_NOTHING;
  const CommandLayout::SlotShown shown =
      CommandLayout::ShowSlot(slot, cmdPanzer, spritesSide, limit, "DispCampaignCommandManagerBf: chosen tank: ");
  // When the slot turns out empty the index is dropped too, so GoButton cannot hand over a tank
  // that is not shown.
  if (shown == CommandLayout::SlotShown::Empty) cmdPanzer = kEmpty;
  limitError = shown == CommandLayout::SlotShown::OverLimit;
  // Only an overweight tank disables the button. With an empty slot it stays usable, so that a tap
  // reaches GoButton and its message.
  if (CommitButton) CommitButton->interactable = !limitError;
  if (CommitButtonText)
    CommitButtonText->color = limitError ? CommandLayout::CommitDisabled : CommandLayout::CommitUsable;
}

// Ends in one of three ways: an error dialog when no tank is chosen, a direct start when the tips
// are hidden, or the tips dialog, from which GoButton2 starts the battle.
void DispCampaignCommandManagerBf::GoButton() {
  if (cmdPanzer == kEmpty) {
    PlaySe(SeError);
    if (MessageText) {
      MessageText->text = TextManager::Get(KEY::MSG_PLAYER);
      MessageText->color = ScreenLayout::ErrorText;
    }
    if (OKDialog) OKDialog->SetActive(true);
    return;
  }
  PlaySe(SeClick);
  // Stored before the branch because both ways into the battle need it; GoButton2 does not set it
  // again.
  InheritData::CmdPanzer = cmdPanzer;
  if (UserStaticData::isHideTipsControl()) {
    if (MainSoundScript* music = MainSoundScript::main.Get()) music->StopSound();
    LoadScenes(InheritData::Stage, BattleRate);
    return;
  }
  CommandLayout::ShowTips({TopicMessage1, TopicMessage2, TopicMessage3, TopicMessage4});
  if (TopicToggleLabel) TopicToggleLabel->text = TextManager::Get(KEY::TOGGLE_DONOTSHOWAGAIN);
  if (TopicDialog) TopicDialog->SetActive(true);
}

void DispCampaignCommandManagerBf::GoButton2() {
  PlaySe(SeClick);
  // The profile is saved only when the box is ticked. An unticked box leaves the setting as it
  // was.
  if (TopicToggle && TopicToggle->IsOn()) {
    UserStaticData::SetHideTipsControl(true);
    UserStaticData::SaveUserStaticData();
  }
  if (TopicDialog) TopicDialog->SetActive(false);
  if (MainSoundScript* music = MainSoundScript::main.Get()) music->StopSound();
  LoadScenes(InheritData::Stage, BattleRate);
}

// Shows the help texts in their own dialog, apart from the tips before battle, so closing it
// starts nothing.
void DispCampaignCommandManagerBf::QuestionButton() {
  PlaySe(SeClick);
  CommandLayout::ShowTips({QuestionMessage1, QuestionMessage2, QuestionMessage3, QuestionMessage4});
  if (QuestionDialog) QuestionDialog->SetActive(true);
}

void DispCampaignCommandManagerBf::QuestionOkButton() {
  PlaySe(SeClick);
  if (QuestionDialog) QuestionDialog->SetActive(false);
}

// Returns to the scene named in CalledScene without storing the current choice.
void DispCampaignCommandManagerBf::ExitButton() { LoadScenes(InheritData::CalledScene); }
