#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

// Size of the UI canvas in reference pixels: a portrait phone screen. The
// drawing target always has this logical size; windows are letterboxed to it.
inline constexpr int kCanvasWidth = 720;
inline constexpr int kCanvasHeight = 1440;

// The root of a UI tree: its object's children with RectTransforms are laid
// out on the full canvas and drawn over the world, in child order (later
// children on top). Several canvases draw in sortingOrder, then creation order.
// Canvas space has its origin at the bottom-left corner with y growing up.
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  // The whole canvas in canvas space.
  static constexpr Rect FullRect() {
    return {0, 0, static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)};
  }

 protected:
  std::string KindName() const override { return "Canvas"; }
};

}  // namespace engine
