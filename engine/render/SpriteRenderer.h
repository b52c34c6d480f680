#pragma once

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws a sprite in the world at its object's position, rotation and scale,
// tinted by colour (alpha included). Higher sortingOrder draws on top; within
// one order a smaller z (nearer the camera) draws on top, then the later made. Nothing is drawn without a sprite, while
// the component is disabled or while its object is inactive.
class SpriteRenderer : public Component {
 public:
  SpritePtr sprite;
  Color color = Color::White();
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

 protected:
  std::string KindName() const override { return "SpriteRenderer"; }
};

}  // namespace engine
