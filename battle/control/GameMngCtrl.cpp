/*
 * Runs a battle as a per-frame state machine over lists of tagged scene objects. Start fills the
 * template tables, places the squad and the first sub-map's units and zeroes the result; from then
 * on Update calls Step, which creates units for a newly entered sub-map, tests defeat, moves the
 * clock, tests victory and last of all drives the timed messages. The stages talk through flags
 * and deadlines: a list-update flag triggers a recount, and an enabled GameOverText means that the
 * battle has ended. Tags must match SubStage before units are created or counted, because the
 * target lists are found by tag alone.
 */
#include "battle/control/GameMngCtrl.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "battle/units/Friend.h"
#include "battle/units/Player.h"
#include "core/InheritData.h"
#include "core/MainSoundScript2.h"
#include "core/UserStaticData.h"
#include "data/StageDataManager.h"
#include "data/StageEnemyDataManager.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {

// Campaign and event stages have three sub-maps.
constexpr int CampaignSubMaps = 3;
// Escorts of slots 1 to 4 beside the player's tank at x = 0.
constexpr float EscortX[] = {0.0f, 1.0f, -1.0f, 2.0f, -2.0f};
// The go message first shows this long after the clear.
constexpr float GoMessageDelay = 3.0f;
// FindAllEnemies' answer before the final sub-map.
constexpr int NotFinalSubMap = 999;
// The UI's reference height and the hidden panels' distance from its centre.
constexpr float CanvasHeight = 1440.0f;
constexpr float HiddenPanelY = 835.0f;

const engine::Color Red(1.0f, 0.0f, 0.0f);
const engine::Color Green(0.0f, 1.0f, 0.0f);

// Appends the plain number, so "Enemy0" and 2 give "Enemy02". The zero belongs to the prefix and
// is no padding: 10 would give "Enemy010".
std::string SubMapTag(const char* prefix, int subMap) { return prefix + std::to_string(subMap); }

// Turns the raw pointers of one search into handles, because the lists outlive the frame and a
// listed tank may be destroyed before anyone picks it.
std::vector<engine::ObjectHandle> Handles(const std::vector<engine::GameObject*>& objects) {
  return std::vector<engine::ObjectHandle>(objects.begin(), objects.end());
}

}  // namespace

// Both tables are static, so they are shared by the controllers and outlive a battle's scene until
// Reset empties them.
std::map<int, engine::Template> GameMngCtrl::PanzerPrefabDic;
std::map<int, engine::Template> GameMngCtrl::VehiclePrefabDic;
std::string GameMngCtrl::FallbackScene = "Boot";

GameMngCtrl::GameMngCtrl() = default;

void GameMngCtrl::Reset() {
  PanzerPrefabDic.clear();
  VehiclePrefabDic.clear();
}

// Never returns null: a missing object and an object without a Text both throw. Callers can
// therefore use the result at once, as Start does with TimerText->color.
engine::Text* GameMngCtrl::FindLabel(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  engine::Text* label = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
  if (label == nullptr) throw std::runtime_error("no label \"" + name + "\" in the scene");
  return label;
}

std::string GameMngCtrl::MapCounterText() const {
  return "MAP " + std::to_string(SubStage) + "/" + std::to_string(FinalSubStage);
}

// The cast drops the fraction instead of rounding, so 1 minute and 59.9 seconds read "01:59" and
// never "01:60".
std::string GameMngCtrl::ClockText(int minutes, float seconds) {
  return engine::NumberFormat::Padded(minutes, 2) + ":" +
         engine::NumberFormat::Padded(static_cast<long long>(seconds), 2);
}

