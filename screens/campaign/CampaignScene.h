#pragma once

// The stage screen's scene "S0102_Campaign".
//
// Objects (besides the header, dialog and cover of every screen): the
// heading "InformationCampaign"; "LabelCampaign"; the stage chooser
// "dropdown" and "FinalStageText", or in its place on battlefields
// "TimePanel" ("TimeLabel", "PlayTimeText"); the conditions panel
// "PanelConditions" with "WinText", "WinConditionsText", "LoseText",
// "LoseConditionsText"; "PrizeText"; the map panel "PanelMap" with
// "ButtonMap" and the enemy panel "PanelEnemy" with "EnemyButton1" ..
// "EnemyButton3" (pictures "EnemyImage1" .. "EnemyImage3") and the page
// button "NextButton"; the switch "ButtonMapEnemyChg" with its icon
// "ButtonMapEnemyChgImage"; "ButtonBack" and "GoButton"; the enemy card
// "PanzerDetail" (ScreenLayout's tank card, texts "EnemyDetail...", close
// "ExitButtonSub"); the hidden sub-map viewer "PanelMapDetail"
// ("ImageMapDetail", "ButtonMapNext", "ButtonMapBack", "ButtonMapExit");
// the overlay "UpdateImage" ("UpdateText"); the component on
// "DispCampaignManager".
class CampaignScene {
 public:
  CampaignScene() = delete;

  static constexpr const char* Name = "S0102_Campaign";

  static void Build();
};
