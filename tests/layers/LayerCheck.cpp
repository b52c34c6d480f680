/*
 * Gathers the source files of the checked folders, reads them line by line and turns each include
 * that breaks a rule into a violation. Control runs from Run through ParseInclude, which
 * recognises the line, to Judge, which asks ProjectTarget whether the header is one of ours and
 * then tries the rules in order. The first rule that matches wins, so an include gives at most one
 * violation. Paths are kept relative to the root, because the rules read the layer from the first
 * part of a path.
 */
#include "tests/layers/LayerCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

namespace layers_test {

namespace fs = std::filesystem;

namespace {

// The folders that make up the program, in the order they are checked.
constexpr std::array<std::string_view, 6> kCheckedFolders = {"engine", "core", "data", "battle", "screens", "app"};

// Every top folder of the project; an include that starts with one of these
// names a file of ours, anything else is a system or third-party header.
constexpr std::array<std::string_view, 10> kProjectFolders = {"engine", "core",  "data",  "battle", "screens",
                                                              "app",    "tests", "bench", "tools",  "assets"};

// Compared with the dot and in this exact case, so a file ending in .H or .hpp is not read.
constexpr std::array<std::string_view, 4> kSourceExtensions = {".h", ".cpp", ".def", ".inc"};

const char* const kLayerOrder = "layers top to bottom: app, screens and battle, data, core, engine";

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The checked folders other than engine. app counts as game code too, so the rule on engine
// internals binds it as well.
bool IsGameFolder(std::string_view top) {
  return top == "core" || top == "data" || top == "battle" || top == "screens" || top == "app";
}

// The folders a layer may include, itself among them.
std::vector<std::string_view> AllowedBelow(std::string_view top) {
  // A new layer needs a line here as well as in the folder lists above: with the empty list at the
  // end, each include of a project header that reaches the last check in Judge would be refused.
  if (top == "engine") return {"engine"};
  if (top == "core") return {"core", "engine"};
  if (top == "data") return {"data", "core", "engine"};
  if (top == "battle") return {"battle", "data", "core", "engine"};
  if (top == "screens") return {"screens", "data", "core", "engine"};
  if (top == "app") return {"app", "battle", "screens", "data", "core", "engine"};
  return {};
}

// Gives "data/, core/ and engine/" for three names and plain "engine/" for one.
std::string Join(const std::vector<std::string_view>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += std::string(names[i]) + "/";
  }
  return text;
}

std::vector<std::string> Parts(const fs::path& path) {
  std::vector<std::string> parts;
  for (const fs::path& part : path) parts.push_back(part.generic_string());
  return parts;
}

// substr cuts the length to what is there, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes must be compared first: std::equal is given no end for b and would read past a
  // shorter one. The casts are needed because tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// One #include line: the path as written and whether it was in quotes.
struct Include {
  std::string path;
  // Decides whether ProjectTarget looks beside the including file first, and which marks Quote
  // puts back.
  bool quoted = false;
};

// Reads `#include "x"` or `#include <x>`, with any spaces before and after the
// '#'. A line commented out with // never starts with '#', so it is skipped.
std::optional<Include> ParseInclude(std::string_view line) {
  std::size_t i = 0;
  auto skipSpaces = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  };
  skipSpaces();
  if (i >= line.size() || line[i] != '#') return std::nullopt;
  ++i;
  skipSpaces();
  constexpr std::string_view kInclude = "include";
  // After a lone '#' i equals the line's size; substr allows that position and gives an empty
  // view, so the line is simply no include.
  if (line.substr(i, kInclude.size()) != kInclude) return std::nullopt;
  i += kInclude.size();
  skipSpaces();
  // Also turns away #include_next and an include whose name is a macro, since neither has a quote
  // or bracket here.
  if (i >= line.size() || (line[i] != '"' && line[i] != '<')) return std::nullopt;
  const char close = line[i] == '"' ? '"' : '>';
  const std::size_t start = i + 1;
  const std::size_t end = line.find(close, start);
  // No closing mark, or nothing between the marks. What follows the closing mark is ignored, be it
  // a comment or a carriage return.
  if (end == std::string_view::npos || end == start) return std::nullopt;
  return Include{std::string(line.substr(start, end - start)), close == '"'};
}

