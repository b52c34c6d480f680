#pragma once

#include <optional>

#include "engine/base/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;

// Clips the UI below its object to its object's rectangle: children draw
// only inside it and take touches only inside it (a scrolling list's window).
class RectMask2D : public Component {
 public:
  // The rectangle a graphic is clipped to by the masks above it (canvas
  // space), or nullopt when no mask is above it. An empty rectangle hides it.
  static std::optional<Rect> ClipFor(const Graphic& graphic);

 protected:
  std::string KindName() const override { return "RectMask2D"; }
};

}  // namespace engine
