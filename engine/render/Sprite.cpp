/*
 * Builds immutable sprites from definitions and reads single pixels of their whole picture. Create
 * clips each rectangle to the texture, moves its place in the picture by what was cut, and keeps
 * only parts that do not overlap. GetPixel relies on this: a picture pixel belongs to at most one
 * part, and a pixel in none is clear.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool Finite(float a, float b, float c, float d) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// A rectangle clipped to the texture (none: left as it is), and how much of
// its left and top the texture's edges cut away.
Rect Clip(const Rect& r, const TexturePtr& texture, float& cutLeft, float& cutTop) {
  cutLeft = cutTop = 0;
  if (!texture) return r;
  const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
  // With x -3 and width 10 on a wide texture, x0 is 0, x1 is 7 and cutLeft is 3, leaving a width
  // of 7.
  const float x0 = std::clamp(r.x, 0.0f, tw), y0 = std::clamp(r.y, 0.0f, th);
  const float x1 = std::clamp(r.x + std::max(r.width, 0.0f), 0.0f, tw);
  const float y1 = std::clamp(r.y + std::max(r.height, 0.0f), 0.0f, th);
  cutLeft = std::max(0.0f, x0 - r.x);
  cutTop = std::max(0.0f, y0 - r.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Whether two parts share pixels of the picture.
bool Overlap(const SpritePart& a, const SpritePart& b) {
  // Strict comparisons: parts that only touch along an edge do not overlap.
  return a.left < b.left + b.rect.width && b.left < a.left + a.rect.width && a.top < b.top + b.rect.height &&
         b.top < a.top + a.rect.height;
}

}  // namespace

SpritePtr Sprite::Create(const SpriteDef& def) {
  auto s = std::shared_ptr<Sprite>(new Sprite());
  s->name_ = def.name;
  s->texture_ = def.texture;
  float cutLeft = 0, cutTop = 0;
  const Rect r = Clip(def.rect, def.texture, cutLeft, cutTop);
  s->rect_ = r;
  s->width_ = r.width;
  s->height_ = r.height;
  // Stands unless a real trim is found below: one part at the picture's top-left.
  s->parts_ = {{r, 0, 0}};
  const SpriteTrim& t = def.trim;
  if (!t.IsNone() && Finite(t.left, t.top, t.width, t.height)) {
    // What the texture's edge cut away shifts the part inward, so the remaining pixels keep their
    // place: a left of 5 with 3 cut becomes 8.
    std::vector<SpritePart> parts = {{r, std::max(0.0f, t.left) + cutLeft, std::max(0.0f, t.top) + cutTop}};
    for (const SpritePart& p : def.moreParts) {
      if (!Finite(p.rect.x, p.rect.y, p.left, p.top) || !Finite(p.rect.width, p.rect.height, 0, 0)) continue;
      float partCutLeft = 0, partCutTop = 0;
      const SpritePart part{Clip(p.rect, def.texture, partCutLeft, partCutTop), std::max(0.0f, p.left) + partCutLeft,
                            std::max(0.0f, p.top) + partCutTop};
      if (!(part.rect.width > 0) || !(part.rect.height > 0)) continue;
      // The earlier part wins; the definition's own rectangle is in the list first.
      if (std::none_of(parts.begin(), parts.end(), [&](const SpritePart& q) { return Overlap(part, q); }))
        parts.push_back(part);
    }
    // The whole picture always holds its parts, wherever the numbers put them.
    float width = t.width, height = t.height;
    for (const SpritePart& p : parts) {
      // A picture 10 wide with a part 4 wide at left 8 grows to 12.
      width = std::max(width, p.left + p.rect.width);
      height = std::max(height, p.top + p.rect.height);
    }
    // A trim that keeps the whole picture is no trim.
    if (parts.size() > 1 || parts[0].left != 0 || parts[0].top != 0 || width != r.width || height != r.height) {
      s->trimmed_ = true;
      s->parts_ = std::move(parts);
      s->width_ = width;
      s->height_ = height;
    }
  }
  s->pivotX_ = def.pivotX;
  s->pivotY_ = def.pivotY;
  // NaN fails the comparison as well and becomes 100, so the world size never divides by zero.
  s->pixelsPerUnit_ = def.pixelsPerUnit > 0 ? def.pixelsPerUnit : 100.0f;
  s->border_ = def.border;
  return s;
}

Color Sprite::GetPixel(int x, int y) const {
  if (!texture_ || x < 0 || y < 0 || static_cast<float>(x) >= width_ || static_cast<float>(y) >= height_)
    return Color::Clear();
  for (const SpritePart& p : parts_) {
    // Position inside the part: for a part at left 8 whose rect.x is 20, picture x 10 gives px 2
    // and texture column 22.
    const float px = static_cast<float>(x) - p.left, py = static_cast<float>(y) - p.top;
    if (px >= 0 && py >= 0 && px < p.rect.width && py < p.rect.height)
      return texture_->Pixels().GetPixel(static_cast<int>(std::floor(p.rect.x + px)),
                                         static_cast<int>(std::floor(p.rect.y + py)));
  }
  return Color::Clear();
}

}  // namespace engine
