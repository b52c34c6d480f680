#include "battle/control/GameMngCtrlDG.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "battle/templates/BattleLayers.h"
#include "battle/units/Enemy.h"
#include "battle/units/Player.h"
#include "core/UserStaticData.h"
#include "data/PlacementTable.h"
#include "data/StageDataManager.h"
#include "data/StageEnemyDataManager.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color Red(1.0f, 0.0f, 0.0f);
const engine::Color Green(0.0f, 1.0f, 0.0f);

constexpr const char* CommandBaseTag = "CommandBase";
// The war's trucks serve up to this stage; the cold war's from the next one.
constexpr int LastWarTruckStage = 185;
// The five places of a wave side by side, one unit apart, the first in the middle.
constexpr float PlaceOffset[] = {0.0f, -1.0f, 1.0f, -2.0f, 2.0f};
// How far from the map's centre the waves arrive: beyond the top and bottom
// edges (5 units away) and beyond the side edges (2.5 units away).
constexpr float ArrivalFrontBack = 6.0f;
constexpr float ArrivalSide = 4.0f;

std::string Decimal(int n) { return std::to_string(n); }

}  // namespace

int GameMngCtrlDG::CBTruckKey(InheritData::CountryType country, int stageNumber) {
  using Country = InheritData::CountryType;
  // Vehicle numbers: 1 GmcCckw_1, 2 GmcCckw_2, 8 Blitz_e3, 15 M35, 16 BTR-152.
  if (stageNumber <= LastWarTruckStage) {
    switch (country) {
      case Country::UK:
      case Country::USA:
        return 1;
      case Country::USSR:
        return 2;
      default:
        return 8;
    }
  }
  return country == Country::USSR ? 16 : 15;
}

GameMngCtrlDG::Arrival GameMngCtrlDG::WaveArrival(StageData::WaveDirection side, int place) {
  const float o = place >= 0 && place < static_cast<int>(std::size(PlaceOffset)) ? PlaceOffset[place] : 0.0f;
  switch (side) {
    case StageData::Backward:
      return {o, -ArrivalFrontBack, 0.0f};
    case StageData::Right:
      return {ArrivalSide, o, 90.0f};
    case StageData::Left:
      return {-ArrivalSide, o, -90.0f};
    default:
      return {o, ArrivalFrontBack, 180.0f};
  }
}

int GameMngCtrlDG::ChangePos(int i) {
  if (i >= 1 && i < static_cast<int>(std::size(PlaceOffset))) return static_cast<int>(PlaceOffset[i]);
  return 0;
}

int GameMngCtrlDG::WaveCount() const {
  return sData && sData->WaveData ? static_cast<int>(sData->WaveData->size()) : 0;
}

std::string GameMngCtrlDG::WaveCounterText() const { return "WAVE " + Decimal(waveNum) + "/" + Decimal(WaveCount()); }

void GameMngCtrlDG::Start() {
  StopBattleMusic();
  BackGroundBlack();
  sData = StageDataManager::GetStageData(InheritData::StageNumber);
  if (!sData->IsWaveStage() || !sData->PositionData || !sData->Direction)
    throw std::runtime_error("stage " + Decimal(InheritData::StageNumber) + " has no waves");
  StageEnemyDataManager::Init();
  VehiclePrefabDicSet();
  GenerateCBTruck();
  cBase = AnyCommandBase();
  LookUpMessageLabels(false);

  // The second sub-map's fence is not part of a defence map. The four fences
  // are looked up whether or not it is there: without them the first wave
  // would stop the set-up.
  if (engine::GameObject* second = engine::GameObject::Find("Fence2")) second->SetActive(false);
  fenceTop = engine::GameObject::Find("FenceTop1");
  fenceRight = engine::GameObject::Find("FenceRight1");
  fenceLeft = engine::GameObject::Find("FenceLeft1");
  fenceBottom = engine::GameObject::Find("FenceBottom1");

  PanzerPrefabDicSet();
  waveNum = 1;

  // The squad at the stage's start positions: the player's tank from slot 1,
  // each filled slot of 2 to 5 at its own position.
  listGermany = UserStaticData::GetUserPanzerData();
  cmdList = UserStaticData::GetCommandList();
  const std::vector<PositionDataClass>& starts = *sData->PositionData;
  CreatePlayerTank(cmdList.at(0), starts.at(0).x, starts.at(0).y);
  for (std::size_t slot = 1; slot < cmdList.size() && slot < starts.size(); ++slot) {
    if (cmdList[slot] == UserStaticData::EmptySlot) continue;
    CreateEscort(cmdList[slot], starts[slot].x, starts[slot].y);
  }

  GenerateEnemy();
  SubStage = 1;
  EnemyTag = "Enemy01";
  FriendTag = "Friend01";
  const int arrived = FindEnemys();
  FindPlayers();

  ShowStartMessage();
  if (WaveMessageText) WaveMessageText->text = "WAVE " + Decimal(waveNum);
  WaveCntText->text = WaveCounterText();

  InheritData::GameClear = false;
  InheritData::DefeatCnt = 0;
  InheritData::DefeatPoint = 0;

  // A wave without a tank could never be destroyed: it counts as cleared at once.
  if (arrived == 0) EnemyListUpdateFlg = true;
}

