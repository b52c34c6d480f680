/*
 * Drives a computer-controlled tank: each active frame Update runs Reload and then the behaviour
 * that fits the PanzerType. The two tank behaviours keep their action in rnd and repeat it every
 * frame until Decide reports a decision; then they may fire, choose the next action and ask the
 * controller for a target. A raised stopMove ends an advance early. An exception is logged and
 * ends only that frame's step.
 */
#include "battle/units/Enemy.h"

#include <exception>

#include "battle/control/GameMngCtrl.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"

namespace {

// Actions of a turreted tank: turn the hull, aim the turret, advance.
constexpr int TurnHull = 0;
constexpr int Aim = 1;
constexpr int Advance = 2;
// Actions of a tank destroyer: 1 advances, anything else turns and is stored as 0.
constexpr int TdTurn = 0;
constexpr int TdAdvance = 1;

}  // namespace

void Enemy::Start() {
  Tank::Start();
  pData = CatalogueData();
  TakeParts();
  engine::Transform* mark = GetTransform()->Find("IconMarkSprite");
  lockonSprite = mark != nullptr ? mark->GetGameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  engine::Log::Write("e tankSound=" + (tankSound ? tankSound->ToString() : std::string("null")));
}

void Enemy::Update() {
  try {
    GameMngCtrl* manager = gmc.Get();
    if (manager == nullptr) {
      if (engine::GameObject* object = engine::GameObject::Find("GameManager"))
        gmc = object->GetComponent<GameMngCtrl>();
      return;
    }
    if (GetGameObject()->CompareTag(manager->EnemyTag) && !manager->GameStop) {
      Reload();
      switch (pData.PanzerType) {
        case PanzerData::TankType::Panzer:
          BehaviorProcNormal();
          break;
        case PanzerData::TankType::Jagdpanzer:
          BehaviorProcTankDestroyer();
          break;
        case PanzerData::TankType::AntitankGun:
          BehaviorProcAntitankGun();
          break;
        case PanzerData::TankType::APC:
          BehaviorProcAPC();
          break;
      }
      if (engine::SpriteRenderer* mark = lockonSprite.Get()) mark->SetEnabled(lockon);
    } else {
      StopEngineSound();
    }
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Enemy:") + e.what());
  }
}

void Enemy::BehaviorProcNormal() {
  const bool decision = Decide();
  if (stopMove) {
    // The advance turns into aiming at once, so the next decision finds Aim and fires.
    if (rnd == Advance) rnd = Aim;
    StopEngineSound();
  }
  if (decision) {
    // rnd still holds the action that is ending, so this must come before the draw: a shot follows
    // a spell of aiming.
    if (rnd == Aim) GunFireProc();
    if (Goahed) {
      rnd = Advance;
      Goahed = false;
    } else if (stopMove) {
      // The range's end is excluded: a blocked tank draws 0 or 1 (turn or aim), while a free one
      // may also draw 2 and advance.
      rnd = engine::Random::Range(0, 2);
      stopMove = false;
    } else {
      rnd = engine::Random::Range(0, 3);
    }
    StopEngineSound();
    playerObj = gmc->GetPlayers();
  }
  switch (rnd) {
    case TurnHull:
      TurningBody(playerObj.Get());
      break;
    case Aim:
      LookAt2D(playerObj.Get());
      break;
    case Advance:
      MoveOn();
      break;
    default:
      break;
  }
}

void Enemy::BehaviorProcTankDestroyer() {
  const bool decision = Decide();
  if (stopMove) {
    rnd = TdTurn;
    StopEngineSound();
  }
  if (decision) {
    if (rnd == TdTurn) GunFireProc();
    if (Goahed) {
      rnd = TdAdvance;
      Goahed = false;
    } else if (stopMove) {
      rnd = TdTurn;
      stopMove = false;
    } else {
      // Draws 0 to 4: only 1 advances, and 2, 3 and 4 are stored as 0 below, so that the next
      // decision fires.
      rnd = engine::Random::Range(0, 5);
    }
    StopEngineSound();
    playerObj = gmc->GetPlayers();
  }
  if (rnd == TdAdvance) {
    MoveOn();
  } else {
    rnd = TdTurn;
    TurningBody(playerObj.Get());
  }
}

void Enemy::BehaviorProcAntitankGun() {
  if (Decide()) {
    GunFireProc();
    playerObj = gmc->GetPlayers();
  }
  LookAt2D(playerObj.Get());
}

void Enemy::BehaviorProcAPC() {
  // This behaviour does not clear stopMove itself, so a blocked carrier stands until something
  // else does.
  if (!stopMove) {
    BackMoveOn();
  } else {
    StopEngineSound();
  }
}
