#pragma once

#include "screens/common/DispManager.h"

// The tutorial menu: the tutorial battle "S010402_Tutorial" in its move
// lesson (stage 0) or its fire lesson (stage 1), and back to the main menu.
// A first-time player (tutorial level 0 or 1) finds only the lesson that
// comes next usable.
class DispTutorialManager : public DispManager {
 public:
  // The heading; its child "Text" shows INFORMATION_TUTORIAL.
  engine::Handle<engine::Image> InformationTutorial;
  // The move lesson with the on-screen joystick, the move lesson, the fire lesson.
  engine::Handle<engine::Button> ButtonMenuMoveJS;
  engine::Handle<engine::Button> ButtonMenuMove;
  engine::Handle<engine::Button> ButtonMenuFire;
  engine::Handle<engine::Button> ButtonExit;

  static constexpr const char* TutorialBattleScene = "S010402_Tutorial";
  static constexpr const char* MenuScene = "S01_Menu";
  // The lessons, handed to the battle as the stage number.
  static constexpr int MoveLesson = 0;
  static constexpr int FireLesson = 1;

  void MoveButtonJS();
  void MoveButton();
  void FireButton();
  void FireButtonJS();
  void ExitButton();

 protected:
  void Start() override;
  std::string KindName() const override { return "DispTutorialManager"; }

 private:
  void StartLesson(int lesson);
};
