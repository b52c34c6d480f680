#pragma once

// The physics layers of a battle scene and which of them meet. Shells never
// meet the units of the side that fired them (so a shell leaving the muzzle
// inside its own tank's plates flies on, and no shell stops at a friend).
class BattleLayers {
 public:
  BattleLayers() = delete;

  // Field objects, fences, areas.
  static constexpr int Field = 0;
  // Command-base trucks of the defence mode: the player's side's shells fly
  // over them, as over its tanks.
  static constexpr int CommandBase = 8;
  // The player's tank and its escorts and friends.
  static constexpr int PlayerSide = 9;
  // Enemy tanks and vehicles.
  static constexpr int EnemySide = 10;
  // Shells of the player and the friends, and of the enemies.
  static constexpr int PlayerShells = 11;
  static constexpr int EnemyShells = 12;
  // Effects and remains: they meet nothing.
  static constexpr int Effects = 13;
  // Cover of a side (the parts of a sandbag position that shield it): its
  // own shells fly over it, the other side's stop.
  static constexpr int PlayerCover = 14;
  static constexpr int EnemyCover = 15;
  // Areas only tanks enter (a sandbag position's trigger): shells pass them.
  static constexpr int TankAreas = 16;
  // The edge of a defence map, which keeps the player's side on it while
  // the waves drive in across it: it meets nothing but the player's side.
  static constexpr int SquadFence = 17;

  // Sets the layer names and the matrix (after every engine reset).
  static void Apply();
};
