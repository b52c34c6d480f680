// Holds every battle layout to what the battle needs of its map: each unit
// of each placement table a scene loads, for every country that loads it,
// starts on open ground; so do the player's tank, the escorts and where they
// regroup, and on defence maps the squad's start positions and the lanes
// the waves drive in along. Every sub-map keeps a lane from its bottom to its top edge,
// solid objects leave room to turn, nothing stands on a road, and the roads
// of all terrain pictures join from one sub-map to the next.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/battle-data/LayoutTestScenes.h"
#include "tools/layout/TerrainRoads.h"

namespace {

using layouttest::Scene;
using Kind = StageLayout::Kind;
using FieldObject = StageLayout::FieldObject;

// A tank is at most 1.1 units long: it needs this much room around its centre.
constexpr float UnitRadius = 0.45f;
constexpr float LaneWidth = 1.2f;
constexpr float SolidGap = 1.2f;
// Parts of one structure (a terrace, a wall and its tower) touch.
constexpr float Touching = 0.02f;
// Escort slots 1 to 4 beside the player's tank, and the five places of a wave.
constexpr float EscortX[] = {1.0f, -1.0f, 2.0f, -2.0f};
constexpr float WaveOffsets[] = {0.0f, -1.0f, 1.0f, -2.0f, 2.0f};
// How far in from the edge a wave's lanes stay open.
constexpr float WaveLaneDepth = 2.1f;

std::string Num(double v) {
  char text[24];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

std::string At(float x, float y) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", x, y);
  return text;
}

// The four corners of a footprint.
std::array<TerrainRoads::Point, 4> Corners(const FieldObject& o) {
  const double r = o.rotation * 3.14159265358979323846 / 180.0, c = std::cos(r), s = std::sin(r);
  const double ax = c * o.w / 2, ay = s * o.w / 2, ux = -s * o.h / 2, uy = c * o.h / 2;
  return {{{o.x - ax - ux, o.y - ay - uy},
           {o.x + ax - ux, o.y + ay - uy},
           {o.x + ax + ux, o.y + ay + uy},
           {o.x - ax + ux, o.y - ay + uy}}};
}

double PointSegment(TerrainRoads::Point a, TerrainRoads::Point b, TerrainRoads::Point p) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The gap between two footprints; 0 when they overlap.
double Gap(const FieldObject& a, const FieldObject& b) {
  const auto ca = Corners(a), cb = Corners(b);
  for (const auto& p : ca)
    if (StageLayout::DistanceToFootprint(b, static_cast<float>(p.x), static_cast<float>(p.y)) == 0.0f) return 0.0;
  for (const auto& p : cb)
    if (StageLayout::DistanceToFootprint(a, static_cast<float>(p.x), static_cast<float>(p.y)) == 0.0f) return 0.0;
  double best = 1e9;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      best = std::min(best, PointSegment(cb[j], cb[(j + 1) % 4], ca[i]));
      best = std::min(best, PointSegment(ca[i], ca[(i + 1) % 4], cb[j]));
    }
  return best;
}

class LayoutValidatorTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override { engine::Log::Reset(); }

  // Runs check on every sub-map of every scene whose layout loads.
  template <typename Check>
  void ForEachSubMap(Check check) {
    for (const auto& [name, scene] : layouttest::Scenes()) {
      const StageLayout* layout = layouttest::LayoutOf(name);
      ASSERT_NE(layout, nullptr) << name << " has no layout";
      for (int n = 1; n <= layout->SubMapCount(); ++n) check(scene, *layout, n);
    }
  }
};

