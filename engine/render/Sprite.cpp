#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

SpritePtr Sprite::Create(const SpriteDef& def) {
  auto s = std::shared_ptr<Sprite>(new Sprite());
  s->name_ = def.name;
  s->texture_ = def.texture;
  Rect r = def.rect;
  if (def.texture) {
    float tw = static_cast<float>(def.texture->Width()), th = static_cast<float>(def.texture->Height());
    float x0 = std::clamp(r.x, 0.0f, tw), y0 = std::clamp(r.y, 0.0f, th);
    float x1 = std::clamp(r.x + std::max(r.width, 0.0f), 0.0f, tw);
    float y1 = std::clamp(r.y + std::max(r.height, 0.0f), 0.0f, th);
    r = {x0, y0, x1 - x0, y1 - y0};
  }
  s->rect_ = r;
  s->pivotX_ = def.pivotX;
  s->pivotY_ = def.pivotY;
  s->pixelsPerUnit_ = def.pixelsPerUnit > 0 ? def.pixelsPerUnit : 100.0f;
  s->border_ = def.border;
  return s;
}

}  // namespace engine
