#pragma once

#include <map>
#include <string>

// Builds the layout of every battle scene: the 235 campaign stages (one map
// for each wave stage), the five event stages and the ten battlefields, as
// file name ("Stage001.json") to its text. It reads the stage lists of every
// country and mode and the committed placement tables, and places objects
// only where no unit of any table that loads the scene stands. The same
// inputs give the same bytes.
class LayoutGenerator {
 public:
  // Throws std::runtime_error when the stage lists disagree about a scene or
  // a layout would break its promises (see SubMapBuilder).
  static std::map<std::string, std::string> Generate();
};
