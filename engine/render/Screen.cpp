/*
 * Keeps one process-wide screen size, starting at the canvas's, which SetSize replaces and Reset
 * restores.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/base/EngineReport.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
int screenWidth = kCanvasWidth;
int screenHeight = kCanvasHeight;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

bool Screen::SetSize(int width, int height) {
  // Checked before either side is stored, so refusing 720 x 0 leaves the old pair whole.
  if (width <= 0 || height <= 0) {
    ReportProblem("Screen::SetSize: " + std::to_string(width) + " x " + std::to_string(height) +
                  " is no screen size; kept " + std::to_string(screenWidth) + " x " + std::to_string(screenHeight));
    return false;
  }
  screenWidth = width;
  screenHeight = height;
  return true;
}

void Screen::Reset() {
  screenWidth = kCanvasWidth;
  screenHeight = kCanvasHeight;
}

}  // namespace engine
