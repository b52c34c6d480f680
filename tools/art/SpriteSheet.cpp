#include "tools/art/SpriteSheet.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "tools/art/PngWriter.h"

namespace art {

namespace {
constexpr int kPad = 2;  // empty pixels between sprites, against bleeding when filtered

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
  std::string s = FixedFour(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}
}  // namespace

std::string FixedFour(float v) {
  char buf[64];
  const auto [end, fault] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, 4);
  return fault == std::errc() ? std::string(buf, end) : std::string("0.0000");
}

SheetLayout PackSprites(const std::vector<SheetSprite>& sprites, int maxWidth) {
  SheetLayout L;
  size_t n = sprites.size();
  L.x.assign(n, 0);
  L.y.assign(n, 0);
  int widest = 0;
  for (const auto& s : sprites) widest = std::max(widest, s.image.Width() + 2 * kPad);
  maxWidth = std::max(maxWidth, widest);
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sprites[a].image.Height() > sprites[b].image.Height(); });
  int cx = 0, cy = 0, shelf = 0, used = 0;
  for (size_t i : order) {
    int w = sprites[i].image.Width() + 2 * kPad, h = sprites[i].image.Height() + 2 * kPad;
    if (cx + w > maxWidth) {
      cy += shelf;
      cx = 0;
      shelf = 0;
    }
    L.x[i] = cx + kPad;
    L.y[i] = cy + kPad;
    cx += w;
    used = std::max(used, cx);
    shelf = std::max(shelf, h);
  }
  L.width = std::max(1, used);
  L.height = std::max(1, cy + shelf);
  return L;
}

bool WriteSheet(const std::string& path, float pixelsPerUnit, const std::vector<SheetSprite>& sprites) {
  SheetLayout L = PackSprites(sprites);
  Image sheet(L.width, L.height);
  for (size_t i = 0; i < sprites.size(); ++i) sheet.Draw(sprites[i].image, L.x[i], L.y[i]);
  std::vector<uint8_t> png = EncodePng(sheet.ToRgba8(), L.width, L.height);
  std::string json = "{\"pixelsPerUnit\": " + Num(pixelsPerUnit) + ", \"sprites\": [\n";
  for (size_t i = 0; i < sprites.size(); ++i) {
    const SheetSprite& s = sprites[i];
    json += "  {\"name\": \"" + JsonEscape(s.name) + "\", \"x\": " + std::to_string(L.x[i]) +
            ", \"y\": " + std::to_string(L.y[i]) + ", \"w\": " + std::to_string(s.image.Width()) +
            ", \"h\": " + std::to_string(s.image.Height()) + ", \"pivot\": [" + Num(s.pivotX) + ", " + Num(s.pivotY) +
            "]";
    if (s.border[0] || s.border[1] || s.border[2] || s.border[3])
      json += ", \"border\": [" + std::to_string(s.border[0]) + ", " + std::to_string(s.border[1]) + ", " +
              std::to_string(s.border[2]) + ", " + std::to_string(s.border[3]) + "]";
    if (s.pixelsPerUnit) json += ", \"pixelsPerUnit\": " + Num(*s.pixelsPerUnit);
    json += i + 1 < sprites.size() ? "},\n" : "}\n";
  }
  json += "]}\n";
  return WriteFileIfChanged(path + ".png", png) && WriteFileIfChanged(path + ".json", json);
}

}  // namespace art
