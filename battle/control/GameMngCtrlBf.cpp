#include "battle/control/GameMngCtrlBf.h"

#include <exception>
#include <string>

#include "battle/units/Friend.h"
#include "core/InheritData.h"
#include "core/UserStaticData.h"
#include "data/StageEnemyDataManager.h"
#include "data/StageFriendDataManager.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"

namespace {

// The count-up clock of a battlefield is blue.
const engine::Color Blue(0.0f, 0.0f, 1.0f);

std::string SubMapTag(const char* prefix, int subMap) { return prefix + std::to_string(subMap); }

}  // namespace

void GameMngCtrlBf::Start() {
  AspectChange();
  StopBattleMusic();
  BackGroundBlack();
  FinalSubStage = BattlefieldSubMaps;
  EnemyCreate.assign(static_cast<std::size_t>(FinalSubStage), false);
  VehicleCreate.assign(static_cast<std::size_t>(FinalSubStage), false);
  FriendCreate.assign(static_cast<std::size_t>(FinalSubStage), false);
  StageFriendDataManager::Init();
  StageEnemyDataManager::Init();
  PanzerPrefabDicSet();
  VehiclePrefabDicSet();
  LookUpMessageLabels(true);

  SubStage = 1;
  FriendTag = SubMapTag("Friend0", SubStage);
  WaveCntText->text = MapCounterText();

  // The one tank of the battle; no escorts, and the command list is not read.
  listGermany = UserStaticData::GetUserPanzerData();
  const int chosen = InheritData::CmdPanzer;
  if (chosen < 0 || chosen >= static_cast<int>(listGermany.size())) {
    RefuseBattle();
    return;
  }
  CreatePlayerTank(chosen, 0.0f, SquadStartY);

  // Friends first, so that the first target lists already hold them.
  GenerateStageFriend(SubStage);
  EnemyTag = SubMapTag("Enemy0", SubStage);
  GenerateStageEnemy(SubStage);
  GenerateStageVehicle(SubStage);
  FindEnemys();
  FindPlayers();

  ShowStartMessage();

  // ClearTime is written by every end message.
  InheritData::GameClear = false;
  InheritData::DefeatCnt = 0;
  InheritData::DefeatPoint = 0;

  // The clock counts up from here until the battle is won (the campaign's
  // countdown never starts on a battlefield).
  if (InheritData::Mode == InheritData::ModeType::Battlefield) {
    totalTime = 0.0f;
    TimerText = FindLabel("TimerText");
    TimerText->color = Blue;
  }
}

void GameMngCtrlBf::RefuseBattle() {
  engine::Log::Write("GameMngCtrlBf: the chosen tank " + std::to_string(InheritData::CmdPanzer) +
                     " is not one of the " + std::to_string(listGermany.size()) +
                     " owned tanks; the battle does not start");
  SetEnabled(false);
  LoadSceneOrFallback(CommandScene);
}

void GameMngCtrlBf::GenerateStageFriend(int subStage) {
  if (!FirstVisit(FriendCreate, subStage)) return;
  try {
    const PlacementTable::UnitList friends = StageFriendDataManager::Tanks(subStage);
    for (const PlacementTable::Unit& unit : friends.units) {
      engine::GameObject* tank =
          CreateUnit(PanzerPrefabDic, unit.number + FriendKeyOffset, unit.x, unit.y, unit.rotation, "tank");
      tank->SetTag(SubMapTag("Friend0", subStage));
      // Friends fight with the catalogue's statistics.
      if (Friend* f = tank->GetComponent<Friend>()) f->CustomNum = UserStaticData::EmptySlot;
      FindPlayers();
    }
    ThrowOnBrokenUnit(friends, "StageFriendDataManager");
  } catch (const std::exception& e) {
    engine::Log::Write(e.what());
  }
}