// Where an include points inside the project, relative to the root: a quoted
// include is first looked for beside the including file (as the compiler
// does), then like an angle include from the project folder, which is the
// include path of every target. Empty when the header is not one of ours.
fs::path ProjectTarget(const fs::path& root, const fs::path& fileRelative, const Include& include) {
  if (include.quoted) {
    // From battle/scenes/A.cpp, "../B.h" becomes battle/B.h. A path that climbs out of the root
    // keeps its leading "..", which is no project folder.
    const fs::path beside = (fileRelative.parent_path() / include.path).lexically_normal();
    std::error_code error;
    if (!beside.empty() && Contains(kProjectFolders, beside.begin()->generic_string()) &&
        fs::is_regular_file(root / beside, error)) {
      return beside;
    }
  }
  // Existence is not asked here, so a missing header is still judged by its path. Normalising
  // first makes core/../engine/X.h count as engine.
  const fs::path fromRoot = fs::path(include.path).lexically_normal();
  if (fromRoot.empty() || !Contains(kProjectFolders, fromRoot.begin()->generic_string())) return {};
  return fromRoot;
}

bool IsSdlHeader(const fs::path& written) {
  const std::vector<std::string> parts = Parts(written);
  if (parts.empty()) return false;
  if (parts.front() == "SDL2") return true;
  // A bare SDL.h or SDL_image.h counts; SDL.h under a folder other than SDL2 does not.
  return parts.size() == 1 && StartsWith(parts.front(), "SDL") && written.extension() == ".h";
}

bool IsBox2dHeader(const fs::path& written) {
  const std::vector<std::string> parts = Parts(written);
  // Needs a folder in front, in any case of letters: both box2d/box2d.h and Box2D/Box2D.h match.
  return parts.size() > 1 && EqualsIgnoringCase(parts.front(), "box2d");
}

std::string Quote(const Include& include) {
  return include.quoted ? "\"" + include.path + "\"" : "<" + include.path + ">";
}

