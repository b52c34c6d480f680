#include "engine/render/DrawList.h"

namespace engine {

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

}  // namespace engine