void GameMngCtrl::Start() {
  AspectChange();
  StopBattleMusic();
  BackGroundBlack();
  FinalSubStage = CampaignSubMaps;
  // The creation flags need their full size before any unit is generated; FirstVisit refuses a
  // sub-map beyond the vector's end.
  EnemyCreate.assign(static_cast<std::size_t>(FinalSubStage), false);
  VehicleCreate.assign(static_cast<std::size_t>(FinalSubStage), false);
  StageEnemyDataManager::Init();
  PanzerPrefabDicSet();
  VehiclePrefabDicSet();
  LookUpMessageLabels(true);

  SubStage = 1;
  FriendTag = "Friend01";
  WaveCntText->text = MapCounterText();

  listGermany = UserStaticData::GetUserPanzerData();
  cmdList = UserStaticData::GetCommandList();

  // The player's tank from squad slot 1, the escorts of slots 2 to 5 beside
  // it; a slot keeps its place even when the ones before it are empty.
  CreatePlayerTank(cmdList.at(0), 0.0f, SquadStartY);
  // Bounded by both the command list and the offset table, so a list longer than five slots leaves
  // its extra entries unplaced. Slot index 2, for example, stands at x = -1.
  for (std::size_t slot = 1; slot < cmdList.size() && slot < std::size(EscortX); ++slot) {
    if (cmdList[slot] == UserStaticData::EmptySlot) continue;
    CreateEscort(cmdList[slot], EscortX[slot], SquadStartY);
  }

  // Must come before GenerateStageEnemy, which calls FindEnemys after each tank and so searches by
  // this tag.
  EnemyTag = SubMapTag("Enemy0", SubStage);
  GenerateStageEnemy(SubStage);
  GenerateStageVehicle(SubStage);
  // Repeats the lookup because a sub-map without tanks never reaches the one inside the generator.
  // It also leaves the update flag cleared for the first frame.
  FindEnemys();
  FindPlayers();

  ShowStartMessage();

  // InheritData carries the result to the next scene, so the values of the previous battle are
  // wiped before this one can write its own.
  InheritData::GameClear = false;
  InheritData::DefeatCnt = 0;
  InheritData::DefeatPoint = 0;
  InheritData::ClearTime = 0;

  TimerText = FindLabel("TimerText");
  if (TimerExists) {
    const auto record = StageDataManager::GetStageData(InheritData::StageNumber);
    minite = record->LimitMinite;
    second = record->LimitSecond;
    // The same limit in one figure: 3 minutes 30 seconds give 210. CountDown rebuilds the total
    // from minite and second, so all three have to agree from the start.
    totalTime = record->LimitSecond + static_cast<float>(record->LimitMinite) * 60.0f;
    oldSecond = 0;
    TimerFlg = true;
    TimeOverFlg = false;
    TimerText->color = Red;
  }
}

void GameMngCtrl::StopBattleMusic() {
  if (MainSoundScript2::main) MainSoundScript2::main->StopSound();
}

// The go panel and three labels are required and throw when absent, while the wave message is
// optional. Its label is stored before its object is switched off.
void GameMngCtrl::LookUpMessageLabels(bool hideWaveMessage) {
  engine::GameObject* go = engine::GameObject::Find("GoMessage");
  if (go == nullptr) throw std::runtime_error("no \"GoMessage\" in the scene");
  GoMessagePanel = go;
  GameStartText = FindLabel("GameStartText");
  GameOverText = FindLabel("GameOverText");
  WaveCntText = FindLabel("WaveCntText");
  if (engine::GameObject* wave = engine::GameObject::Find("WaveMessageText")) {
    WaveMessageText = wave->GetComponent<engine::Text>();
    if (hideWaveMessage) wave->SetActive(false);
  }
}

// Sets PlayerUnit for the targeting code and p1 for the forwarders. A template without a Player
// component is refused here, since the battle could not be controlled.
void GameMngCtrl::CreatePlayerTank(int ownedIndex, float x, float y) {
  const UserPanzerCustomData& own = UserStaticData::GetUserPanzerCustomData(ownedIndex);
  engine::GameObject* player = CreateUnit(PanzerPrefabDic, own.PanzerNumber, x, y, 0.0f, "tank");
  PlayerUnit = player;
  p1 = player->GetComponent<Player>();
  if (!p1) throw std::runtime_error("the player's template " + player->GetName() + " has no Player");
  p1->CustomNum = ownedIndex;
}

