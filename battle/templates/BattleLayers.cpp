/*
 * Names the battle's physics layers and switches off the pairs that must not meet. It only ever
 * adds exclusions: a pair not listed, such as EnemyShells with CommandBase, stays as the engine
 * has it.
 */
#include "battle/templates/BattleLayers.h"

#include "engine/physics/Physics2D.h"

void BattleLayers::Apply() {
  using engine::Physics2D;
  Physics2D::SetLayerName(CommandBase, "CommandBase");
  Physics2D::SetLayerName(PlayerSide, "PlayerSide");
  Physics2D::SetLayerName(EnemySide, "EnemySide");
  Physics2D::SetLayerName(PlayerShells, "PlayerShells");
  Physics2D::SetLayerName(EnemyShells, "EnemyShells");
  Physics2D::SetLayerName(Effects, "Effects");
  Physics2D::SetLayerName(PlayerCover, "PlayerCover");
  Physics2D::SetLayerName(EnemyCover, "EnemyCover");
  Physics2D::SetLayerName(TankAreas, "TankAreas");
  Physics2D::SetLayerName(SquadFence, "SquadFence");
  Physics2D::IgnoreLayerCollision(PlayerShells, TankAreas);
  Physics2D::IgnoreLayerCollision(EnemyShells, TankAreas);
  Physics2D::IgnoreLayerCollision(PlayerShells, PlayerSide);
  Physics2D::IgnoreLayerCollision(EnemyShells, EnemySide);
  Physics2D::IgnoreLayerCollision(PlayerShells, PlayerCover);
  Physics2D::IgnoreLayerCollision(EnemyShells, EnemyCover);
  Physics2D::IgnoreLayerCollision(PlayerShells, CommandBase);
  // Effects is paired with each layer, itself included. SquadFence skips PlayerSide alone, the one
  // pair that has to keep colliding for the fence to hold the squad.
  for (int layer = 0; layer < Physics2D::kLayerCount; ++layer) {
    Physics2D::IgnoreLayerCollision(Effects, layer);
    if (layer != PlayerSide) Physics2D::IgnoreLayerCollision(SquadFence, layer);
  }
}
