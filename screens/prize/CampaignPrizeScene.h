#pragma once

// The prize screen's scene "S0102Sub_CampaignPrize".
//
// Objects (besides the header, dialog and cover of every screen): the
// heading with its text "PrizeText"; the prize card "PanzerDetail"
// (ScreenLayout's tank card, shown, with "SideImage", "TopImage",
// "PanzerNameText", the values "MaxBulletNumText" .. "PivotTurnSpeedText",
// the captions "LblBulletText" .. "LblBodyText", the bonuses
// "PlusMaxHPText" .. "PlusPivotTurnSpdText", the angles "FrontAngleText" ..
// and the exit "ExitButton"); the component on "DispCampaignPrizeManager".
class CampaignPrizeScene {
 public:
  CampaignPrizeScene() = delete;

  static constexpr const char* Name = "S0102Sub_CampaignPrize";

  static void Build();
};
