/*
 * Gathers key, button and stick input into one process-wide state that the game polls. Key and
 * button changes pass through Press, which keeps the held set and the per-frame edge sets in step,
 * while GetAxis merges controller, keyboard and set values only when it is read. EndFrame has to
 * run once after each step, or edges would be seen again and taps would stay down.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/platform/Window.h"

namespace engine {
namespace {

struct InputState {
  std::set<std::string> held;  // ordered containers: nothing depends on hash order
  std::set<std::string> wentDown;
  std::set<std::string> wentUp;
  // Names pressed by TapKey that EndFrame still has to let go.
  std::vector<std::string> releaseNextFrame;
  std::map<std::string, float> controllerAxes;
  std::map<std::string, float> setAxes;
};

// Built on first use, so callers do not depend on the initialisation order of globals.
InputState& State() {
  static InputState state;
  return state;
}

// Only a real change counts: a repeated down while the name is held adds no second edge. A down
// and an up within one frame leave the name in both edge sets though it is no longer held.
void Press(const std::string& name, bool down) {
  InputState& s = State();
  const bool was = s.held.count(name) != 0;
  if (down && !was) {
    s.held.insert(name);
    s.wentDown.insert(name);
  } else if (!down && was) {
    s.held.erase(name);
    s.wentUp.insert(name);
  }
}

bool Held(const char* name) { return State().held.count(name) != 0; }

// Keys on the keyboard that stand in for the two controller buttons.
const char* ButtonForKeyboard(const std::string& key) {
  if (key == "return" || key == "enter") return "joystick button 0";
  if (key == "space") return "joystick button 1";
  return nullptr;
}

}  // namespace

float Input::GetAxis(const std::string& name) {
  InputState& s = State();
  if (auto it = s.controllerAxes.find(name); it != s.controllerAxes.end()) {
    // The test is strict, so a stick at 0.2 or -0.15 falls through to the keys and then to the set
    // value.
    if (std::fabs(it->second) > kDeadZone) return std::clamp(it->second, -1.0f, 1.0f);
  }
  float keys = 0;
  if (name == "L_Stick_H") {
    keys = (Held("right") || Held("d") ? 1.0f : 0.0f) - (Held("left") || Held("a") ? 1.0f : 0.0f);
  } else if (name == "L_Stick_V") {
    keys = (Held("up") || Held("w") ? 1.0f : 0.0f) - (Held("down") || Held("s") ? 1.0f : 0.0f);
  }
  // Opposite keys cancel to 0, which counts as no keyboard input and lets the set value through.
  if (keys != 0) return keys;
  if (auto it = s.setAxes.find(name); it != s.setAxes.end()) return std::clamp(it->second, -1.0f, 1.0f);
  return 0;
}

bool Input::GetKey(const std::string& name) { return State().held.count(name) != 0; }
bool Input::GetKeyDown(const std::string& name) { return State().wentDown.count(name) != 0; }
bool Input::GetKeyUp(const std::string& name) { return State().wentUp.count(name) != 0; }

void Input::EndFrame() {
  InputState& s = State();
  s.wentDown.clear();
  s.wentUp.clear();
  std::vector<std::string> release;
  // The edges were cleared first, so the ups recorded by these releases survive for the next step.
  // Swapping empties the pending list, so each tap is released once.
  release.swap(s.releaseNextFrame);
  for (const std::string& name : release) Press(name, false);
}

void Input::SetKeyboardKey(const std::string& name, bool down) {
  Press(name, down);
  if (const char* button = ButtonForKeyboard(name)) Press(button, down);
}

void Input::SetControllerButton(int button, bool down) { Press("joystick button " + std::to_string(button), down); }

void Input::SetControllerAxis(const std::string& name, float value) { State().controllerAxes[name] = value; }

void Input::SetAxis(const std::string& name, float value) { State().setAxes[name] = value; }

void Input::TapKey(const std::string& name) {
  Press(name, true);
  if (const char* button = ButtonForKeyboard(name)) {
    Press(button, true);
    State().releaseNextFrame.push_back(button);
  }
  State().releaseNextFrame.push_back(name);
}

bool Input::IsAxisName(const std::string& name) { return name == "L_Stick_H" || name == "L_Stick_V"; }

bool Input::IsKeyName(const std::string& name) { return Window::IsKeyName(name); }

// Also drops pending tap releases, and records no up edges for keys that were held.
void Input::Reset() { State() = InputState{}; }

}  // namespace engine
