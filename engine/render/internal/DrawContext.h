#pragma once

#include <memory>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

class SoftwareCanvas;

// A picture in memory drawn one call at a time by our software rasteriser,
// for tools and tests that draw without a scene: each call is one command of
// a draw list, and Pixels() draws what was asked so far. All coordinates are
// target pixels with y growing down. Engine-internal.
class DrawContext {
 public:
  // A target of the given size; null for an empty size.
  static std::unique_ptr<DrawContext> CreateSoftware(int width, int height);
  ~DrawContext();
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  int Width() const { return list_.Width(); }
  int Height() const { return list_.Height(); }

  // Fills the whole target (the clip rectangle is ignored and dropped).
  void Clear(Color c) { list_.Clear(c); }
  // Restricts drawing to a rectangle; nullopt draws everywhere again.
  void SetClip(const std::optional<Rect>& clip) { list_.SetClip(clip); }
  // Blends a rectangle of one colour.
  void FillRect(const Rect& dst, Color c) { list_.FillRect(dst, c); }
  // Draws a region of a texture into a rectangle, tinted, rotated by angle
  // degrees clockwise about (pivotX, pivotY) measured from the rectangle's
  // top-left corner, and mirrored when asked.
  void DrawTexture(const TexturePtr& tex, const Rect& src, const Rect& dst, Color tint, float angleDegrees = 0.0f,
                   float pivotX = 0.0f, float pivotY = 0.0f, bool flipX = false, bool flipY = false) {
    list_.DrawTexture(tex, src, dst, tint, angleDegrees, pivotX, pivotY, flipX, flipY);
  }
  // Draws a region of a sprite's whole picture (y down from its top), as DrawList::DrawSprite.
  void DrawSprite(const Sprite& sprite, const Rect& region, const Rect& dst, Color tint, float angleDegrees = 0.0f,
                  float pivotX = 0.0f, float pivotY = 0.0f, bool flipX = false, bool flipY = false) {
    list_.DrawSprite(sprite, region, dst, tint, angleDegrees, pivotX, pivotY, flipX, flipY);
  }
  // The target's pixels as drawn so far.
  const Bitmap& Pixels();

 private:
  DrawContext(int width, int height);
  void Flush();
  DrawList list_;  // the commands not drawn yet
  std::unique_ptr<SoftwareCanvas> canvas_;
};

}  // namespace engine
