#pragma once

#include <string>

namespace engine {

// The scene that is loaded: its registered name ("" before any load).
struct Scene {
  std::string name;
  // True once a scene has been loaded.
  bool IsValid() const { return !name.empty(); }
};

}  // namespace engine
