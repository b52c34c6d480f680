#pragma once

// The settings screen's scene "S0106_Data".
//
// Objects (besides those of every screen, see ScreenLayout::AddScreen):
// "InformationData" (heading); "TextCountryOfUse" with "ButtonCountrySelect"
// (the current flag); "Textlanguage" with the language list "dropdown";
// the switches "BgmMuteToggle" and "SeMuteToggle" (each with its icon); the
// control-scheme list "UIdropdown"; "TextInitExecute", "TextInitExecute2"
// and the reset button "ButtonInitExecute"; "verText"; "ButtonBack"; the
// reset question "OKCancelDialog" ("TextInitMessage", "InitOKButton",
// "InitCancelButton") and the country choice "CountrySelectDialog"
// ("TextMessage", "GermanyButton", "UKButton", "USSRButton", "USAButton",
// their flags "FlagGermanyImage" ..); the component on "DispDataManager".
class DataScene {
 public:
  DataScene() = delete;

  static constexpr const char* Name = "S0106_Data";

  static void Build();
};
