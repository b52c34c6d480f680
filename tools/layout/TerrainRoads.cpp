#include "tools/layout/TerrainRoads.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using Point = TerrainRoads::Point;
using Road = TerrainRoads::Road;

// The painted widths: a dirt track a tank and a half wide, side roads narrower.
constexpr double ThroughHalfWidth = 0.34;
constexpr double SideHalfWidth = 0.26;
// Samples per control-point span: a smooth curve at any scale the art draws.
constexpr int SamplesPerSpan = 16;

// A smooth curve through the control points (Catmull-Rom); the first and last
// points only give the direction at the ends.
std::vector<Point> Smooth(const std::vector<Point>& c) {
  std::vector<Point> line;
  for (std::size_t i = 1; i + 2 < c.size(); ++i) {
    const Point p0 = c[i - 1], p1 = c[i], p2 = c[i + 1], p3 = c[i + 2];
    for (int k = 0; k < SamplesPerSpan; ++k) {
      const double t = static_cast<double>(k) / SamplesPerSpan, t2 = t * t, t3 = t2 * t;
      const auto blend = [&](double a, double b, double cc, double d) {
        return 0.5 * ((2 * b) + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 + (-a + 3 * b - 3 * cc + d) * t3);
      };
      line.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  line.push_back(c[c.size() - 2]);
  return line;
}

Road Through(std::vector<Point> control) { return {Smooth(control), ThroughHalfWidth, true}; }
Road Side(std::vector<Point> control) { return {Smooth(control), SideHalfWidth, false}; }

// The through roads start and end beyond the edges and run straight up over
// the last stretch before each edge (four control points in a line give an
// exactly straight span), so the road crosses every edge at EntryX.
std::vector<Point> ThroughControl(const std::vector<Point>& inner) {
  constexpr double x = TerrainRoads::EntryX;
  std::vector<Point> c = {{x, -6.4}, {x, -5.4}, {x, -4.6}, {x, -3.9}};
  c.insert(c.end(), inner.begin(), inner.end());
  for (const Point p : {Point{x, 3.9}, Point{x, 4.6}, Point{x, 5.4}, Point{x, 6.4}}) c.push_back(p);
  return c;
}

std::vector<TerrainRoads::Variant> BuildVariants() {
  std::vector<TerrainRoads::Variant> v;
  v.push_back({1, "straight", {Through(ThroughControl({{0.12, -2.4}, {-0.1, 0.0}, {0.1, 2.3}}))}});
  v.push_back({2, "bend left", {Through(ThroughControl({{-0.35, -2.9}, {-1.1, -1.1}, {-1.3, 0.7}, {-0.75, 2.7}}))}});
  v.push_back({3, "bend right", {Through(ThroughControl({{0.35, -2.9}, {1.1, -1.1}, {1.3, 0.7}, {0.75, 2.7}}))}});
  // A track forks off to the left edge.
  v.push_back({4,
               "fork",
               {Through(ThroughControl({{0.2, -2.4}, {0.45, 0.0}, {0.3, 2.4}})),
                Side({{0.4, -3.6}, {0.2, -2.5}, {-0.45, -1.2}, {-1.35, 0.1}, {-2.2, 0.9}, {-2.9, 1.4}, {-3.6, 1.9}})}});
  // A village street crosses from edge to edge a little below the middle,
  // short of where the enemy waits.
  v.push_back({5,
               "village crossroads",
               {Through(ThroughControl({{-0.12, -2.2}, {0.0, -0.4}, {0.12, 2.4}})),
                Side({{-3.6, -0.9}, {-2.9, -0.8}, {-1.5, -0.6}, {0.0, -0.4}, {1.4, -0.15}, {2.9, 0.15}, {3.6, 0.3}})}});
  v.push_back({6,
               "crossing",
               {Through(ThroughControl({{0.0, -1.5}, {0.0, 0.0}, {0.0, 1.5}})),
                Side({{-3.6, 0.0}, {-2.9, 0.0}, {-1.5, 0.0}, {0.0, 0.0}, {1.5, 0.0}, {2.9, 0.0}, {3.6, 0.0}})}});
  return v;
}

double SegmentPointDistance(Point a, Point b, Point p) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool SegmentsCross(Point a, Point b, Point c, Point d) {
  const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

}  // namespace

const TerrainRoads::Variant& TerrainRoads::Get(int number) {
  static const std::vector<Variant> variants = BuildVariants();
  if (number < 1 || number > VariantCount) throw std::out_of_range("no terrain variant " + std::to_string(number));
  return variants[static_cast<std::size_t>(number - 1)];
}

double TerrainRoads::DistanceToLine(const Road& road, Point p) {
  double best = 1e9;
  for (std::size_t i = 0; i + 1 < road.line.size(); ++i)
    best = std::min(best, SegmentPointDistance(road.line[i], road.line[i + 1], p));
  return best;
}

double TerrainRoads::SegmentDistanceToLine(const Road& road, Point a, Point b) {
  double best = 1e9;
  for (std::size_t i = 0; i + 1 < road.line.size(); ++i) {
    const Point c = road.line[i], d = road.line[i + 1];
    if (SegmentsCross(a, b, c, d)) return 0.0;
    best = std::min({best, SegmentPointDistance(c, d, a), SegmentPointDistance(c, d, b), SegmentPointDistance(a, b, c),
                     SegmentPointDistance(a, b, d)});
  }
  return best;
}

double TerrainRoads::ThroughRoadX(int number, double y) {
  const Road& road = Get(number).roads.front();
  for (std::size_t i = 0; i + 1 < road.line.size(); ++i) {
    const Point a = road.line[i], b = road.line[i + 1];
    if (y >= a.y && y <= b.y) return b.y > a.y ? a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y) : a.x;
  }
  return EntryX;
}
