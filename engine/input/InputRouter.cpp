#include "engine/input/InputRouter.h"

#include <set>

#include "engine/input/Input.h"
#include "engine/platform/WindowLayout.h"

namespace engine {

void InputRouter::Handle(const PlatformEvent& e, int windowWidth, int windowHeight, const PointerSink& sink) {
  using Kind = PlatformEvent::Kind;
  float cx = 0, cy = 0;
  WindowLayout(windowWidth, windowHeight).ToCanvas(e.x, e.y, cx, cy);
  auto send = [&](PointerPhase phase, int pointer, float scroll = 0) {
    if (sink) sink(PointerInput{phase, pointer, cx, cy, scroll});
  };
  switch (e.kind) {
    case Kind::Key:
      Input::SetKeyboardKey(e.key, e.down);
      break;
    case Kind::ControllerAxis:
      // The device's y grows downwards; the game's vertical axis grows up.
      if (e.axis == 0) Input::SetControllerAxis("L_Stick_H", e.value);
      if (e.axis == 1) Input::SetControllerAxis("L_Stick_V", -e.value);
      break;
    case Kind::ControllerButton:
      Input::SetControllerButton(e.button, e.down);
      break;
    case Kind::MouseDown:
      if (e.fromTouch || mouseDown_) break;
      mouseDown_ = true;
      send(PointerPhase::Down, 0);
      break;
    case Kind::MouseMove:
      if (e.fromTouch || !mouseDown_) break;
      send(PointerPhase::Move, 0);
      break;
    case Kind::MouseUp:
      if (e.fromTouch || !mouseDown_) break;
      mouseDown_ = false;
      send(PointerPhase::Up, 0);
      break;
    case Kind::MouseWheel:
      // Turning the wheel away from the user shows what lies above.
      if (e.fromTouch || e.value == 0) break;
      send(PointerPhase::Scroll, 0, -e.value * kWheelNotch);
      break;
    case Kind::FingerDown: {
      if (fingers_.count(e.finger)) break;  // a repeated down
      // The lowest free number, so ids stay small and stable while held.
      std::set<int> used;
      for (const auto& [id, p] : fingers_) used.insert(p);
      int pointer = 1;
      while (used.count(pointer)) ++pointer;
      fingers_[e.finger] = pointer;
      send(PointerPhase::Down, pointer);
      break;
    }
    case Kind::FingerMove:
    case Kind::FingerUp: {
      auto it = fingers_.find(e.finger);
      if (it == fingers_.end()) break;  // its down was never seen
      const int pointer = it->second;
      if (e.kind == Kind::FingerUp) fingers_.erase(it);
      send(e.kind == Kind::FingerUp ? PointerPhase::Up : PointerPhase::Move, pointer);
      break;
    }
  }
}

void InputRouter::Forget() {
  mouseDown_ = false;
  fingers_.clear();
}

}  // namespace engine
