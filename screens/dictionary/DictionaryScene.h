#pragma once

// The encyclopedia's scene "S0105_PanzerSelectDictionary".
//
// Objects (besides those of every screen, see ScreenLayout::AddScreen):
// "InformationDictionary" (heading), the list "PanzerList" with the slots
// "PanzerButton01" .. "PanzerButton40" (children "Image" + i, "TextName" + i,
// "TextSpec" + i, "TextNo" + i), the counter "TroopsetUnitNumText",
// "ButtonBack", the card "PanzerDetail" ("PanzerSideImage", "PanzerTopImage",
// "PanzerNameText", the rows "LblLengthText"/"LengthText" .. "LblCrewText"/
// "CrewText", its close button "DetailCloseButton" and "NextColorButton"
// with "NextColorButtonText"), and the overlay "UpdateImage"
// ("UpdateText"); the component on "DispDictionaryManager".
class DictionaryScene {
 public:
  DictionaryScene() = delete;

  static constexpr const char* Name = "S0105_PanzerSelectDictionary";

  static void Build();
};
