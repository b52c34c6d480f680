#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// How a label lays its text out.
struct TextLayoutSettings {
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Break lines that are wider than the rectangle (at spaces, or between CJK characters).
  bool wrap = true;
  // Pick the largest size in [bestFitMinSize, bestFitMaxSize] at which the text fits.
  bool bestFit = false;
  int bestFitMinSize = 10;
  int bestFitMaxSize = 40;
  float lineSpacing = 1.0f;
  bool operator==(const TextLayoutSettings&) const = default;
};

// One laid-out line: its text, width and position of its left edge and top
// relative to the rectangle's top-left corner (y down).
struct TextLine {
  std::string text;
  float width = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
};

struct TextLayoutResult {
  int fontSize = 0;
  float lineHeight = 0.0f;
  std::vector<TextLine> lines;
  float height = 0.0f;     // of all lines together
  bool brokeWord = false;  // a word wider than the rectangle had to be cut
};

// Measures of a typeface: width of one line at a size, and line height at a size.
struct TextMetrics {
  std::function<float(std::string_view, int)> lineWidth;
  std::function<float(int)> lineHeight;
  // The metrics of the game's font.
  static TextMetrics Default();
};

// Lays out UTF-8 text (with '\n' line breaks) in a rectangle of the given size.
TextLayoutResult LayoutText(std::string_view text, float width, float height, const TextLayoutSettings& settings,
                            const TextMetrics& metrics);

}  // namespace engine
