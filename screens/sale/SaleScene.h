#pragma once

// The sale screen's scene "S010103_PanzerSelectSale".
//
// Objects (besides those of every screen, see ScreenLayout::AddScreen):
// "InformationSell" (heading), the list "PanzerList" with the slots
// "PanzerButton01" .. "PanzerButton30" (children "Image", "TextName",
// "TextSpec", "TextPrice", "CheckImage"), the counter "TroopsetUnitNumText",
// "ButtonBack", and the detail panel "PanzerDetail" (see
// ScreenLayout::CreateTankDetailPanel) with its close button "ExitButtonSub"
// and "ButtonSell"; the component on "DispSaleManager".
class SaleScene {
 public:
  SaleScene() = delete;

  static constexpr const char* Name = "S010103_PanzerSelectSale";

  static void Build();
};
