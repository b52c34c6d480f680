#pragma once

#include <memory>
#include <string>

#include "engine/base/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// Nine-slice border in pixels: the strips that keep their size when the sprite is stretched.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  bool operator==(const SpriteBorder&) const = default;
};

// Definition of a sprite, handed to Sprite::Create.
struct SpriteDef {
  std::string name;
  TexturePtr texture;
  // Rectangle in texture pixels; x, y is its top-left pixel.
  Rect rect;
  // Pivot inside the rectangle, normalised, (0, 0) = bottom-left.
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  float pixelsPerUnit = 100.0f;
  SpriteBorder border;
};

// A named rectangle of a texture with a pivot and a world scale. Immutable;
// shared through SpritePtr, where null means "no sprite".
class Sprite {
 public:
  // Makes a sprite from a definition; no reference to the definition is kept.
  // The rectangle is clipped to the texture; a pixelsPerUnit of 0 or less becomes 100.
  static std::shared_ptr<const Sprite> Create(const SpriteDef& def);

  const std::string& Name() const { return name_; }
  const TexturePtr& GetTexture() const { return texture_; }
  const Rect& TextureRect() const { return rect_; }
  float PivotX() const { return pivotX_; }
  float PivotY() const { return pivotY_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  const SpriteBorder& Border() const { return border_; }
  // Size in world units at scale 1.
  float WorldWidth() const { return rect_.width / pixelsPerUnit_; }
  float WorldHeight() const { return rect_.height / pixelsPerUnit_; }

 private:
  Sprite() = default;
  std::string name_;
  TexturePtr texture_;
  Rect rect_;
  float pivotX_ = 0.5f, pivotY_ = 0.5f, pixelsPerUnit_ = 100.0f;
  SpriteBorder border_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
