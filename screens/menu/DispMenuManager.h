#pragma once

#include <string>

#include "screens/common/DispManager.h"

// The main menu of scene "S01_Menu", the hub of the game. Each time it
// starts it reloads the whole profile, builds the tank catalogue of the
// current country, asks for a country on the first run, shows the menu's
// tutorial hints until they are acknowledged, and keeps the menu music
// playing or stopped as the music setting says. Its buttons lead to the
// squad hub, the battle menu, the encyclopedia, the settings and the other
// menu.
class DispMenuManager : public DispManager {
 public:
  // The tutorial hint dialog and its text.
  engine::ObjectHandle tuOKDialog;
  engine::Handle<engine::Text> tuMessageText;
  // The heading panel; its child "Text" shows INFORMATION_MENU.
  engine::Handle<engine::Image> InformationMenu;
  // The five menu buttons; each child "Text" shows its caption.
  engine::Handle<engine::Button> ButtonMenuTroopset;
  engine::Handle<engine::Button> ButtonMenuBattle;
  engine::Handle<engine::Button> ButtonMenuDictionary;
  engine::Handle<engine::Button> ButtonMenuData;
  engine::Handle<engine::Button> ButtonMenuEtc;
  // The country choice of the first run, with four country buttons, and its message.
  engine::ObjectHandle CountrySelectPanel;
  engine::Handle<engine::Text> CountrySelectText;
  // The step the start handler has reached: "phase1:", "phase2:" or
  // "phase3:", shown in its error message.
  std::string phaseStr;

  // The scenes the buttons open.
  static constexpr const char* TroopsetScene = "S0101_Troopset";
  static constexpr const char* BattleScene = "S0100_BattleMenu";
  static constexpr const char* DictionaryScene = "S0105_PanzerSelectDictionary";
  static constexpr const char* DataScene = "S0106_Data";
  static constexpr const char* EtcScene = "S0109_Etc";
  static constexpr const char* MenuScene = "S01_Menu";
  // The tutorial level up to which the menu shows its hints, and the level
  // that acknowledging them sets.
  static constexpr int LastHintLevel = 4;
  static constexpr int HintsDoneLevel = 5;

  void TroopsetButton();
  void BattleButton();
  void DictionaryButton();
  void DataButton();
  void EtcButton();
  void GermanyButton();
  void UKButton();
  void USSRButton();
  void USAButton();
  void tuDialogOKButton();

  // The first run's choice: saves the country and reopens the menu with it.
  void SetCountry(CountryType type);

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "DispMenuManager"; }

 private:
  void ShowError(const std::string& text);
};
