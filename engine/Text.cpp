/*
 * Lays out a label's text in its rectangle and draws it line by line, keeping the last layout
 * until something that shapes it changes. Draw asks GetLayout for the lines, has Font render each
 * as a texture and places it, over its outline if there is one.
 */
#include "engine/Text.h"

#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Outline.h"
#include "engine/backend/UiDrawer.h"

namespace engine {

bool Text::CacheKey::operator==(const CacheKey& o) const {
  const TextLayoutSettings &a = settings, &b = o.settings;
  return text == o.text && width == o.width && height == o.height && a.fontSize == b.fontSize &&
         a.alignment == b.alignment && a.wrap == b.wrap && a.bestFit == b.bestFit &&
         a.bestFitMinSize == b.bestFitMinSize && a.bestFitMaxSize == b.bestFitMaxSize &&
         a.lineSpacing == b.lineSpacing;
}

// The returned reference points at the cached layout, so a later call with changed text, size or
// settings overwrites it. Colour is not part of the key, so a colour change costs no new layout.
const TextLayoutResult& Text::GetLayout() const {
  Rect r = GetWorldRect();
  CacheKey key;
  key.text = text;
  key.width = r.width;
  key.height = r.height;
  key.settings.fontSize = fontSize;
  key.settings.alignment = alignment;
  key.settings.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
  key.settings.bestFit = resizeTextForBestFit;
  key.settings.bestFitMinSize = resizeTextMinSize;
  key.settings.bestFitMaxSize = resizeTextMaxSize;
  key.settings.lineSpacing = lineSpacing;
  if (!(key == cacheKey_)) {
    cached_ = LayoutText(text, r.width, r.height, key.settings, TextMetrics::Default());
    cacheKey_ = std::move(key);
  }
  return cached_;
}

void Text::Draw(UiDrawer& d) const {
  if (text.empty()) return;
  Rect r = GetWorldRect();
  const TextLayoutResult& layout = GetLayout();
  Color c = DrawnColor();
  float top = r.yMax();
  const Outline* outline = GetComponent<Outline>();
  // A disabled outline counts as none.
  if (outline && !outline->IsEnabled()) outline = nullptr;
  for (const TextLine& line : layout.lines) {
    if (line.text.empty()) continue;
    TexturePtr glyphs = Font::RenderLine(line.text, layout.fontSize);
    // The line's box is lineHeight tall; the rendered glyph strip sits at its top.
    float x = r.x + line.x, y = top - line.y;
    if (outline) {
      Color oc = outline->effectColor;
      // The outline fades with the text: alpha 0.5 on both gives 0.25.
      oc.a *= c.a;
      float dx = outline->effectDistance.x, dy = outline->effectDistance.y;
      // Four copies shifted to the corners form the outline; the text goes on last to cover their
      // middle.
      const float offsets[4][2] = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}};
      for (const auto& o : offsets) d.DrawTextureAt(glyphs, x + o[0], y + o[1], oc);
    }
    d.DrawTextureAt(glyphs, x, y, c);
  }
}

}  // namespace engine
