#pragma once

// The battle menu's scene "S0100_BattleMenu".
//
// Objects (besides the header, dialog and cover of every screen):
// "InformationMenu" (heading), the buttons "ButtonMenuCampaign",
// "ButtonMenuEvent", "ButtonMenuBattlefield", the back button
// "ButtonBack", the hidden hint dialog "tuOKDialog" ("tuMessageText",
// "tuOKButton"); the component on "DispBattleManager".
class BattleMenuScene {
 public:
  BattleMenuScene() = delete;

  static constexpr const char* Name = "S0100_BattleMenu";

  static void Build();
};
