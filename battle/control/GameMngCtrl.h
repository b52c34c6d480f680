#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/UserPanzerCustomData.h"
#include "data/PlacementTable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

class Player;

// The controller of one battle, on the scene object "GameManager": it sets
// the screen up, builds the template tables, creates the player's tank, the
// escorts and each sub-map's enemies and vehicles, keeps the target lists the
// computer-controlled units draw from, decides victory and defeat, writes the
// result into InheritData and, four seconds after the end message, loads the
// prize or result scene. The on-screen controls reach the player's tank
// through it. Its two virtual operations (GenerateStageFriend, GetPlayers)
// and its public state are what the battlefield and defence controllers
// build on.
//
// A stage is a column of sub-maps 10 units apart; sub-map n is seen with the
// camera at y = (n - 1) x 10.
class GameMngCtrl : public engine::Component {
 public:
  GameMngCtrl();

  engine::Handle<engine::Text> WaveMessageText;
  engine::Handle<engine::Text> WaveCntText;
  engine::ObjectHandle GoMessagePanel;
  engine::Handle<engine::Text> GameOverText;
  engine::Handle<engine::Text> GameStartText;
  // The stage runs a countdown (set by the scene).
  bool TimerExists = false;
  bool TimerFlg = false;
  bool TimeOverFlg = false;
  engine::Handle<engine::Text> TimerText;
  // Time left (countdown) or elapsed (battlefield count-up), seconds.
  float totalTime = 0.0f;
  int minite = 0;
  float second = 0.0f;
  int oldSecond = 0;
  // Enemy tanks of the current sub-map (tagged EnemyTag), and friendly tanks
  // (tagged FriendTag; the player's tank is not among them).
  std::vector<engine::ObjectHandle> EnemyList;
  std::vector<engine::ObjectHandle> PlayerList;
  engine::ObjectHandle PlayerUnit;
  // Set by the hit model when a tank of the list dies; cleared by the lookups.
  bool EnemyListUpdateFlg = false;
  bool PlayerListUpdateFlg = false;
  // The current sub-map is cleared: computer units stand, the exit is armed.
  bool GameStop = false;
  int FinalSubStage = 0;
  int SubStage = 0;
  std::string FriendTag;
  std::string EnemyTag;
  bool PlayerAlive = true;
  float nextTime = 0.0f;
  float interval = 1.0f;
  float gameStartMsgTime = 0.0f;
  float gameOverMsgTime = 0.0f;
  bool msgFlg = false;
  bool msgFlgSub = false;
  std::vector<UserPanzerCustomData> listGermany;
  std::vector<int> cmdList;
  // The template tables: tanks by key (tank number, + 1000 for escorts and
  // friends, 2000 and up for special enemies) and vehicles by number.
  static std::map<int, engine::Template> PanzerPrefabDic;
  static std::map<int, engine::Template> VehiclePrefabDic;
  engine::Handle<Player> p1;
  std::vector<bool> EnemyCreate;
  std::vector<bool> VehicleCreate;

  // The scene loaded in place of a result scene that does not exist.
  static std::string FallbackScene;

  // Where the player's tank starts in sub-map 1 (the escorts on the same row).
  static constexpr float SquadStartY = -4.4f;
  // Escort and friend templates are keyed by tank number + this.
  static constexpr int FriendKeyOffset = 1000;
  // At most this many tanks, vehicles or trucks per sub-map.
  static constexpr int UnitsPerSubMap = 6;
  // The start, wave and end messages show this long.
  static constexpr float MessageSeconds = 4.0f;

  // Letterbox for a 1:2 portrait picture; black camera background.
  void AspectChange();
  void BackGroundBlack();
  // The template tables for the profile's country, InheritData's mode and stage.
  void PanzerPrefabDicSet();
  void VehiclePrefabDicSet();
  void PanzerPrefabDicSetGermany();
  void PanzerPrefabDicSetUK();
  void PanzerPrefabDicSetUSSR();
  void PanzerPrefabDicSetUSA();
  // The German enemies of the UK, USSR and USA campaigns by stage.
  void PanzerPrefabDicSetAliesEnemy();
#define TEMPLATE_FAMILY(name) void PanzerPrefabDicSet##name();
#include "battle/control/TemplateFamilies.def"
#undef TEMPLATE_FAMILY

