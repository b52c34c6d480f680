#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class DrawContext;

// Draws whole frames of the current scene: each camera's viewport (its
// background, then its sprites by sorting order), then every canvas over
// them, into a 720 x 1440 picture in memory with the software rasteriser:
// the same pixels run after run. The window shows these pictures.
class Renderer {
 public:
  // A renderer with a target of the canvas's size.
  static std::unique_ptr<Renderer> CreateSoftware();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the current scene into the target.
  void DrawFrame();
  // The pixels drawn last (canvas-sized). The view stays valid while the
  // renderer lives and changes with the next DrawFrame: copy it to keep it.
  const Bitmap& Pixels() const;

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