void GameMngCtrlDG::GenerateCBTruck() {
  engine::Log::Write("GenerateCBTruck() in");
  const int key = CBTruckKey(UserStaticData::UseCountryType, InheritData::StageNumber);
  try {
    for (int i = 1; i <= UnitsPerSubMap; ++i) {
      const std::string n = Decimal(i);
      // A short list ends where the next truck has no entries.
      if (!StageEnemyDataManager::sDictionary.contains("CBTRUCK_POS_X_" + n)) break;
      const std::string xText = StageEnemyDataManager::Get("CBTRUCK_POS_X_" + n);
      engine::Log::Write("getData=" + xText);
      const auto x = PlacementTable::ParseFloat(xText);
      if (!x) break;
      const std::string yText = StageEnemyDataManager::Get("CBTRUCK_POS_Y_" + n);
      engine::Log::Write("getData=" + yText);
      const auto y = PlacementTable::ParseFloat(yText);
      if (!y) break;
      const std::string rotationText = StageEnemyDataManager::Get("CBTRUCK_ROT_Z_" + n);
      engine::Log::Write("getData=" + rotationText);
      const auto rotation = PlacementTable::ParseFloat(rotationText);
      if (!rotation) break;
      engine::GameObject* truck = CreateUnit(VehiclePrefabDic, key, *x, *y, *rotation, "vehicle");
      truck->SetTag(CommandBaseTag);
      truck->SetLayer(BattleLayers::CommandBase);
      cBase = truck;
      engine::Log::Write("Instantiate " + truck->GetName());
    }
  } catch (const std::exception&) {
    // A missing key ends the list; the trucks made so far stay.
  }
}

void GameMngCtrlDG::GenerateEnemy() {
  for (engine::ObjectHandle* fence : {&fenceTop, &fenceRight, &fenceLeft, &fenceBottom})
    if (engine::GameObject* f = fence->Get()) f->SetActive(true);
  if (waveNum < 1 || waveNum > WaveCount() || waveNum > static_cast<int>(sData->Direction->size())) return;
  const WaveDataClass& wave = (*sData->WaveData)[static_cast<std::size_t>(waveNum - 1)];
  const StageData::WaveDirection side = (*sData->Direction)[static_cast<std::size_t>(waveNum - 1)];
  // A tank number without a template ends the wave at that place; the
  // battle goes on with the tanks made so far.
  try {
    for (int place = 0; place < WaveDataClass::PlaceCount; ++place) {
      const int number = wave.PanzerNumber[static_cast<std::size_t>(place)];
      if (number == WaveDataClass::EmptyPlace) continue;
      const Arrival at = WaveArrival(side, place);
      engine::GameObject* tank = CreateUnit(PanzerPrefabDic, number, at.x, at.y, 0.0f, "tank");
      tank->GetTransform()->SetRotation(at.rotation);
      // Their first decision is to drive in.
      if (Enemy* enemy = tank->GetComponent<Enemy>()) enemy->Goahed = true;
    }
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("GameMngCtrlDG:") + e.what());
  }
}

bool GameMngCtrlDG::FindCommandBases() { return !engine::GameObject::FindGameObjectsWithTag(CommandBaseTag).empty(); }

engine::GameObject* GameMngCtrlDG::AnyCommandBase() const {
  for (engine::GameObject* truck : engine::GameObject::FindGameObjectsWithTag(CommandBaseTag))
    if (!truck->IsDestroyRequested()) return truck;
  return nullptr;
}

