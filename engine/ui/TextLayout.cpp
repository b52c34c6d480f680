/*
 * Turns a string into placed lines. BreakLines splits it at newlines and, when wrapping, fills
 * lines with the pieces from Tokens; LayoutAt measures the lines and aligns them in the rectangle.
 * LayoutText does this once for a fixed size, or repeats it in a binary search when best fit is
 * on. Widths and heights come from the TextMetrics passed in, so the breaking itself knows nothing
 * of the font.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace engine {

namespace {

// Length of the UTF-8 sequence starting with this byte (1 for stray bytes).
std::size_t SeqLen(unsigned char c) {
  if (c >= 0xF0 && c < 0xF8) return 4;
  // Bytes from 0xF8 up also get here and count as stray.
  if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

std::uint32_t CodePoint(std::string_view s, std::size_t i, std::size_t len) {
  // Plain char may be signed, so bytes above 0x7F go through unsigned char to keep their upper
  // bits clear.
  auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + k])); };
  if (len == 2 && i + 1 < s.size()) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  // The bytes E4 B8 AD give 0x4000 | 0xE00 | 0x2D = 0x4E2D.
  if (len == 3 && i + 2 < s.size()) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  if (len == 4 && i + 3 < s.size())
    return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  return b(0);
}

// Scripts written without spaces: a line may break before any of their characters.
bool BreaksAnywhere(std::uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Pieces of a paragraph that stay together: a word with its trailing spaces, or one CJK character.
std::vector<std::string> Tokens(std::string_view para) {
  std::vector<std::string> out;
  std::string cur;
  bool curEndsInSpace = false;
  for (std::size_t i = 0; i < para.size();) {
    // A sequence cut off by the end of the text is shortened to what is left; the length is at
    // least 1, so the loop moves on.
    std::size_t len = std::min(SeqLen(static_cast<unsigned char>(para[i])), para.size() - i);
    std::uint32_t cp = CodePoint(para, i, len);
    std::string_view ch = para.substr(i, len);
    if (cp == ' ') {
      cur += ch;
      curEndsInSpace = true;
    } else if (BreaksAnywhere(cp)) {
      if (!cur.empty()) out.push_back(cur);
      out.emplace_back(ch);
      cur.clear();
      curEndsInSpace = false;
    } else {
      // A word ends only when the next character after its spaces arrives, so "ab  cd" gives "ab
      // " and "cd".
      if (curEndsInSpace) {
        out.push_back(cur);
        cur.clear();
      }
      cur += ch;
      curEndsInSpace = false;
    }
    i += len;
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Breaks a token that is wider than the line on its own into characters.
std::vector<std::string> Characters(const std::string& token) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < token.size();) {
    std::size_t len = std::min(SeqLen(static_cast<unsigned char>(token[i])), token.size() - i);
    out.push_back(token.substr(i, len));
    i += len;
  }
  return out;
}

// Returns at least one line: empty text gives one empty line, and a newline at the end adds an
// empty last line. Newlines break lines even with wrap off.
std::vector<std::string> BreakLines(std::string_view text, float width, bool wrap, int size, const TextMetrics& m,
                                    bool& brokeWord) {
  brokeWord = false;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    if (!wrap) {
      lines.emplace_back(para);
    } else {
      std::string line;
      // Trailing spaces do not count, so a word that just fits is not pushed down by the space
      // after it. At 10 per character and width 50, "aa bb cc" becomes "aa bb" and "cc".
      auto fits = [&](const std::string& s) { return m.lineWidth(TrimRight(s), size) <= width; };
      for (const std::string& token : Tokens(para)) {
        if (fits(line + token)) {
          line += token;
          continue;
        }
        if (!line.empty()) {
          lines.push_back(TrimRight(line));
          line.clear();
        }
        if (fits(token)) {
          line = token;
          continue;
        }
        // Tells Fits that this size had to cut a token, which makes best fit try a smaller one.
        brokeWord = true;
        for (const std::string& ch : Characters(token)) {
          // A character wider than the whole line still gets a line of its own, with no empty line
          // before it. The last part stays in `line`, so the next token can follow it.
          if (!line.empty() && !fits(line + ch)) {
            lines.push_back(TrimRight(line));
            line.clear();
          }
          line += ch;
        }
      }
      lines.push_back(TrimRight(line));
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

TextLayoutResult LayoutAt(std::string_view text, float width, float height, int size, const TextLayoutSettings& s,
                          const TextMetrics& m) {
  TextLayoutResult r;
  r.fontSize = size;
  r.lineHeight = m.lineHeight(size) * s.lineSpacing;
  for (std::string& line : BreakLines(text, width, s.wrap, size, m, r.brokeWord)) {
    TextLine l;
    // Measured before the move below, after which the contents of `line` can't be relied on.
    l.width = line.empty() ? 0.0f : m.lineWidth(line, size);
    l.text = std::move(line);
    r.lines.push_back(std::move(l));
  }
  r.height = r.lineHeight * static_cast<float>(r.lines.size());
  // The alignment's number is read as row * 3 + column, so 5 means row 1, column 2: middle right.
  // Changing the order of that enum would break this.
  int column = static_cast<int>(s.alignment) % 3;
  int row = static_cast<int>(s.alignment) / 3;
  // Text taller than the rectangle gives a negative top: height 40 and text 60 start at -10 when
  // centred, so both ends stick out equally.
  float top = row == 0 ? 0.0f : row == 1 ? (height - r.height) * 0.5f : height - r.height;
  for (std::size_t i = 0; i < r.lines.size(); ++i) {
    TextLine& l = r.lines[i];
    l.x = column == 0 ? 0.0f : column == 1 ? (width - l.width) * 0.5f : width - l.width;
    l.y = top + r.lineHeight * static_cast<float>(i);
  }
  return r;
}

// Whether the text fits; a size that only fits by cutting a word in two does not.
bool Fits(const TextLayoutResult& r, float width, float height) {
  // The small slack absorbs float rounding.
  if (r.brokeWord || r.height > height + 0.01f) return false;
  for (const TextLine& l : r.lines)
    if (l.width > width + 0.01f) return false;
  return true;
}

}  // namespace

TextMetrics TextMetrics::Default() {
  return {[](std::string_view s, int size) { return Font::LineWidth(s, size); },
          [](int size) { return Font::LineHeight(size); }};
}

TextLayoutResult LayoutText(std::string_view text, float width, float height, const TextLayoutSettings& settings,
                            const TextMetrics& metrics) {
  if (!settings.bestFit) return LayoutAt(text, width, height, std::max(1, settings.fontSize), settings, metrics);
  // If the minimum is above the maximum, both ends become the maximum (at least 1), and that
  // single size is used.
  int lo = std::max(1, std::min(settings.bestFitMinSize, settings.bestFitMaxSize));
  int hi = std::max(lo, settings.bestFitMaxSize);
  // Fitting only gets easier as the size shrinks, so search for the largest size that fits.
  TextLayoutResult best = LayoutAt(text, width, height, lo, settings, metrics);
  // If even the smallest size does not fit, it is returned anyway and the text overflows.
  if (!Fits(best, width, height)) return best;
  while (lo < hi) {
    // Rounds up, so that lo moves on each success: from 10 and 11 it tries 11, where rounding down
    // would try 10 for ever.
    int mid = lo + (hi - lo + 1) / 2;
    TextLayoutResult r = LayoutAt(text, width, height, mid, settings, metrics);
    if (Fits(r, width, height)) {
      lo = mid;
      // Keeps `best` the layout for size lo, so the result needs no further pass.
      best = std::move(r);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace engine