  // Units of a sub-map, each created once per sub-map.
  void GenerateStageEnemy(int subStage);
  void GenerateStageVehicle(int subStage);
  // Friendly units of a sub-map: none here (battlefields override it).
  virtual void GenerateStageFriend(int subStage);
  // Target lists; each returns the number found.
  int FindEnemys();
  int FindPlayers();
  // 999 before the final sub-map; there the enemy tanks left.
  int FindAllEnemies();
  // A random enemy for a friendly unit; throws std::out_of_range on an empty list.
  engine::GameObject* GetEnemys();
  // A random target for an enemy: the player's tank or one friend, equally likely.
  virtual engine::GameObject* GetPlayers();
  // The go message after a sub-map is cleared: b true blinks it, false stops it.
  void MessageDsp(bool b);
  void StartMessageDsp();
  void GameOverMessageDsp();

  // Forwarders of the on-screen controls to the player's tank.
  float PlayerLoadTime();
  void PlayerFwBtn();
  void PlayerBkBtn();
  void PlayerRTBtn();
  void PlayerLTBtn();
  void PlayerLockingBtn(int n);
  void PlayerGunFireBtn();
  int PlayerNowBulletNum();

  // "MAP " + sub-map + "/" + number of sub-maps.
  std::string MapCounterText() const;
  // The clock text of a time: minutes and whole seconds, two digits each.
  static std::string ClockText(int minutes, float seconds);
  // Back to the start of the run: empty template tables.
  static void Reset();

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "GameMngCtrl"; }

  // The per-frame step without its guard.
  void Step();
  // Set-up pieces the battlefield and defence controllers share. The go
  // panel and the message labels; the wave message's object is switched off
  // when hideWaveMessage.
  void LookUpMessageLabels(bool hideWaveMessage);
  // The player's tank: the owned tank at ownedIndex, at (x, y); PlayerUnit, p1
  // and p1's CustomNum.
  void CreatePlayerTank(int ownedIndex, float x, float y);
  // An escort of the squad: the owned tank at ownedIndex, at (x, y).
  void CreateEscort(int ownedIndex, float x, float y);
  // No go panel, no end message, "PANZER VOR!" for the first four seconds.
  void ShowStartMessage();
  // Stops the battle-music player, if there is one.
  static void StopBattleMusic();
  // Loads a scene at the frame's end, or FallbackScene while that scene does
  // not exist yet; nothing when a scene change is asked for already.
  static void LoadSceneOrFallback(const std::string& scene);
  // A defeat message ("MISSION FAILED", "OUT OF AMMO", "TIME OVER"); nothing
  // while an end message shows.
  void FailureMessage(const std::string& text);
  // Victory test of the current sub-map.
  void VictoryTest();
  // The countdown and the battlefield count-up of one frame.
  void CountDown();
  void CountUp();
  void ShowClock();
  // Adds a family's rows to the tank table (each key once).
  void AddFamily(const std::string& family);
  // Creates a unit from a table entry, or throws naming the missing key or name.
  static engine::GameObject* CreateUnit(const std::map<int, engine::Template>& table, int key, float x, float y,
                                        float rotation, const char* what);
  // Marks a sub-map's units of one kind as created; false when they were
  // already, or the sub-map is outside the stage.
  static bool FirstVisit(std::vector<bool>& created, int subStage);
  // Throws std::out_of_range naming the key when a placement list ended at a
  // unit written only in part (owner names the table in the message).
  static void ThrowOnBrokenUnit(const PlacementTable::UnitList& list, const std::string& owner);
  // The text label on a scene object; throws std::runtime_error when it is missing.
  static engine::Text* FindLabel(const std::string& name);

 private:
  // The player's rounds and reload figure as last read: once the tank is
  // destroyed its object is gone, and these stand for it.
  int lastBulletNum = 0;
  float lastLoadTime = 1.0f;
};
