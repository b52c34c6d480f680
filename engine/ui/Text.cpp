/*
 * Lays a label out only when its text, rectangle or settings change, then draws it line by line,
 * each with its outline copies first and the text on top.
 */
#include "engine/ui/Text.h"

#include "engine/render/internal/UiDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Outline.h"

namespace engine {

// The reference points at the cache, so a later call after a change overwrites what it shows.
const TextLayoutResult& Text::GetLayout() const {
  const Rect r = GetWorldRect();
  TextLayoutSettings settings;
  settings.fontSize = fontSize;
  settings.alignment = alignment;
  settings.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
  settings.bestFit = resizeTextForBestFit;
  settings.bestFitMinSize = resizeTextMinSize;
  settings.bestFitMaxSize = resizeTextMaxSize;
  settings.lineSpacing = lineSpacing;
  // Compared in place: a label that did not change costs no copy of its text a frame.
  if (text != cacheKey_.text || r.width != cacheKey_.width || r.height != cacheKey_.height ||
      settings != cacheKey_.settings) {
    cached_ = LayoutText(text, r.width, r.height, settings, TextMetrics::Default());
    cacheKey_ = {text, r.width, r.height, settings};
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
  if (outline && !outline->IsEnabled()) outline = nullptr;
  for (const TextLine& line : layout.lines) {
    // Blank lines need no drawing; the layout has already given the lines below them their place.
    if (line.text.empty()) continue;
    // Uses the layout's size, which under best fit differs from the fontSize field.
    TexturePtr glyphs = Font::RenderLine(line.text, layout.fontSize);
    // The line's box is lineHeight tall; the rendered glyph strip sits at its top.
    float x = r.x + line.x, y = top - line.y;
    if (outline) {
      Color oc = outline->effectColor;
      // The outline fades with the text: 0.5 on both gives 0.25.
      oc.a *= c.a;
      float dx = outline->effectDistance.x, dy = outline->effectDistance.y;
      // Four copies, one per diagonal; the text drawn afterwards covers their middle.
      const float offsets[4][2] = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}};
      for (const auto& o : offsets) d.DrawTextureAt(glyphs, x + o[0], y + o[1], oc);
    }
    d.DrawTextureAt(glyphs, x, y, c);
  }
}

}  // namespace engine
