#include "tools/layout/SubMapBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "tools/layout/LayoutRandom.h"
#include "tools/layout/TerrainRoads.h"

namespace {

using Kind = StageLayout::Kind;
using Ground = StageLayout::Ground;
using Period = StageLayout::Period;
using Theme = SubMapBuilder::Theme;
using P = TerrainRoads::Point;

constexpr double Pi = 3.14159265358979323846;
constexpr double HalfWidth = TerrainRoads::SubMapHalfWidth;
constexpr double HalfHeight = TerrainRoads::SubMapHalfHeight;
// What everything with a collider keeps from the centre line of the through
// road (the lane) and what solid objects keep from any road.
constexpr double LaneHalf = TerrainRoads::LaneWidth / 2 + 0.02;
// A solid object closes its gap to the side fence when it reaches this far out.
constexpr double FenceContact = 2.4;
// Objects with a collider stay this far inside the side edges; decoration
// may hang over them (the camera shows the sub-map's width exactly).
constexpr double SideLimit = HalfWidth - 0.005;
constexpr double DecorationSideLimit = HalfWidth + 0.25;
constexpr double Apart = 0.03;  // between objects that must not overlap
// Tree crowns may overlap a little, as in a wood: centres at least this share
// of the sum of their radii apart.
constexpr double TreeCrowding = 0.72;

// Sizes in world units (one unit is 8 m).
constexpr double SandbagW = 1.25, SandbagH = 1.1;  // room for one tank between the bags
constexpr double HedgeThickness = 0.2;
constexpr double WallSection = 0.9, WallThickness = 0.16;
constexpr double WatchTowerSize = 0.45, WaterTowerSize = 0.6;
constexpr double MineSize = 0.3;
constexpr double StreamWidth = 0.3;
constexpr double TrenchWidth = 0.18;

double Round2(double v) { return std::round(v * 100.0) / 100.0; }

double Radians(double degrees) { return degrees * Pi / 180.0; }

struct Shape {
  Kind kind = Kind::Tree;
  double x = 0, y = 0;  // local to the sub-map's centre
  double rotation = 0, w = 0, h = 0;
  std::string sprite;
  int group = 0;  // parts of one structure share a group (0: none)
  std::array<P, 4> corner{};
};

double PointSegment(P a, P b, P p) {
  const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double Cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double SegmentSegment(P a, P b, P c, P d) {
  const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0))) return 0.0;
  return std::min({PointSegment(c, d, a), PointSegment(c, d, b), PointSegment(a, b, c), PointSegment(a, b, d)});
}

// Distance from a point to a footprint, as StageLayout measures it.
double PointShape(const Shape& s, P p) {
  const double r = Radians(s.rotation), c = std::cos(r), n = std::sin(r);
  const double dx = p.x - s.x, dy = p.y - s.y;
  const double across = c * dx + n * dy, along = -n * dx + c * dy;
  return std::hypot(std::max(0.0, std::fabs(across) - s.w / 2), std::max(0.0, std::fabs(along) - s.h / 2));
}

bool Overlap(const Shape& a, const Shape& b) {
  // Separating axes: the two axes of each rectangle.
  for (const Shape* s : {&a, &b})
    for (int e = 0; e < 2; ++e) {
      const P axis = {s->corner[e + 1].x - s->corner[e].x, s->corner[e + 1].y - s->corner[e].y};
      double a0 = 1e9, a1 = -1e9, b0 = 1e9, b1 = -1e9;
      for (const P& q : a.corner) {
        const double v = q.x * axis.x + q.y * axis.y;
        a0 = std::min(a0, v);
        a1 = std::max(a1, v);
      }
      for (const P& q : b.corner) {
        const double v = q.x * axis.x + q.y * axis.y;
        b0 = std::min(b0, v);
        b1 = std::max(b1, v);
      }
      if (a1 < b0 || b1 < a0) return false;
    }
  return true;
}

double ShapeGap(const Shape& a, const Shape& b) {
  if (Overlap(a, b)) return 0.0;
  double best = 1e9;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      best = std::min(best, SegmentSegment(a.corner[i], a.corner[(i + 1) % 4], b.corner[j], b.corner[(j + 1) % 4]));
  return best;
}

double ShapeRoad(const Shape& s, const TerrainRoads::Road& road, double need) {
  // Far from the road at a glance: no need to look edge by edge.
  const double reach = std::hypot(s.w, s.h) / 2;
  const double centre = TerrainRoads::DistanceToLine(road, {s.x, s.y});
  if (centre - reach >= need) return centre - reach;
  double best = 1e9;
  for (int i = 0; i < 4; ++i)
    best = std::min(best, TerrainRoads::SegmentDistanceToLine(road, s.corner[i], s.corner[(i + 1) % 4]));
  return best;
}

