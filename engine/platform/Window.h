#pragma once
// The game's window on the desktop (or the phone's screen): portrait,
// resizable, with the 720 x 1440 canvas letterboxed inside. Also the event
// pump: keys and controllers go to Input, touches and the mouse to the
// pointer sink in canvas pixels, and quitting or going to the background is
// reported. Main thread only; one window.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Bitmap;
class DrawList;

enum class PointerPhase { Down, Move, Up, Scroll };
// A touch, the mouse or its wheel in canvas pixels (y down). The mouse is
// pointer 0, fingers are 1 and up; a touch never also arrives as a mouse
// event. A Scroll is the wheel turned over (x, y): `scroll` canvas pixels,
// positive further down a list.
struct PointerInput {
  PointerPhase phase = PointerPhase::Down;
  int pointer = 0;
  float x = 0, y = 0;
  float scroll = 0;
  bool operator==(const PointerInput&) const = default;
};
using PointerSink = std::function<void(const PointerInput&)>;

class Window {
 public:
  // Open the window; false (logged) when there is no video device. With
  // drawOnGpu the window draws frames' lists through an accelerated
  // renderer; when none can be made (no OpenGL driver) it says so once in
  // the log and shows the software rasteriser's pictures instead.
  static bool Open(const std::string& title, int width, int height, bool drawOnGpu = false);
  static void Close();
  static bool IsOpen();

  // Handle waiting events. Returns false once the user asked to quit.
  static bool PollEvents(const PointerSink& pointers);
  // Drop the pointers held down, without events (see InputRouter::Forget).
  static void ForgetPointers();
  // Sent to the background (phone) or minimised (desktop): the loop pauses.
  static bool InBackground();

  // Whether the open window draws lists on the graphics card (else it shows pictures).
  static bool DrawsOnGpu();
  // Show a canvas-sized picture letterboxed in the window.
  static void Present(const Bitmap& canvas);
  // Draw a canvas-sized list of commands letterboxed in the window, on the
  // graphics card (only while DrawsOnGpu()).
  static void Present(const DrawList& frame);

  // Whether the event pump can report a key under this name: a keyboard key
  // as Input names it ("space", "return", "enter", "a", "left shift") or a
  // controller button ("joystick button 0"). Needs no open window.
  static bool IsKeyName(const std::string& name);

  // A steady clock for the loop.
  static uint64_t Counter();
  static uint64_t CounterFrequency();
  static void Sleep(int milliseconds);
};

}  // namespace engine
