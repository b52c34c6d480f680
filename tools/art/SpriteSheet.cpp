/*
 * Turns named pictures into page images and the JSON that describes them. WriteSheet reduces each
 * picture to its kept parts, has PackSheet place them, copies their pixels onto blank pages and
 * builds the text from the same two results. Sprites, kept pictures and layout entries are
 * parallel lists, so one index must mean the same sprite in all three. Page files are written
 * first, leftover pages are removed next, and the JSON goes out last.
 */
#include "tools/art/SpriteSheet.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/render/SpriteSheet.h"
#include "tools/art/KeptPicture.h"
#include "tools/art/PngWriter.h"
#include "tools/art/SheetPacker.h"

namespace art {

namespace {

// The pages are named and counted as the engine reads them.
constexpr int kMaxPages = engine::SpriteSheet::kMaxPages;

std::string JsonEscape(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == '"' || c == '\\') o += '\\';
    o += c;
  }
  return o;
}

// FixedFour without trailing zeros ("1.5", "0").
std::string Num(float v) {
  // A finite value comes with four decimals, so the stripping halts at the point and leaves the
  // zeros of the whole part alone: "10.0000" becomes "10." and then "10".
  std::string s = FixedFour(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // Tiny negatives are rounded to "-0.0000" and cut to "-0"; zero gets one spelling.
  if (s == "-0") s = "0";
  return s;
}

std::string PagePath(const std::string& path, int page) { return engine::SpriteSheet::PagePath(path, page) + ".png"; }

}  // namespace

std::string FixedFour(float v) {
  char buf[64];
  // 64 bytes hold even the largest float: a sign, 39 digits, the point and four decimals.
  const auto [end, fault] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, 4);
  return fault == std::errc() ? std::string(buf, end) : std::string("0.0000");
}

bool WriteSheet(const std::string& path, float pixelsPerUnit, const std::vector<SheetSprite>& sprites, bool trim) {
  // Nine-slice pictures stay whole: their border is measured on the whole picture.
  std::vector<KeptPicture> kept;
  for (const SheetSprite& s : sprites) {
    const bool sliced = s.border[0] || s.border[1] || s.border[2] || s.border[3];
    kept.push_back(KeepPicture(s.image, trim && !sliced ? kMaxSpriteParts : 0));
  }
  const SheetLayout L = PackSheet(kept);
  // Checked before any page or JSON is written, so a sheet with too many pages leaves the files of
  // an earlier run as they were.
  if (static_cast<int>(L.pages.size()) > kMaxPages) {
    std::fprintf(stderr, "tanks_art: %s needs %zu pages, more than the engine reads\n", path.c_str(), L.pages.size());
    return false;
  }
  std::vector<std::vector<uint8_t>> pages;
  // Four bytes per pixel, all zero, so gutters and uncovered pixels stay clear.
  for (const PageSize& p : L.pages) pages.emplace_back(static_cast<std::size_t>(p.width) * p.height * 4, 0);
  for (std::size_t i = 0; i < kept.size(); ++i)
    for (std::size_t k = 0; k < kept[i].parts.size(); ++k) {
      const KeptPart& part = kept[i].parts[k];
      const PartPlace& at = L.at[i][k];
      // Rows are as long as the page is wide, not the part: on a page 10 wide, a part at (3, 2)
      // starts at byte (2 * 10 + 3) * 4 = 92.
      const int pageWidth = L.pages[static_cast<std::size_t>(at.page)].width;
      std::vector<uint8_t>& page = pages[static_cast<std::size_t>(at.page)];
      const std::vector<uint8_t> px = kept[i].PartPixels(part);
      for (int y = 0; y < part.h; ++y)
        std::copy_n(
            px.begin() + static_cast<std::ptrdiff_t>(y) * part.w * 4, static_cast<std::size_t>(part.w) * 4,
            page.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(at.y + y) * pageWidth + at.x) * 4));
    }
  std::string json = "{\"pixelsPerUnit\": " + Num(pixelsPerUnit);
  if (L.pages.size() > 1) json += ", \"pages\": " + std::to_string(L.pages.size());
  json += ", \"sprites\": [\n";
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const SheetSprite& s = sprites[i];
    const KeptPicture& k = kept[i];
    // The first part becomes the sprite's own rectangle and the others go under "parts", so each
    // kept picture needs at least one part.
    const KeptPart& first = k.parts[0];
    const PartPlace& at = L.at[i][0];
    json += "  {\"name\": \"" + JsonEscape(s.name) + "\"";
    if (at.page > 0) json += ", \"page\": " + std::to_string(at.page);
    json += ", \"x\": " + std::to_string(at.x) + ", \"y\": " + std::to_string(at.y) +
            ", \"w\": " + std::to_string(first.w) + ", \"h\": " + std::to_string(first.h);
    if (k.Trimmed()) {
      json += ", \"size\": [" + std::to_string(k.width) + ", " + std::to_string(k.height) + "], \"offset\": [" +
              std::to_string(first.left) + ", " + std::to_string(first.top) + "]";
      if (k.parts.size() > 1) {
        json += ", \"parts\": [";
        for (std::size_t p = 1; p < k.parts.size(); ++p) {
          const KeptPart& part = k.parts[p];
          const PartPlace& pa = L.at[i][p];
          json += std::string(p > 1 ? ", " : "") + "[" + std::to_string(pa.x) + ", " + std::to_string(pa.y) + ", " +
                  std::to_string(part.w) + ", " + std::to_string(part.h) + ", " + std::to_string(part.left) + ", " +
                  std::to_string(part.top) + "]";
        }
        json += "]";
      }
    }
    json += ", \"pivot\": [" + Num(s.pivotX) + ", " + Num(s.pivotY) + "]";
    if (s.border[0] || s.border[1] || s.border[2] || s.border[3])
      json += ", \"border\": [" + std::to_string(s.border[0]) + ", " + std::to_string(s.border[1]) + ", " +
              std::to_string(s.border[2]) + ", " + std::to_string(s.border[3]) + "]";
    if (s.pixelsPerUnit) json += ", \"pixelsPerUnit\": " + Num(*s.pixelsPerUnit);
    json += i + 1 < sprites.size() ? "},\n" : "}\n";
  }
  json += "]}\n";
  bool ok = true;
  // The write stands left of the && so that later pages are still written after one has failed.
  for (std::size_t p = 0; p < pages.size(); ++p)
    ok = WriteFileIfChanged(PagePath(path, static_cast<int>(p)),
                            EncodePng(pages[p], L.pages[p].width, L.pages[p].height)) &&
         ok;
  // Pages that a larger sheet of an earlier run left behind are no part of this one.
  for (int p = static_cast<int>(pages.size()); p < kMaxPages; ++p) {
    // A file that is not there is no error, and the outcome of a removal does not count towards
    // the result.
    std::error_code ignored;
    std::filesystem::remove(PagePath(path, p), ignored);
  }
  return WriteFileIfChanged(path + ".json", json) && ok;
}

}  // namespace art
