/*
 * Fills the settings screen from the stored profile and writes language, country and mute choices
 * back through UserStaticData, saving after each. Start sets the captions, lists, flags and
 * switches, while changeLanguage and changeUI hold back the list handlers until their lists are
 * ready. A new language or country loads the scene again, so that Start draws everything afresh.
 * The mute switches and the reset work on the screen as it stands.
 */
#include "screens/settings/DispDataManager.h"

#include "core/MainSoundScript.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "engine/render/SpriteSheet.h"
#include "engine/system/App.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "screens/common/PanzerPictures.h"
#include "screens/common/PanzerSheetText.h"
#include "screens/common/ScreenLayout.h"

namespace {

using KEY = TextManager::KEY;
using CountryType = InheritData::CountryType;

// The number of languages the list offers besides the automatic choice.
constexpr int kLanguageCount = 12;
// Both counts size the arrays defined below, so they must equal the 3 and the 12 in the class
// declaration, or the definitions do not compile.
constexpr int kSchemeCount = 3;

}  // namespace

// Start puts the automatic choice in front of these names, so name i becomes option i + 1:
// "Italiano" at index 4 is option 5. OnValueChanged passes the option number to
// TextManager::IndexToLanguage, so a new or moved name needs the same change in TextManager's
// numbering.
const char* const DispDataManager::LanguageNames[kLanguageCount] = {
    "Deutsch",
    "English",
    "Espa\u00F1ol",
    "Fran\u00E7ais",
    "Italiano",
    "Portugu\u00EAs",
    "\u0420\u0443\u0441\u0441\u043A\u0438\u0439",
    "\u0423\u043A\u0440\u0430\u0457\u043D\u0441\u044C\u043A\u0430",
    "\uD55C\uAD6D",
    "\u4E2D\u6587\uFF08\u7B80\u4F53\uFF09",
    "\u4E2D\u6587\uFF08\u7E41\u9AD4\uFF09",
    "\u65E5\u672C\u8A9E",
};

const char* const DispDataManager::SchemeNames[kSchemeCount] = {"Single Joystick", "Double Joystick", "Legacy Button"};

// The base class starts first. Text is then set through handles that may be empty, which is why
// the widgets used directly are tested before use.
void DispDataManager::Start() {
  DispManager::Start();
  PanzerSheetText::Set(verText.Get(), "Version " + engine::App::Version());
  ScreenLayout::SetCaption(InformationData, TextManager::Get(KEY::INFORMATION_CONFIGURATION));
  PanzerSheetText::Set(TextInitExecute.Get(), TextManager::Get(KEY::LABEL_CONFIGURATION_INIT));
  PanzerSheetText::Set(TextInitExecute2.Get(), TextManager::Get(KEY::LABEL_CONFIGURATION_INIT2));
  PanzerSheetText::Set(TextInitMessage.Get(), TextManager::Get(KEY::MSG_CONFIGURATION_INIT));
  PanzerSheetText::Set(Textlanguage.Get(), TextManager::Get(KEY::LABEL_CONFIGURATION_LANGUAGE));
  PanzerSheetText::Set(TextMessage.Get(), TextManager::Get(KEY::MSG_SELECT_COUNTRY));
  PanzerSheetText::Set(TextCountryOfUse.Get(), TextManager::Get(KEY::LABEL_SELECT_COUNTRY));

  if (engine::Dropdown* list = dropdown.Get()) {
    list->ClearOptions();
    std::vector<std::string> options = {TextManager::Get(KEY::LABEL_CONFIGURATION_LANGUAGE_AUTO)};
    for (const char* name : LanguageNames) options.emplace_back(name);
    list->AddOptions(options);
    list->RefreshShownValue();
    // Preselected before changes are taken: opening the settings stores nothing.
    list->SetValue(TextManager::LanguageToIndex(UserStaticData::Language));
  }
  // Set only after the preselection above. If that went through OnValueChanged, it would load the
  // scene again, whose Start would preselect again, without end.
  changeLanguage = true;

  if (engine::Dropdown* list = UIdropdown.Get()) {
    list->ClearOptions();
    list->AddOptions(std::vector<std::string>(std::begin(SchemeNames), std::end(SchemeNames)));
    list->RefreshShownValue();
  }
  changeUI = true;

  const std::vector<engine::SpritePtr> flags = engine::SpriteSheet::LoadAll(PanzerPictures::FlagSheet);
  // The image member is a reference to the screen's own handle, so the table only pairs each flag
  // with its country and that country's own technology level, not the current one's.
  const struct {
    engine::Handle<engine::Image>& image;
    CountryType country;
    int level;
  } countries[] = {
      {FlagGermanyImage, CountryType::Germany, UserStaticData::GetTechnologyLevelGermany()},
      {FlagUKImage, CountryType::UK, UserStaticData::GetTechnologyLevelUK()},
      {FlagUSSRImage, CountryType::USSR, UserStaticData::GetTechnologyLevelUSSR()},
      {FlagUSAImage, CountryType::USA, UserStaticData::GetTechnologyLevelUSA()},
  };
  for (const auto& c : countries) {
    PanzerPictures::Show(c.image.Get(), flags, PanzerPictures::CountryFlagName(c.country, c.level));
    // The button borrows the sprite from the small flag of the current country, so this must
    // follow the Show call that has just set it.
    if (c.country == UserStaticData::UseCountryType && ButtonCountrySelect && c.image) {
      if (auto* image = ButtonCountrySelect->GetGameObject()->GetComponent<engine::Image>()) {
        image->sprite = c.image->sprite;
        image->color = engine::Color::White();
      }
    }
  }

  // Set without notifying, so that showing the stored state does not count as a change made by the
  // player.
  if (BgmMuteToggle) BgmMuteToggle->SetIsOnWithoutNotify(UserStaticData::IsBgmMute());
  if (SeMuteToggle) SeMuteToggle->SetIsOnWithoutNotify(UserStaticData::IsSeMute());
}

