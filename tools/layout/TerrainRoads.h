#pragma once

#include <string>
#include <vector>

// The roads painted on the ground of a sub-map, one set per terrain variant.
// The layout generator keeps field objects off them and the art tool paints
// them, so both read this one definition. Every through road enters the
// bottom edge and leaves the top edge at EntryX, heading straight up, so the
// sub-maps of a stage join whatever variants follow each other.
//
// Coordinates are world units local to the sub-map: x across (-2.5 .. 2.5),
// y up (-5 .. 5) from its centre.
class TerrainRoads {
 public:
  struct Point {
    double x = 0.0;
    double y = 0.0;
  };

  struct Road {
    std::vector<Point> line;  // the centre line, densely sampled, in order
    double halfWidth = 0.0;   // of the painted surface
    bool through = false;     // the road from the bottom edge to the top edge
  };

  struct Variant {
    int number = 1;  // 1-based: the terrain sprite's number
    std::string name;
    std::vector<Road> roads;  // the through road first
  };

  static constexpr double EntryX = 0.0;
  static constexpr double SubMapHalfWidth = 2.5;
  static constexpr double SubMapHalfHeight = 5.0;
  static constexpr int VariantCount = 6;
  // The defence maps: a crossing in the middle with roads to the four sides.
  static constexpr int Crossing = 6;
  // Width of the lane kept free along the through road: the widest tank
  // turns in it.
  static constexpr double LaneWidth = 1.2;

  // Variant 1 .. VariantCount; throws std::out_of_range for any other.
  static const Variant& Get(int number);
  // Distance from a point to a road's centre line.
  static double DistanceToLine(const Road& road, Point p);
  // Distance from the segment a-b to a road's centre line (0 where they cross).
  static double SegmentDistanceToLine(const Road& road, Point a, Point b);
  // The x of a variant's through road at height y.
  static double ThroughRoadX(int number, double y);
};
