#pragma once
// The screen the game draws on, in pixels: what cameras' viewport rectangles
// and the UI canvas fill. The window letterboxes the 720 x 1440 portrait
// canvas into whatever size it has, so on the desktop the game's screen is
// always the canvas and its aspect 1:2 exactly; a port to a device that
// shows the game unboxed (or a test of a taller phone) sets its real size,
// and the game fits its cameras to it (a screen taller than 1:2 gets bands
// above and below the battle picture).

namespace engine {

class Screen {
 public:
  // Width and height in pixels (the canvas's by default).
  static int width();
  static int height();

  // Sets the size; a size that is not positive on both sides is refused
  // (reported) and changes nothing.
  static bool SetSize(int width, int height);
  // Back to the canvas's size (the host does this when it starts).
  static void Reset();
};

}  // namespace engine
