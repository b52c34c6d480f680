#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Graphic;
class PointerTarget;
struct PointerInput;

// Hands touches and mouse presses to the UI. The topmost graphic under the
// finger that is a raycast target (the last one drawn), or that has a
// control on its own object, takes the touch; the
// touch goes to the nearest enabled control on that graphic's object or its
// ancestors, or to nothing (a dialog panel simply swallows it). Each finger
// keeps the control it went down on until it is lifted; a click is a down
// and an up on the same control. Touches arrive between frames; each call
// into a control is guarded as a frame's hook is: an exception from a handler
// is reported as an engine problem naming the control's class ("Button:
// OnPointerClick of StartButton failed: ...") and dispatch goes on. Once a
// scene load has been asked for, controls of the scene that goes take no
// more touches (nor the ends of touches already under way); controls kept
// by DontDestroyOnLoad still do.
// Entry points take canvas pixels with y down from the top (the window's
// logical coordinates), 0..720 x 0..1440.
class PointerDispatcher {
 public:
  static void PointerDown(int fingerId, float x, float y);
  static void PointerMove(int fingerId, float x, float y);
  static void PointerUp(int fingerId, float x, float y);
  // A mouse wheel over the UI: moves the scrolling list (or open dropdown
  // list) under the point by `amount` canvas pixels (positive: further down).
  static void Scroll(float x, float y, float amount);
  // One pointer event from the platform's input, passed to the matching call above.
  static void Handle(const PointerInput& input);
  // Lifts every finger (the window lost focus, the scene is changing).
  static void CancelAll();
  // Whether a finger is down.
  static bool IsFingerDown(int fingerId);

  // Every drawn UI graphic, bottom first (engine-internal: also the draw order).
  static std::vector<Graphic*> GraphicsInDrawOrder();
  // The topmost raycast graphic at a point (y down), or null.
  static Graphic* Raycast(float x, float y);
  // The control that a touch at the point reaches, or null.
  static PointerTarget* TargetAt(float x, float y);

  // Helpers for the headless host and tests: a touch at the centre of the
  // first active object with that name, which must be a UI element. They go
  // through the same path as a real touch, so whatever covers the object
  // takes it. Each returns whether the touch landed on that object (or
  // inside it); the control still decides whether to act.
  static bool ClickObject(const std::string& name);
  static bool PressObject(const std::string& name);
  static bool ReleaseObject(const std::string& name);
  // The finger id these helpers use.
  static constexpr int kHostFinger = 1000;

  // Forgets every finger (tests).
  static void Reset();
};

}  // namespace engine