// With the offset, tank number 7 uses template key 1007. A template without a Friend component is
// still placed, but gets no CustomNum.
void GameMngCtrl::CreateEscort(int ownedIndex, float x, float y) {
  const UserPanzerCustomData& escort = UserStaticData::GetUserPanzerCustomData(ownedIndex);
  engine::GameObject* unit = CreateUnit(PanzerPrefabDic, escort.PanzerNumber + FriendKeyOffset, x, y, 0.0f, "tank");
  if (Friend* f = unit->GetComponent<Friend>()) f->CustomNum = ownedIndex;
}

void GameMngCtrl::ShowStartMessage() {
  GoMessagePanel->SetActive(false);
  GameOverText->SetEnabled(false);
  GameStartText->text = "PANZER VOR!";
  gameStartMsgTime = engine::Time::time() + MessageSeconds;
}

// h is the screen's width relative to a 1:2 picture, computed in floats to avoid integer division.
// At 1080 x 2400 it is 0.9: the viewport takes 90 percent of the height and starts at 0.05. At
// 1200 x 1600 it is 1.5, so w is 0.667 and the bands left and right are 0.167 each.
void GameMngCtrl::AspectChange() {
  const float h = 2.0f / (static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()));
  engine::Camera* camera = engine::Camera::GetMain();
  if (h <= 1.0f) {
    if (camera != nullptr) camera->rect = {0.0f, (1.0f - h) * 0.5f, 1.0f, h};
  } else {
    // A screen wider than 1:2 (a tablet, a desktop window) keeps the whole
    // picture too: bands left and right instead of a viewport taller than the screen.
    const float w = 1.0f / h;
    if (camera != nullptr) camera->rect = {(1.0f - w) * 0.5f, 0.0f, w, 1.0f};
  }
  // Only a screen narrower than 1:2 needs its UI fitted to the shorter picture. For h = 0.9 the
  // control panel's size delta becomes -144, a tenth of the reference height. Each panel is
  // optional.
  if (h < 1.0f) {
    if (engine::GameObject* panel = engine::GameObject::Find("DispCtrlPanel")) {
      if (auto* rect = panel->GetComponent<engine::RectTransform>())
        rect->sizeDelta = {0.0f, -(CanvasHeight - h * CanvasHeight)};
    }
    if (engine::GameObject* top = engine::GameObject::Find("TopHiddenPanel")) {
      if (auto* rect = top->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0.0f, HiddenPanelY};
    }
    if (engine::GameObject* bottom = engine::GameObject::Find("BottomHiddenPanel")) {
      if (auto* rect = bottom->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0.0f, -HiddenPanelY};
    }
  }
}

void GameMngCtrl::BackGroundBlack() {
  engine::GameObject* camera = engine::GameObject::Find("Main Camera");
  if (camera == nullptr) return;
  if (auto* c = camera->GetComponent<engine::Camera>()) c->backgroundColor = engine::Color::Black();
}

// Never returns null: an unknown key, an unresolved template and a failed instantiation each throw
// with their own message, so callers only need to decide how far a failure reaches.
engine::GameObject* GameMngCtrl::CreateUnit(const std::map<int, engine::Template>& table, int key, float x, float y,
                                            float rotation, const char* what) {
  const auto found = table.find(key);
  if (found == table.end())
    throw std::out_of_range(std::string("no ") + what + " template of key " + std::to_string(key));
  if (!found->second)
    throw std::runtime_error(std::string("the ") + what + " template of key " + std::to_string(key) +
                             " did not resolve");
  engine::GameObject* unit = engine::Instantiate(found->second, {x, y, 0.0f});
  if (unit == nullptr) throw std::runtime_error(std::string("could not create ") + what + " " + std::to_string(key));
  // The table's angle turns the unit on top of the template's own heading.
  if (rotation != 0.0f) unit->GetTransform()->Rotate(rotation);
  return unit;
}

// Sub-map n uses index n - 1. The mark is set before anything is created, so a sub-map whose units
// fail to build is not tried again in the next frame.
bool GameMngCtrl::FirstVisit(std::vector<bool>& created, int subStage) {
  if (subStage < 1 || subStage > static_cast<int>(created.size())) return false;
  if (created[static_cast<std::size_t>(subStage - 1)]) return false;
  created[static_cast<std::size_t>(subStage - 1)] = true;
  return true;
}

