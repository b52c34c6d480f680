#pragma once

// The evolution screen's scene "S010105_PanzerSelectEvolve".
//
// Objects (besides those of every screen, see ScreenLayout::AddScreen):
// "InformationEvolve" (heading), the list "PanzerList" with the slots
// "PanzerButton01" .. "PanzerButton30" (children "Image", "TextName",
// "TextSpec", "TextPrice", "CheckImage"), the counter "TroopsetUnitNumText",
// "ButtonBack"; the comparison panel "PanzerDetail": the two models' cards
// "Pz1Button" ("PanzerSideImage1") and "Pz2Button" ("PanzerSideImage2",
// lock mark "ImageEvolveUnlockB"), the names "PanzerNameText1" and
// "PanzerNameText2", the rows "LblBullets" .. "LblBodyTurning" with
// "MaxBulletNumText1" .. and "MaxBulletNumText2" .. and the armour angles
// "FrontArmorAngleText1" ..; "PanzerTechText", "PanzerPriceText", its close
// button "CancelButton" and "EvolveButton"; over it the catalogue sheet
// "PanzerDetail2" (the names of ScreenLayout::CreateTankDetailPanel, the
// captions followed by 2, lock mark "ImageEvolveUnlock", close button
// "BackButton"), and the overlay "UpdateImage" ("UpdateText"); the
// component on "DispEvolveManager".
class EvolveScene {
 public:
  EvolveScene() = delete;

  static constexpr const char* Name = "S010105_PanzerSelectEvolve";

  static void Build();
};
