/*
 * Walks from a graphic's parent up to the root and intersects the rectangles of the enabled masks
 * on the way, so nested windows clip to their common area.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Rect> RectMask2D::ClipFor(const Graphic& graphic) {
  std::optional<Rect> clip;
  // The mask's own graphics are not clipped by it, only what lies below it.
  for (Transform* t = graphic.GetTransform()->GetParent(); t; t = t->GetParent()) {
    auto* mask = t->GetComponent<RectMask2D>();
    auto* rt = t->GetComponent<RectTransform>();
    if (!mask || !mask->IsEnabled() || !rt) continue;
    Rect r = rt->GetWorldRect();
    if (clip) {
      float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
      float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
      // Masks that do not overlap give size 0, not a negative one: spans 0..100 and 150..200 give
      // x0 150, x1 100, width 0.
      r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clip = r;
  }
  return clip;
}

}  // namespace engine
