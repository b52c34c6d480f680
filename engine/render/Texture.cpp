/*
 * Turns a resource path into a shared texture, decoding its PNG on the first request and answering
 * later ones from one map.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <map>

#include "engine/base/Log.h"
#include "engine/system/Resources.h"

namespace engine {

namespace {

std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> next{1};
  // The first texture gets 1, and a path loaded again after Clear() gets a new id.
  return next++;
}

// Missing pictures are remembered as null so a lookup loop does not hit the disk each frame.
std::map<std::string, TexturePtr>& Cache() {
  static std::map<std::string, TexturePtr> cache;
  return cache;
}

}  // namespace

Texture::Texture(std::string path, Bitmap pixels)
    : path_(std::move(path)), pixels_(std::move(pixels)), id_(NextTextureId()) {}

TexturePtr TextureCache::Get(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  TexturePtr tex;
  if (auto bytes = Resources::LoadFile(path + ".png")) {
    if (auto bitmap = Bitmap::Decode(*bytes)) {
      tex = std::make_shared<Texture>(path, std::move(*bitmap));
    } else {
      Log::Write("Texture: " + path + ".png is not a readable picture");
    }
  }
  // Stored even when null, so a picture added later is found only after Clear(), and an unreadable
  // one is logged once until then.
  cache[path] = tex;
  return tex;
}

void TextureCache::Clear() { Cache().clear(); }

}  // namespace engine
