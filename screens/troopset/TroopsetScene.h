#pragma once

// The squad hub's scene "S0101_Troopset".
//
// Objects (besides the header, dialog and cover of every screen, see
// ScreenLayout::AddScreen): "InformationTroopset" (heading), the buttons
// "ButtonPanzers", "ButtonOrganization", "ButtonBuy", "ButtonSell",
// "ButtonReinforce", "ButtonEvolve" and "ButtonBack"; the component on
// "DispTroopsetManager".
class TroopsetScene {
 public:
  TroopsetScene() = delete;

  static constexpr const char* Name = "S0101_Troopset";

  static void Build();
};
