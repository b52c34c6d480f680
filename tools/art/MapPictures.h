// The stage maps of the menus, drawn from the battle layouts
// (assets/Battle/Layouts): what the stage screen shows is the ground, the
// roads and the field objects of the battle's first sub-map.
#pragma once

#include <string>
#include <vector>

#include "battle/scenes/StageLayout.h"
#include "tools/art/ArtSets.h"
#include "tools/art/Raster.h"

namespace art {

// Sub-map n of a layout as the battle shows it, pixelsPerUnit pixels to the
// world unit (the picture covers its 5 x 10 units).
Image DrawSubMap(const StageLayout& layout, int subMap, float pixelsPerUnit);

// The sheets "Sub1_Stage", "EventSub1_Stage" and "Battlefield_map".
std::vector<SheetJob> MapSheetJobs();
// Whether every layout the map sheets need was read; a missing or damaged
// one is named on stderr and drawn as a blank map.
bool MapLayoutsComplete();

// Contact pages of typical layouts, for judging them as a player would:
// the first sub-map of a dozen kinds of stage, and whole stages with their
// sub-maps stacked as the battle scrolls through them.
bool WriteLayoutPages(const std::string& dir);

// A scene's sub-maps stacked as the battle scrolls through them (the first at
// the bottom), at the terrain's 64 pixels per unit, for review.
bool WriteSceneMap(const std::string& path, const std::string& scene);

}  // namespace art
