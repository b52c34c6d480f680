#pragma once
// Input the game reads: named axes and keys. The platform feeds it from the
// keyboard and game controllers each frame; the headless host and scenarios
// set axes and keys directly. Touch and mouse pointers go to the UI's pointer
// dispatcher instead (the on-screen joystick and buttons read them there).
//
// Names:
//   axes "L_Stick_H" (right +) and "L_Stick_V" (up +), each in [-1, 1]:
//     left stick of a controller, else arrows / WASD, else a value set by SetAxis;
//   keys "joystick button 0" (controller A, or Enter) and
//        "joystick button 1" (controller B, or Space), plus keyboard keys by
//        name ("space", "return", "escape", "up", "a", ...).

#include <string>

namespace engine {

class Input {
 public:
  static float GetAxis(const std::string& name);
  // Held now.
  static bool GetKey(const std::string& name);
  // Went down / up in this frame.
  static bool GetKeyDown(const std::string& name);
  static bool GetKeyUp(const std::string& name);

  // ---- fed by the platform, the host and tests ----

  // The frame is over (called after each step): "down" and "up" are
  // forgotten and tapped keys are released. What arrives before the next
  // step is seen by that step.
  static void EndFrame();
  // A keyboard key (by the names above) went down or up.
  static void SetKeyboardKey(const std::string& name, bool down);
  // A controller button went down or up: 0 = A, 1 = B, ... (as "joystick button N").
  static void SetControllerButton(int button, bool down);
  // The controller's stick position for an axis, raw in [-1, 1] (a small dead
  // zone is applied when reading).
  static void SetControllerAxis(const std::string& name, float value);
  // A value set by the host or a scenario; it holds until changed, and loses
  // to a controller or keyboard that is in use.
  static void SetAxis(const std::string& name, float value);
  // Press and release a key as the host or a scenario does: down for the
  // next step, released when it ends.
  static void TapKey(const std::string& name);

  // Whether a name is one of the named axes above.
  static bool IsAxisName(const std::string& name);
  // Whether a key of this name can ever be down: a keyboard key as the
  // platform names it, or a controller button. A misspelt name never is.
  static bool IsKeyName(const std::string& name);

  // Everything released, no values set.
  static void Reset();

  // Stick values inside this are read as 0.
  static constexpr float kDeadZone = 0.2f;
};

}  // namespace engine
