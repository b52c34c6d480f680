#pragma once

#include "screens/common/DispManager.h"

namespace engine {
class Dropdown;
class Toggle;
}  // namespace engine

// The settings screen of scene "S0106_Data": the version, the reset of the
// current country's progress, the language of the texts, the current
// country, the music and sound-effect switches, and a control-scheme list
// that stores nothing. Every change is saved at once.
class DispDataManager : public DispManager {
 public:
  // The heading; its child "Text" shows INFORMATION_CONFIGURATION.
  engine::Handle<engine::Image> InformationData;
  engine::Handle<engine::Text> TextInitExecute, TextInitExecute2, TextInitMessage, Textlanguage;
  // The language list (13 options) and the control-scheme list.
  engine::Handle<engine::Dropdown> dropdown;
  engine::Handle<engine::Dropdown> UIdropdown;
  // The reset question and the country choice.
  engine::ObjectHandle OKCancelDialog;
  engine::ObjectHandle CountrySelectDialog;
  // Kept for the scene; no code uses it.
  engine::ObjectHandle CountrySelectPanel;
  engine::Handle<engine::Text> TextMessage, TextCountryOfUse;
  // Opens the country choice; its image shows the current country's flag.
  engine::Handle<engine::Button> ButtonCountrySelect;
  // On = muted.
  engine::Handle<engine::Toggle> BgmMuteToggle;
  engine::Handle<engine::Toggle> SeMuteToggle;
  engine::Handle<engine::Text> verText;
  // The flags on the four country buttons.
  engine::Handle<engine::Image> FlagGermanyImage, FlagUKImage, FlagUSSRImage, FlagUSAImage;
  // Language changes are taken (false until the list has been preselected).
  bool changeLanguage = false;
  // Control-scheme changes are taken (false until that list has been filled).
  bool changeUI = false;

  static constexpr const char* DataScene = "S0106_Data";
  static constexpr const char* MenuScene = "S01_Menu";
  // The language list's options after the automatic one, in list order.
  static const char* const LanguageNames[12];
  // The control schemes.
  static const char* const SchemeNames[3];

  void InitExecuteButton();
  // The reset: the current country's cleared stages to 0 and its
  // technology level to 10; points and tanks stay.
  void OKButton();
  void CancelButton();
  void OnValueChanged(int value);
  void OnValueChangedUI(int value);
  void SCountryButton();
  void GermanyButton();
  void UKButton();
  void USSRButton();
  void USAButton();
  void ChangeBgmMute();
  void ChangeSeMute();
  void ExitButton();

  void SetCountry(CountryType type);

 protected:
  void Start() override;
  std::string KindName() const override { return "DispDataManager"; }
};
