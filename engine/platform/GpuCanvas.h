#pragma once
// A picture drawn by the graphics card, off screen: a hidden window with an
// accelerated renderer and a render target of the size asked. Tests compare
// what it draws with our rasteriser, and the benchmark times it. Needs a
// display with OpenGL (under CI, a virtual X display). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/GpuDrawer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace engine {

class GpuCanvas {
 public:
  // The accelerated render drivers SDL offers here, by name ("opengl", "opengles2", ...).
  static std::vector<std::string> AcceleratedDrivers();
  // A canvas drawn by the named render driver (empty: SDL's choice), or null
  // with the reason in `why`; its drawer keeps to the texture budget given.
  static std::unique_ptr<GpuCanvas> Create(int width, int height, const std::string& driver, std::string& why,
                                           std::uint64_t textureBudgetBytes = GpuDrawer::kTextureBudgetBytes);
  ~GpuCanvas();
  GpuCanvas(const GpuCanvas&) = delete;
  GpuCanvas& operator=(const GpuCanvas&) = delete;

  // The driver drawing it, as SDL names it.
  std::string DriverName() const;
  // Draws a list (of the canvas's size) over what the target holds.
  void Draw(const DrawList& list);
  // Waits until the card has drawn everything asked so far.
  void Finish();
  // What the target holds, read back from the card.
  Bitmap ReadPixels();
  GpuDrawer& Drawer() { return *drawer_; }

 private:
  GpuCanvas() = default;
  struct Sdl;
  std::unique_ptr<Sdl> sdl_;
  std::unique_ptr<GpuDrawer> drawer_;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
