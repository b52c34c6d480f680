#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A UI label: UTF-8 text in the game's font, laid out in the element's
// rectangle. Lines wrap at the rectangle's width (unless horizontalOverflow
// is Overflow); text taller than the rectangle still shows (it overflows).
// With resizeTextForBestFit the size is the largest in
// [resizeTextMinSize, resizeTextMaxSize] at which the text fits.
// Labels do not take the pointer unless raycastTarget is set on them or a
// control (a button) sits on the label's own object.
class Text : public Graphic {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };

  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  float lineSpacing = 1.0f;

  // The layout for the current text and rectangle (cached until either changes).
  const TextLayoutResult& GetLayout() const;
  // The size the text is drawn at (differs from fontSize under best fit).
  int GetDrawnFontSize() const { return GetLayout().fontSize; }

  void Draw(UiDrawer& drawer) const override;

 protected:
  std::string KindName() const override { return "Text"; }

 private:
  struct CacheKey {
    std::string text;
    float width = -1, height = -1;
    TextLayoutSettings settings;
  };
  mutable CacheKey cacheKey_;
  mutable TextLayoutResult cached_;
};

}  // namespace engine
