#pragma once

#include <string>

#include "screens/common/DispManager.h"

// The battle menu of scene "S0100_BattleMenu": the campaign, the events or
// the battlefields. The campaign button sets the campaign mode and starts
// from its newest stage; the event and battlefield screens set the mode of
// what the player picks there. Back leads to the main menu.
class DispBattleManager : public DispManager {
 public:
  // A hint dialog and its text; no code of this screen opens it.
  engine::ObjectHandle tuOKDialog;
  engine::Handle<engine::Text> tuMessageText;
  // The heading panel; its child "Text" shows INFORMATION_BATTLE.
  engine::Handle<engine::Image> InformationMenu;
  // The three buttons; each child "Text" shows its caption.
  engine::Handle<engine::Button> ButtonMenuCampaign;
  engine::Handle<engine::Button> ButtonMenuEvent;
  engine::Handle<engine::Button> ButtonMenuBattlefield;
  // Declared beside the main menu's; not used.
  engine::ObjectHandle CountrySelectPanel;
  engine::Handle<engine::Text> CountrySelectText;

  static constexpr const char* CampaignScene = "S0102_Campaign";
  static constexpr const char* EventScene = "S0103_Event";
  static constexpr const char* BattlefieldScene = "S0108_Battlefield";
  static constexpr const char* MenuScene = "S01_Menu";
  // The tutorial level that acknowledging the hints sets.
  static constexpr int HintsDoneLevel = 5;

  // The campaign from its newest stage.
  void CampaignButton();
  void EventButton();
  void BattlefieldButton();
  void ExitButton();
  // The hints' OK, as the main menu's: a last hint, and the hints end for good.
  void tuDialogOKButton();

 protected:
  void Start() override;
  std::string KindName() const override { return "DispBattleManager"; }
};
