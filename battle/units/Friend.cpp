#include "battle/units/Friend.h"

#include <exception>
#include <string>

#include "battle/control/GameMngCtrl.h"
#include "battle/control/GameMngCtrlDG.h"
#include "core/UserStaticData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"

namespace {

constexpr int TurnHull = 0;
constexpr int Aim = 1;
constexpr int Advance = 2;
constexpr int TdTurn = 0;
constexpr int TdAdvance = 1;
// Regroup places of squad members 0, 1, 2 (any other member takes x = 2).
constexpr float RegroupX[] = {1.0f, -1.0f, -2.0f};
constexpr float OtherRegroupX = 2.0f;
// The squad's row at the bottom of a sub-map, where the player's tank arrives too.
constexpr float SquadRowY = -4.4f;
constexpr float SubMapSpacing = 10.0f;

}  // namespace

void Friend::Start() {
  Tank::Start();
  pData = CustomNum == UserStaticData::EmptySlot ? CatalogueData() : GetPanzerDataBattle(CustomNum);
  TakeParts();
  engine::Log::Write("f tankSound=" + (tankSound ? tankSound->ToString() : std::string("null")));
}

bool Friend::DefenceMode() const {
  // The defence controller is the only one whose friends the rules slow.
  return dynamic_cast<const GameMngCtrlDG*>(gmc.Get()) != nullptr;
}

void Friend::NewTarget() { enemyObj = gmc->GetEnemys(); }

void Friend::Update() {
  try {
    GameMngCtrl* manager = gmc.Get();
    if (manager == nullptr) {
      if (engine::GameObject* object = engine::GameObject::Find("GameManager"))
        gmc = object->GetComponent<GameMngCtrl>();
      return;
    }
    if (GetGameObject()->CompareTag(manager->FriendTag) && !manager->GameStop) {
      Reload();
      if (pData.PanzerType == PanzerData::TankType::Panzer) {
        BehaviorProcNormal();
      } else {
        BehaviorProcTankDestroyer();
      }
    } else {
      StopEngineSound();
    }
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("Friend:") + e.what());
  }
}

void Friend::BehaviorProcNormal() {
  const bool decision = Decide();
  const bool defence = DefenceMode();
  if (stopMove) {
    if (rnd == Advance) rnd = Aim;
    StopEngineSound();
  }
  if (rnd == Advance && defence && engine::Random::Range(0, 3) <= 1) rnd = Aim;
  if (decision) {
    if (rnd == Aim) GunFireProc();
    if (stopMove) {
      rnd = engine::Random::Range(0, 2);
      stopMove = false;
    } else {
      rnd = engine::Random::Range(0, defence ? 5 : 3);
    }
    StopEngineSound();
    NewTarget();  // an empty enemy list ends this frame's step here
  }
  switch (rnd) {
    case Advance:
      MoveOn();
      break;
    case TurnHull:
      TurningBody(enemyObj.Get());
      break;
    default:
      rnd = Aim;
      LookAt2D(enemyObj.Get());
      break;
  }
}

void Friend::BehaviorProcTankDestroyer() {
  const bool decision = Decide();
  const bool defence = DefenceMode();
  if (stopMove) {
    rnd = TdTurn;
    StopEngineSound();
  }
  if (decision) {
    if (rnd == TdTurn) GunFireProc();
    if (stopMove) {
      rnd = TdTurn;
      stopMove = false;
    } else {
      rnd = engine::Random::Range(0, defence ? 7 : 5);
    }
    StopEngineSound();
    NewTarget();
  }
  if (rnd == TdAdvance) {
    MoveOn();
  } else {
    rnd = TdTurn;
    TurningBody(enemyObj.Get());
  }
}

engine::Vector3 Friend::RegroupPosition(int i, int subStage) {
  const float x = i >= 0 && i < static_cast<int>(std::size(RegroupX)) ? RegroupX[i] : OtherRegroupX;
  // The squad's row of the new sub-map: -4.4 in sub-map 1, 5.6 in sub-map 2,
  // 15.6 in sub-map 3. (One unit lower, at 4.5 and 14.5, the escorts would
  // stand behind the new sub-map's bottom fence, out of sight and out of it.)
  const float y = static_cast<float>(subStage - 1) * SubMapSpacing + SquadRowY;
  return {x, y, 0.0f};
}

void Friend::PanzerVor(int i) {
  EnableChild(false);
  const GameMngCtrl* manager = gmc.Get();
  const int subStage = manager != nullptr ? manager->SubStage : 1;
  GetTransform()->SetPosition(RegroupPosition(i, subStage));
  GetTransform()->SetRotation(0.0f);
  EnableChild(true);
}
