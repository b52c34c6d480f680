#pragma once

#include <string>

#include "battle/control/GameMngCtrl.h"
#include "battle/tutorial/TutorialLesson.h"
#include "battle/tutorial/TutorialMarker.h"
#include "engine/base/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The controller of the tutorial battle, on "GameManager" like every battle
// controller, so that the player's tank, the controls and the target find
// it where they look. It runs one lesson (InheritData::StageNumber: 0 the
// move lesson, 1 the fire lesson) step by step: it shows each step's text in
// the lesson panel, frames the controls the step talks about, places the
// marks, sees when the player has done what the step asks and confirms it
// (a tick, the confirmation sound, the mark turning green), then goes on.
//
// Nothing of a battle's outcome happens here: no defeat, no victory, no
// result scene, no points. The player's tank is the squad's first (or the
// country's first tank when the profile has none); nothing fights back and
// the rounds never run out. Finishing the lesson a first-time player was let
// into moves the tutorial level on (0 to 1 after the move lesson, 1 to 2
// after the fire lesson) and saves the profile; the last text's OK goes back
// to the tutorial menu. The hand-over record is left as the lesson found it.
class TutorialMngCtrl : public GameMngCtrl {
 public:
  // The lesson panel's parts and the marks (set by the scene).
  engine::ObjectHandle LessonPanel;
  engine::Handle<engine::Text> LessonText;
  engine::Handle<engine::Text> StepCounterText;
  engine::ObjectHandle CheckIcon;
  engine::Handle<engine::Button> NextButton;
  engine::Handle<engine::Button> EndButton;
  engine::ObjectHandle Highlight;
  engine::Handle<TutorialMarker> Marker;
  engine::Handle<TutorialMarker> ExitArrow;
  engine::Handle<TutorialMarker> HitMark;

  // The lesson and where it stands.
  int Lesson = TutorialLesson::Move;
  int StepIndex = 0;
  // The current step's task is done and confirmed; the next step follows shortly.
  bool StepDone = false;
  // The fire lesson's target, the hits it took and whether it is destroyed.
  engine::ObjectHandle Target;
  int TargetHits = 0;
  bool TargetDestroyed = false;

  // The next button of a step that is read; the OK of the last step; the
  // back button, which leaves the lesson at any step.
  void NextButtonClick();
  void EndButtonClick();
  void BackButtonClick();

  const TutorialLesson::Step& CurrentStep() const;
  int StepCount() const;

  // Where the player's tank and the target start (the tank above the lock
  // buttons, beside the stick's area; the target side-on, clear of the
  // panel), how close counts as reaching a mark (world units), how straight
  // "facing" and "aimed" are (degrees).
  static constexpr float PlayerStartX = 0.0f;
  static constexpr float PlayerStartY = -1.0f;
  static constexpr float TargetX = 1.2f;
  static constexpr float TargetY = 1.1f;
  static constexpr float TargetHeading = 250.0f;
  static constexpr float ReachDistance = 0.45f;
  static constexpr float FacingTolerance = 10.0f;
  static constexpr float AimTolerance = 3.0f;
  // Marks are placed this far from the tank: ahead, behind, beside.
  static constexpr float AheadDistance = 2.5f;
  static constexpr float BehindDistance = 1.2f;
  static constexpr float BesideDistance = 2.0f;
  // The tank has gone through the open fence at this height.
  static constexpr float ExitLineY = 4.9f;
  // A confirmation shows this long before the next step.
  static constexpr float ConfirmSeconds = 1.5f;
  // The tutorial levels a finished lesson moves a first-time player to.
  static constexpr int MoveLessonDoneLevel = 1;
  static constexpr int FireLessonDoneLevel = 2;
  // The scene the lesson ends in.
  static constexpr const char* MenuScene = "S0104_Tutorial";

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  std::string KindName() const override { return "TutorialMngCtrl"; }

 private:
  // The hand-over fields a battle touches, as they were before the lesson.
  struct HandOver {
    bool snow = false;
    bool desert = false;
    bool gameClear = false;
    int clearTime = 0;
    int defeatCnt = 0;
    int defeatPoint = 0;
  };

  void SetUpLabels();
  void PrefabsOfTheLesson();
  void CreatePlayer();
  void CreateTarget();
  void EnterStep(int index);
  // One frame of the lesson.
  void LessonStep();
  bool TaskDone(TutorialLesson::Task task);
  void Confirm();
  void TrackTarget();
  void FrameMarkedControls();
  // The panel clears while the tank drives under it (on the way to the exit).
  void SeeThroughPanel();
  void RecordLessonDone();
  void RestoreHandOver();
  void LeaveLesson();
  // Places the mark for a step's task from where the tank stands now.
  void PlaceMarker(TutorialLesson::Task task);
  // The tank's position and hull heading; false without a tank.
  bool TankPose(engine::Vector3& position, float& heading) const;

  HandOver handOver;
  bool handOverRestored = false;
  bool targetMade = false;
  float nextStepAt = 0.0f;
  int hitsAtStepStart = 0;
  int lastTargetHP = 0;
  engine::Vector3 lastTargetPosition{};
  bool leaving = false;
};
