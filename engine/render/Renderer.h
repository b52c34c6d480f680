#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace engine {

class SoftwareCanvas;

// Draws whole frames of the current scene: each camera's viewport (its
// background, then its sprites by sorting order), then every canvas over
// them. A frame is first built as a list of draw commands in the pixels of
// the 720 x 1440 canvas; our software rasteriser draws that list into a
// picture in memory (the same pixels run after run: screenshots, tests and
// the window's fallback), and the window's graphics card draws the same list.
class Renderer {
 public:
  // A renderer that rasterises each frame into a canvas-sized picture, on
  // the usual number of threads (or on `bands` of them; 1 draws on the
  // calling thread alone). The pixels do not depend on the number.
  static std::unique_ptr<Renderer> CreateSoftware();
  static std::unique_ptr<Renderer> CreateSoftware(int bands);
  // A renderer that only builds each frame's list (the graphics card draws it); its Pixels() stay empty.
  static std::unique_ptr<Renderer> CreateListOnly();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Builds the current scene's frame into a canvas-sized list (emptied first).
  static void BuildFrame(DrawList& list);

  // Builds the current scene's frame and, for a software renderer, draws it into the target.
  void DrawFrame();
  // The list of the last frame built. Valid until the next DrawFrame.
  const DrawList& List() const { return list_; }
  // The pixels drawn last (canvas-sized; empty for a list-only renderer).
  // The view stays valid while the renderer lives and changes with the next
  // DrawFrame: copy it to keep it.
  const Bitmap& Pixels() const;

 private:
  explicit Renderer(int bands);
  DrawList list_;
  std::unique_ptr<SoftwareCanvas> canvas_;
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
