#pragma once

// The owned-tank list's scene "S010101_PanzerSelectPanzer".
//
// Objects (besides those of every screen, see ScreenLayout::AddScreen):
// "InformationPanzer" (heading), the list "PanzerList" with the slots
// "PanzerButton01" .. "PanzerButton30" (children "Image", "TextName",
// "TextSpec", "CheckImage"), the counter "TroopsetUnitNumText", "ButtonBack",
// and the detail panel "PanzerDetail" (see ScreenLayout::CreateTankDetailPanel;
// its close button "ExitButtonSub"); the component on "DispPanzerManager".
class PanzerSelectPanzerScene {
 public:
  PanzerSelectPanzerScene() = delete;

  static constexpr const char* Name = "S010101_PanzerSelectPanzer";

  static void Build();
};
