#pragma once

#include <string>
#include <vector>

#include "battle/scenes/StageLayout.h"

// Lays out the field objects of one sub-map: the look of its theme (a
// village at a crossroads, hedgerow country, woods, ...) put together only
// where nothing must stand. Every object it places keeps these promises:
//   - no object but ground decoration within KeepRadius of a point that must
//     stay open (where units start, regroup or drive in);
//   - a lane of TerrainRoads::LaneWidth along the through road free of all
//     but decoration, and no object on any road;
//   - solid objects (StageLayout::IsSolid) at least SolidGap apart, and
//     either against a side fence or SolidGap away from it, so no tank is
//     caught in a gap it cannot turn in; only the parts of one structure (a
//     terrace of houses, a wall and its tower) touch;
//   - nothing overlaps, nothing leaves the sub-map, nothing with a collider
//     within EdgeMargin of the top and bottom edges, where the fences stand.
class SubMapBuilder {
 public:
  enum class Theme { Village, Bocage, Woods, Farm, Outpost, Rocky, Oasis, Base };

  struct Point {
    double x = 0.0;
    double y = 0.0;
  };

  struct Plan {
    std::string seedText;  // the same text gives the same sub-map
    int number = 1;        // 1-based; the sub-map is centred at y = (number - 1) x 10
    Theme theme = Theme::Bocage;
    int terrainVariant = 1;
    StageLayout::Ground ground = StageLayout::Ground::Ordinary;
    StageLayout::Period period = StageLayout::Period::War;
    bool mines = false;
    std::vector<Point> keepOpen;  // world points that must stay open ground
  };

  static constexpr double KeepRadius = 0.5;
  static constexpr double SolidGap = 1.2;
  static constexpr double EdgeMargin = 0.3;

  // The objects of the planned sub-map, in world units. Throws
  // std::runtime_error if the result breaks one of the promises above.
  static std::vector<StageLayout::FieldObject> Build(const Plan& plan);
  // The terrain variants a theme is drawn on.
  static std::vector<int> VariantsFor(Theme theme);
  static const char* ThemeName(Theme theme);
};
