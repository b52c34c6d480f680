#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "engine/system/Resources.h"

namespace engine {

namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 300;
// Enough for every label of a busy screen in a few sizes; the oldest half goes when full.
constexpr std::size_t kMaxCachedLines = 2048;
constexpr std::size_t kMaxCachedWidths = 16384;

// A font file, opened once and switched between sizes: every opened face of
// the CJK collection costs megabytes, so one per size would take hundreds
// under best fit. SDL_ttf reads the file through SDL's file functions on
// demand (packaged phone assets work; the 20 MB collection is not held in memory).
struct Face {
  std::string file;
  TTF_Font* font = nullptr;
  int size = 0;
  bool collection = false;  // a .ttc whose face index picks the Han forms

  TTF_Font* At(int wanted) {
    if (font && wanted != size) {
      if (TTF_SetFontSize(font, wanted) != 0) return nullptr;
      size = wanted;
    }
    return font;
  }
};

// Cache keys of a size and a line of text, found by a string_view without
// building a key string: labels look their lines up every frame.
using LineKey = std::pair<int, std::string>;
struct LineKeyLess {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    if (a.first != b.first) return a.first < b.first;
    return std::string_view(a.second) < std::string_view(b.second);
  }
};

// Face indices of the Noto Sans CJK collection, in the order it ships them.
int CollectionIndex(Font::HanForm form) {
  // JP, KR, SC, TC, HK, then the monospaced faces.
  switch (form) {
    case Font::HanForm::Japanese:
      return 0;
    case Font::HanForm::Korean:
      return 1;
    case Font::HanForm::SimplifiedChinese:
      return 2;
    case Font::HanForm::TraditionalChinese:
      return 3;
  }
  return 0;
}

struct Fonts {
  bool searched = false;
  Font::HanForm hanForm = Font::HanForm::Japanese;
  // In order of preference: $TANKS_FONT, Noto Sans CJK, DejaVu Sans (those found).
  std::vector<std::unique_ptr<Face>> faces;
  // The face tried first (PreferFaceFor); 0 is the main face.
  std::size_t preferred = 0;
  struct Cached {
    TexturePtr texture;
    std::uint64_t lastUse = 0;
  };
  std::map<LineKey, Cached, LineKeyLess> lines;  // by size and text as given
  std::uint64_t useClock = 0;
  // Measured widths, so that laying out a label again does not switch the face's size.
  std::map<LineKey, float, LineKeyLess> widths;
};

Fonts& State() {
  static Fonts fonts;
  return fonts;
}

// The first of the files that opens as a font, or null; a copy under an asset
// root (by its relative name, if given) comes before the system folders.
std::unique_ptr<Face> OpenFirst(std::vector<std::string> files, const std::string& asset, int index = 0) {
  if (!asset.empty())
    if (auto found = Resources::FindFile(asset)) files.insert(files.begin(), *found);
  constexpr int kFirstSize = 16;
  for (const std::string& file : files) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) continue;
    TTF_Font* font = TTF_OpenFontIndexRW(rw, 1, kFirstSize, index);
    if (!font) {
      Log::Write("Font: cannot open " + file + ": " + TTF_GetError());
      continue;
    }
    auto face = std::make_unique<Face>();
    face->file = file;
    face->font = font;
    face->size = kFirstSize;
    return face;
  }
  return nullptr;
}

