// The pictures of the battle's sheet "Battle/Objects": shells, marks and
// field objects, each drawn in metres around its centre, y up the map. The
// sheet and the stage-map pictures both draw from this list, so a field
// object looks the same in battle and on the stage screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/art/Raster.h"

namespace art {

struct ObjectArt {
  std::string name;    // the sprite name
  float w = 0, h = 0;  // the picture's size in metres
  std::function<void(Painter&)> draw;
};

// Every picture of the sheet, in sheet order.
const std::vector<ObjectArt>& ObjectArts();
// The picture of that sprite name, or nullptr.
const ObjectArt* FindObjectArt(const std::string& name);

}  // namespace art