// The field objects of one sub-map being put together.
class Site {
 public:
  explicit Site(const SubMapBuilder::Plan& plan)
      : plan_(plan),
        rnd_(plan.seedText),
        roads_(TerrainRoads::Get(plan.terrainVariant)),
        centre_((plan.number - 1) * 10.0) {
    for (const SubMapBuilder::Point& p : plan.keepOpen) keep_.push_back({p.x, p.y - centre_});
  }

  void Build() {
    const Theme theme = plan_.theme;
    const bool wet = plan_.ground != Ground::Desert && theme != Theme::Base;
    if (wet && rnd_.Chance(0.3)) Stream();
    switch (theme) {
      case Theme::Village:
      case Theme::Oasis:
        HousesAlongThroughRoad();
        if (roads_.roads.size() > 1) HousesAlongCrossRoad();
        LargeBuilding(theme == Theme::Oasis ? 0.3 : 0.6);
        if (theme == Theme::Oasis) Outcrops(rnd_.Between(1, 3));
        break;
      case Theme::Bocage:
        Farmstead(1);
        break;
      case Theme::Woods:
        Outcrops(rnd_.Between(1, 3));
        break;
      case Theme::Farm:
        Farmstead(2);
        break;
      case Theme::Outpost:
        FortifiedLine();
        LargeBuilding(0.8);
        WaterTower();
        break;
      case Theme::Rocky:
        Outcrops(rnd_.Between(7, 10));
        break;
      case Theme::Base:
        CornerBastions();
        WaterTower();
        break;
    }
    if (theme != Theme::Base) EnemyLine();
    if (plan_.mines) Minefield(theme == Theme::Base);
    const bool green = plan_.ground != Ground::Desert;
    switch (theme) {
      case Theme::Village:
        Gardens(TreeCount(16));
        ShortHedges(rnd_.Between(4, 6));
        if (green) HedgeRows(1);
        Barricades(rnd_.Between(2, 5));
        break;
      case Theme::Oasis:
        Grove(rnd_.Between(3, 4));
        Barricades(rnd_.Between(3, 6));
        break;
      case Theme::Bocage:
        HedgeRows(plan_.ground == Ground::Snow ? rnd_.Between(2, 3) : rnd_.Between(4, 5));
        TreeLine();
        TreeLine();
        ScatterTrees(TreeCount(8));
        break;
      case Theme::Woods:
        Woods();
        if (rnd_.Chance(0.5)) HedgeRows(1);
        break;
      case Theme::Farm:
        HedgeRows(plan_.ground == Ground::Snow ? rnd_.Between(1, 2) : rnd_.Between(2, 3));
        Orchard();
        TreeLine();
        ScatterTrees(TreeCount(6));
        Barricades(rnd_.Between(1, 3));
        break;
      case Theme::Outpost:
        Barricades(rnd_.Between(4, 7));
        ShortHedges(rnd_.Between(2, 4));
        if (green) TreeLine();
        ScatterTrees(TreeCount(6));
        break;
      case Theme::Rocky:
        Barricades(rnd_.Between(3, 6));
        Grove(rnd_.Between(1, 2));
        break;
      case Theme::Base:
        Barricades(rnd_.Between(6, 9));
        ShortHedges(rnd_.Between(2, 4));
        ScatterTrees(TreeCount(6));
        break;
    }
    if (theme != Theme::Base) Copses(green ? rnd_.Between(4, 7) : rnd_.Between(1, 2));
    Trenches(theme == Theme::Base ? rnd_.Between(3, 5) : green ? rnd_.Between(1, 3) : rnd_.Between(2, 4));
    Craters();
  }

  std::vector<StageLayout::FieldObject> Result() const {
    std::vector<StageLayout::FieldObject> out;
    for (const Shape& s : placed_)
      out.push_back({s.kind, static_cast<float>(s.x), static_cast<float>(Round2(s.y + centre_)),
                     static_cast<float>(s.rotation), static_cast<float>(s.w), static_cast<float>(s.h), s.sprite});
    return out;
  }

 private:
  // ---- placing with the promises kept ----

