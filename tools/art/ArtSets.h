// Every sheet the generator writes, as a list of named sprites and a way
// to draw each one.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/art/SpriteSheet.h"

namespace art {

struct SheetJob {
  std::string path;  // resource path, without extension
  float pixelsPerUnit = 100;
  std::vector<std::string> spriteNames;
  std::function<SheetSprite(size_t index)> draw;  // must be thread-safe
  bool onContactSheet = false;
  bool single = false;  // one picture written as path.png alone (pivot centre, 100 px per unit)
};

std::vector<SheetJob> AllSheetJobs();
std::vector<SheetJob> TankSheetJobs();
std::vector<SheetJob> BattleArtJobs();
std::vector<SheetJob> UiArtJobs();

// Data files written beside the sheets: resource path with extension, text.
std::vector<std::pair<std::string, std::string>> DataFiles();

}  // namespace art
