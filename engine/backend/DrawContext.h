#pragma once

#include <memory>
#include <optional>

#include "engine/Bitmap.h"
#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Texture.h"

namespace engine {

// One drawing target: a window's renderer or a software renderer on a
// surface in memory. All coordinates are target pixels with y growing down;
// the target's size is its logical size (the canvas), whatever the window's.
// Uploaded textures are kept per target and dropped when the texture dies.
class DrawContext {
 public:
  // A software target of the given size; pixel-identical run after run.
  static std::unique_ptr<DrawContext> CreateSoftware(int width, int height);
  // A target on an SDL_Window (passed untyped so this header stays SDL-free),
  // letterboxed to a logical size. Null when the window has no renderer.
  static std::unique_ptr<DrawContext> CreateForWindow(void* sdlWindow, int logicalWidth,
                                                      int logicalHeight);
  ~DrawContext();
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  int Width() const;
  int Height() const;

  // Fills the whole target (the clip rectangle is ignored).
  void Clear(Color c);
  // Restricts drawing to a rectangle; nullopt draws everywhere again.
  void SetClip(const std::optional<Rect>& clip);
  // Blends a rectangle of one colour.
  void FillRect(const Rect& dst, Color c);
  // Draws a region of a texture into a rectangle, tinted, rotated by angle
  // degrees clockwise about (pivotX, pivotY) measured from the rectangle's
  // top-left corner, and mirrored when asked.
  void DrawTexture(const TexturePtr& tex, const Rect& src, const Rect& dst, Color tint,
                   float angleDegrees = 0.0f, float pivotX = 0.0f, float pivotY = 0.0f,
                   bool flipX = false, bool flipY = false);
  // Shows what was drawn (window targets; nothing for software ones).
  void Present();
  // The target's pixels as drawn so far.
  Bitmap ReadPixels() const;
  // Converts a window position (pixels) to the logical target's coordinates.
  void WindowToTarget(float windowX, float windowY, float& x, float& y) const;
  // Drops uploads of textures that no longer exist (called once per frame).
  void ForgetDeadTextures();

  struct Impl;

 private:
  explicit DrawContext(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
