/*
 * Finds and reads asset files by trying a relative path under each root in turn. FindFile and
 * LoadFile first refuse paths that IsSafe rejects, then walk the list from Roots; LoadText is
 * built on LoadFile. The list comes from SetRoots if that was called, else it is assembled afresh
 * on each lookup, so a change of folder takes effect at once.
 */
#include "engine/system/Resources.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

#ifndef TANKS_SOURCE_ASSETS
#define TANKS_SOURCE_ASSETS ""
#endif
#ifndef TANKS_GENERATED_ASSETS
#define TANKS_GENERATED_ASSETS ""
#endif

namespace engine {
namespace {

struct ResourceState {
  std::string assetsDir;                          // from SetAssetsDir
  std::optional<std::vector<std::string>> roots;  // from SetRoots
};

ResourceState& State() {
  static ResourceState state;
  return state;
}

std::vector<std::string> DefaultRoots() {
  std::vector<std::string> roots;
  // The environment variable is consulted only when no assets folder was set; the two never both
  // become roots.
  if (!State().assetsDir.empty()) {
    roots.push_back(State().assetsDir);
  } else if (const char* env = std::getenv("TANKS_ASSETS"); env && *env) {
    roots.push_back(env);
  }
  if (*TANKS_SOURCE_ASSETS) roots.push_back(TANKS_SOURCE_ASSETS);
  if (*TANKS_GENERATED_ASSETS) roots.push_back(TANKS_GENERATED_ASSETS);
  const std::string exeDir = platform::ExecutableDir();
  // No separator is added here, so this relies on exeDir ending in one.
  if (!exeDir.empty()) roots.push_back(exeDir + "assets");
  return roots;
}

// A relative path that stays inside its root.
bool IsSafe(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  size_t start = 0;
  // The bound includes path.size() so that a trailing slash is caught: for "Text/" the last round
  // starts at 5 and sees an empty part. "a//b" fails the same way, while "a..b" passes because
  // only a whole ".." part is refused.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part(path.data() + start, end - start);
    if (part == ".." || part.empty()) return false;
    start = end + 1;
  }
  return true;
}

std::string JoinRoot(const std::string& root, const std::string& relative) {
  if (root.empty() || root.back() == '/') return root + relative;
  return root + "/" + relative;
}

// A dot counts only after the last slash, so "v1.2/table" has no extension.
bool HasExtension(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

}  // namespace

std::optional<std::string> Resources::FindFile(const std::string& relativeFile) {
  if (!IsSafe(relativeFile)) return std::nullopt;
  for (const std::string& root : Roots()) {
    const std::string full = JoinRoot(root, relativeFile);
    if (platform::FileExists(full)) return full;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadFile(const std::string& relativeFile) {
  if (!IsSafe(relativeFile)) {
    Log::Write("Resources: refused the path \"" + relativeFile + "\"");
    return std::nullopt;
  }
  for (const std::string& root : Roots()) {
    // A root whose copy cannot be read is passed over and the next one is tried.
    if (auto bytes = platform::ReadAssetFile(JoinRoot(root, relativeFile))) return bytes;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& resourcePath) {
  if (auto text = LoadFile(resourcePath + ".txt")) return text;
  // A path that already names its file ("Data/table.csv") is read as it is.
  if (HasExtension(resourcePath)) return LoadFile(resourcePath);
  return std::nullopt;
}

void Resources::SetAssetsDir(const std::string& folder) { State().assetsDir = folder; }

// Even an empty list counts as set: lookups then find nothing and the assets folder is ignored
// until Reset.
void Resources::SetRoots(std::vector<std::string> roots) { State().roots = std::move(roots); }

std::vector<std::string> Resources::Roots() {
  if (State().roots) return *State().roots;
  return DefaultRoots();
}

void Resources::Reset() {
  State().assetsDir.clear();
  State().roots.reset();
}

}  // namespace engine
