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

// What a stage map shows besides its ground.
struct MapLook {
  TerrainKind kind = TerrainKind::Ordinary;
  bool coldWar = false;
  bool mines = false;        // anti-tank mines on the field
  bool commandBase = false;  // a base to defend against waves
  int enemyTypes = 3;        // kinds of enemy tank
  uint32_t seed = 0;
  bool veiled = false;  // a map not known yet: dimmed under a question mark
};

// A stage map for the menus: ground, roads, woods, houses, the enemy
// positions as red marks, mines and the base where the stage has them.
Image DrawMapThumbnail(const MapLook& look);

}  // namespace art