void GameMngCtrl::ThrowOnBrokenUnit(const PlacementTable::UnitList& list, const std::string& owner) {
  // A missing number key is where a short list normally ends; any other
  // missing key is a unit written only in part.
  if (list.missingKey.empty() || list.missingKey.find("_NUMBER_") != std::string::npos) return;
  throw std::out_of_range(owner + ": key not found: " + list.missingKey);
}

// Step calls this every frame, and FirstVisit turns all but the first call for a sub-map into a
// quick return. Errors end here as a log line, so the vehicles and the rest of the frame still
// run.
void GameMngCtrl::GenerateStageEnemy(int subStage) {
  if (!FirstVisit(EnemyCreate, subStage)) return;
  try {
    const PlacementTable::UnitList tanks = StageEnemyDataManager::Tanks(subStage);
    for (const PlacementTable::Unit& unit : tanks.units) {
      engine::GameObject* tank = CreateUnit(PanzerPrefabDic, unit.number, unit.x, unit.y, unit.rotation, "tank");
      tank->SetTag(SubMapTag("Enemy0", subStage));
      // Refreshing after each tank keeps the list right even if a later unit throws and ends the
      // loop early.
      FindEnemys();
    }
    // Checked only after the loop, so the complete units listed before a broken one are already on
    // the map.
    ThrowOnBrokenUnit(tanks, "StageEnemyDataManager");
  } catch (const std::exception& e) {
    engine::Log::Write(e.what());
  }
}

void GameMngCtrl::GenerateStageVehicle(int subStage) {
  if (!FirstVisit(VehicleCreate, subStage)) return;
  try {
    for (const PlacementTable::Unit& unit : StageEnemyDataManager::Vehicles(subStage).units) {
      engine::GameObject* vehicle = CreateUnit(VehiclePrefabDic, unit.number, unit.x, unit.y, unit.rotation, "vehicle");
      vehicle->SetTag(SubMapTag("Vehicle0", subStage));
    }
  } catch (const std::exception&) {
    // A vehicle that cannot be made writes nothing; the ones before it stay.
  }
}

void GameMngCtrl::GenerateStageFriend(int subStage) { (void)subStage; }

// Clears the update flag together with the recount, so one change in the list is handled once.
// VictoryTest relies on this.
int GameMngCtrl::FindEnemys() {
  EnemyList = Handles(engine::GameObject::FindGameObjectsWithTag(EnemyTag));
  EnemyListUpdateFlg = false;
  return static_cast<int>(EnemyList.size());
}

int GameMngCtrl::FindPlayers() {
  PlayerList = Handles(engine::GameObject::FindGameObjectsWithTag(FriendTag));
  PlayerListUpdateFlg = false;
  return static_cast<int>(PlayerList.size());
}

// Leaves EnemyListUpdateFlg alone, unlike FindEnemys. Step may call this just before VictoryTest,
// and clearing the flag here would hide the kill that ends the battle.
int GameMngCtrl::FindAllEnemies() {
  if (SubStage < FinalSubStage) return NotFinalSubMap;
  EnemyList = Handles(engine::GameObject::FindGameObjectsWithTag(EnemyTag));
  return static_cast<int>(EnemyList.size());
}

engine::GameObject* GameMngCtrl::GetEnemys() {
  if (EnemyList.empty()) throw std::out_of_range("GetEnemys: no enemy to pick");
  const int r = engine::Random::Range(0, static_cast<int>(EnemyList.size()));
  return EnemyList[static_cast<std::size_t>(r)].Get();
}

// One draw more than there are friends: with three friends r runs from 0 to 3, and 3 stands for
// the player, so each has one chance in four. With no friends it is always the player.
engine::GameObject* GameMngCtrl::GetPlayers() {
  const int count = static_cast<int>(PlayerList.size());
  const int r = engine::Random::Range(0, count + 1);
  if (r == count) return PlayerUnit.Get();
  return PlayerList[static_cast<std::size_t>(r)].Get();
}