// The rule this include breaks, if any, and the message for it.
std::optional<std::pair<LayerCheck::Rule, std::string>> Judge(const fs::path& root, const fs::path& fileRelative,
                                                              const Include& include) {
  using Rule = LayerCheck::Rule;
  // Run passes paths that begin with a checked folder, so there is always a first part.
  const std::vector<std::string> fileParts = Parts(fileRelative);
  const std::string& from = fileParts.front();
  const bool inPlatform = from == "engine" && fileParts.size() > 2 && fileParts[1] == "platform";
  const bool inPhysics = from == "engine" && fileParts.size() > 2 && fileParts[1] == "physics";
  const std::string what = "includes " + Quote(include);

  const fs::path target = ProjectTarget(root, fileRelative, include);
  // Headers from outside the project are held to the SDL and Box2D rules alone.
  if (target.empty()) {
    const fs::path written = fs::path(include.path).lexically_normal();
    if (IsSdlHeader(written) && !inPlatform) {
      return std::pair{Rule::Sdl, what + ", but only engine/platform/ may include SDL; " +
                                      (IsGameFolder(from) ? "use the engine's own headers instead"
                                                          : "put what you need behind engine/platform/")};
    }
    if (IsBox2dHeader(written) && !inPhysics) {
      return std::pair{Rule::Box2d, what + ", but only engine/physics/ may include Box2D; " +
                                        (IsGameFolder(from) ? "use the engine's physics headers instead"
                                                            : "put what you need behind engine/physics/")};
    }
    return std::nullopt;
  }

  const std::vector<std::string> targetParts = Parts(target);
  const std::string& to = targetParts.front();
  // Comes before the general layer check, which would refuse these includes too but with a less
  // pointed message.
  if (to == "app" && from != "app") {
    return std::pair{Rule::Layer, what + ": nothing includes app/, which only holds the program's main()"};
  }
  if (IsGameFolder(from) && to == "engine" && targetParts.size() > 1) {
    // The search leaves out the first part and the file name, so only folders count:
    // engine/render/internal/DrawContext.h matches at its third part. For engine/X.h the range is
    // empty and nothing is found.
    const bool internal = targetParts[1] == "platform" || std::find(targetParts.begin() + 1, targetParts.end() - 1,
                                                                    "internal") != targetParts.end() - 1;
    if (internal) {
      return std::pair{Rule::EngineInternal,
                       what +
                           ", which is internal to the engine (engine/platform/ and every engine internal/ "
                           "folder); use the engine's public headers instead"};
    }
    if (targetParts[1] == "host" && from != "app") {
      return std::pair{Rule::EngineHost, what +
                                             ": only app/ drives the engine's host (engine/host/); the game "
                                             "talks to the rest of the engine"};
    }
  }
  if ((from == "battle" && to == "screens") || (from == "screens" && to == "battle")) {
    return std::pair{Rule::BattleScreens, what +
                                              ": battle/ and screens/ never include each other; move what both "
                                              "need down to data/ or core/"};
  }
  // Also refuses tests/, bench/, tools/ and assets/, which are project folders but stand in no
  // layer's list.
  const std::vector<std::string_view> allowed = AllowedBelow(from);
  if (std::find(allowed.begin(), allowed.end(), to) == allowed.end()) {
    return std::pair{Rule::Layer, what + ": " + from + "/ may include only " + Join(allowed) + " (" + kLayerOrder +
                                      "); move the code to the right layer or turn the dependency round"};
  }
  return std::nullopt;
}

bool IsSourceFile(const fs::path& path) { return Contains(kSourceExtensions, path.extension().generic_string()); }

}  // namespace

LayerCheck::Result LayerCheck::Run(const fs::path& root) {
  // Sorted, so that the report reads the same on every machine.
  std::vector<fs::path> files;
  for (std::string_view folder : kCheckedFolders) {
    std::error_code error;
    if (!fs::is_directory(root / folder, error)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      // Made relative to the root so that the first part is the layer's folder, as Judge expects.
      if (entry.is_regular_file() && IsSourceFile(entry.path())) files.push_back(entry.path().lexically_relative(root));
    }
  }
  // One sort over all folders: battle/ comes before engine/ in the report, whatever order they
  // were gathered in.
  std::sort(files.begin(), files.end());

  Result result;
  for (const fs::path& file : files) {
    ++result.filesChecked;
    std::ifstream in(root / file, std::ios::binary);
    if (!in) {
      result.violations.push_back({file.generic_string(), 0, Rule::Unreadable, "cannot be read"});
      continue;
    }
    std::string line;
    // Counts lines without an include too, so the number is the one an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
      const std::optional<Include> include = ParseInclude(line);
      if (!include) continue;
      if (auto broken = Judge(root, file, *include)) {
        result.violations.push_back({file.generic_string(), number, broken->first, broken->second});
      }
    }
  }
  return result;
}

std::string LayerCheck::ToString(const Violation& violation) {
  return violation.file + ":" + std::to_string(violation.line) + ": [" + RuleName(violation.rule) + "] " +
         violation.message;
}

const char* LayerCheck::RuleName(Rule rule) {
  // Without a default case a compiler can warn when a new rule has no name here.
  switch (rule) {
    case Rule::Sdl:
      return "sdl";
    case Rule::Box2d:
      return "box2d";
    case Rule::EngineInternal:
      return "engine-internal";
    case Rule::EngineHost:
      return "engine-host";
    case Rule::BattleScreens:
      return "battle-screens";
    case Rule::Layer:
      return "layer";
    case Rule::Unreadable:
      return "unreadable";
  }
  return "?";
}

}  // namespace layers_test
