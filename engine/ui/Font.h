#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// The game's typeface, at any pixel size. Noto Sans CJK covers Latin,
// Cyrillic, Korean, Chinese and Japanese; DejaVu Sans backs it up. Faces in
// order of preference: the file named by $TANKS_FONT, then Noto Sans CJK and
// DejaVu Sans, each from Fonts/ under an asset root or the usual system
// folders. A string is drawn with the first face that has all its
// characters (else the first face), starting with the face a language
// prefers (PreferFaceFor). Rendered lines are cached.
class Font {
 public:
  // Which regional forms the Chinese characters (Han) of the CJK face take:
  // the same code point is drawn differently in Japanese, Korean and
  // simplified or traditional Chinese, and a reader notices the wrong form.
  // Japanese is the default.
  enum class HanForm { Japanese, Korean, SimplifiedChinese, TraditionalChinese };
  // Switches the CJK face to the forms of a language (the rendered-line cache
  // is dropped when the form changes).
  static void SetHanForm(HanForm form);
  static HanForm GetHanForm();

  // Makes the first face that has every character of `sample` (the texts of
  // a language) the face every string is tried with first; the main face
  // when it has them all, or when no face does. A language whose letters
  // the main face lacks (Ukrainian i, yi and ye) is then drawn in one
  // typeface with one line height, not label by label in two. The
  // rendered-line cache is dropped when the choice changes.
  static void PreferFaceFor(std::string_view sample);

  // Whether any font file was found (without one, text measures 0 and draws nothing).
  static bool Available();
  // The file the main face was read from, empty when none.
  static std::string MainFontFile();
  // The file of the face that draws this string; empty when no font is available.
  static std::string FontFileFor(std::string_view utf8);
  // Width in pixels of one line of UTF-8 text at a pixel size (sizes are clamped to 1..300).
  static float LineWidth(std::string_view utf8, int size);
  // Distance between baselines of two lines at a size.
  static float LineHeight(int size);
  // One line rendered in white with alpha (tint it when drawing); null for an
  // empty string or when no font is available. Invalid UTF-8 bytes show as '?'.
  static TexturePtr RenderLine(std::string_view utf8, int size);
  // Whether the main or the fallback face has a glyph for every character of the string.
  static bool CanDraw(std::string_view utf8);
  // Drops the rendered-line cache (fonts stay open).
  static void ClearCache();
  // Number of cached rendered lines, for tests of the cache's bound.
  static std::size_t CachedLineCount();
};

}  // namespace engine
