/*
 * Turns a texture and its optional JSON description into named sprites and keeps the result per
 * path. LoadAll is the way in: it takes the texture from TextureCache, hands the JSON to Parse or
 * makes one sprite of the whole picture, and stores the list; Load takes the first sprite of that
 * list. Find and FindSequence work on a list the caller already holds.
 */
#include "engine/SpriteSheet.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// A function-local static is built on first use, so the cache exists whenever a sheet is first
// asked for.
std::map<std::string, std::vector<SpritePtr>>& SheetCache() {
  static std::map<std::string, std::vector<SpritePtr>> cache;
  return cache;
}

// A key that is missing or not a number gives the fallback, so a bad field does not reject the
// sprite.
float NumberOr(const nlohmann::json& obj, const char* key, float fallback) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number()) return fallback;
  return it->get<float>();
}

std::string BaseName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<SpritePtr> SpriteSheet::Parse(const TexturePtr& texture, std::string_view json,
                                          const std::string& pathForLog) {
  std::vector<SpritePtr> out;
  // The last argument turns parse exceptions off: broken text comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Write("SpriteSheet: " + pathForLog + ".json does not parse");
    return out;
  }
  float sheetPpu = NumberOr(doc, "pixelsPerUnit", 100.0f);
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
    def.texture = texture;
    def.rect = {NumberOr(entry, "x", 0), NumberOr(entry, "y", 0), NumberOr(entry, "w", 0),
                NumberOr(entry, "h", 0)};
    // A pivot counts only as a pair of numbers; otherwise SpriteDef's defaults stay.
    if (auto p = entry.find("pivot"); p != entry.end() && p->is_array() && p->size() == 2 &&
                                      (*p)[0].is_number() && (*p)[1].is_number()) {
      def.pivotX = (*p)[0].get<float>();
      def.pivotY = (*p)[1].get<float>();
    }
    if (auto b = entry.find("border"); b != entry.end() && b->is_array() && b->size() == 4) {
      bool numeric = true;
      for (const auto& v : *b) numeric = numeric && v.is_number();
      if (numeric)
        def.border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(),
                      (*b)[3].get<float>()};
    }
    // An entry's own scale wins over the sheet's, which itself falls back to 100.
    def.pixelsPerUnit = NumberOr(entry, "pixelsPerUnit", sheetPpu);
    out.push_back(Sprite::Create(def));
  }
  return out;
}

std::vector<SpritePtr> SpriteSheet::LoadAll(const std::string& path) {
  auto& cache = SheetCache();
  // An empty list is a hit too, so a path that failed is not tried again until ClearCache.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::vector<SpritePtr> sprites;
  TexturePtr texture = TextureCache::Get(path);
  if (texture) {
    if (auto json = Resources::LoadFile(path + ".json")) {
      sprites = Parse(texture, *json, path);
    } else {
      // Reached only when LoadFile gives nothing; JSON that is there but fails to parse leaves the
      // list empty instead.
      SpriteDef def;
      def.name = BaseName(path);
      def.texture = texture;
      def.rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
      sprites.push_back(Sprite::Create(def));
    }
  }
  cache[path] = sprites;
  return sprites;
}

SpritePtr SpriteSheet::Load(const std::string& path) {
  auto all = LoadAll(path);
  return all.empty() ? nullptr : all.front();
}

SpritePtr SpriteSheet::Find(const std::vector<SpritePtr>& sprites, std::string_view name) {
  for (const SpritePtr& s : sprites)
    if (s && s->Name() == name) return s;
  return nullptr;
}

// Counts up from 0 and stops at the first gap: with run0, run1 and run3, the prefix "run" gives
// two frames.
std::vector<SpritePtr> SpriteSheet::FindSequence(const std::vector<SpritePtr>& sprites, std::string_view prefix) {
  std::vector<SpritePtr> frames;
  for (int i = 0;; ++i) {
    SpritePtr s = Find(sprites, std::string(prefix) + std::to_string(i));
    if (!s) break;
    frames.push_back(std::move(s));
  }
  return frames;
}

void SpriteSheet::ClearCache() {
  SheetCache().clear();
  TextureCache::Clear();
}

}  // namespace engine
