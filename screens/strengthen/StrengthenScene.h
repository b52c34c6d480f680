#pragma once

// The strengthening screen's scene "S010104_PanzerSelectStrengthen".
//
// Objects (besides those of every screen, see ScreenLayout::AddScreen):
// "InformationReinforce" (heading), the list "PanzerList" with the slots
// "PanzerButton01" .. "PanzerButton30" (children "Image", "TextName",
// "TextSpec", "CheckImage"), the counter "TroopsetUnitNumText", "ButtonBack";
// the strengthening panel "PanzerDetail": the tank's card "PzButton"
// ("PanzerSideImage", "PanzerNameText"), per group its caption ("LblHP",
// "LblOffensivePower", "LblDefensePower", "LblMobility"), "HPDownButton" /
// "HPUpButton" (and AT, DF, SP), the bars "HPBarImage1" .. "SPBarImage10",
// the value rows ("LblPenetration", "PenetratingPowerText",
// "PlusPenetratingPowerText", ...), the total "PanzerPriceText", its close
// button "CancelButton" and "ButtonReinforce"; over it the catalogue sheet
// "PanzerDetail2" (the names of ScreenLayout::CreateTankDetailPanel followed
// by 2, its close button "BackButton"); the component on
// "DispStrengthenManager".
class StrengthenScene {
 public:
  StrengthenScene() = delete;

  static constexpr const char* Name = "S010104_PanzerSelectStrengthen";

  static void Build();
};
