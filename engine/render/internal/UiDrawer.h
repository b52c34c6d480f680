#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

class DrawList;

// Draws UI pieces given in canvas space (bottom-left origin, y up) onto a
// draw list of the canvas's size. Engine-internal.
class UiDrawer {
 public:
  explicit UiDrawer(DrawList& list) : ctx_(list) {}

  void FillRect(const Rect& canvasRect, Color c);
  // A region of a sprite (in the pixels of its whole picture, y down from
  // its top) stretched into a canvas rectangle.
  void DrawSpriteRegion(const Sprite& sprite, const Rect& region, const Rect& canvasRect, Color c);
  // A whole texture (a rendered line of text) with its top-left corner at a canvas point.
  void DrawTextureAt(const TexturePtr& tex, float left, float top, Color c);

 private:
  Rect ToTarget(const Rect& canvasRect) const;
  DrawList& ctx_;
};

}  // namespace engine
