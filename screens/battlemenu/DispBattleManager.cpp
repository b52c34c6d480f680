#include "screens/battlemenu/DispBattleManager.h"

#include "core/InheritData.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "screens/common/ScreenLayout.h"

namespace {

using KEY = TextManager::KEY;

template <class Part>
void SetCaption(const engine::Handle<Part>& part, KEY key) {
  if (Part* p = part.Get()) {
    if (engine::Text* caption = ScreenLayout::ChildText(p->GetGameObject())) caption->text = TextManager::Get(key);
  }
}

}  // namespace

void DispBattleManager::Start() {
  DispManager::Start();
  SetCaption(InformationMenu, KEY::INFORMATION_BATTLE);
  SetCaption(ButtonMenuCampaign, KEY::BUTTON_CAMPAIGN);
  SetCaption(ButtonMenuEvent, KEY::BUTTON_EVENT);
  SetCaption(ButtonMenuBattlefield, KEY::BUTTON_BATTLEFIELD);
}

void DispBattleManager::CampaignButton() {
  InheritData::Mode = InheritData::ModeType::Campaign;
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
  UserStaticData::SetTutorialLevel(HintsDoneLevel);
  UserStaticData::SaveUserStaticData();
}