bool GameMngCtrlDG::WaveHasTanks(int wave) const {
  if (wave < 1 || wave > WaveCount()) return false;
  for (int number : (*sData->WaveData)[static_cast<std::size_t>(wave - 1)].PanzerNumber)
    if (number != WaveDataClass::EmptyPlace) return true;
  return false;
}

void GameMngCtrlDG::WaveMessageDsp() {
  engine::Text* label = WaveMessageText.Get();
  if (label != nullptr && label->IsEnabled() && engine::Time::time() > gameStartMsgTime) label->SetEnabled(false);
}

engine::GameObject* GameMngCtrlDG::GetPlayers() {
  if (!BaseExists) return GameMngCtrl::GetPlayers();
  // Two draws in three go for the trucks.
  if (engine::Random::Range(0, 3) <= 1) {
    // When the truck aimed at is gone, another living one takes its place
    // (else every such draw would find no target for the rest of the battle).
    engine::GameObject* base = cBase.Get();
    if (base == nullptr || base->IsDestroyRequested()) {
      base = AnyCommandBase();
      cBase = base;
    }
    return base;
  }
  return GameMngCtrl::GetPlayers();
}

void GameMngCtrlDG::Update() {
  try {
    StepDG();
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("GameMngCtrlDG:") + e.what());
  }
}

void GameMngCtrlDG::StepDG() {
  engine::Text* endMessage = GameOverText.Get();
  const auto endShown = [endMessage] { return endMessage == nullptr || endMessage->IsEnabled(); };

  // Defeat: the player's tank destroyed, or the last truck lost.
  if ((!PlayerAlive || (BaseExists && !FindCommandBases())) && !endShown()) {
    GameStop = true;
    if (PlayerAlive) {
      // The base is lost while the tank lives: it stops and no longer answers.
      if (Player* player = p1.Get()) player->Stop();
      PlayerAlive = false;
    }
    StopBattleMusic();
    InheritData::GameClear = false;
    endMessage->SetEnabled(true);
    endMessage->text = "MISSION FAILED";
    endMessage->color = Red;
    gameOverMsgTime = engine::Time::time() + MessageSeconds;
  }

  // Out of ammunition while enemy tanks are left.
  if (PlayerNowBulletNum() == 0 && FindAllEnemies() != 0 && !endShown()) {
    StopBattleMusic();
    InheritData::GameClear = false;
    endMessage->SetEnabled(true);
    endMessage->text = "OUT OF AMMO";
    endMessage->color = Red;
    gameOverMsgTime = engine::Time::time() + MessageSeconds;
  }

  // The wave destroyed: the next one, or the battle won.
  if (EnemyListUpdateFlg && FindEnemys() == 0) {
    GameStop = true;
    if (waveNum >= WaveCount()) {
      StopBattleMusic();
      InheritData::GameClear = true;
      if (endMessage != nullptr) {
        endMessage->SetEnabled(true);
        endMessage->text = "MISSION COMPLETE";
        endMessage->color = Green;
      }
      gameOverMsgTime = engine::Time::time() + MessageSeconds;
    } else {
      for (engine::GameObject* remains : engine::GameObject::FindGameObjectsWithTag("DestroyedObject"))
        engine::Destroy(remains);
      waveNum += 1;
      GenerateEnemy();
      const int arrived = FindEnemys();
      if (engine::Text* label = WaveMessageText.Get()) {
        label->text = "WAVE " + Decimal(waveNum);
        label->SetEnabled(true);
      }
      WaveCntText->text = WaveCounterText();
      gameStartMsgTime = engine::Time::time() + MessageSeconds;
      GameStop = false;
      // A wave without a tank could never be destroyed: it counts as cleared at once.
      if (arrived == 0) {
        engine::Log::Write("Wave " + Decimal(waveNum) + " brings no tank; it counts as cleared" +
                           (WaveHasTanks(waveNum) ? " (its tanks could not be made)" : ""));
        EnemyListUpdateFlg = true;
      }
    }
  }

  if (PlayerListUpdateFlg) FindPlayers();
  if (msgFlg) MessageDsp(true);
  StartMessageDsp();
  WaveMessageDsp();
  GameOverMessageDsp();
}