  Shape Make(Kind kind, double x, double y, double rotation, double w, double h, std::string sprite,
             int group = 0) const {
    Shape s;
    s.kind = kind;
    s.x = Round2(x);
    s.y = Round2(y);
    double r = std::round(rotation);
    r = std::fmod(std::fmod(r, 360.0) + 360.0, 360.0);
    s.rotation = r;
    s.w = Round2(w);
    s.h = Round2(h);
    s.sprite = std::move(sprite);
    s.group = group;
    const double c = std::cos(Radians(r)), n = std::sin(Radians(r));
    const P across = {c * s.w / 2, n * s.w / 2}, up = {-n * s.h / 2, c * s.h / 2};
    s.corner = {{{s.x - across.x - up.x, s.y - across.y - up.y},
                 {s.x + across.x - up.x, s.y + across.y - up.y},
                 {s.x + across.x + up.x, s.y + across.y + up.y},
                 {s.x - across.x + up.x, s.y - across.y + up.y}}};
    return s;
  }

  static double Outer(const Shape& s) {
    double outer = 0;
    for (const P& c : s.corner) outer = std::max(outer, std::fabs(c.x));
    return outer;
  }

  // groupReach: how far out the rest of the structure being placed reaches.
  bool Fits(const Shape& s, const std::vector<Shape>& pending, double groupReach = 0) const {
    const bool decoration = StageLayout::IsDecoration(s.kind), solid = StageLayout::IsSolid(s.kind);
    const double sideLimit = decoration ? DecorationSideLimit : SideLimit;
    const double yLimit = decoration ? HalfHeight - 0.05 : HalfHeight - SubMapBuilder::EdgeMargin;
    for (const P& c : s.corner)
      if (std::fabs(c.x) > sideLimit || std::fabs(c.y) > yLimit) return false;
    if (solid) {
      // A structure either closes on the side fence or leaves room to turn.
      double outer = std::max(Outer(s), groupReach);
      if (s.group != 0) {
        for (const Shape& o : placed_)
          if (o.group == s.group) outer = std::max(outer, Outer(o));
        for (const Shape& o : pending)
          if (o.group == s.group) outer = std::max(outer, Outer(o));
      }
      if (outer < FenceContact && outer > HalfWidth - SubMapBuilder::SolidGap) return false;
    }
    if (!decoration)
      for (const P& k : keep_)
        if (PointShape(s, k) < SubMapBuilder::KeepRadius) return false;
    for (const TerrainRoads::Road& road : roads_.roads) {
      const double need = decoration                ? road.halfWidth + 0.03
                          : (solid || road.through) ? LaneHalf
                                                    : road.halfWidth + 0.08;
      if (ShapeRoad(s, road, need) < need) return false;
    }
    const auto clearOf = [&](const Shape& o) {
      if (s.group != 0 && s.group == o.group) return true;
      if (solid && StageLayout::IsSolid(o.kind)) return ShapeGap(s, o) >= SubMapBuilder::SolidGap;
      if (s.kind == Kind::Tree && o.kind == Kind::Tree)
        return std::hypot(s.x - o.x, s.y - o.y) >= TreeCrowding * (s.w + o.w) / 2;
      return ShapeGap(s, o) >= Apart;
    };
    for (const Shape& o : placed_)
      if (!clearOf(o)) return false;
    for (const Shape& o : pending)
      if (!clearOf(o)) return false;
    return true;
  }

  bool Put(const Shape& s) {
    if (!Fits(s, {})) return false;
    placed_.push_back(s);
    return true;
  }
  bool Put(Kind kind, double x, double y, double rotation, double w, double h, std::string sprite, int group = 0) {
    return Put(Make(kind, x, y, rotation, w, h, std::move(sprite), group));
  }
  // All parts of a structure or none.
  bool PutAll(const std::vector<Shape>& parts) {
    double reach = 0;
    for (const Shape& s : parts) reach = std::max(reach, Outer(s));
    std::vector<Shape> pending;
    for (const Shape& s : parts) {
      if (!Fits(s, pending, reach)) return false;
      pending.push_back(s);
    }
    placed_.insert(placed_.end(), pending.begin(), pending.end());
    return true;
  }
  int NewGroup() { return nextGroup_++; }

  // ---- the ground ----