Fonts& Ready() {
  Fonts& f = State();
  if (f.searched) return f;
  f.searched = true;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Write(std::string("Font: SDL_ttf does not start: ") + TTF_GetError());
    return f;
  }
  if (const char* env = std::getenv("TANKS_FONT"); env && *env)
    if (auto face = OpenFirst({env}, "")) f.faces.push_back(std::move(face));
  std::vector<std::string> noto;
  for (const char* dir :
       {"/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk", "/usr/share/fonts/google-noto-cjk",
        "/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto-cjk", "/usr/local/share/fonts"})
    noto.push_back(std::string(dir) + "/NotoSansCJK-Regular.ttc");
  if (auto face = OpenFirst(noto, "Fonts/NotoSansCJK-Regular.ttc", CollectionIndex(f.hanForm))) {
    face->collection = true;
    f.faces.push_back(std::move(face));
  }
  if (auto face =
          OpenFirst({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf",
                     "/usr/share/fonts/TTF/DejaVuSans.ttf", "/usr/local/share/fonts/DejaVuSans.ttf"},
                    "Fonts/DejaVuSans.ttf"))
    f.faces.push_back(std::move(face));
  if (f.faces.empty()) Log::Write("Font: no font file found; text will not be drawn");
  return f;
}

// Decodes UTF-8 into code points; a byte that starts no valid sequence becomes '?'.
std::vector<std::uint32_t> Decode(std::string_view s) {
  std::vector<std::uint32_t> out;
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    std::uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      ok = (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text either.
    static constexpr std::uint32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMinForLength[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back('?');
      ++i;
    } else {
      out.push_back(cp);
      i += len;
    }
  }
  return out;
}

std::string Encode(const std::vector<std::uint32_t>& cps) {
  std::string out;
  for (std::uint32_t cp : cps) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

bool Covers(TTF_Font* font, const std::vector<std::uint32_t>& cps) {
  for (std::uint32_t cp : cps)
    if (cp >= 0x20 && !TTF_GlyphIsProvided32(font, cp)) return false;
  return true;
}

// The characters of a string that are drawn: control characters draw as
// nothing, and a tab counts as a space.
std::vector<std::uint32_t> DrawnCodePoints(std::string_view utf8) {
  std::vector<std::uint32_t> cps = Decode(utf8);
  for (auto& cp : cps)
    if (cp == '\t') cp = ' ';
  std::erase_if(cps, [](std::uint32_t cp) { return cp < 0x20; });
  return cps;
}

// The face that draws these characters: the preferred face when it has them
// all, else the first face that has them all, else the preferred face.
// Whether a face has a glyph does not depend on its size.
std::size_t ChooseFace(Fonts& f, const std::vector<std::uint32_t>& cps) {
  const std::size_t first = f.preferred;
  if (Covers(f.faces[first]->font, cps)) return first;
  for (std::size_t i = 0; i < f.faces.size(); ++i)
    if (i != first && Covers(f.faces[i]->font, cps)) return i;
  return first;
}

// Picks the face for a string at a size and the clean UTF-8 to hand to SDL_ttf.
TTF_Font* Pick(std::string_view utf8, int size, int& faceIndex, std::string& clean) {
  Fonts& f = Ready();
  if (f.faces.empty()) return nullptr;
  const std::vector<std::uint32_t> cps = DrawnCodePoints(utf8);
  clean = Encode(cps);
  // Chosen before switching sizes: a switch drops the face's glyph cache.
  const std::size_t chosen = ChooseFace(f, cps);
  faceIndex = static_cast<int>(chosen);
  return f.faces[chosen]->At(size);
}

// Width in pixels of a line, measured by the face that will draw it.
float MeasureLine(std::string_view utf8, int size) {
  int face = 0;
  std::string clean;
  TTF_Font* font = Pick(utf8, size, face, clean);
  if (!font || clean.empty()) return 0.0f;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, clean.c_str(), &w, &h) != 0) return 0.0f;
  return static_cast<float>(w);
}

}  // namespace

bool Font::Available() { return !Ready().faces.empty(); }

std::string Font::MainFontFile() {
  Fonts& f = Ready();
  return f.faces.empty() ? std::string() : f.faces[0]->file;
}

std::string Font::FontFileFor(std::string_view utf8) {
  Fonts& f = Ready();
  if (f.faces.empty()) return std::string();
  return f.faces[ChooseFace(f, DrawnCodePoints(utf8))]->file;
}

