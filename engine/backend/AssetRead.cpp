#include "engine/backend/AssetRead.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

std::optional<std::string> ReadFile(const std::string& file) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return std::nullopt;
  std::string out;
  Sint64 size = SDL_RWsize(rw);
  if (size > 0) {
    out.resize(static_cast<std::size_t>(size));
    std::size_t got = SDL_RWread(rw, out.data(), 1, out.size());
    out.resize(got);
  }
  SDL_RWclose(rw);
  return out;
}

std::vector<std::string> Roots() {
  std::vector<std::string> roots;
  if (const char* env = std::getenv("TANKS_ASSETS"); env && *env) roots.push_back(env);
  roots.push_back(TANKS_SOURCE_ASSETS);
  roots.push_back(TANKS_GENERATED_ASSETS);
  if (char* base = SDL_GetBasePath()) {
    roots.push_back(std::string(base) + "assets");
    SDL_free(base);
  }
  return roots;
}

}  // namespace

std::optional<std::string> ReadAssetBytes(const std::string& fileWithExtension) {
  // Paths come from game data; never let one climb out of an asset root.
  if (fileWithExtension.empty() || fileWithExtension[0] == '/' ||
      fileWithExtension.find("..") != std::string::npos)
    return std::nullopt;
  for (const std::string& root : Roots()) {
    if (auto bytes = ReadFile(root + "/" + fileWithExtension)) return bytes;
  }
  return std::nullopt;
}

}  // namespace engine
