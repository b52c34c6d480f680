#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<TexelWindow> TexelWindow::Of(const DrawCommand& c) {
  if (c.kind != DrawCommand::Kind::Texture || !c.texture) return std::nullopt;
  const int tw = c.texture->Width(), th = c.texture->Height();
  if (!c.picture) {
    const int sx = std::clamp(static_cast<int>(c.src.x), 0, tw), sy = std::clamp(static_cast<int>(c.src.y), 0, th);
    const int sw = std::min(static_cast<int>(c.src.width), tw - sx);
    const int sh = std::min(static_cast<int>(c.src.height), th - sy);
    if (sw <= 0 || sh <= 0) return std::nullopt;
    return TexelWindow{sw, sh, 0, 0, sw, sh, sx, sy};
  }
  // Numbers that no picture has read nothing (and would not fit the sums below).
  constexpr float kLimit = 1 << 24;
  for (float v : {c.src.x, c.src.y, c.src.width, c.src.height, c.kept.x, c.kept.y, c.kept.width, c.kept.height,
                  c.keptLeft, c.keptTop})
    if (!(std::fabs(v) < kLimit)) return std::nullopt;
  const int sx = static_cast<int>(std::floor(c.src.x)), sy = static_cast<int>(std::floor(c.src.y));
  const int sw = static_cast<int>(c.src.width), sh = static_cast<int>(c.src.height);
  int kx = static_cast<int>(std::floor(c.kept.x)), ky = static_cast<int>(std::floor(c.kept.y));
  int kw = static_cast<int>(c.kept.width), kh = static_cast<int>(c.kept.height);
  int kl = static_cast<int>(std::floor(c.keptLeft)), kt = static_cast<int>(std::floor(c.keptTop));
  // Only texels of the texture are held.
  if (kx < 0) kl -= kx, kw += kx, kx = 0;
  if (ky < 0) kt -= ky, kh += ky, ky = 0;
  kw = std::min(kw, tw - kx);
  kh = std::min(kh, th - ky);
  if (sw <= 0 || sh <= 0 || kw <= 0 || kh <= 0) return std::nullopt;
  // The held columns and rows, counted from the region's top-left and kept to the region.
  const int ax = kl - sx, ay = kt - sy;
  const int x0 = std::max(ax, 0), y0 = std::max(ay, 0);
  const int x1 = std::min(ax + kw, sw), y1 = std::min(ay + kh, sh);
  if (x0 >= x1 || y0 >= y1) return std::nullopt;
  return TexelWindow{sw, sh, x0, y0, x1, y1, kx + x0 - ax, ky + y0 - ay};
}

void DrawList::Clear(Color c) {
  DrawCommand& cmd = commands_.emplace_back();
  cmd.kind = DrawCommand::Kind::Clear;
  cmd.color = c;
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
  DrawCommand& cmd = commands_.emplace_back();
  cmd.kind = DrawCommand::Kind::Clip;
  cmd.clipped = clip.has_value();
  if (clip) cmd.rect = *clip;
}

void DrawList::FillRect(const Rect& dst, Color c) {
  DrawCommand& cmd = commands_.emplace_back();
  cmd.kind = DrawCommand::Kind::Fill;
  cmd.rect = dst;
  cmd.color = c;
}

void DrawList::DrawTexture(const TexturePtr& tex, const Rect& src, const Rect& dst, Color tint, float angleDegrees,
                           float pivotX, float pivotY, bool flipX, bool flipY) {
  if (!tex) return;
  DrawCommand& cmd = commands_.emplace_back();
  cmd.kind = DrawCommand::Kind::Texture;
  cmd.texture = tex;
  cmd.src = src;
  cmd.rect = dst;
  cmd.color = tint;
  cmd.angle = angleDegrees;
  cmd.pivotX = pivotX;
  cmd.pivotY = pivotY;
  cmd.flipX = flipX;
  cmd.flipY = flipY;
}

void DrawList::DrawSprite(const Sprite& sprite, const Rect& region, const Rect& dst, Color tint, float angleDegrees,
                          float pivotX, float pivotY, bool flipX, bool flipY) {
  if (!sprite.GetTexture()) return;
  // One command a part: the parts do not overlap, so every pixel of the
  // target shows the texel it would of the whole picture, drawn once.
  for (const SpritePart& part : sprite.Parts()) {
    DrawTexture(sprite.GetTexture(), region, dst, tint, angleDegrees, pivotX, pivotY, flipX, flipY);
    DrawCommand& cmd = commands_.back();
    cmd.picture = true;
    cmd.kept = part.rect;
    cmd.keptLeft = part.left;
    cmd.keptTop = part.top;
  }
}

}  // namespace engine
