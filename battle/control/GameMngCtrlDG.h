#pragma once

#include <memory>
#include <string>

#include "battle/control/GameMngCtrl.h"
#include "core/InheritData.h"
#include "data/StageData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

// The controller of a command-base defence (a wave stage of the campaign):
// the squad starts at the stage's start positions on a single map, beside
// command-base trucks that must survive on the stages that have them, and
// enemy tanks arrive in waves of up to five from one of the four sides. The
// battle is won when the last wave is destroyed and lost when the player's
// tank is destroyed, when the trucks are all gone (where the stage has
// them), or when the rounds run out while enemies are left. It has its own
// set-up and per-frame step and prefers the trucks as the enemies' target;
// the lists, the start message, the end of battle and the forwarders are the
// campaign controller's. SubStage stays 1, EnemyTag "Enemy01" and FriendTag
// "Friend01" for the whole battle.
class GameMngCtrlDG : public GameMngCtrl {
 public:
  // The stage has command-base trucks to defend (set by the scene).
  bool BaseExists = false;
  // The current wave, 1-based.
  int waveNum = 0;
  // The stage record: its waves, their sides and the squad's start positions.
  std::shared_ptr<const StageData> sData;
  // The truck the enemies prefer as their target.
  engine::ObjectHandle cBase;
  engine::ObjectHandle fenceTop;
  engine::ObjectHandle fenceRight;
  engine::ObjectHandle fenceLeft;
  engine::ObjectHandle fenceBottom;

  // The command-base trucks of the enemy table, on layer 8, tagged "CommandBase".
  void GenerateCBTruck();
  // Shows the four fences and creates the tanks of wave waveNum.
  void GenerateEnemy();
  // Whether any object tagged "CommandBase" is left.
  bool FindCommandBases();
  // Hides the wave message once its four seconds are over.
  void WaveMessageDsp();
  // A target for an enemy: with trucks to defend, two draws in three give a
  // truck; otherwise the player's tank or a friend.
  engine::GameObject* GetPlayers() override;
  // -1, 1, -2, 2 for i = 1 to 4, else 0 (the lateral offsets of wave places 1 to 4).
  int ChangePos(int i);

  // Number of waves of the stage.
  int WaveCount() const;
  // "WAVE " + wave + "/" + number of waves.
  std::string WaveCounterText() const;

  // The truck template (vehicle number) of a country and stage: GMC trucks,
  // Blitz and BTR of the war, M35 and BTR-152 of the cold war.
  static int CBTruckKey(InheritData::CountryType country, int stageNumber);
  // Where a wave tank of a side arrives (place 0 to 4), outside the map
  // edge it crosses, and its heading (absolute, degrees).
  struct Arrival {
    float x;
    float y;
    float rotation;
  };
  static Arrival WaveArrival(StageData::WaveDirection side, int place);

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "GameMngCtrlDG"; }

 private:
  // The per-frame step without its guard.
  void StepDG();
  // A living truck other than one that is going, or nothing.
  engine::GameObject* AnyCommandBase() const;
  // The tank numbers of wave w (1-based); an empty wave (all places 999) has none.
  bool WaveHasTanks(int wave) const;
};