TEST_F(LayoutValidatorTest, EveryUnitOfEveryTableASceneLoadsStandsOnOpenGround) {
  int checked = 0;
  ForEachSubMap([&](const Scene& scene, const StageLayout& layout, int n) {
    for (const auto& [path, countries] : scene.tables) {
      const auto& store = layouttest::TableOf(path);
      for (const char* kind : {"TANK", "VEHICLE"}) {
        const auto units = PlacementTable::ReadUnits(store, kind, n).units;
        for (std::size_t i = 0; i < units.size(); ++i) {
          ++checked;
          EXPECT_TRUE(layout.IsOpenGround(units[i].x, units[i].y, UnitRadius))
              << scene.name << " sub-map " << n << ": " << kind << " " << i + 1 << " of " << path << " at "
              << At(units[i].x, units[i].y) << " stands on a field object";
        }
      }
      if (n != 1) continue;
      const auto trucks = PlacementTable::ReadTrucks(store).units;
      for (std::size_t i = 0; i < trucks.size(); ++i) {
        ++checked;
        EXPECT_TRUE(layout.IsOpenGround(trucks[i].x, trucks[i].y, UnitRadius))
            << scene.name << " sub-map 1: truck " << i + 1 << " of " << path << " at " << At(trucks[i].x, trucks[i].y)
            << " stands on a field object";
      }
    }
  });
  EXPECT_GT(checked, 5000) << "the tables hold far fewer units than the stages need";
}

TEST_F(LayoutValidatorTest, TheSquadHasRoomToStartRegroupAndDefend) {
  ForEachSubMap([&](const Scene& scene, const StageLayout& layout, int n) {
    const float centre = StagePlayArea::SubMapCentreY(n);
    const auto expectOpen = [&](float x, float y, const std::string& who) {
      EXPECT_TRUE(layout.IsOpenGround(x, y, UnitRadius))
          << scene.name << " sub-map " << n << ": " << who << " at " << At(x, y) << " stands on a field object";
    };
    if (scene.defence) {
      for (std::size_t i = 0; i < scene.starts.size(); ++i)
        expectOpen(scene.starts[i].x, scene.starts[i].y, "squad start position " + std::to_string(i % 5));
      // Waves drive in across the middle of each edge, five abreast.
      for (float o : WaveOffsets) {
        expectOpen(o, StagePlayArea::HalfHeight, "a wave from the front");
        expectOpen(o, -StagePlayArea::HalfHeight, "a wave from behind");
        expectOpen(StagePlayArea::HalfWidth, o, "a wave from the right");
        expectOpen(-StagePlayArea::HalfWidth, o, "a wave from the left");
      }
      // A wave from the front or from behind drives straight in before its
      // tanks choose where to go: a wall across a lane would park them
      // outside the fight, behind cover the player cannot shoot through.
      for (float o : WaveOffsets) {
        for (float in = 0.0f; in <= WaveLaneDepth; in += 0.1f) {
          expectOpen(o, StagePlayArea::HalfHeight - in, "the lane of a wave from the front");
          expectOpen(o, -StagePlayArea::HalfHeight + in, "the lane of a wave from behind");
        }
      }
      return;
    }
    // The player's tank starts (or enters every later sub-map) here.
    expectOpen(0.0f, centre + StagePlayArea::PlayerStartY, "the player's tank");
    if (scene.mode == layouttest::Mode::Battlefield) return;
    for (int slot = 1; slot <= 4; ++slot)
      expectOpen(EscortX[slot - 1], centre + StagePlayArea::PlayerStartY, "escort slot " + std::to_string(slot));
    // Entering sub-map n + 1, the escorts regroup at y = (n + 1) x 10 - 15.5.
    if (n < layout.SubMapCount())
      for (int i = 0; i < 4; ++i)
        expectOpen(EscortX[i], (n + 1) * 10.0f - 15.5f, "escort " + std::to_string(i) + " regrouping");
  });
}

