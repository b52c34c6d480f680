#pragma once

// The main menu's scene "S01_Menu".
//
// Objects (besides the header, dialog and cover of every screen, see
// ScreenLayout::AddScreen): "InformationMenu" (heading), the five buttons
// "ButtonMenuTroopset", "ButtonMenuBattle", "ButtonMenuDictionary",
// "ButtonMenuData", "ButtonMenuEtc"; the first run's country choice
// "CountrySelectPanel" (message "CountrySelectText", buttons
// "GermanyButton", "UKButton", "USSRButton", "USAButton"); the hint dialog
// "tuOKDialog" (message "tuMessageText", button "tuOKButton"); the
// component on "DispMenuManager".
class MenuScene {
 public:
  MenuScene() = delete;

  static constexpr const char* Name = "S01_Menu";

  // Builds the scene's objects (the scene manager calls it).
  static void Build();
};
