#pragma once

// The other menu's scene "S0109_Etc".
//
// Objects (besides those of every screen, see ScreenLayout::AddScreen):
// "InformationMenu" (heading), the buttons "ButtonPrivacyPolicy",
// "ButtonReleaseNotes", "ButtonTutorial" and "ButtonBack", the hint dialog
// "tuOKDialog" ("tuMessageText", "tuOKButton"), never shown by the screen;
// the component on "DispEtcManager".
class EtcScene {
 public:
  EtcScene() = delete;

  static constexpr const char* Name = "S0109_Etc";

  static void Build();
};
