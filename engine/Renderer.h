#pragma once

#include <memory>
#include <string>

#include "engine/Bitmap.h"

namespace engine {

class DrawContext;

// Draws whole frames of the current scene: each camera's viewport (its
// background, then its sprites by sorting order), then every canvas over
// them. The target is a window (letterboxed to the 720 x 1440 canvas) or a
// software surface in memory, which gives the same pixels run after run.
class Renderer {
 public:
  // A software target of the canvas's size.
  static std::unique_ptr<Renderer> CreateSoftware();
  // A target on an SDL_Window (passed untyped so game code needs no SDL);
  // null when no renderer can be made for it.
  static std::unique_ptr<Renderer> CreateForWindow(void* sdlWindow);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the current scene into the target (not yet shown).
  void DrawFrame();
  // Shows the drawn frame in the window (nothing for a software target).
  void Present();
  // The pixels drawn last, at the canvas's size for a software target.
  Bitmap ReadPixels() const;
  // A window position in pixels to canvas pixels (y down), for the input code.
  void WindowToCanvas(float windowX, float windowY, float& canvasX, float& canvasY) const;

  // Draws the current scene into any draw target (engine-internal).
  static void DrawScene(DrawContext& target);

 private:
  explicit Renderer(std::unique_ptr<DrawContext> ctx);
  std::unique_ptr<DrawContext> ctx_;
};

// Pictures of the current scene drawn by the software renderer.
class Screenshot {
 public:
  // The scene as it stands, 720 x 1440.
  static Bitmap Capture();
  // Captures and writes a PNG file; false (and a log line) when the file cannot be written.
  static bool Save(const std::string& file);
};

}  // namespace engine