// A tank 1.2 units across can drive from the bottom edge to the top edge of
// every sub-map without touching anything but ground decoration.
TEST_F(LayoutValidatorTest, EverySubMapHasALaneFromBottomToTop) {
  constexpr float Step = 0.05f, Radius = LaneWidth / 2;
  constexpr int Columns = static_cast<int>((2 * (2.5f - Radius)) / Step) + 1;
  constexpr int Rows = static_cast<int>(2 * StagePlayArea::HalfHeight / Step) + 1;
  ForEachSubMap([&](const Scene& scene, const StageLayout& layout, int n) {
    const float bottom = StagePlayArea::SubMapCentreY(n) - StagePlayArea::HalfHeight;
    std::vector<char> blocked(static_cast<std::size_t>(Columns) * Rows, 0);
    const auto xOf = [&](int c) { return -(2.5f - Radius) + c * Step; };
    const auto yOf = [&](int r) { return bottom + r * Step; };
    for (const FieldObject& o : layout.Objects(n)) {
      if (StageLayout::IsDecoration(o.kind)) continue;
      const float reach = std::hypot(o.w, o.h) / 2 + Radius;
      const int c0 = std::max(0, static_cast<int>((o.x - reach - xOf(0)) / Step));
      const int c1 = std::min(Columns - 1, static_cast<int>((o.x + reach - xOf(0)) / Step) + 1);
      const int r0 = std::max(0, static_cast<int>((o.y - reach - bottom) / Step));
      const int r1 = std::min(Rows - 1, static_cast<int>((o.y + reach - bottom) / Step) + 1);
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
          if (StageLayout::DistanceToFootprint(o, xOf(c), yOf(r)) < Radius)
            blocked[static_cast<std::size_t>(r) * Columns + c] = 1;
    }
    std::deque<int> open;
    std::vector<char> seen(blocked.size(), 0);
    for (int c = 0; c < Columns; ++c)
      if (!blocked[static_cast<std::size_t>(c)]) {
        seen[static_cast<std::size_t>(c)] = 1;
        open.push_back(c);
      }
    bool through = false;
    while (!open.empty() && !through) {
      const int cell = open.front();
      open.pop_front();
      const int r = cell / Columns, c = cell % Columns;
      if (r == Rows - 1) through = true;
      const int next[4][2] = {{r + 1, c}, {r - 1, c}, {r, c + 1}, {r, c - 1}};
      for (const auto& rc : next) {
        if (rc[0] < 0 || rc[0] >= Rows || rc[1] < 0 || rc[1] >= Columns) continue;
        const std::size_t k = static_cast<std::size_t>(rc[0]) * Columns + rc[1];
        if (blocked[k] || seen[k]) continue;
        seen[k] = 1;
        open.push_back(static_cast<int>(k));
      }
    }
    EXPECT_TRUE(through) << scene.name << " sub-map " << n << ": no lane " << Num(LaneWidth)
                         << " units wide from the bottom edge to the top edge";
  });
}

// Solid objects are either parts of one structure (touching) or far enough
// apart to turn between; a structure either closes on a side fence or leaves
// room to turn beside it.
TEST_F(LayoutValidatorTest, SolidObjectsLeaveRoomToTurn) {
  ForEachSubMap([&](const Scene& scene, const StageLayout& layout, int n) {
    std::vector<const FieldObject*> solids;
    for (const FieldObject& o : layout.Objects(n))
      if (StageLayout::IsSolid(o.kind)) solids.push_back(&o);
    // Structures: solids joined by touching.
    std::vector<int> structure(solids.size());
    for (std::size_t i = 0; i < solids.size(); ++i) structure[i] = static_cast<int>(i);
    const auto root = [&](int i) {
      while (structure[static_cast<std::size_t>(i)] != i) i = structure[static_cast<std::size_t>(i)];
      return i;
    };
    std::vector<std::vector<double>> gaps(solids.size(), std::vector<double>(solids.size(), 0.0));
    for (std::size_t a = 0; a < solids.size(); ++a)
      for (std::size_t b = a + 1; b < solids.size(); ++b) {
        gaps[a][b] = Gap(*solids[a], *solids[b]);
        if (gaps[a][b] <= Touching)
          structure[static_cast<std::size_t>(root(static_cast<int>(b)))] = root(static_cast<int>(a));
      }
    for (std::size_t a = 0; a < solids.size(); ++a)
      for (std::size_t b = a + 1; b < solids.size(); ++b)
        if (root(static_cast<int>(a)) != root(static_cast<int>(b))) {
          EXPECT_GE(gaps[a][b], SolidGap - 0.01)
              << scene.name << " sub-map " << n << ": " << StageLayout::KindName(solids[a]->kind) << " at "
              << At(solids[a]->x, solids[a]->y) << " and " << StageLayout::KindName(solids[b]->kind) << " at "
              << At(solids[b]->x, solids[b]->y) << " leave a gap of " << Num(gaps[a][b]);
        }
    std::vector<double> reach(solids.size(), 0.0);
    for (std::size_t i = 0; i < solids.size(); ++i)
      for (const auto& p : Corners(*solids[i])) {
        double& r = reach[static_cast<std::size_t>(root(static_cast<int>(i)))];
        r = std::max(r, std::fabs(p.x));
      }
    for (std::size_t i = 0; i < solids.size(); ++i) {
      if (root(static_cast<int>(i)) != static_cast<int>(i)) continue;
      const double gapToFence = 2.5 - reach[i];
      EXPECT_TRUE(gapToFence <= 0.1 + 0.005 || gapToFence >= SolidGap - 0.01)
          << scene.name << " sub-map " << n << ": " << StageLayout::KindName(solids[i]->kind) << " at "
          << At(solids[i]->x, solids[i]->y) << " leaves " << Num(gapToFence) << " to the side fence";
    }
  });
}