  double RoadX(double y) const { return TerrainRoads::ThroughRoadX(plan_.terrainVariant, y); }
  // How far out (towards `side`) the lane reaches between heights y0 and y1.
  double LaneEdge(int side, double y0, double y1) const {
    double edge = -1e9;
    for (int k = 0; k <= 8; ++k) edge = std::max(edge, side * RoadX(y0 + (y1 - y0) * k / 8.0) + LaneHalf);
    return edge;
  }
  // The x that puts an object's outer corner just inside the side edge.
  static double AtFence(int side, double w, double h, double rotation) {
    const double r = Radians(rotation);
    const double reach = std::fabs(w / 2 * std::cos(r)) + std::fabs(h / 2 * std::sin(r));
    return side * (SideLimit - 0.005 - reach);
  }
  int Side() { return rnd_.Chance(0.5) ? -1 : 1; }
  // The y of a side road at x (its line runs left to right).
  static double SideRoadY(const TerrainRoads::Road& road, double x) {
    for (std::size_t i = 0; i + 1 < road.line.size(); ++i) {
      const P a = road.line[i], b = road.line[i + 1];
      if (x >= a.x && x <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : a.y;
    }
    return road.line.front().y;
  }

  // ---- what the pictures show ----

  std::string TreeSprite() {
    if (plan_.ground == Ground::Snow) return "TreeSnow";
    if (plan_.ground == Ground::Desert) return "TreePalm";
    return rnd_.Chance(0.5) ? "Tree1" : "Tree2";
  }
  std::string HouseSprite() {
    if (plan_.ground == Ground::Snow) return "HouseSnow";
    if (plan_.ground == Ground::Desert) return "HouseDesert";
    if (plan_.period == Period::ColdWar) return rnd_.Chance(0.7) ? "House2" : "House1";
    return rnd_.Chance(0.8) ? "House1" : "House2";
  }
  double TreeSize() { return plan_.ground == Ground::Desert ? rnd_.Uniform(0.65, 0.9) : rnd_.Uniform(0.65, 1.05); }
  int TreeCount(int usual) {
    if (plan_.ground == Ground::Desert) return usual / 3;
    return plan_.ground == Ground::Snow ? usual + usual / 2 : usual;
  }
  // A tree at (x, y), moved in from the edges so its crown fits. Trees turn
  // by quarter turns only: the crown looks different and the square
  // footprint stays where it is.
  bool PutTree(double x, double y) {
    const double d = TreeSize();
    const double xLimit = SideLimit - 0.01 - d / 2;
    const double yLimit = HalfHeight - SubMapBuilder::EdgeMargin - 0.01 - d / 2;
    return Put(Kind::Tree, std::clamp(x, -xLimit, xLimit), std::clamp(y, -yLimit, yLimit), 90 * rnd_.Between(0, 3), d,
               d, TreeSprite());
  }

  // ---- structures ----

  // Houses with their long side to the through road: against the side fence,
  // or a terrace of two from the lane to the fence.
  void HousesAlongThroughRoad() {
    const int first = Side();
    for (int side : {first, -first}) {
      double y = rnd_.Uniform(-3.6, -2.8);
      while (y < 4.0) {
        const double length = rnd_.Uniform(0.85, 1.1);  // along the road
        const double inner = LaneEdge(side, y, y + length) + 0.01;
        const double strip = SideLimit - 0.005 - inner;
        const double rotation = side > 0 ? 90 : 270;  // the ridge along the road
        const double cy = y + length / 2;
        bool placed = false;
        if (strip >= 0.6 && strip <= 1.2) {
          placed = Put(Kind::House, side * (inner + strip / 2), cy, rotation, length, strip, HouseSprite());
        } else if (strip > 1.2 && strip <= 2.0 && rnd_.Chance(0.6)) {
          const int group = NewGroup();
          const double first = strip / 2 + rnd_.Uniform(-0.08, 0.08), second = strip - first + 0.02;
          placed =
              PutAll({Make(Kind::House, side * (inner + first / 2), cy, rotation, length, first, HouseSprite(), group),
                      Make(Kind::House, side * (inner + first - 0.02 + second / 2), cy, rotation,
                           length * rnd_.Uniform(0.85, 1.0), second, HouseSprite(), group)});
        }
        if (!placed) {
          const double depth = rnd_.Uniform(0.72, 0.9);
          placed = Put(Kind::House, AtFence(side, length, depth, rotation), cy, rotation, length, depth, HouseSprite());
        }
        y += placed ? length + SubMapBuilder::SolidGap + rnd_.Uniform(0.02, 0.5) : 0.35;
      }
    }
  }

  // Terraces along the village street, on both sides of it and of the
  // through road, turned with the street.
  void HousesAlongCrossRoad() {
    const TerrainRoads::Road& street = roads_.roads[1];
    for (int half : {-1, 1})
      for (int face : {-1, 1}) {
        const double x0 = half * 0.9, x1 = half * 2.0;
        const double slope = std::atan2(SideRoadY(street, x1) - SideRoadY(street, x0), x1 - x0);
        const double angle = slope * 180.0 / Pi + (half < 0 ? 180.0 : 0.0);
        const P along = {std::cos(slope) * half, std::sin(slope) * half};  // outwards along the street
        const P normal = {-std::sin(slope) * face, std::cos(slope) * face};
        const double depth = rnd_.Uniform(0.72, 0.88);
        const double offset = LaneHalf + 0.02 + depth / 2 + rnd_.Uniform(0.0, 0.12);
        const double innerX = RoadX(SideRoadY(street, half * 0.6)) + half * (LaneHalf + 0.14);
        const P start = {innerX + normal.x * offset, SideRoadY(street, innerX) + normal.y * offset};
        // Long enough that the far corner meets the side fence.
        const double full =
            (SideLimit - 0.02 - depth / 2 * std::fabs(std::sin(slope)) - half * start.x) / std::fabs(std::cos(slope));
        bool done = false;
        for (double shrink = 0.0; shrink <= 0.06 && !done; shrink += 0.03) {
          const double length = full - shrink;
          if (length < 0.6) break;
          const int group = NewGroup();
          if (length <= 1.2) {
            const P c = {start.x + along.x * length / 2, start.y + along.y * length / 2};
            done = PutAll({Make(Kind::House, c.x, c.y, angle, length, depth, HouseSprite(), group)});
          } else {
            const double first = length / 2 + rnd_.Uniform(-0.1, 0.1), second = length - first + 0.02;
            const P c1 = {start.x + along.x * first / 2, start.y + along.y * first / 2};
            const double s2 = first - 0.02 + second / 2;
            const P c2 = {start.x + along.x * s2, start.y + along.y * s2};
            done = PutAll(
                {Make(Kind::House, c1.x, c1.y, angle, first, depth, HouseSprite(), group),
                 Make(Kind::House, c2.x, c2.y, angle, second, depth * rnd_.Uniform(0.9, 1.0), HouseSprite(), group)});
          }
        }
      }
  }

  // A church, town hall or barracks against a side fence.
  void LargeBuilding(double chance) {
    if (!rnd_.Chance(chance)) return;
    for (int attempt = 0; attempt < 30; ++attempt) {
      const double w = rnd_.Uniform(1.3, 1.65), h = rnd_.Uniform(1.0, 1.25);
      const double rotation = rnd_.Chance(0.5) ? 0 : 90;
      if (Put(Kind::Building, AtFence(Side(), w, h, rotation), rnd_.Uniform(-3.0, 3.8), rotation, w, h, "Building"))
        return;
    }
  }

  // A farmhouse against a side fence, with a barn beside it.
  void Farmstead(int count) {
    int built = 0;
    for (int attempt = 0; attempt < 40 && built < count; ++attempt) {
      const int side = Side();
      const double y = rnd_.Uniform(-3.0, 3.2);
      const double hw = rnd_.Uniform(0.85, 1.05), hh = rnd_.Uniform(0.72, 0.85);
      const int group = NewGroup();
      std::vector<Shape> parts = {Make(Kind::House, AtFence(side, hw, hh, 0), y, 0, hw, hh, HouseSprite(), group)};
      if (rnd_.Chance(0.7)) {
        const double bw = rnd_.Uniform(0.7, 0.85), bh = rnd_.Uniform(1.1, 1.35);  // the barn, end on
        const int up = rnd_.Chance(0.5) ? 1 : -1;
        parts.push_back(Make(Kind::Building, AtFence(side, bw, bh, 0), y + up * (hh / 2 + bh / 2 - 0.02), 0, bw, bh,
                             "Building", group));
      }
      if (PutAll(parts)) ++built;
    }
  }

  // Rock outcrops: a boulder with a smaller stone or two against it.
  void Outcrops(int count) {
    int built = 0;
    for (int attempt = 0; attempt < count * 12 && built < count; ++attempt) {
      const double d = rnd_.Uniform(0.45, 0.7);
      const int side = Side();
      const bool fence = rnd_.Chance(0.5);
      const double x = fence ? AtFence(side, d, d, 0) : rnd_.Uniform(-1.25, 1.25);
      const double y = rnd_.Uniform(-3.6, 4.2);
      const int group = NewGroup();
      std::vector<Shape> parts = {
          Make(Kind::Rock, x, y, rnd_.Between(0, 359), d, d, d > 0.58 ? "Rock2" : "Rocks", group)};
      for (int k = rnd_.Between(0, 2); k > 0; --k) {
        // Against the fence the stones lie on the field side.
        const double s = rnd_.Uniform(0.22, 0.36);
        const double a = fence ? (side > 0 ? Pi : 0.0) + rnd_.Uniform(-1.2, 1.2) : rnd_.Uniform(0, 2 * Pi);
        const double r = d / 2 + s / 2 - 0.06;
        parts.push_back(
            Make(Kind::Rock, x + std::cos(a) * r, y + std::sin(a) * r, rnd_.Between(0, 359), s, s, "Rock1", group));
      }
      if (PutAll(parts)) ++built;
    }
  }

  // A wall across the field in front of the enemy, from each side fence
  // towards the road, with a watchtower where it meets the fence.
  void FortifiedLine() {
    const double y = rnd_.Uniform(-1.6, 0.2);
    for (int side : {-1, 1}) WallFromFence(side, y + rnd_.Uniform(-0.15, 0.15), 0.8);
  }

  // A wall along y from the side fence inwards until something stops it.
  void WallFromFence(int side, double y, double towerChance) {
    const int group = NewGroup();
    double u = SideLimit - 0.005;  // distance of the wall's outer end from the centre line
    if (rnd_.Chance(towerChance) && Put(Kind::WatchTower, side * (u - WatchTowerSize / 2), y, 0, WatchTowerSize,
                                        WatchTowerSize, "WatchTower", group))
      u -= WatchTowerSize - 0.04;
    const double lane = LaneEdge(side, y - 0.2, y + 0.2) + 0.02;
    while (u - lane > 0.3) {
      const double length = std::min(WallSection, u - lane);
      if (!Put(Kind::Wall, side * (u - length / 2), y, 0, length, WallThickness, "DefensiveWall", group)) break;
      u -= length - 0.02;
    }
  }

  // The corners of a defence map: a watchtower and a wall at each.
  void CornerBastions() {
    const double y = rnd_.Uniform(2.95, 3.2);
    for (int sy : {-1, 1})
      for (int sx : {-1, 1}) WallFromFence(sx, sy * y, 1.0);
  }

  void WaterTower() {
    for (int attempt = 0; attempt < 25; ++attempt) {
      const double x = rnd_.Chance(0.6) ? AtFence(Side(), WaterTowerSize, WaterTowerSize, 0) : rnd_.Uniform(-1.2, 1.2);
      if (Put(Kind::WaterTower, x, rnd_.Uniform(-3.5, 4.2), 0, WaterTowerSize, WaterTowerSize, "WaterTower")) return;
    }
  }

  // Sandbag positions dug in ahead of the enemy.
  void EnemyLine() {
    const int wanted = plan_.ground == Ground::Desert ? rnd_.Between(2, 3) : rnd_.Between(1, 3);
    int built = 0;
    for (int attempt = 0; attempt < 60 && built < wanted; ++attempt) {
      const double rotation = rnd_.Uniform(-6, 6);
      const double x = rnd_.Chance(0.6) ? AtFence(Side(), SandbagW, SandbagH, rotation) : rnd_.Uniform(-1.0, 1.0);
      if (Put(Kind::Sandbag, x, rnd_.Uniform(-1.1, 0.6), rotation, SandbagW, SandbagH, "Sandbag")) ++built;
    }
  }

  // ---- what breaks ----

  // Rows of hedgerow across the field, broken where units stand and at the road.
  void HedgeRows(int rows) {
    std::vector<double> used;
    for (int attempt = 0; attempt < 30 && static_cast<int>(used.size()) < rows; ++attempt) {
      const double y = rnd_.Uniform(-3.5, 3.9);
      if (std::any_of(used.begin(), used.end(), [&](double u) { return std::fabs(u - y) < 1.3; })) continue;
      used.push_back(y);
      const double slant = rnd_.Uniform(-6, 6);
      const int group = NewGroup();
      double x = -SideLimit + 0.03;
      while (x < SideLimit - 0.35) {
        const double length = std::min(rnd_.Uniform(0.8, 1.0), SideLimit - 0.03 - x);
        const double cx = x + length / 2;
        Put(Kind::Hedgerow, cx, y + std::tan(Radians(slant)) * cx + rnd_.Uniform(-0.03, 0.03),
            slant + rnd_.Uniform(-3, 3), length + 0.03, HedgeThickness, "Hedgerow", group);
        x += length;
      }
      // Trees grow out of the hedges.
      for (int k = rnd_.Between(1, 3); k > 0; --k) {
        const double tx = rnd_.Uniform(-2.2, 2.2);
        PutTree(tx, y + std::tan(Radians(slant)) * tx + (rnd_.Chance(0.5) ? 0.4 : -0.4));
      }
    }
  }

  // Short hedges from the side fences: garden and field edges (none in the desert).
  void ShortHedges(int count) {
    if (plan_.ground == Ground::Desert) return;
    for (int k = 0; k < count; ++k) {
      const int side = Side(), group = NewGroup();
      const double y = rnd_.Uniform(-3.5, 4.0), length = rnd_.Uniform(0.7, 0.9);
      double u = SideLimit - 0.03;
      for (int n = rnd_.Between(1, 2); n > 0; --n, u -= length)
        Put(Kind::Hedgerow, side * (u - length / 2), y, rnd_.Uniform(-4, 4), length + 0.03, HedgeThickness, "Hedgerow",
            group);
    }
  }

  // Trees in the gardens behind and between the houses.
  void Gardens(int count) {
    int planted = 0;
    for (int attempt = 0; attempt < count * 8 && planted < count; ++attempt) {
      const double x = Side() * rnd_.Uniform(0.9, 2.25);
      if (PutTree(x, rnd_.Uniform(-3.6, 4.2))) ++planted;
    }
  }

  // A grove: trees close together around a point.
  void Grove(int count) {
    for (int g = 0; g < count; ++g) {
      const double cx = Side() * rnd_.Uniform(1.2, 1.9), cy = rnd_.Uniform(-3.0, 3.5);
      for (int attempt = 0; attempt < 14; ++attempt) {
        const double a = rnd_.Uniform(0, 2 * Pi), r = rnd_.Uniform(0, 0.8);
        PutTree(cx + std::cos(a) * r, cy + std::sin(a) * r * 1.3);
      }
    }
  }

  // Woods on the wide side of the road, a tree line along the other fence.
  void Woods() {
    const int variant = plan_.terrainVariant;
    const int wide = variant == 2 ? 1 : variant == 3 ? -1 : Side();
    for (int w = rnd_.Between(3, 4); w > 0; --w) {
      const double cx = wide * rnd_.Uniform(1.2, 1.9), cy = rnd_.Uniform(-3.0, 3.6);
      const double rx = rnd_.Uniform(0.8, 1.3), ry = rnd_.Uniform(1.0, 1.9);
      const int attempts = plan_.ground == Ground::Snow ? 120 : 100;
      for (int attempt = 0; attempt < attempts; ++attempt) {
        const double a = rnd_.Uniform(0, 2 * Pi), r = std::sqrt(rnd_.Uniform(0, 1));
        PutTree(cx + std::cos(a) * r * rx, cy + std::sin(a) * r * ry);
      }
    }
    TreeLine(-wide);
    if (rnd_.Chance(0.5)) {
      const double cx = -wide * rnd_.Uniform(1.4, 1.9), cy = rnd_.Uniform(-2.5, 3.0);
      for (int attempt = 0; attempt < 40; ++attempt) {
        const double a = rnd_.Uniform(0, 2 * Pi), r = std::sqrt(rnd_.Uniform(0, 1));
        PutTree(cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 1.1);
      }
    }
    ScatterTrees(TreeCount(6));
  }

  // Small clumps of trees in the fields.
  void Copses(int count) {
    for (int c = 0; c < count; ++c) {
      const double cx = Side() * rnd_.Uniform(1.3, 2.1), cy = rnd_.Uniform(-3.6, 4.2);
      for (int attempt = 0; attempt < 14; ++attempt) {
        const double a = rnd_.Uniform(0, 2 * Pi), r = rnd_.Uniform(0, 0.75);
        PutTree(cx + std::cos(a) * r, cy + std::sin(a) * r);
      }
    }
  }

  // A line of trees along a side fence (side 0: either).
  void TreeLine(int side = 0) {
    if (side == 0) side = Side();
    const double start = rnd_.Uniform(-3.8, 0.5), end = start + rnd_.Uniform(3.0, 6.0);
    for (double y = start; y < end; y += rnd_.Uniform(0.5, 0.75)) PutTree(side * 2.5, y);
  }

  // An orchard: trees in rows.
  void Orchard() {
    for (int attempt = 0; attempt < 6; ++attempt) {
      const int side = Side();
      const double x0 = side * rnd_.Uniform(1.2, 1.7), y0 = rnd_.Uniform(-3.3, 2.4);
      int planted = 0;
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
          if (Put(Kind::Tree, x0 + (col - 1) * 0.55, y0 + row * 0.6, 90 * rnd_.Between(0, 3), 0.5, 0.5, TreeSprite()))
            ++planted;
      if (planted >= 4) return;
    }
  }

  // Crates and barricades beside the road and in the field.
  void Barricades(int count) {
    int built = 0;
    for (int attempt = 0; attempt < count * 10 && built < count; ++attempt) {
      const double y = rnd_.Uniform(-3.6, 4.2);
      const double x = rnd_.Chance(0.6) ? RoadX(y) + Side() * rnd_.Uniform(0.9, 1.2) : rnd_.Uniform(-2.3, 2.3);
      if (Put(Kind::LowObstacle, x, y, rnd_.Uniform(-35, 35), rnd_.Uniform(0.38, 0.5), 0.16, "Barricade")) ++built;
    }
  }

  // Single trees standing in the fields.
  void ScatterTrees(int count) {
    int planted = 0;
    for (int attempt = 0; attempt < count * 10 && planted < count; ++attempt)
      if (PutTree(rnd_.Uniform(-2.3, 2.3), rnd_.Uniform(-3.7, 4.3))) ++planted;
  }

  // Staggered rows of mines across the approach (on a defence map across
  // both approaches), more rows where units leave too little room, and a few
  // mines among the enemy.
  void Minefield(bool defence) {
    const int wanted = rnd_.Between(8, 12);
    int laid = 0;
    const auto row = [&](double y, double offset) {
      for (double x = -2.25 + offset; x <= 2.3; x += 0.5)
        if (Put(Kind::Mine, x + rnd_.Uniform(-0.07, 0.07), y + rnd_.Uniform(-0.07, 0.07), 0, MineSize, MineSize,
                "AntitankMine"))
          ++laid;
    };
    const double first = defence ? rnd_.Uniform(1.4, 2.2) : rnd_.Uniform(-2.7, -1.4);
    row(first, 0.0);
    row(first + 0.45, 0.25);
    if (defence) row(-first, 0.0);
    for (int band = 0; band < 4 && laid < wanted; ++band) {
      const double y = rnd_.Uniform(-3.4, 3.6);
      row(y, 0.0);
      row(y + 0.45, 0.25);
    }
    for (int attempt = 0; attempt < 60 && laid < wanted + 3; ++attempt)
      if (Put(Kind::Mine, rnd_.Uniform(-2.2, 2.2), rnd_.Uniform(-3.6, 4.0), 0, MineSize, MineSize, "AntitankMine"))
        ++laid;
  }

  // ---- ground decoration ----

  // A stream across the lower field, meandering, passing under each road.
  void Stream() {
    const int group = NewGroup();
    double x = -DecorationSideLimit + 0.1, y = rnd_.Uniform(-3.3, -1.9);
    double heading = rnd_.Uniform(-15, 15);  // degrees from the x axis
    while (x < DecorationSideLimit - 0.1) {
      const double length = 0.75, a = Radians(heading);
      Put(Kind::Stream, x + std::cos(a) * length / 2, y + std::sin(a) * length / 2, heading, length + 0.08, StreamWidth,
          "Stream", group);
      x += std::cos(a) * length;
      y += std::sin(a) * length;
      heading = std::clamp(heading + rnd_.Uniform(-22, 22), -30.0, 30.0);
      if (y < -3.6) heading = std::fabs(heading);
      if (y > -1.5) heading = -std::fabs(heading);
    }
  }

  void Trenches(int count) {
    for (int k = 0, attempt = 0; k < count && attempt < count * 10; ++attempt)
      if (Put(Kind::Trench, rnd_.Uniform(-2.0, 2.0), rnd_.Uniform(-1.6, 1.2), rnd_.Uniform(-12, 12),
              rnd_.Uniform(0.8, 1.3), TrenchWidth, "Trench"))
        ++k;
  }

  void Craters() {
    const int count = plan_.period == Period::War ? rnd_.Between(8, 14) : rnd_.Between(3, 6);
    for (int k = 0, attempt = 0; k < count && attempt < count * 10; ++attempt) {
      const double d = rnd_.Uniform(0.3, 0.6);
      if (Put(Kind::Crater, rnd_.Uniform(-2.3, 2.3), rnd_.Uniform(-4.6, 4.6), rnd_.Between(0, 359), d, d, "Crater"))
        ++k;
    }
  }

  const SubMapBuilder::Plan& plan_;
  LayoutRandom rnd_;
  const TerrainRoads::Variant& roads_;
  double centre_;
  std::vector<P> keep_;  // local to the centre
  std::vector<Shape> placed_;
  int nextGroup_ = 1;
};

}  // namespace

std::vector<StageLayout::FieldObject> SubMapBuilder::Build(const Plan& plan) {
  Site site(plan);
  site.Build();
  return site.Result();
}

std::vector<int> SubMapBuilder::VariantsFor(Theme theme) {
  switch (theme) {
    case Theme::Village:
    case Theme::Oasis:
      return {5};
    case Theme::Farm:
      return {4};
    case Theme::Outpost:
      return {1, 4};
    case Theme::Base:
      return {TerrainRoads::Crossing};
    default:
      return {1, 2, 3};
  }
}

const char* SubMapBuilder::ThemeName(Theme theme) {
  switch (theme) {
    case Theme::Village:
      return "village";
    case Theme::Bocage:
      return "bocage";
    case Theme::Woods:
      return "woods";
    case Theme::Farm:
      return "farm";
    case Theme::Outpost:
      return "outpost";
    case Theme::Rocky:
      return "rocky";
    case Theme::Oasis:
      return "oasis";
    default:
      return "base";
  }
}
