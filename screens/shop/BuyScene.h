#pragma once

// The shop's scene "S010102_PanzerSelectBuy".
//
// Objects (besides those of every screen, see ScreenLayout::AddScreen):
// "InformationBuy" (heading), the list "PanzerList" with the slots
// "PanzerButton01" .. "PanzerButton30" (children "Image" + n, "TextName" + n,
// "TextSpec" + n, "TextPrice" + n, "ImageUnlock" + n), the counter
// "TroopsetUnitNumText", "ButtonBack", the detail panel "PanzerDetail" (see
// ScreenLayout::CreateTankDetailPanel) with its lock mark "ImageBuyUnlock",
// its close button "ExitButtonSub" and "BuyButton", the refusal dialog
// "OK_ERROR_Dialog" ("MessageErrorText", "OKErrorButton") and the overlay
// "UpdateImage" ("UpdateText"); the component on "DispBuyManager".
class BuyScene {
 public:
  BuyScene() = delete;

  static constexpr const char* Name = "S010102_PanzerSelectBuy";

  static void Build();
};
