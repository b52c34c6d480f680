#pragma once

#include <string>

#include "engine/scene/GameObject.h"

// Turns one field object of a stage layout into scene objects: each kind to
// its picture, collider and component.
//   Tree        Broken tagged "Trees": shells fly through, anything that meets it fells it
//   House, WatchTower, WaterTower
//               Broken2: a shell blows it up, a tank flattens it
//   Building, Wall
//               solid: blocks tanks (by its name) and stops shells
//   Hedgerow    BocageAction: breaks at any contact
//   Sandbag     Sandbag with its six parts
//   LowObstacle Broken tagged "ObstacleLow": any contact breaks it
//   Rock        solid
//   Mine        AntitankMine
//   Crater, Trench, Stream
//               ground decoration
class FieldObjectBuilder {
 public:
  // One object of a layout, in world units and degrees.
  struct Placement {
    std::string kind;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float w = 0.5f;
    float h = 0.5f;
  };
  // The ground of the stage, for the pictures that change with it.
  enum class Ground { Ordinary, Snow, Desert };

  FieldObjectBuilder() = delete;

  // Makes the object of a placement in the current scene; nullptr (logged)
  // for a kind it does not know.
  static engine::GameObject* Build(const Placement& placement, Ground ground);
};
