#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The map of one battle scene ("Stage001", "EventStage003", "Battlefield010"):
// its ground, the road picture of each sub-map and the field objects that
// stand on it. Layouts are data, written by tools/layout and kept under
// assets/Battle/Layouts/<scene>.json; the scene builder places one object per
// entry and the art tool draws the stage-screen maps from the same files.
//
// Coordinates are world units. Sub-map n (1-based) is the 5 x 10 rectangle
// centred at (0, (n - 1) x 10); an object belongs to the sub-map it is listed
// under and lies inside it. Rotations are degrees about the axis out of the
// screen, 0 facing up the map, growing anticlockwise (as the engine's).
class StageLayout {
 public:
  enum class Period { War, ColdWar };
  enum class Ground { Ordinary, Snow, Desert };

  // What an object is and how the battle treats it.
  enum class Kind {
    Tree,         // tag "Trees": any contact breaks it, shells pass
    House,        // two-way destructible
    Building,     // a large house, two-way destructible
    Hedgerow,     // bocage: any contact breaks it
    Sandbag,      // a sandbag position: six parts, three along the footprint's upper
                  // edge (the enemy's side at rotation 0) and three along its lower
                  // edge (the player's side), a tank's room between; the builder
                  // makes them and the stage maps draw them so
    LowObstacle,  // crates, barricades: tag "ObstacleLow", a tank breaks it
    Rock,         // solid, never breaks
    Wall,         // a defensive wall section
    WatchTower,
    WaterTower,
    Mine,    // an anti-tank mine (mine stages only)
    Crater,  // ground decoration: no collider
    Trench,  // ground decoration: no collider
    Stream,  // ground decoration: no collider
  };

  struct FieldObject {
    Kind kind = Kind::Tree;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    // The footprint: a w x h rectangle centred on (x, y), w across the
    // object's up axis and h along it, turned with the object. Colliders
    // cover it and the sprite is drawn stretched to it.
    float w = 0.0f;
    float h = 0.0f;
    // The sprite of the sheet "Battle/Objects" that shows the object.
    std::string sprite;
  };

  // The layout of a scene, read through the engine's resources
  // ("Battle/Layouts/" + sceneName + ".json"). A missing or damaged file gives
  // nullopt and one log line "StageLayout: ..." naming the scene.
  static std::optional<StageLayout> Load(const std::string& sceneName);
  // The same from the text of a layout file; sceneName names it in the log
  // and must match the name the file gives.
  static std::optional<StageLayout> Parse(std::string_view json, const std::string& sceneName);

  const std::string& SceneName() const { return sceneName_; }
  Period GetPeriod() const { return period_; }
  Ground GetGround() const { return ground_; }
  // The stage has anti-tank mines (its objects then include Mine entries).
  bool HasMines() const { return mines_; }
  int SubMapCount() const { return static_cast<int>(subMaps_.size()); }

  // Every ground and period has the terrain pictures 1 to TerrainVariants:
  // 1 is "Terrain_<Ground>_<Period>", k > 1 "Terrain_<Ground>_<Period>_<k>"
  // of the sheet "Battle/Terrain".
  static constexpr int TerrainVariants = 6;
  // Battlefields have the most sub-maps.
  static constexpr int MaxSubMaps = 9;

  // The objects of sub-map n (1-based), in the order the scene builds them;
  // empty for a sub-map the layout does not have.
  const std::vector<FieldObject>& Objects(int subMap) const;
  // Terrain variant of sub-map n; 1 for a sub-map the layout does not have.
  int TerrainVariant(int subMap) const;
  // Sprite name of the ground of sub-map n, such as "Terrain_Snow_War_3".
  std::string TerrainSprite(int subMap) const;
  // The terrain picture of a ground, period and variant ("Terrain_Snow_War",
  // "Terrain_Snow_War_3").
  static std::string TerrainName(Ground ground, Period period, int variant);

  // Whether a unit of this radius can stand at (x, y): no object that a tank
  // can touch (every kind but the ground decoration) has its footprint within
  // radius of the point.
  bool IsOpenGround(float x, float y, float radius) const;

  // Ground decoration has no collider: craters, trenches, streams.
  static bool IsDecoration(Kind kind);
  // Solid objects stop a tank for good: houses, buildings, rocks, walls,
  // towers and sandbag positions (trees, hedgerows, low obstacles break,
  // mines go off).
  static bool IsSolid(Kind kind);
  // The kind's name as layouts write it ("Tree", "LowObstacle", ...).
  static const char* KindName(Kind kind);
  static std::optional<Kind> KindFromName(std::string_view name);
  static const char* PeriodName(Period period);
  static const char* GroundName(Ground ground);
  // Distance from a point to an object's footprint (0 inside it).
  static float DistanceToFootprint(const FieldObject& object, float x, float y);

 private:
  std::string sceneName_;
  Period period_ = Period::War;
  Ground ground_ = Ground::Ordinary;
  bool mines_ = false;
  struct SubMap {
    int terrainVariant = 1;
    std::vector<FieldObject> objects;
  };
  std::vector<SubMap> subMaps_;
};
