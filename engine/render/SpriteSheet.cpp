/*
 * Reads sprite sheets, a picture with an optional JSON description beside it, into lists of
 * sprites. LoadAll fetches the first page's texture, parses the description, fetches the further
 * pages it claims and makes one sprite per usable entry, then caches the list by path; Load hands
 * out the first of them. Parse runs the same reading on textures the caller already has, without
 * the cache. Damage is handled locally: a bad field falls back to a default, a bad entry is
 * skipped, and the rest of the sheet still loads.
 */
#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/system/Resources.h"

namespace engine {

namespace {

// Built on first use, so no other static object's start-up order matters.
std::map<std::string, std::vector<SpritePtr>>& SheetCache() {
  static std::map<std::string, std::vector<SpritePtr>> cache;
  return cache;
}

// A JSON number as a float, or nothing when it is no number or lies outside
// the float range: converting such a value would give infinity, and an
// infinite rectangle or pivot turns into NaN in every sum that uses it.
std::optional<float> FiniteFloat(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // Checked while still a double: 1e300 is finite here but does not fit a float.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

// A missing key or a value that is no number gives the fallback silently; only a number outside
// the float range is logged.
float NumberOr(const nlohmann::json& obj, const char* key, float fallback, const std::string& pathForLog) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number()) return fallback;
  if (auto f = FiniteFloat(*it)) return *f;
  Log::Write("SpriteSheet: " + pathForLog + ".json: \"" + key + "\" is out of range; the default is used");
  return fallback;
}

std::string BaseName(const std::string& path) {
  auto slash = path.find_last_of('/');
  // "a/b/c" gives "c"; a path without a slash is returned whole.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Two finite numbers, or nothing.
std::optional<std::pair<float, float>> NumberPair(const nlohmann::json& v) {
  if (!v.is_array() || v.size() != 2) return std::nullopt;
  const auto a = FiniteFloat(v[0]), b = FiniteFloat(v[1]);
  if (!a || !b) return std::nullopt;
  return std::make_pair(*a, *b);
}

// The page count a description claims: 1 when it says none, at most kMaxPages.
int PageCount(const nlohmann::json& doc, const std::string& pathForLog) {
  auto it = doc.find("pages");
  if (it == doc.end()) return 1;
  // The type is tested first, so get runs only on an integer; 2.0 is refused as it is stored as a
  // floating-point number.
  if (!it->is_number_integer() || it->get<std::int64_t>() < 1) {
    Log::Write("SpriteSheet: " + pathForLog + ".json: \"pages\" is no page count; one page is read");
    return 1;
  }
  if (it->get<std::int64_t>() > SpriteSheet::kMaxPages) {
    Log::Write("SpriteSheet: " + pathForLog + ".json claims more than " + std::to_string(SpriteSheet::kMaxPages) +
               " pages; the first " + std::to_string(SpriteSheet::kMaxPages) + " are read");
    return SpriteSheet::kMaxPages;
  }
  return static_cast<int>(it->get<std::int64_t>());
}

nlohmann::json ParseDoc(std::string_view json, const std::string& pathForLog) {
  // The last argument turns exceptions off, so broken text comes back as a discarded value. The
  // null document returned below is no object, and ParseSprites then gives an empty list without
  // logging again.
  nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Write("SpriteSheet: " + pathForLog + ".json does not parse");
    return nlohmann::json();
  }
  return doc;
}

std::vector<SpritePtr> ParseSprites(const nlohmann::json& doc, const std::vector<TexturePtr>& pages,
                                    const std::string& pathForLog) {
  std::vector<SpritePtr> out;
  if (!doc.is_object()) return out;
  // The sheet's own scale, used by entries that give none.
  float sheetPpu = NumberOr(doc, "pixelsPerUnit", 100.0f, pathForLog);
  auto sprites = doc.find("sprites");
  if (sprites == doc.end() || !sprites->is_array()) {
    Log::Write("SpriteSheet: " + pathForLog + ".json has no sprite list");
    return out;
  }
  for (const auto& entry : *sprites) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      Log::Write("SpriteSheet: " + pathForLog + ".json has an entry without a name; skipped");
      continue;
    }
    SpriteDef def;
    def.name = entry["name"].get<std::string>();
    std::size_t page = 0;
    if (auto p = entry.find("page"); p != entry.end()) {
      // Page numbers count from 0 here and must index the pages vector, so both ends are checked
      // before the cast. An entry without a page lies on page 0.
      if (!p->is_number_integer() || p->get<std::int64_t>() < 0 ||
          p->get<std::int64_t>() >= static_cast<std::int64_t>(pages.size())) {
        Log::Write("SpriteSheet: " + pathForLog + ".json: " + def.name + " lies on a page the sheet lacks; skipped");
        continue;
      }
      page = static_cast<std::size_t>(p->get<std::int64_t>());
    }
    // Only further pages need their picture; with a null first page the sprites are still made,
    // without a texture.
    if (page > 0 && !pages[page]) {
      Log::Write("SpriteSheet: " + pathForLog + ".json: the picture of page " + std::to_string(page + 1) + " of " +
                 def.name + " is missing; skipped");
      continue;
    }
    def.texture = pages.empty() ? nullptr : pages[page];
    // A missing number counts as 0, so an entry without w or h makes an empty sprite.
    def.rect = {NumberOr(entry, "x", 0, pathForLog), NumberOr(entry, "y", 0, pathForLog),
                NumberOr(entry, "w", 0, pathForLog), NumberOr(entry, "h", 0, pathForLog)};
    if (auto p = entry.find("pivot");
        p != entry.end() && p->is_array() && p->size() == 2 && (*p)[0].is_number() && (*p)[1].is_number()) {
      const auto px = FiniteFloat((*p)[0]), py = FiniteFloat((*p)[1]);
      // Both halves or neither: one bad coordinate leaves the definition's default of 0.5, 0.5.
      if (px && py) {
        def.pivotX = *px;
        def.pivotY = *py;
      } else {
        Log::Write("SpriteSheet: " + pathForLog + ".json: the pivot of " + def.name + " is out of range; centre used");
      }
    }
    if (auto b = entry.find("border"); b != entry.end() && b->is_array() && b->size() == 4) {
      // Two flags, because FiniteFloat is empty for both kinds of bad value: a border with
      // something that is no number is dropped silently, one with a number out of range is logged.
      // The order in the file is left, bottom, right, top.
      bool numeric = true, inRange = true;
      for (const auto& v : *b) {
        numeric = numeric && v.is_number();
        inRange = inRange && FiniteFloat(v).has_value();
      }
      if (numeric && inRange)
        def.border = {*FiniteFloat((*b)[0]), *FiniteFloat((*b)[1]), *FiniteFloat((*b)[2]), *FiniteFloat((*b)[3])};
      else if (numeric)
        Log::Write("SpriteSheet: " + pathForLog + ".json: the border of " + def.name + " is out of range; none used");
    }
    // A size marks the entry as trimmed: size [64, 64] with offset [10, 6] places the rectangle 10
    // from the left and 6 from the top of a 64 x 64 picture. Without an offset it lies at the
    // top-left corner; a damaged offset discards the size too.
    if (auto size = entry.find("size"); size != entry.end()) {
      const auto whole = NumberPair(*size);
      const auto offset =
          entry.contains("offset") ? NumberPair(entry["offset"]) : std::make_optional(std::make_pair(0.0f, 0.0f));
      if (whole && offset)
        def.trim = {offset->first, offset->second, whole->first, whole->second};
      else
        Log::Write("SpriteSheet: " + pathForLog + ".json: the size or offset of " + def.name +
                   " is no pair of numbers; the rectangle is taken whole");
    }
    // Parts have a place only within a whole picture, so they are ignored without a usable size.
    if (auto parts = entry.find("parts"); parts != entry.end() && !def.trim.IsNone()) {
      bool damaged = !parts->is_array() || parts->size() > SpriteSheet::kMaxParts;
      if (parts->is_array())
        for (std::size_t i = 0; i < parts->size() && i < SpriteSheet::kMaxParts; ++i) {
          const nlohmann::json& p = (*parts)[i];
          // Stays empty unless the part is an array of exactly six, so the test below fails for a
          // wrong shape as well as for a bad number.
          std::optional<float> v[6];
          if (p.is_array() && p.size() == 6)
            for (std::size_t k = 0; k < 6; ++k) v[k] = FiniteFloat(p[k]);
          if (std::all_of(std::begin(v), std::end(v), [](const auto& f) { return f.has_value(); }))
            def.moreParts.push_back({{*v[0], *v[1], *v[2], *v[3]}, *v[4], *v[5]});
          else
            damaged = true;
        }
      if (damaged)
        Log::Write("SpriteSheet: " + pathForLog + ".json: the parts of " + def.name +
                   " are damaged; those that read as [x, y, w, h, left, top] are used");
    }
    def.pixelsPerUnit = NumberOr(entry, "pixelsPerUnit", sheetPpu, pathForLog);
    out.push_back(Sprite::Create(def));
  }
  return out;
}

}  // namespace

