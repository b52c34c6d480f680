#include "engine/Text.h"

#include "engine/Font.h"
#include "engine/backend/UiDrawer.h"

namespace engine {

bool Text::CacheKey::operator==(const CacheKey& o) const {
  const TextLayoutSettings &a = settings, &b = o.settings;
  return text == o.text && width == o.width && height == o.height && a.fontSize == b.fontSize &&
         a.alignment == b.alignment && a.wrap == b.wrap && a.bestFit == b.bestFit &&
         a.bestFitMinSize == b.bestFitMinSize && a.bestFitMaxSize == b.bestFitMaxSize &&
         a.lineSpacing == b.lineSpacing;
}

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
  for (const TextLine& line : layout.lines) {
    if (line.text.empty()) continue;
    // The line's box is lineHeight tall; the rendered glyph strip sits at its top.
    d.DrawTextureAt(Font::RenderLine(line.text, layout.fontSize), r.x + line.x, top - line.y, c);
  }
}

}  // namespace engine
