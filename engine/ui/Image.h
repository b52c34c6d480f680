#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UI picture: a sprite stretched over the element's rectangle and tinted
// by its colour. Without a sprite it is a plain rectangle of its colour.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };

  SpritePtr sprite;
  Type type = Type::Simple;
  // Filled: which way the picture grows, from which end (0 = left or bottom,
  // 1 = right or top), and how much of it shows (0 to 1), e.g. for gauges.
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  // Simple: keep the sprite's aspect ratio inside the rectangle.
  bool preserveAspect = false;

  // Sizes the element to the sprite's size in pixels (nothing without a sprite).
  void SetNativeSize();

  void Draw(UiDrawer& drawer) const override;

 protected:
  std::string KindName() const override { return "Image"; }
};

}  // namespace engine