// The first call with true only sets the deadline; later calls toggle the panel when it passes.
// With an interval of 1, a clear at time 10 shows the panel just after 13 and hides it just after
// 14. Adding to nextTime instead of restarting from now keeps the beat independent of the frame
// rate.
void GameMngCtrl::MessageDsp(bool b) {
  engine::GameObject* panel = GoMessagePanel.Get();
  if (!b) {
    msgFlg = false;
    msgFlgSub = false;
    if (panel != nullptr) panel->SetActive(false);
    return;
  }
  const float now = engine::Time::time();
  if (!msgFlgSub) {
    nextTime = now + GoMessageDelay;
    msgFlgSub = true;
  }
  if (now > nextTime) {
    if (panel != nullptr) panel->SetActive(!panel->IsActiveSelf());
    nextTime += interval;
  }
}

void GameMngCtrl::StartMessageDsp() {
  engine::Text* label = GameStartText.Get();
  if (label != nullptr && label->IsEnabled() && engine::Time::time() > gameStartMsgTime) label->SetEnabled(false);
}

// The enabled label is the sign that the battle is over, and the deadline holds it on screen
// first. The prize scene needs both a prize and a victory. Repeated calls after the deadline are
// absorbed by the pending-scene test in LoadSceneOrFallback.
void GameMngCtrl::GameOverMessageDsp() {
  engine::Text* label = GameOverText.Get();
  if (label == nullptr || !label->IsEnabled() || !(engine::Time::time() > gameOverMsgTime)) return;
  const std::string scene =
      InheritData::Prize && InheritData::GameClear ? "S0102Sub_CampaignPrize" : "S0102Sub_CampaignResult";
  LoadSceneOrFallback(scene);
}

void GameMngCtrl::LoadSceneOrFallback(const std::string& scene) {
  if (engine::SceneManager::GetPendingScene() != "") return;  // asked for already; it loads at the frame's end
  if (engine::SceneManager::HasScene(scene)) {
    engine::SceneManager::LoadScene(scene);
  } else {
    engine::Log::Write("The battle asks for " + scene + ", which does not exist; loading " + FallbackScene);
    if (engine::SceneManager::HasScene(FallbackScene)) engine::SceneManager::LoadScene(FallbackScene);
  }
}

// An exception skips the rest of this frame's step only; the next frame starts again from the top.
void GameMngCtrl::Update() {
  try {
    Step();
  } catch (const std::exception& e) {
    engine::Log::Write(std::string("GameMngCtrl:") + e.what());
  }
}

// Step repeats the call in every frame in which a defeat condition holds. The enabled label lets
// just the first one through, which keeps the deadline from moving on and stops a late defeat from
// replacing a victory message.
void GameMngCtrl::FailureMessage(const std::string& text) {
  engine::Text* label = GameOverText.Get();
  if (label == nullptr || label->IsEnabled()) return;
  StopBattleMusic();
  InheritData::GameClear = false;
  InheritData::ClearTime = 0;
  label->SetEnabled(true);
  label->text = text;
  label->color = Red;
  TimerFlg = false;
  gameOverMsgTime = engine::Time::time() + MessageSeconds;
  msgFlg = false;
}

void GameMngCtrl::Step() {
  GenerateStageFriend(SubStage);
  GenerateStageEnemy(SubStage);
  GenerateStageVehicle(SubStage);

  if (!PlayerAlive) FailureMessage("MISSION FAILED");
  // Before the final sub-map FindAllEnemies gives 999, so running dry there loses even when the
  // current enemies are gone. On the final one it loses only while tanks are left.
  if (PlayerNowBulletNum() == 0 && FindAllEnemies() != 0) FailureMessage("OUT OF AMMO");
  if (TimerExists) {
    // Tested before CountDown raises the flag, so the message comes one frame after the clock runs
    // out. A victory in the frame where it reaches zero therefore still counts.
    if (TimeOverFlg) FailureMessage("TIME OVER");
    CountDown();
  }
  CountUp();
  VictoryTest();
  if (PlayerListUpdateFlg) FindPlayers();
  if (msgFlg) MessageDsp(true);
  StartMessageDsp();
  GameOverMessageDsp();
  if (WaveCntText) WaveCntText->text = MapCounterText();
}

