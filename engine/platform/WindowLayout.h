#pragma once
// Where the 720 x 1440 portrait canvas sits inside a window of any size:
// scaled to fit, centred, with bars on the two sides that are too long.

#include "engine/ui/Canvas.h"

namespace engine {

class WindowLayout {
 public:
  static constexpr int kDefaultWindowWidth = 450;
  static constexpr int kDefaultWindowHeight = 900;

  WindowLayout(int windowWidth, int windowHeight, int canvasWidth = kCanvasWidth, int canvasHeight = kCanvasHeight);

  // The canvas's rectangle in window pixels.
  int X() const { return x_; }
  int Y() const { return y_; }
  int Width() const { return w_; }
  int Height() const { return h_; }

  // A window point in canvas pixels (origin top-left, y down); false when it
  // lies on a bar outside the canvas (the values are still computed).
  bool ToCanvas(float windowX, float windowY, float& canvasX, float& canvasY) const;

 private:
  int canvasW_, canvasH_;
  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
};

}  // namespace engine
