// Ground of the battle maps and the small stage-map pictures of the menus.
#pragma once

#include <cstdint>

#include "tools/art/Raster.h"

namespace art {

enum class TerrainKind { Ordinary, Snow, Desert };

// The ground of a campaign stage as far as the picture needs it.
TerrainKind CampaignTerrain(int stage);

// A sub-map's ground, w x h pixels, with grass, dirt and wheel ruts; the
// cold-war period has paved roads and greyer soil.
Image DrawTerrain(TerrainKind kind, bool coldWar, uint32_t seed, int w, int h);

// A stage map for the menus: ground, roads, woods, houses and the enemy
// positions as red marks.
Image DrawMapThumbnail(TerrainKind kind, bool coldWar, uint32_t seed);

}  // namespace art
