#pragma once

#include <memory>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace engine {

class SoftwareRaster;

// One drawing target: a picture in memory of the canvas's size, drawn by our
// software rasteriser, the same pixels run after run. The window shows these
// pictures (the platform's window letterboxes them). All coordinates are
// target pixels with y growing down. Engine-internal.
class DrawContext {
 public:
  // A target of the given size; null for an empty size.
  static std::unique_ptr<DrawContext> CreateSoftware(int width, int height);
  ~DrawContext();
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }

  // Fills the whole target (the clip rectangle is ignored and dropped).
  void Clear(Color c);
  // Restricts drawing to a rectangle; nullopt draws everywhere again.
  void SetClip(const std::optional<Rect>& clip);
  // Blends a rectangle of one colour.
  void FillRect(const Rect& dst, Color c);
  // Draws a region of a texture into a rectangle, tinted, rotated by angle
  // degrees clockwise about (pivotX, pivotY) measured from the rectangle's
  // top-left corner, and mirrored when asked.
  void DrawTexture(const TexturePtr& tex, const Rect& src, const Rect& dst, Color tint, float angleDegrees = 0.0f,
                   float pivotX = 0.0f, float pivotY = 0.0f, bool flipX = false, bool flipY = false);
  // The target's pixels as drawn so far.
  const Bitmap& Pixels() const { return pixels_; }

 private:
  DrawContext(int width, int height);
  Bitmap pixels_;
  std::unique_ptr<SoftwareRaster> raster_;
};

}  // namespace engine
