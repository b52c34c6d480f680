#pragma once

#include <map>
#include <string>

// Builds the placement tables of every stage list: file name (such as
// "stageenemy_de012.txt") to its text. The same stage lists give the same
// bytes on every run.
class PlacementGenerator {
 public:
  // Throws std::runtime_error when two stage lists that share a table
  // would write it differently.
  static std::map<std::string, std::string> Generate();
};
