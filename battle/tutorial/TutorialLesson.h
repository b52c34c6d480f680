#pragma once

#include <vector>

#include "core/TextManager.h"

// The two lessons of the tutorial battle as lists of steps. Each step shows
// one text of the language tables in the lesson panel and asks for one
// thing: to read on (the panel's next button), or to do what the text says
// (drive to a mark, lock on, hit the target), which the lesson sees by
// itself and confirms. A step may point at the controls it talks about.
//
// The move lesson teaches driving forward, reversing, turning on the spot
// and driving to a mark, then the exit at the top of an area; the fire
// lesson teaches the lock buttons, the fire button, the reload gauge and the
// rounds, and ends with destroying a target that does not fight back.
class TutorialLesson {
 public:
  TutorialLesson() = delete;

  // What a step waits for.
  enum class Task {
    Read,           // the next button
    DriveForward,   // reach the mark ahead
    Reverse,        // reach the mark behind while reversing
    Turn,           // face the mark beside
    DriveToMarker,  // reach a mark that needs a turn first
    OpenExit,       // the next button; the top fence opens and "GO" blinks
    Exit,           // drive up through the open fence
    Lock,           // lock onto the target and have the gun on it
    Hit,            // one more hit on the target
    Destroy,        // the target destroyed
    End,            // the last text; its OK leaves the lesson
  };

  // The on-screen controls a step points at, by the battle interface's names.
  enum class Mark { None, LockButtons, FireButton, ReloadGauge, Rounds, EnemyLife };

  struct Step {
    TextManager::KEY text;
    Task task = Task::Read;
    Mark mark = Mark::None;
  };

  // The lessons, as the tutorial menu hands them over in InheritData::StageNumber.
  static constexpr int Move = 0;
  static constexpr int Fire = 1;

  // The steps of a lesson; any number but Fire is the move lesson.
  static const std::vector<Step>& Steps(int lesson);
  // Whether the player moves on from a step with the next button (rather
  // than by doing something).
  static bool IsReadStep(Task task) { return task == Task::Read || task == Task::OpenExit; }
  // The objects of the battle interface that a mark frames (none for Mark::None).
  static std::vector<const char*> MarkedObjects(Mark mark);
};
