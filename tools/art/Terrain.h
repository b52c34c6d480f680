// Ground of the battle maps: one picture per ground kind, period and road
// variant, the roads as tools/layout/TerrainRoads.h defines them.
#pragma once

#include <cstdint>
#include <string>

#include "tools/art/Raster.h"

namespace art {

enum class TerrainKind { Ordinary, Snow, Desert };

// The sheet "Battle/Terrain" holds every kind and period in variants
// 1 .. TerrainRoads::VariantCount.
constexpr int kTerrainPixelsPerUnit = 64;
constexpr int kTerrainWidth = 5 * kTerrainPixelsPerUnit, kTerrainHeight = 10 * kTerrainPixelsPerUnit;

// A sub-map's ground, w x h pixels over its 5 x 10 units: grass, snow or
// sand with tufts and worn patches, and the roads of the variant (dirt tracks
// in the war, paved roads in the cold war outside the desert). The same seed
// gives the same ground under every variant, joining any of them seamlessly.
Image DrawTerrain(TerrainKind kind, bool coldWar, int variant, uint32_t seed, int w, int h);

// The ground at kTerrainPixelsPerUnit, drawn once per kind, period and
// variant and kept for the run (safe to call from several threads).
const Image& TerrainPicture(TerrainKind kind, bool coldWar, int variant);

// "Terrain_<Kind>_<Period>" for variant 1, with "_<variant>" after it for the others.
std::string TerrainSpriteName(TerrainKind kind, bool coldWar, int variant);

}  // namespace art
