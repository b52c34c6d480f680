#pragma once

// The tutorial battle "S010402_Tutorial": one quiet area of ordinary ground
// (no field objects) walled in at the sides and the bottom, with a top fence
// "FenceTop1" that opens onto a short lane up to a wall out of sight. On it
// the battle's own camera, effect player and battle interface (top bar,
// stick, fire and lock buttons, reload gauge), the controller TutorialMngCtrl
// on "GameManager", and the lesson's own parts:
// - the lesson panel "TutorialPanel" under the top bar, clear of every
//   control: the text "TutorialText", the step counter "TutorialStepText"
//   ("3/11"), the next button "TutorialNextButton", the tick
//   "TutorialCheck" and, on the last step, "TutorialEndButton" ("OK");
// - the frame "TutorialHighlight" that a step puts around the controls it
//   talks about;
// - the marks "TutorialMarker" (where to drive), "TutorialArrow" (the way to
//   the exit) and "TutorialHitMark" (the tick over a hit target).
// The lesson comes from InheritData::StageNumber (0 move, 1 fire).
class TutorialScene {
 public:
  TutorialScene() = delete;

  static constexpr const char* Name = "S010402_Tutorial";

  // Registers the scene under its name.
  static void Register();
  static void Build();

  // The area, in world units: centred on (0, 0), as a battle's first sub-map.
  static constexpr float HalfWidth = 2.5f;
  static constexpr float HalfHeight = 5.0f;
  static constexpr float FenceTopY = 4.75f;
  // The wall that ends the lane beyond the fence.
  static constexpr float LaneEndY = 5.9f;
  // Marks stay inside this band: clear of the walls, below the lesson panel
  // (which covers the area's upper part on the screen) and above the
  // controls (the stick's area, the lock and fire buttons), so that no thumb
  // and no text ever hides one.
  static constexpr float MarkMaxX = 1.9f;
  static constexpr float MarkMinY = -0.1f;
  static constexpr float MarkMaxY = 1.5f;
  // How much of the ground the lesson panel hides.
  static constexpr float PanelOpacity = 0.9f;
  // Where the arrow to the exit lies, just under the blinking "GO".
  static constexpr float ExitArrowY = 0.5f;
};
