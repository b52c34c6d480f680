#pragma once

#include <string>

// The hand-over record between scenes. Scenes pass no arguments to each
// other: a menu screen writes the fields it owns just before it changes
// scene, the next scene (stage list, battle, result screen) reads them, and
// the battle writes its outcome back. Nothing persists these fields.
class InheritData {
 public:
  // The game mode chosen in the menus.
  enum class ModeType : int {
    Campaign = 0,
    Event1 = 1,
    Event2 = 2,
    Event3 = 3,
    Battlefield = 4,
  };

  // Nations. Only the first four are playable profile countries; the rest
  // name the nations of allied units on the battlefields.
  enum class CountryType : int {
    Germany = 0,
    UK = 1,
    USSR = 2,
    USA = 3,
    France = 4,
    Japan = 5,
    NKA = 6,
    ROK = 7,
    China = 8,
    EGY = 9,
    Syria = 10,
    ISR = 11,
  };

  // Control schemes of the player's tank.
  enum class PUserInterface : int {
    SingleJoystick = 0,
    DoubleJoystick = 1,
    Legacy = 2,
  };

  InheritData() = delete;

  static ModeType Mode;
  // Menu scene that opened the squad command screen and to which it returns.
  static std::string CalledScene;
  // Name of the battle scene to load, such as "Stage007".
  static std::string Stage;
  // 1-based stage in the current stage list (0 = none chosen yet); on the
  // squad-hub path the technology level, in the tutorial 0 or 1.
  static int StageNumber;
  static bool GameClear;
  static int ClearReward;
  static bool Prize;
  // Tank number of the prize; 999 = none.
  static int PrizePanzerNumber;
  static bool SnowStage;
  static bool DesertStage;
  // Enemy units the player's shells destroyed in the last battle, and the
  // points earned for them.
  static int DefeatCnt;
  static int DefeatPoint;
  // Heading of the chosen event or battlefield.
  static std::string EventString;
  static PUserInterface PPUI;
  // Owned-list index of the one tank of a battlefield battle.
  static int CmdPanzer;
  // Whole seconds of the last battle's clock at mission complete.
  static int ClearTime;

  // Puts every field back to its value at the start of the run.
  static void Reset();

  // True for Germany, UK, USSR and USA: the countries a profile can play.
  static bool IsProfileCountry(CountryType country);
  // "Germany", "UK", "USSR", "USA", "France", ... as the members are named;
  // the empty text for a value outside the enumeration.
  static const char* CountryTypeName(CountryType country);
};
