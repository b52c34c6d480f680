/*
 * Runs the main menu once its objects exist. The start handler loads the saved profile, captions
 * the buttons, rebuilds the tank catalogue and then opens at most one of two panels, the country
 * choice or the tutorial hints. The menu buttons leave by loading another scene, while a country
 * button saves its choice and loads the menu again, so that the start handler runs afresh with it.
 * Standard exceptions from the start and update handlers are shown in the message dialog instead
 * of leaving the handler.
 */
#include "screens/menu/DispMenuManager.h"

#include <exception>

#include "core/InheritData.h"
#include "core/MainSoundScript.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "screens/common/ScreenLayout.h"

namespace {

using KEY = TextManager::KEY;

// Entering the squad hub or the battle menu starts from the campaign.
void StartFromCampaign() {
  InheritData::Mode = InheritData::ModeType::Campaign;
  InheritData::StageNumber = 0;
}

}  // namespace

void DispMenuManager::Start() {
  try {
    DispManager::Start();
    phaseStr = "phase1:";
    // The load comes first because the country test, the tutorial level and the header below read
    // the profile it brings in.
    UserStaticData::LoadUserStaticData();

    phaseStr = "phase2:";
    ScreenLayout::SetCaption(InformationMenu, TextManager::Get(KEY::INFORMATION_MENU));
    ScreenLayout::SetCaption(ButtonMenuTroopset, TextManager::Get(KEY::BUTTON_TROOPSET));
    ScreenLayout::SetCaption(ButtonMenuBattle, TextManager::Get(KEY::BUTTON_BATTLE));
    ScreenLayout::SetCaption(ButtonMenuDictionary, TextManager::Get(KEY::BUTTON_DICTIONARY));
    ScreenLayout::SetCaption(ButtonMenuData, TextManager::Get(KEY::BUTTON_CONFIGURATION));
    ScreenLayout::SetCaption(ButtonMenuEtc, TextManager::Get(KEY::BUTTON_ETC));

    phaseStr = "phase3:";
    // Every screen after the menu relies on the catalogue of the current country.
    PanzerDataManager::PanzerDataSet();

    // The country choice takes precedence over the hints. On a first run only the choice opens;
    // picking a country reloads the menu, and the hints then get their turn. A tutorial level of 4
    // still shows them, 5 does not.
    if (!UserStaticData::GetSelectCountry()) {
      PlaySe(SeConfirm);
      if (CountrySelectPanel) CountrySelectPanel->SetActive(true);
      if (CountrySelectText) CountrySelectText->text = TextManager::Get(KEY::MSG_SELECT_COUNTRY);
    } else if (UserStaticData::GetTutorialLevel() <= LastHintLevel) {
      if (tuMessageText) {
        tuMessageText->text = TextManager::Get(KEY::TU_MENU_MSG1) + "\n" + TextManager::Get(KEY::TU_MENU_MSG2) + "\n" +
                              TextManager::Get(KEY::TU_MENU_MSG3);
      }
      if (tuOKDialog) tuOKDialog->SetActive(true);
    }

    // The header again, from the profile just loaded.
    if (TextDataTecLvl) TextDataTecLvl->text = CommaFormat(UserStaticData::GetTechnologyLevel());
    if (TextDataPoint) TextDataPoint->text = CommaFormat(UserStaticData::GetPoint());
    SetCountryImage(PanelCountryImage.Get(), UserStaticData::UseCountryType);
  } catch (const std::exception& e) {
    // A failure while the catalogue is built reads "DispMenuManager Start:phase3:" followed by the
    // exception's text. The steps after the throw are skipped, so neither panel opens in that
    // case.
    ShowError("DispMenuManager Start:" + phaseStr + e.what());
  }
}

void DispMenuManager::Update() {
  DispManager::Update();
  try {
    // The setting is read on each update, so a change needs no notification. The calls repeat too,
    // and must tolerate music that is already playing or stopped.
    if (MainSoundScript* music = MainSoundScript::main.Get()) {
      if (UserStaticData::IsBgmMute()) {
        music->StopSound();
      } else {
        music->PlaySound();
      }
    }
  } catch (const std::exception& e) {
    ShowError(std::string("DispMenuManager Update:") + e.what());
  }
}

void DispMenuManager::ShowError(const std::string& text) {
  if (MessageText) {
    MessageText->text = text;
    MessageText->color = engine::Color::Red();
  }
  if (OKDialog) OKDialog->SetActive(true);
}

void DispMenuManager::TroopsetButton() {
  StartFromCampaign();
  LoadScenes(TroopsetScene);
}

void DispMenuManager::BattleButton() {
  StartFromCampaign();
  LoadScenes(BattleScene);
}

void DispMenuManager::DictionaryButton() { LoadScenes(DictionaryScene); }

void DispMenuManager::DataButton() { LoadScenes(DataScene); }

void DispMenuManager::EtcButton() { LoadScenes(EtcScene); }

void DispMenuManager::GermanyButton() { SetCountry(CountryType::Germany); }

void DispMenuManager::UKButton() { SetCountry(CountryType::UK); }

void DispMenuManager::USSRButton() { SetCountry(CountryType::USSR); }

void DispMenuManager::USAButton() { SetCountry(CountryType::USA); }

// The choice must be saved before the scene loads: the menu's start handler reads the profile back
// from storage, and an unsaved country would be lost there.
void DispMenuManager::SetCountry(CountryType type) {
  PlaySe(SeConfirm);
  UserStaticData::SetSelectCountry();
  UserStaticData::UseCountryType = type;
  UserStaticData::SaveUserStaticData();
  // The menu starts again with the new country's profile, catalogue and header.
  LoadScenes(MenuScene);
}

// Shows the second half of the hints in the ordinary message dialog. Start opens the hints at
// level 4 or below, so storing 5 keeps them closed on later starts.
void DispMenuManager::tuDialogOKButton() {
  PlaySe(SeClick);
  if (tuOKDialog) tuOKDialog->SetActive(false);
  if (MessageText) MessageText->text = TextManager::Get(KEY::TU_MENU_MSG4) + "\n" + TextManager::Get(KEY::TU_MENU_MSG5);
  if (OKDialog) OKDialog->SetActive(true);
  UserStaticData::SetTutorialLevel(HintsDoneLevel);
  UserStaticData::SaveUserStaticData();
}
