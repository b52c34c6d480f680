/*
 * Flips canvas rectangles, whose y grows upward, into the draw list's y-down space and hands the
 * drawing on to that list.
 */
#include "engine/render/internal/UiDrawer.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace engine {

// The upper edge becomes the target's y: on a list 600 high, y 10 and height 50 give 600 - 10 - 50
// = 540.
Rect UiDrawer::ToTarget(const Rect& r) const {
  return {r.x, static_cast<float>(ctx_.Height()) - r.y - r.height, r.width, r.height};
}

void UiDrawer::FillRect(const Rect& canvasRect, Color c) { ctx_.FillRect(ToTarget(canvasRect), c); }

void UiDrawer::DrawSpriteRegion(const Sprite& sprite, const Rect& region, const Rect& canvasRect, Color c) {
  ctx_.DrawSprite(sprite, region, ToTarget(canvasRect), c);
}

void UiDrawer::DrawTextureAt(const TexturePtr& tex, float left, float top, Color c) {
  if (!tex) return;
  // Whole pixels keep glyphs crisp.
  float x = std::round(left), y = std::round(static_cast<float>(ctx_.Height()) - top);
  ctx_.DrawTexture(tex, {0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())},
                   {x, y, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())}, c);
}

}  // namespace engine
