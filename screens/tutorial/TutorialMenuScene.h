#pragma once

// The tutorial menu's scene "S0104_Tutorial", reached from the other menu.
//
// Objects (besides those of every screen, see ScreenLayout::AddScreen):
// "InformationTutorial" (heading), the buttons "ButtonMenuMoveJS" (with a
// joystick icon), "ButtonMenuMove", "ButtonMenuFire" and "ButtonExit"; the
// component on "DispTutorialManager".
class TutorialMenuScene {
 public:
  TutorialMenuScene() = delete;

  static constexpr const char* Name = "S0104_Tutorial";

  static void Build();
};
