#pragma once

// The battlefield list's scene "S0108_Battlefield".
//
// Objects (besides the header, dialog and cover of every screen): the
// heading "InformationBattlefield" with its text
// "InformationBattlefieldText"; the scrolling list "BattlefieldList" of the
// cards "ButtonBattlefield1" .. "ButtonBattlefield12", each with its map
// "ButtonBattlefield<i>Image" and caption "ButtonBattlefield<i>Text"; the
// back button "ButtonBack"; the component on "DispBattlefieldManager".
class BattlefieldScene {
 public:
  BattlefieldScene() = delete;

  static constexpr const char* Name = "S0108_Battlefield";

  static void Build();
};