TEST_F(LayoutValidatorTest, ObjectsStayInsideTheirSubMapAndOffTheRoads) {
  ForEachSubMap([&](const Scene& scene, const StageLayout& layout, int n) {
    const TerrainRoads::Variant& roads = TerrainRoads::Get(layout.TerrainVariant(n));
    const float centre = StagePlayArea::SubMapCentreY(n);
    for (const FieldObject& o : layout.Objects(n)) {
      const std::string what =
          scene.name + " sub-map " + std::to_string(n) + ": " + StageLayout::KindName(o.kind) + " at " + At(o.x, o.y);
      const bool decoration = StageLayout::IsDecoration(o.kind);
      for (const auto& p : Corners(o)) {
        // Ground marks may hang over the side edges, out of sight.
        if (!decoration) {
          EXPECT_LE(std::fabs(p.x), 2.5 + 0.005) << what << " reaches beyond the side fence";
        }
        EXPECT_LE(std::fabs(p.y - centre), 5.0 + 0.005) << what << " reaches into the next sub-map";
      }
      std::array<TerrainRoads::Point, 4> local = Corners(o);
      for (auto& p : local) p.y -= centre;
      for (const TerrainRoads::Road& road : roads.roads) {
        double distance = 1e9;
        for (int i = 0; i < 4; ++i)
          distance = std::min(distance, TerrainRoads::SegmentDistanceToLine(road, local[i], local[(i + 1) % 4]));
        const double need = road.through && !decoration ? LaneWidth / 2 : road.halfWidth;
        EXPECT_GE(distance, need - 0.005) << what << " stands on the " << (road.through ? "through road" : "side road")
                                          << " of terrain " << layout.TerrainVariant(n);
      }
    }
  });
}

TEST_F(LayoutValidatorTest, MinesLieOnMineStagesOnly) {
  ForEachSubMap([&](const Scene& scene, const StageLayout& layout, int n) {
    const auto& objects = layout.Objects(n);
    const long mines =
        std::count_if(objects.begin(), objects.end(), [](const FieldObject& o) { return o.kind == Kind::Mine; });
    if (layout.HasMines()) {
      EXPECT_GE(mines, 6) << scene.name << " sub-map " << n << ": a mine stage with hardly a mine";
    } else {
      EXPECT_EQ(mines, 0) << scene.name << " sub-map " << n << ": mines on a stage without them";
    }
  });
}

// Any terrain picture may follow any other: every through road crosses the
// bottom and top edges at the same x, heading straight up.
TEST_F(LayoutValidatorTest, EveryTerrainsRoadJoinsTheNextSubMap) {
  for (int v = 1; v <= TerrainRoads::VariantCount; ++v) {
    SCOPED_TRACE(TerrainRoads::Get(v).name);
    ASSERT_TRUE(TerrainRoads::Get(v).roads.front().through);
    for (double edge : {-5.0, 5.0}) {
      EXPECT_NEAR(TerrainRoads::ThroughRoadX(v, edge), TerrainRoads::EntryX, 1e-9);
      EXPECT_NEAR(TerrainRoads::ThroughRoadX(v, edge - 0.3), TerrainRoads::EntryX, 1e-9);
      EXPECT_NEAR(TerrainRoads::ThroughRoadX(v, edge + 0.3), TerrainRoads::EntryX, 1e-9);
    }
  }
  EXPECT_EQ(TerrainRoads::VariantCount, StageLayout::TerrainVariants);
}

}  // namespace
