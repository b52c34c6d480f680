#include "engine/render/SpriteSheet.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/system/Resources.h"

namespace engine {

namespace {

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
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

float NumberOr(const nlohmann::json& obj, const char* key, float fallback, const std::string& pathForLog) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number()) return fallback;
  if (auto f = FiniteFloat(*it)) return *f;
  Log::Write("SpriteSheet: " + pathForLog + ".json: \"" + key + "\" is out of range; the default is used");
  return fallback;
}

std::string BaseName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<SpritePtr> SpriteSheet::Parse(const TexturePtr& texture, std::string_view json,
                                          const std::string& pathForLog) {
  std::vector<SpritePtr> out;
  nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Write("SpriteSheet: " + pathForLog + ".json does not parse");
    return out;
  }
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
    def.texture = texture;
    def.rect = {NumberOr(entry, "x", 0, pathForLog), NumberOr(entry, "y", 0, pathForLog),
                NumberOr(entry, "w", 0, pathForLog), NumberOr(entry, "h", 0, pathForLog)};
    if (auto p = entry.find("pivot");
        p != entry.end() && p->is_array() && p->size() == 2 && (*p)[0].is_number() && (*p)[1].is_number()) {
      const auto px = FiniteFloat((*p)[0]), py = FiniteFloat((*p)[1]);
      if (px && py) {
        def.pivotX = *px;
        def.pivotY = *py;
      } else {
        Log::Write("SpriteSheet: " + pathForLog + ".json: the pivot of " + def.name + " is out of range; centre used");
      }
    }
    if (auto b = entry.find("border"); b != entry.end() && b->is_array() && b->size() == 4) {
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
    def.pixelsPerUnit = NumberOr(entry, "pixelsPerUnit", sheetPpu, pathForLog);
    out.push_back(Sprite::Create(def));
  }
  return out;
}

std::vector<SpritePtr> SpriteSheet::LoadAll(const std::string& path) {
  auto& cache = SheetCache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::vector<SpritePtr> sprites;
  TexturePtr texture = TextureCache::Get(path);
  if (texture) {
    if (auto json = Resources::LoadFile(path + ".json")) {
      sprites = Parse(texture, *json, path);
    } else {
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
