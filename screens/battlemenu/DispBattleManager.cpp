/*
 * Runs the battle menu: Start sets the captions, and each choice loads its scene. Mode and stage
 * travel to the stage screen through the static fields of InheritData.
 */
#include "screens/battlemenu/DispBattleManager.h"

#include "core/InheritData.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "screens/common/ScreenLayout.h"

namespace {

using KEY = TextManager::KEY;

}  // namespace

void DispBattleManager::Start() {
  DispManager::Start();
  ScreenLayout::SetCaption(InformationMenu, TextManager::Get(KEY::INFORMATION_BATTLE));
  ScreenLayout::SetCaption(ButtonMenuCampaign, TextManager::Get(KEY::BUTTON_CAMPAIGN));
  ScreenLayout::SetCaption(ButtonMenuEvent, TextManager::Get(KEY::BUTTON_EVENT));
  ScreenLayout::SetCaption(ButtonMenuBattlefield, TextManager::Get(KEY::BUTTON_BATTLEFIELD));
}

void DispBattleManager::CampaignButton() {
  // Both fields must be set before the load, because the stage screen reads them while setting
  // itself up.
  InheritData::Mode = InheritData::ModeType::Campaign;
  // 0 names no stage, so the stage list keeps its first entry, the newest unlocked one.
  InheritData::StageNumber = 0;
  LoadScenes(CampaignScene);
}

void DispBattleManager::EventButton() { LoadScenes(EventScene); }

void DispBattleManager::BattlefieldButton() { LoadScenes(BattlefieldScene); }

void DispBattleManager::ExitButton() { LoadScenes(MenuScene); }

void DispBattleManager::tuDialogOKButton() {
  PlaySe(SeClick);
  if (tuOKDialog) tuOKDialog->SetActive(false);
  if (MessageText) MessageText->text = TextManager::Get(KEY::TU_MENU_MSG4) + "\n" + TextManager::Get(KEY::TU_MENU_MSG5);
  if (OKDialog) OKDialog->SetActive(true);
  // The level is set first, so that the save that follows includes it.
  UserStaticData::SetTutorialLevel(HintsDoneLevel);
  UserStaticData::SaveUserStaticData();
}