// Rewrites the label only when the whole second changes, not in every frame.
void GameMngCtrl::ShowClock() {
  const int whole = static_cast<int>(second);
  if (whole != oldSecond && TimerText) TimerText->text = ClockText(minite, second);
  oldSecond = whole;
}

// Takes the frame time off the rebuilt total and splits it again: 2:00 less 0.5 seconds is 119.5,
// which gives minite 1 and second 59.5. It stands still once TimerFlg is off or the total has
// reached zero.
void GameMngCtrl::CountDown() {
  if (!TimerFlg || !(totalTime > 0.0f)) return;
  totalTime = second + static_cast<float>(minite) * 60.0f - engine::Time::deltaTime();
  minite = static_cast<int>(totalTime / 60.0f);
  second = totalTime - static_cast<float>(minite) * 60.0f;
  ShowClock();
  if (totalTime <= 0.0f) TimeOverFlg = true;
}

// Adds to whatever total the set-up left. A total of 125.4 becomes minite 2 and second 5.4, shown
// as "02:05".
void GameMngCtrl::CountUp() {
  if (InheritData::Mode != InheritData::ModeType::Battlefield || InheritData::GameClear) return;
  totalTime += engine::Time::deltaTime();
  minite = static_cast<int>(totalTime / 60.0f);
  second = totalTime - static_cast<float>(minite) * 60.0f;
  ShowClock();
}

// An empty enemy list alone does not win: the update flag must have been raised too. FindEnemys
// then clears it, so the branches below run once per clear.
void GameMngCtrl::VictoryTest() {
  if (!EnemyListUpdateFlg || FindEnemys() != 0) return;
  GameStop = true;
  if (SubStage == FinalSubStage) {
    StopBattleMusic();
    InheritData::GameClear = true;
    // Whole seconds, fraction dropped. After a countdown this is the time left, on a battlefield
    // the time used.
    InheritData::ClearTime = static_cast<int>(totalTime);
    if (engine::Text* label = GameOverText.Get()) {
      label->SetEnabled(true);
      label->text = "MISSION COMPLETE";
      label->color = Green;
    }
    gameOverMsgTime = engine::Time::time() + MessageSeconds;
    TimerFlg = false;
  } else {
    // Opens the way to the next sub-map, for example "FenceTop1" after the first; a scene without
    // that fence just skips this.
    if (engine::GameObject* fence = engine::GameObject::Find(SubMapTag("FenceTop", SubStage))) fence->SetActive(false);
    msgFlg = true;
  }
}

// Returns 1.0 until a living tank has been read once.
float GameMngCtrl::PlayerLoadTime() {
  // A destroyed tank is gone: its last figures stand for it.
  if (Player* player = p1.Get()) lastLoadTime = player->pData.LoadTime;
  return lastLoadTime;
}

// Both tests are needed in the forwarders: PlayerAlive can be false while the tank still exists,
// as when a defence battle loses its last truck, and p1 can be empty once the tank is destroyed.
void GameMngCtrl::PlayerFwBtn() {
  if (PlayerAlive && p1) p1->FwBtn();
}

void GameMngCtrl::PlayerBkBtn() {
  if (PlayerAlive && p1) p1->BkBtn();
}

void GameMngCtrl::PlayerRTBtn() {
  if (PlayerAlive && p1) p1->RTBtn();
}

void GameMngCtrl::PlayerLTBtn() {
  if (PlayerAlive && p1) p1->LTBtn();
}

// Any nonzero n selects the R button and 0 the L button.
void GameMngCtrl::PlayerLockingBtn(int n) {
  if (!PlayerAlive || !p1) return;
  if (n != 0) {
    p1->LockingBtnR();
  } else {
    p1->LockingBtnL();
  }
}

void GameMngCtrl::PlayerGunFireBtn() {
  if (PlayerAlive && p1) p1->GunFireBtn();
}

// Step reads this every frame, which keeps the remembered count fresh up to the tank's end. If the
// tank dies with no rounds left, Step has already shown the failed-mission message, so the
// ammunition one is ignored.
int GameMngCtrl::PlayerNowBulletNum() {
  if (Player* player = p1.Get()) lastBulletNum = player->pData.NowBulletNum;
  return lastBulletNum;
}
