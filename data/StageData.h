#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/InheritData.h"
#include "data/PositionDataClass.h"
#include "data/WaveDataClass.h"

// One stage of a stage list: what the menus show about it (enemy and friendly
// types, conditions, reward, limits, hazard, prize) and, on wave stages, the
// waves and the squad's start positions. The stage builders fill a record once;
// nothing writes to it after it has joined the list.
class StageData {
 public:
  enum LimitCode {
    LIMIT_NOTHING = 0,
    WEIGHT_LIMIT_46TONS = 1,  // tanks of 46 tonnes and more are barred
    WEIGHT_LIMIT_50TONS = 2,  // tanks heavier than 50 tonnes are barred
  };

  enum BeCarefulCode {
    NOTHING = 0,
    ANTI_TANK_MINES = 1,
    SNOW_STAGE = 2,
    DESERT_STAGE = 3,
    ATM_AND_DESERT_STAGE = 4,
  };

  // Side from which a wave enters the defence map.
  enum WaveDirection {
    Front = 0,
    Backward = 1,
    Right = 2,
    Left = 3,
  };

  static constexpr int NoPanzer = 999;     // an empty enemy or friend slot, or no prize
  static constexpr int PositionCount = 5;  // the player's tank and four squad slots

  // Default texts are looked up in the current language now.
  StageData();

  // Makes this a wave stage of waveCnt waves (all places empty, all from Front)
  // with five start positions at (0, 0); a second call replaces the arrays.
  // Returns the victory text of a wave stage; the caller stores it.
  std::string InvasionInit(int waveCnt);
  // Sets the time limit and returns the defeat text of a timed stage.
  std::string TimeLimit(int min, int sec);
  // The defeat text of a stage whose command-base trucks must survive.
  std::string DestroyedTrucks();
  // Place num (0-4) of wave `wave` (0-based); the stage must be a wave stage.
  void SetWaveData(int wave, int num, int PanzerNumber);
  void SetWaveDirection(int wave, int direction);
  // Start position index 0 (the player) to 4 (squad slot 4).
  void SetPositionData(int index, float x, float y);

  int Ver = 1;
  int PanzerNumber1 = NoPanzer;
  int PanzerCnt1 = 0;
  int PanzerNumber2 = NoPanzer;
  int PanzerCnt2 = 0;
  int PanzerNumber3 = NoPanzer;
  int PanzerCnt3 = 0;
  int PanzerNumber4 = NoPanzer;
  int PanzerCnt4 = 0;
  int PanzerNumber5 = NoPanzer;
  int PanzerCnt5 = 0;
  int PanzerNumber6 = NoPanzer;
  int PanzerCnt6 = 0;
  InheritData::CountryType FriendCountry = InheritData::CountryType::Germany;
  int FriendPanzerNumber1 = NoPanzer;
  int FriendPanzerCnt1 = 0;
  int FriendPanzerNumber2 = NoPanzer;
  int FriendPanzerCnt2 = 0;
  int FriendPanzerNumber3 = NoPanzer;
  int FriendPanzerCnt3 = 0;
  int FriendPanzerNumber4 = NoPanzer;
  int FriendPanzerCnt4 = 0;
  int FriendPanzerNumber5 = NoPanzer;
  int FriendPanzerCnt5 = 0;
  int FriendPanzerNumber6 = NoPanzer;
  int FriendPanzerCnt6 = 0;
  std::string WinConditionsText;
  std::string LoseConditionsText;
  int ClearReward = 0;
  LimitCode Limit = LIMIT_NOTHING;
  BeCarefulCode BeCareful = NOTHING;
  bool Prize = false;
  int PrizePanzerNumber = NoPanzer;
  int LimitMinite = 0;
  float LimitSecond = 0.0f;
  int EnemyPanzerPageMax = 1;
  int FriendPanzerPageMax = 1;
  // Absent (not empty) on every stage that is not a wave stage.
  std::optional<std::vector<WaveDataClass>> WaveData;
  std::optional<std::vector<PositionDataClass>> PositionData;
  std::optional<std::vector<WaveDirection>> Direction;

  // Builder helpers: the six enemy slots and the six friend slots as
  // (number, count) pairs, slot 1 first.
  int EnemyNumber(int slot) const;
  int EnemyCount(int slot) const;
  int FriendNumber(int slot) const;
  int FriendCount(int slot) const;
  // Fills slot 1-6; filling a slot above 3 makes the list two pages long.
  void SetEnemy(int slot, int number, int count);
  void SetFriend(int slot, int number, int count);
  bool IsWaveStage() const { return WaveData.has_value(); }

  // Records are owned by their stage list and never copied.
  StageData(const StageData&) = delete;
  StageData& operator=(const StageData&) = delete;

 private:
  // The field of slot 1-6 (int& or const int&); throws std::out_of_range for any other slot.
  template <typename Self>
  static auto& EnemyField(Self& self, int slot, bool count);
  template <typename Self>
  static auto& FriendField(Self& self, int slot, bool count);
};