std::string SpriteSheet::PagePath(const std::string& path, int page) {
  // Page 0 is the plain path and the others carry their number counted from 1: page 1 of "a/b" is
  // "a/b-2".
  return page <= 0 ? path : path + "-" + std::to_string(page + 1);
}

std::vector<SpritePtr> SpriteSheet::Parse(const TexturePtr& texture, std::string_view json,
                                          const std::string& pathForLog) {
  // A one-page sheet: entries that name any page but 0 are skipped.
  return Parse(std::vector<TexturePtr>{texture}, json, pathForLog);
}

std::vector<SpritePtr> SpriteSheet::Parse(const std::vector<TexturePtr>& pages, std::string_view json,
                                          const std::string& pathForLog) {
  return ParseSprites(ParseDoc(json, pathForLog), pages, pathForLog);
}

std::vector<SpritePtr> SpriteSheet::LoadAll(const std::string& path) {
  auto& cache = SheetCache();
  // The caller gets its own copy of the list, but the sprites in it are shared with the cache.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::vector<SpritePtr> sprites;
  TexturePtr texture = TextureCache::Get(path);
  if (texture) {
    if (auto json = Resources::LoadFile(path + ".json")) {
      const nlohmann::json doc = ParseDoc(*json, path);
      std::vector<TexturePtr> pages{texture};
      if (doc.is_object())
        for (int page = 1, count = PageCount(doc, path); page < count; ++page)
          pages.push_back(TextureCache::Get(PagePath(path, page)));
      sprites = ParseSprites(doc, pages, path);
    } else {
      // Without a description the whole picture is one sprite, named after the last piece of the
      // path.
      SpriteDef def;
      def.name = BaseName(path);
      def.texture = texture;
      def.rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
      sprites.push_back(Sprite::Create(def));
    }
  }
  // An empty result is stored too, so a sheet whose picture was missing is not tried again until
  // ClearCache.
  cache[path] = sprites;
  return sprites;
}

SpritePtr SpriteSheet::Load(const std::string& path) {
  auto all = LoadAll(path);
  return all.empty() ? nullptr : all.front();
}

SpritePtr SpriteSheet::Find(const std::vector<SpritePtr>& sprites, std::string_view name) {
  // A plain search in list order: of several sprites with one name, the first is returned.
  for (const SpritePtr& s : sprites)
    if (s && s->Name() == name) return s;
  return nullptr;
}

std::vector<SpritePtr> SpriteSheet::FindSequence(const std::vector<SpritePtr>& sprites, std::string_view prefix) {
  std::vector<SpritePtr> frames;
  // Counts from 0 and stops at the first gap: with walk0, walk1 and walk3 in the list, the prefix
  // "walk" gives two frames.
  for (int i = 0;; ++i) {
    SpritePtr s = Find(sprites, std::string(prefix) + std::to_string(i));
    if (!s) break;
    frames.push_back(std::move(s));
  }
  return frames;
}

void SpriteSheet::ClearCache() {
  // Sprites still held elsewhere live on, but the next LoadAll makes new ones, so pointers from
  // before and after do not compare equal.
  SheetCache().clear();
  TextureCache::Clear();
}

}  // namespace engine