float Font::LineWidth(std::string_view utf8, int size) {
  if (utf8.empty()) return 0.0f;
  size = std::clamp(size, kMinSize, kMaxSize);
  Fonts& cache = Ready();
  if (auto it = cache.widths.find(std::pair{size, utf8}); it != cache.widths.end()) return it->second;
  if (cache.widths.size() >= kMaxCachedWidths) cache.widths.clear();
  const float width = MeasureLine(utf8, size);
  cache.widths.emplace(LineKey{size, std::string(utf8)}, width);
  return width;
}

float Font::LineHeight(int size) {
  size = std::clamp(size, kMinSize, kMaxSize);
  Fonts& f = Ready();
  TTF_Font* font = f.faces.empty() ? nullptr : f.faces[f.preferred]->At(size);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(size);
}

TexturePtr Font::RenderLine(std::string_view utf8, int size) {
  if (utf8.empty()) return nullptr;
  size = std::clamp(size, kMinSize, kMaxSize);
  // Look in the cache before choosing a face: switching a face's size drops its glyph cache.
  Fonts& f = Ready();
  if (auto it = f.lines.find(std::pair{size, utf8}); it != f.lines.end()) {
    it->second.lastUse = ++f.useClock;
    return it->second.texture;
  }
  int face = 0;
  std::string clean;
  TTF_Font* font = Pick(utf8, size, face, clean);
  if (!font || clean.empty()) return nullptr;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, clean.c_str(), SDL_Color{255, 255, 255, 255});
  TexturePtr tex;
  if (rendered) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba) {
      Bitmap b(rgba->w, rgba->h);
      SDL_LockSurface(rgba);
      for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4,
                    &b.Bytes()[static_cast<std::size_t>(y) * rgba->w * 4]);
      SDL_UnlockSurface(rgba);
      SDL_FreeSurface(rgba);
      tex = std::make_shared<Texture>("text:" + clean, std::move(b));
    }
  }
  if (f.lines.size() >= kMaxCachedLines) {
    // Keep the most recently used half.
    std::vector<std::uint64_t> uses;
    for (auto& [k, v] : f.lines) uses.push_back(v.lastUse);
    std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
    std::uint64_t cut = uses[uses.size() / 2];
    std::erase_if(f.lines, [cut](const auto& kv) { return kv.second.lastUse < cut; });
  }
  f.lines[LineKey{size, std::string(utf8)}] = {tex, ++f.useClock};
  return tex;
}

bool Font::CanDraw(std::string_view utf8) {
  Fonts& f = Ready();
  const std::vector<std::uint32_t> cps = DrawnCodePoints(utf8);
  for (const auto& face : f.faces)
    if (Covers(face->font, cps)) return true;
  return false;
}

void Font::SetHanForm(HanForm form) {
  Fonts& f = State();
  if (f.hanForm == form) return;
  f.hanForm = form;
  if (!f.searched) return;  // the first use opens the right face
  for (auto& face : f.faces) {
    if (!face->collection) continue;
    std::unique_ptr<Face> again = OpenFirst({face->file}, "", CollectionIndex(form));
    if (!again) {
      Log::Write("Font: cannot switch " + face->file + " to face " + std::to_string(CollectionIndex(form)));
      continue;
    }
    again->collection = true;
    TTF_CloseFont(face->font);
    face = std::move(again);
  }
  Font::ClearCache();
}

Font::HanForm Font::GetHanForm() { return State().hanForm; }

void Font::PreferFaceFor(std::string_view sample) {
  Fonts& f = Ready();
  const std::vector<std::uint32_t> cps = DrawnCodePoints(sample);
  std::size_t chosen = 0;  // the main face also when no face has them all
  for (std::size_t i = 0; i < f.faces.size(); ++i)
    if (Covers(f.faces[i]->font, cps)) {
      chosen = i;
      break;
    }
  if (chosen == f.preferred) return;
  f.preferred = chosen;
  Font::ClearCache();
}

void Font::ClearCache() {
  State().lines.clear();
  State().widths.clear();
}

std::size_t Font::CachedLineCount() { return State().lines.size(); }

}  // namespace engine
