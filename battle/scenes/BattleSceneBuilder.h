#pragma once

#include <optional>
#include <string>

#include "battle/scenes/StageLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// Builds one battle scene: the camera, the ground of the stage's period and
// hazard, the field objects of its layout, the fences and areas of its
// kind, the play-area bound "DestroyArea", the controller "GameManager",
// the battle music, the effect player, and the battle interface.
//
// A campaign or event stage is three sub-maps, a battlefield nine: per
// sub-map boundary the fences ("Fence" n with "LeftCover" n, "RightCover" n
// and the sliding "FenceBottom" n; "FenceTop" n), the shell stop
// "BulletGard" n and the exit trigger (StageClear, or StageClearBf on a
// battlefield), and the shell-transparent "GardArea". A defence (a wave
// stage) is one map: its edge "Fence1" keeps the player's side on it while
// the waves drive in across it, and the fences "FenceTop1", "FenceRight1",
// "FenceLeft1" and "FenceBottom1" close the approaches beyond the edges,
// where the waves arrive.
//
// Sub-map n is centred at y = (n - 1) x 10; the camera shows 5 x 10 units.
class BattleSceneBuilder {
 public:
  BattleSceneBuilder() = delete;

  // Builds the scene of that name (a name of BattleScenes).
  static void Build(const std::string& sceneName);

  // The ground of the current stage, from InheritData's hazard flags (the
  // stage record's, which the events' shared scenes differ in).
  static StageLayout::Ground CurrentGround();
  // The period of the current stage's pictures: the layout's, else by the stage.
  static StageLayout::Period CurrentPeriod(const std::optional<StageLayout>& layout);

  // Pieces of a battle scene that the tutorial's scene is built of too.
  // An object on the field layer at (x, y), or at local (x, y) under parent.
  static engine::GameObject* Make(const std::string& name, float x, float y, engine::Transform* parent = nullptr);
  // The camera "Main Camera" over sub-map 1, on a black background.
  static void BuildCamera();
  // The effect player "Sound" of the whole run.
  static void BuildEffectPlayer();
  // A visible fence line across a sub-map on a fence bar, made of fence pictures.
  static void FencePanels(engine::GameObject* fence);

  // Measures of a sub-map, in world units.
  static constexpr int SubMaps = 3;
  static constexpr int BattlefieldSubMaps = 9;
  static constexpr float SubMapSpacing = 10.0f;
  static constexpr float HalfWidth = 2.5f;
  static constexpr float HalfHeight = 5.0f;
  // The top fence, the exit trigger above it, and where the sliding bottom
  // fence starts below its sub-map's centre.
  static constexpr float FenceTopY = 4.75f;
  static constexpr float ExitY = 5.1f;
  static constexpr float FenceBottomStartY = -5.6f;
  // A defence map's approach fences, beyond the places where the waves
  // arrive (6 units above and below the centre, 4 beside it).
  static constexpr float ApproachHalfWidth = 4.75f;
  static constexpr float ApproachHalfHeight = 6.75f;
  // A defence scene has one map; the out-of-ammunition rule then counts the
  // enemy tanks of the current wave.
  static constexpr int DefenceSubMaps = 1;
};
