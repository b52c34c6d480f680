/*
 * Captions the tutorial menu, limits its buttons by the player's tutorial level and starts the
 * chosen lesson. The joystick and plain handlers of a lesson end in the same StartLesson call, so
 * the battle receives only the lesson number.
 */
#include "screens/tutorial/DispTutorialManager.h"

#include "core/InheritData.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "screens/common/ScreenLayout.h"

namespace {
using KEY = TextManager::KEY;
}  // namespace

void DispTutorialManager::Start() {
  DispManager::Start();
  ScreenLayout::SetCaption(InformationTutorial, TextManager::Get(KEY::INFORMATION_TUTORIAL));
  ScreenLayout::SetCaption(ButtonMenuMoveJS, TextManager::Get(KEY::BUTTON_MOVE));
  ScreenLayout::SetCaption(ButtonMenuMove, TextManager::Get(KEY::BUTTON_MOVE));
  ScreenLayout::SetCaption(ButtonMenuFire, TextManager::Get(KEY::BUTTON_ATTACK));
  ScreenLayout::SetCaption(ButtonExit, TextManager::Get(KEY::BUTTON_BACK));
  // Passes over a button the scene has not set.
  auto gate = [](const engine::Handle<engine::Button>& button, bool usable) {
    if (engine::Button* b = button.Get()) b->interactable = usable;
  };
  // Level 0 opens the joystick move lesson and level 1 the fire lesson, both with the exit closed.
  // Other levels leave the buttons as the scene built them.
  switch (UserStaticData::GetTutorialLevel()) {
    case 0:
      gate(ButtonMenuMoveJS, true);
      gate(ButtonMenuFire, false);
      gate(ButtonExit, false);
      break;
    case 1:
      gate(ButtonMenuMoveJS, false);
      gate(ButtonMenuFire, true);
      gate(ButtonExit, false);
      break;
    default:
      break;
  }
}

void DispTutorialManager::StartLesson(int lesson) {
  // Set before the load, as the number is the only thing that tells the battle which lesson to
  // run.
  InheritData::StageNumber = lesson;
  LoadScenes(TutorialBattleScene);
}

void DispTutorialManager::MoveButtonJS() { StartLesson(MoveLesson); }

void DispTutorialManager::MoveButton() { StartLesson(MoveLesson); }

void DispTutorialManager::FireButton() { StartLesson(FireLesson); }

void DispTutorialManager::FireButtonJS() { StartLesson(FireLesson); }

void DispTutorialManager::ExitButton() { LoadScenes(MenuScene); }
