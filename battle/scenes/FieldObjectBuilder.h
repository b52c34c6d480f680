#pragma once

#include "battle/scenes/StageLayout.h"
#include "engine/scene/GameObject.h"

// Turns one field object of a stage layout into scene objects: the layout's
// picture stretched over its footprint, and by its kind a collider and a
// component.
//   Tree         Broken tagged "Trees": shells fly through it, anything that meets it fells it
//   House, WatchTower, WaterTower
//                Broken2: a shell blows it up and leaves its ruin, a tank
//                runs it down
//   Building     solid: a large stone building stops tanks (by its name) and
//                shells, and stands
//   Wall         solid "DefensiveWall": stops tanks and shells, never breaks
//   Hedgerow     BocageAction: breaks at any contact
//   Sandbag      Sandbag with its six parts (below)
//   LowObstacle  Broken tagged "ObstacleLow": a tank or a shell breaks it
//   Rock         solid
//   Mine         AntitankMine tagged "AntitankMines"
//   Crater, Trench, Stream
//                ground decoration without a collider
// A sandbag position faces the enemy up the map (at rotation 0): its three
// player-side parts stand along the footprint's upper edge, where they shield
// a tank of the player's side inside from the enemy's fire, and its three
// enemy-side parts along the lower edge, shielding an enemy inside from the
// player's. A side's own shells fly over the parts that shield it; the
// other side's stop at them. A tank drives in through the parts that face
// away from its side, which open for it (Sandbag).
class FieldObjectBuilder {
 public:
  FieldObjectBuilder() = delete;

  // Makes the object in the current scene. Trees and houses drawn for
  // another ground than the battle's take their picture of this ground.
  static engine::GameObject* Build(const StageLayout::FieldObject& object, StageLayout::Ground ground);
  // The picture a tree or a house shows on a ground: the layout's own when it
  // suits the ground, else that ground's.
  static std::string PictureFor(const StageLayout::FieldObject& object, StageLayout::Ground ground);

  // Parts of a sandbag position along each of its two long edges, and their depth.
  static constexpr int SandbagPartsPerSide = 3;
  static constexpr float SandbagDepth = 0.12f;
};
