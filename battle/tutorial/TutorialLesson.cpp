#include "battle/tutorial/TutorialLesson.h"

namespace {

using KEY = TextManager::KEY;
using Task = TutorialLesson::Task;
using Mark = TutorialLesson::Mark;

// Driving school. The tables hold more hints than this (the turret following
// the locked enemy, cover, snow and sand): the lesson keeps to what a player
// can try on its quiet area, and the fire lesson teaches the lock.
const std::vector<TutorialLesson::Step> MoveSteps = {
    {KEY::TU_MOVE_01, Task::Read},
    // The on-screen stick is there on every device; a game controller's
    // stick and the arrow keys drive the same way.
    {KEY::TU_MOVE_02_JS, Task::DriveForward},
    {KEY::TU_MOVE_03, Task::Read},
    {KEY::TU_MOVE_04, Task::Reverse},
    {KEY::TU_MOVE_05, Task::Turn},
    {KEY::TU_MOVE_06, Task::Read},
    {KEY::TU_MOVE_07, Task::Read},
    {KEY::TU_MOVE_08, Task::DriveToMarker},
    {KEY::TU_MOVE_17, Task::OpenExit},
    {KEY::TU_MOVE_18, Task::Exit},
    {KEY::TU_MOVE_19, Task::End},
};

// Gunnery school: one target that neither moves nor shoots.
const std::vector<TutorialLesson::Step> FireSteps = {
    {KEY::TU_ATTACK_01, Task::Read},
    {KEY::TU_ATTACK_02, Task::Lock, Mark::LockButtons},
    // Said once the turret has swung onto the target.
    {KEY::TU_MOVE_11, Task::Read},
    {KEY::TU_ATTACK_03, Task::Hit, Mark::FireButton},
    {KEY::TU_ATTACK_04, Task::Hit, Mark::ReloadGauge},
    {KEY::TU_ATTACK_05, Task::Read, Mark::Rounds},
    {KEY::TU_ATTACK_06, Task::Read},
    {KEY::TU_ATTACK_07, Task::Read},
    {KEY::TU_ATTACK_08, Task::Read},
    {KEY::TU_ATTACK_09, Task::Read, Mark::EnemyLife},
    {KEY::TU_ATTACK_10, Task::Destroy, Mark::FireButton},
    {KEY::TU_ATTACK_11, Task::Read},
    {KEY::TU_ATTACK_12, Task::Read},
    {KEY::TU_ATTACK_13, Task::Read},
    {KEY::TU_ATTACK_14, Task::Read},
    {KEY::TU_ATTACK_15, Task::End},
};

}  // namespace

const std::vector<TutorialLesson::Step>& TutorialLesson::Steps(int lesson) {
  return lesson == Fire ? FireSteps : MoveSteps;
}

std::vector<const char*> TutorialLesson::MarkedObjects(Mark mark) {
  switch (mark) {
    case Mark::None:
      return {};
    case Mark::LockButtons:
      return {"LockButtonL", "LockButtonR"};
    case Mark::FireButton:
      return {"FireButton"};
    case Mark::ReloadGauge:
      return {"ReloadGauge"};
    case Mark::Rounds:
      return {"PlayerShellIcon", "PlayerBulletsNum"};
    case Mark::EnemyLife:
      return {"EnemyLifeSlider"};
  }
  return {};
}
