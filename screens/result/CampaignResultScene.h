#pragma once

// The result screen's scene "S0102Sub_CampaignResult".
//
// Objects (besides the header, dialog and cover of every screen):
// "ResultText"; the table "PanelResult" with "StageText" / "StageNumText",
// "RewardText" / "RewardMoneyText", "VehiclesDestroyedText" /
// "VehiclesDestroyedNumText" / "VehiclesDestroyedMoneyText" and
// "ClearTimeLabelText" / "ClearTimeText"; the buttons "CMButtonObj"
// (caption "CMButtonText") and "OKButtonObj" (caption "OKButtonText"), OK
// not usable at first; the overlay "UpdateImage" ("UpdateText"), shown;
// the component on "DispCampaignResult".
class CampaignResultScene {
 public:
  CampaignResultScene() = delete;

  static constexpr const char* Name = "S0102Sub_CampaignResult";

  static void Build();
};
