#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/internal/UiDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Nine pieces: the corners keep their size, the edges stretch one way, the middle both.
void DrawSliced(UiDrawer& d, const Sprite& s, const Rect& r, Color c) {
  const SpriteBorder& b = s.Border();
  const float width = s.Width(), height = s.Height();  // the whole picture
  // Borders larger than the rectangle shrink in proportion.
  float sx = b.left + b.right > r.width && b.left + b.right > 0 ? r.width / (b.left + b.right) : 1.0f;
  float sy = b.bottom + b.top > r.height && b.bottom + b.top > 0 ? r.height / (b.bottom + b.top) : 1.0f;
  float dl = b.left * sx, dr = b.right * sx, db = b.bottom * sy, dt = b.top * sy;
  // Columns and rows in the sprite (y down from its top) and in canvas space (y up).
  float srcX[4] = {0, b.left, width - b.right, width};
  float srcY[4] = {0, b.top, height - b.bottom, height};
  float dstX[4] = {r.x, r.x + dl, r.xMax() - dr, r.xMax()};
  float dstY[4] = {r.yMax(), r.yMax() - dt, r.y + db, r.y};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      Rect dst{dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]};
      if (src.width > 0 && src.height > 0 && dst.width > 0 && dst.height > 0) d.DrawSpriteRegion(s, src, dst, c);
    }
}

}  // namespace

void Image::SetNativeSize() {
  auto* rt = GetComponent<RectTransform>();
  if (!sprite || !rt) return;
  rt->SetSize({sprite->Width(), sprite->Height()});
}

void Image::Draw(UiDrawer& d) const {
  Rect r = GetWorldRect();
  if (r.width <= 0 || r.height <= 0) return;
  Color c = DrawnColor();
  const Sprite* s = sprite.get();
  // The whole picture, also of a trimmed sprite: its size, shape and fill are the picture's.
  Rect full = s ? Rect{0, 0, s->Width(), s->Height()} : Rect{};
  if (s && (full.width <= 0 || full.height <= 0)) return;
  switch (type) {
    case Type::Sliced:
      if (s && !s->Border().IsZero()) {
        DrawSliced(d, *s, r, c);
        return;
      }
      break;
    case Type::Filled: {
      float amount = std::clamp(fillAmount, 0.0f, 1.0f);
      if (amount <= 0.0f) return;
      Rect part = full;
      if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * amount;
        if (fillOrigin == 1) r.x = r.xMax() - w;
        r.width = w;
        part.width = full.width * amount;
        if (fillOrigin == 1) part.x = full.width - part.width;
      } else {
        float h = r.height * amount;
        if (fillOrigin == 1) r.y = r.yMax() - h;
        r.height = h;
        // The sprite's rows run from its top: the bottom part is the end of the rows.
        part.height = full.height * amount;
        if (fillOrigin != 1) part.y = full.height - part.height;
      }
      if (s)
        d.DrawSpriteRegion(*s, part, r, c);
      else
        d.FillRect(r, c);
      return;
    }
    case Type::Simple:
      if (s && preserveAspect) {
        float scale = std::min(r.width / full.width, r.height / full.height);
        float w = full.width * scale, h = full.height * scale;
        r = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
      }
      break;
  }
  if (s)
    d.DrawSpriteRegion(*s, full, r, c);
  else
    d.FillRect(r, c);
}

}  // namespace engine
