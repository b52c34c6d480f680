#pragma once
// Reads the #include lines of the program's source folders and names every one
// that breaks the layers: app over screens and battle over data over core over
// engine, SDL only in engine/platform/, Box2D only in engine/physics/, the
// engine's own headers (engine/platform/, any internal/ folder) kept from the
// game, and battle/ and screens/ apart.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace layers_test {

class LayerCheck {
 public:
  // The rule an include breaks.
  enum class Rule {
    Sdl,             // SDL outside engine/platform/
    Box2d,           // Box2D outside engine/physics/
    EngineInternal,  // game code reaching engine/platform/ or an engine internal/ folder
    EngineHost,      // game code other than app/ reaching engine/host/
    BattleScreens,   // battle/ and screens/ including each other
    Layer,           // a layer including one above it (or anything including app/)
    Unreadable,      // a source file that could not be read
  };

  struct Violation {
    std::string file;  // relative to the root, with '/'
    int line = 0;      // 1-based
    Rule rule = Rule::Layer;
    std::string message;  // what is wrong and what to do
  };

  struct Result {
    std::size_t filesChecked = 0;
    std::vector<Violation> violations;  // by file, then line
  };

  // Checks the .h, .cpp, .def and .inc files under root's engine/, core/,
  // data/, battle/, screens/ and app/ (missing folders are skipped).
  static Result Run(const std::filesystem::path& root);

  // "file:line: [rule] message", the way a compiler names a place.
  static std::string ToString(const Violation& violation);

  // A short name of the rule for messages: "sdl", "layer", ...
  static const char* RuleName(Rule rule);
};

}  // namespace layers_test
