// SDL side of the platform seam: asset reads, folders, locales, browser.

#include "engine/platform/Platform.h"

#include <SDL.h>
#include <sys/stat.h>

namespace engine::platform {

std::optional<std::string> ReadAssetFile(const std::string& path) {
  // A folder opens like a file on Linux and reports a nonsense size; packaged
  // phone assets are not on the file system, so only a folder is refused here.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return std::nullopt;
  std::string data;
  // The size is only a hint for the buffer; assets are far below this.
  constexpr Sint64 kLargestHint = Sint64{64} << 20;
  const Sint64 size = SDL_RWsize(rw);
  if (size > 0 && size <= kLargestHint) data.reserve(static_cast<size_t>(size));
  char buffer[16384];
  for (;;) {
    const size_t got = SDL_RWread(rw, buffer, 1, sizeof buffer);
    if (got == 0) break;
    data.append(buffer, got);
  }
  SDL_RWclose(rw);
  return data;
}

std::string ExecutableDir() {
  // Asked on every asset lookup, and the program does not move while it runs:
  // ask the system (a link read on Linux) once.
  static const std::string dir = [] {
    char* base = SDL_GetBasePath();
    if (!base) return std::string();
    std::string found = base;
    SDL_free(base);
    return found;
  }();
  return dir;
}

std::string UserDataDir() {
  char* pref = SDL_GetPrefPath("Tanks", "Tanks");
  if (!pref) return "";
  std::string dir = pref;
  SDL_free(pref);
  return dir;
}

std::vector<std::string> PreferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  for (SDL_Locale* l = locales; l->language; ++l) {
    std::string name = l->language;
    if (l->country) name += std::string("_") + l->country;
    out.push_back(name);
  }
  SDL_free(locales);
  return out;
}

bool OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine::platform
