#pragma once
// Turns the platform's raw events into what the game sees: keys and
// controllers into Input, touches, the left mouse button and the wheel into
// pointers in canvas pixels. A touch that the system also reports as a mouse event is
// counted once (the mouse copy is dropped). The window backend feeds it;
// tests feed it directly.

#include <cstdint>
#include <map>
#include <string>

#include "engine/platform/Window.h"

namespace engine {

struct PlatformEvent {
  enum class Kind {
    Key,               // key (a name as Input uses), down
    ControllerAxis,    // axis (0 = left x, 1 = left y as the device reports it, y down), value in [-1, 1]
    ControllerButton,  // button (0 = A, 1 = B, ...), down
    MouseDown,         // x, y in window pixels; fromTouch when the system made it from a touch
    MouseMove,
    MouseUp,
    MouseWheel,  // x, y in window pixels; value in notches, positive away from the user
    FingerDown,  // finger, x, y in window pixels
    FingerMove,
    FingerUp,
  };
  Kind kind = Kind::Key;
  std::string key;
  bool down = false;
  int axis = 0;
  float value = 0;
  int button = 0;
  float x = 0, y = 0;
  bool fromTouch = false;
  int64_t finger = 0;
};

class InputRouter {
 public:
  // Canvas pixels one notch of the mouse wheel scrolls: a row and a bit of
  // a dropdown list, so a long list is a few turns from end to end.
  static constexpr float kWheelNotch = 80.0f;

  // Route one event; pointer events go to sink after the letterbox mapping
  // of a window of windowWidth x windowHeight.
  void Handle(const PlatformEvent& event, int windowWidth, int windowHeight, const PointerSink& sink);
  // Forget every pointer that is down, without events (the UI cancels its
  // own touches when the game goes to the background).
  void Forget();
  int FingersDown() const { return static_cast<int>(fingers_.size()); }

 private:
  bool mouseDown_ = false;
  std::map<int64_t, int> fingers_;  // system finger -> our pointer number
};

}  // namespace engine
