#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// Nine-slice border in pixels: the strips that keep their size when the sprite is stretched.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  bool operator==(const SpriteBorder&) const = default;
};

// A trimmed sprite: the sheet keeps only the parts of the picture inside its
// clear edges. `width` x `height` is the whole picture, and the kept pixels
// (the definition's rectangle) lie `left` pixels from its left edge and `top`
// pixels below its top edge; everything else of the picture is clear, but for
// the definition's further parts. A width or height of 0 means not trimmed:
// the rectangle is the whole picture.
struct SpriteTrim {
  float left = 0, top = 0;
  float width = 0, height = 0;
  bool IsNone() const { return !(width > 0) || !(height > 0); }
  bool operator==(const SpriteTrim&) const = default;
};

// A part of a sprite's picture that its texture holds: `rect` in texture
// pixels, lying `left` and `top` pixels into the whole picture.
struct SpritePart {
  Rect rect;
  float left = 0, top = 0;
  bool operator==(const SpritePart&) const = default;
};

// Definition of a sprite, handed to Sprite::Create.
struct SpriteDef {
  std::string name;
  TexturePtr texture;
  // Rectangle in texture pixels; x, y is its top-left pixel.
  Rect rect;
  // Pivot inside the whole picture, normalised, (0, 0) = bottom-left.
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  float pixelsPerUnit = 100.0f;
  SpriteBorder border;
  // Where the rectangle lies in the whole picture, when it was trimmed.
  SpriteTrim trim;
  // Of a trimmed sprite, the parts of its picture that the texture holds
  // besides the rectangle (a picture cut in a few rectangles, none of which
  // overlap; the clear rest between them is not kept).
  std::vector<SpritePart> moreParts;
};

// A named rectangle of a texture with a pivot and a world scale. Immutable;
// shared through SpritePtr, where null means "no sprite".
//
// A trimmed sprite is drawn, sized and placed as its whole picture: its
// size, world size, pivot and border are those of the whole picture, and
// only the texture holds less of it, in one or a few parts. Read its pixels
// with GetPixel.
class Sprite {
 public:
  // Makes a sprite from a definition; no reference to the definition is kept.
  // The rectangle and the parts are clipped to the texture (a trimmed
  // sprite's whole picture keeps its size and grows to hold them all); a part
  // that is empty or overlaps one before it in the picture is left out; a
  // pixelsPerUnit of 0 or less becomes 100.
  static std::shared_ptr<const Sprite> Create(const SpriteDef& def);

  const std::string& Name() const { return name_; }
  const TexturePtr& GetTexture() const { return texture_; }
  // The texture's pixels of the sprite: for a trimmed sprite only the first
  // kept part (Parts() has them all).
  const Rect& TextureRect() const { return rect_; }
  float PivotX() const { return pivotX_; }
  float PivotY() const { return pivotY_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  const SpriteBorder& Border() const { return border_; }
  // Size of the whole picture in pixels (for a sprite that is not trimmed, TextureRect's size).
  float Width() const { return width_; }
  float Height() const { return height_; }
  // Whether the texture holds less than the whole picture, and where its
  // first part (TextureRect) lies in the whole picture, from its top-left.
  bool IsTrimmed() const { return trimmed_; }
  float TrimLeft() const { return parts_.empty() ? 0.0f : parts_[0].left; }
  float TrimTop() const { return parts_.empty() ? 0.0f : parts_[0].top; }
  // Every part of the picture the texture holds, TextureRect's first: one
  // part, the whole picture, for a sprite that is not trimmed.
  const std::vector<SpritePart>& Parts() const { return parts_; }
  // A pixel of the whole picture, x from its left and y from its top edge;
  // clear outside the picture and where it was trimmed away.
  Color GetPixel(int x, int y) const;
  // Size in world units at scale 1.
  float WorldWidth() const { return width_ / pixelsPerUnit_; }
  float WorldHeight() const { return height_ / pixelsPerUnit_; }

 private:
  Sprite() = default;
  std::string name_;
  TexturePtr texture_;
  Rect rect_;
  float pivotX_ = 0.5f, pivotY_ = 0.5f, pixelsPerUnit_ = 100.0f;
  SpriteBorder border_;
  float width_ = 0, height_ = 0;
  bool trimmed_ = false;
  std::vector<SpritePart> parts_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