void DispDataManager::InitExecuteButton() {
  PlaySe(SeConfirm);
  if (OKCancelDialog) OKCancelDialog->SetActive(true);
}

// The scene is not loaded again after a reset, so the level and point figures are rewritten here,
// after InitializeData has changed the profile.
void DispDataManager::OKButton() {
  PlaySe(SeConfirm);
  UserStaticData::InitializeData();
  if (OKCancelDialog) OKCancelDialog->SetActive(false);
  PanzerSheetText::Set(TextDataTecLvl.Get(), CommaFormat(UserStaticData::GetTechnologyLevel()));
  PanzerSheetText::Set(TextDataPoint.Get(), CommaFormat(UserStaticData::GetPoint()));
}

void DispDataManager::CancelButton() {
  PlaySe(SeClick);
  if (OKCancelDialog) OKCancelDialog->SetActive(false);
}

// The order matters: the language is stored and TextManager set up again before the scene loads,
// because the new Start reads its captions from TextManager.
void DispDataManager::OnValueChanged(int value) {
  if (!changeLanguage) return;
  UserStaticData::Language = TextManager::IndexToLanguage(value);
  UserStaticData::SaveUserStaticData();
  TextManager::Init();
  // Every caption of the screen in the new language.
  LoadScenes(DataScene);
}

void DispDataManager::OnValueChangedUI(int) {
  if (!changeUI) return;
  UserStaticData::SaveUserStaticData();
}

void DispDataManager::SCountryButton() {
  PlaySe(SeConfirm);
  if (CountrySelectDialog) CountrySelectDialog->SetActive(true);
  PanzerSheetText::Set(TextMessage.Get(), TextManager::Get(KEY::MSG_SELECT_COUNTRY));
}

void DispDataManager::GermanyButton() { SetCountry(CountryType::Germany); }

void DispDataManager::UKButton() { SetCountry(CountryType::UK); }

void DispDataManager::USSRButton() { SetCountry(CountryType::USSR); }

void DispDataManager::USAButton() { SetCountry(CountryType::USA); }

// Shared by the four country buttons. The choice is saved before the reload, whose Start then
// picks the flag for ButtonCountrySelect by UseCountryType.
void DispDataManager::SetCountry(CountryType type) {
  PlaySe(SeConfirm);
  UserStaticData::UseCountryType = type;
  UserStaticData::SaveUserStaticData();
  LoadScenes(DataScene);
}

// The switch already holds its new state when this reads it. A missing switch counts as not muted,
// and a missing music object only skips the sound: the setting is stored either way.
void DispDataManager::ChangeBgmMute() {
  const bool mute = BgmMuteToggle && BgmMuteToggle->IsOn();
  if (MainSoundScript* music = MainSoundScript::main.Get()) {
    if (mute) {
      music->StopSound();
    } else {
      music->PlaySound();
    }
  }
  UserStaticData::SetBgmMute(mute);
  UserStaticData::SaveUserStaticData();
}

void DispDataManager::ChangeSeMute() {
  UserStaticData::SetSeMute(SeMuteToggle && SeMuteToggle->IsOn());
  UserStaticData::SaveUserStaticData();
}

void DispDataManager::ExitButton() { LoadScenes(MenuScene); }
