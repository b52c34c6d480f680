#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/InheritData.h"
#include "core/UserPanzerCustomData.h"

// The player profile: per playable country the progress, technology level,
// points, owned tanks, squad and battlefield best times; globally the
// current country, tutorial level, tips flags, confirmed tanks, language and
// mute settings. Accessors that say "current country" act on the record of
// UseCountryType. They check nothing beyond what is stated: the screens keep
// the limits (at most 30 owned tanks, enough points) before calling them.
//
// The profile lives in the preferences store under fixed keys: a profile
// saved by one build loads in the next.
class UserStaticData {
 public:
  using CountryType = InheritData::CountryType;

  // The progress of one playable country.
  class CountryData {
   public:
    // Campaign stages cleared (the highest cleared stage), then the same
    // for the three event campaigns.
    int ClearStage = 0;
    int ClearStageEvent1 = 0;
    int ClearStageEvent2 = 0;
    int ClearStageEvent3 = 0;
    // 10 plus one per newly cleared campaign stage.
    int TechnologyLevel = 10;
    // Storage marker of the points keys: -999 after every load.
    int Point = 0;
    // The country's points.
    int PointValue = 0;
    // Owned tanks in acquisition order; a position here is an owned-list index.
    std::vector<UserPanzerCustomData> PanzerList;
    // The squad: five owned-list indices, slot 0 the player's tank; 999 = empty.
    std::vector<int> CmdList = {0, EmptySlot, EmptySlot, EmptySlot, EmptySlot};
    // Best clear time in whole seconds of battlefields 1 to 15; -999 = none yet.
    int BestTime1 = NoBestTime, BestTime2 = NoBestTime, BestTime3 = NoBestTime;
    int BestTime4 = NoBestTime, BestTime5 = NoBestTime, BestTime6 = NoBestTime;
    int BestTime7 = NoBestTime, BestTime8 = NoBestTime, BestTime9 = NoBestTime;
    int BestTime10 = NoBestTime, BestTime11 = NoBestTime, BestTime12 = NoBestTime;
    int BestTime13 = NoBestTime, BestTime14 = NoBestTime, BestTime15 = NoBestTime;

    // The field BestTime<stage> for stage 1 to 15, else nullptr.
    int* BestTimeField(int stage);
    const int* BestTimeField(int stage) const;
  };

  // An empty squad slot, and "no tank" in tank-number fields.
  static constexpr int EmptySlot = 999;
  // Best time of a battlefield not yet won.
  static constexpr int NoBestTime = -999;
  // Number of squad slots.
  static constexpr int CommandSlots = 5;
  // Most tanks a country can own (the screens keep this limit).
  static constexpr int MaxOwnedPanzers = 30;
  // Battlefields that keep a best time.
  static constexpr int BestTimeStages = 15;

  UserStaticData() = delete;

  // Tutorial progress: 0 to 4 = the main menu still shows its hints.
  static int TutorialLevel;
  static bool HideTipsControl;
  // The player has chosen a country.
  static bool SelectCountry;
  // The current country: Germany, UK, USSR or USA.
  static CountryType UseCountryType;
  static std::map<CountryType, CountryData> UseCountryData;
  // Per tank number: a tank of this number has been acquired at least once.
  static std::map<int, bool> ConfirmedPanzer;
  // Language code; 0 follows the system language.
  static int Language;
  // Nonzero = muted.
  static int BgmMute;
  static int SeMute;

  // Settings and flags.
  static int GetTutorialLevel();
  static void AddTutorialLevel();
  static void SetTutorialLevel(int level);
  static bool GetSelectCountry();
  static void SetSelectCountry();
  static CountryType GetCountryType();
  static void SetCountryType(CountryType type);
  static bool isHideTipsControl();
  static void SetHideTipsControl(bool hide);
  static int GetLanguage();
  static void SetLanguage(int language);
  static void SetBgmMute(bool on);
  static bool IsBgmMute();
  static void SetSeMute(bool on);
  static bool IsSeMute();

  // Technology level, progress and points of the current country.
  static int GetTechnologyLevel();
  static int GetTechnologyLevelGermany();
  static int GetTechnologyLevelUK();
  static int GetTechnologyLevelUSSR();
  static int GetTechnologyLevelUSA();
  // The clear counter of InheritData::Mode: Campaign, Event1, Event2, and
  // the event-3 counter for any other mode (Event3 and Battlefield).
  static int GetClearStage();
  static int GetClearStageCampaign();
  static int GetClearStageEvent1();
  static int GetClearStageEvent2();
  static int GetClearStageEvent3();
  // Records stage as cleared in InheritData::Mode; nothing in Battlefield.
  static void AddClearStage(int stage);
  // A stage beyond the counter raises it by exactly one, and the
  // technology level with it.
  static void AddClearStageCampaign(int stage);
  // A stage beyond the event's counter raises it by exactly one.
  static void AddClearStageEvent1(int stage);
  static void AddClearStageEvent2(int stage);
  static void AddClearStageEvent3(int stage);
  static int GetPoint();
  // Adds point (which may be negative) to the points; no bound.
  static void AddPoint(int point);
  static void SetPoint(int point);

  // Owned tanks and the squad of the current country. The references stay
  // valid for the run; a load overwrites what they refer to.
  static int GetUserPanzerCount();
  static std::vector<UserPanzerCustomData>& GetUserPanzerData();
  // Entry num (0-based) of the owned list; throws std::out_of_range for
  // an index not in the list.
  static UserPanzerCustomData& GetUserPanzerCustomData(int num);
  static void SetUserPanzerData(const std::vector<UserPanzerCustomData>& list);
  static bool DoHavePanzer(int num);
  static std::vector<int>& GetCommandList();
  // The caller passes five slots.
  static void SetCommandList(const std::vector<int>& list);
  static bool isCommandList(int num);
  // After owned entry num was removed: every slot above num (and not
  // empty) moves down by one; a slot holding num itself stays.
  static void CommandListRemoveAt(int num);

  // Confirmed tanks, catalogue sizes and best times.
  // Marks tank number num as acquired at least once; 999 does nothing.
  static void PanzerConfirmed(int num);
  // False for 999 and for numbers never marked.
  static bool isPanzerConfirmed(int num);
  // Length of the current country's player tank list; 0 for another country.
  static int GetMaxPanzerNumber();
  // Tank-number base of the current country: 0, 100, 200, 300.
  static int GetBasePanzerNumber();
  // After a won battlefield: keeps InheritData::ClearTime as the best time
  // of stage InheritData::StageNumber when it beats the stored one.
  static void SetBestTime();
  // Best time of stage InheritData::StageNumber (1 to 15); 0 for another.
  static int GetBestTime();

  // Persistence in the preferences store.
  // Rebuilds the whole profile from the store, a default for every
  // missing key; reads only.
  static void LoadUserStaticData();
  // Writes the whole profile, deletes the keys of tanks no longer owned
  // and flushes the store.
  static void SaveUserStaticData();
  // Resets the current country's clear counters and technology level,
  // then saves.
  static void InitializeData();

  // The country key suffix ("Germany", "UK", "USSR", "USA") and the
  // owned-tank key infix ("" for Germany, else the suffix).
  static std::string CountrySuffix(CountryType country);
  static std::string PanzerInfix(CountryType country);
  // First and last tank number of the country's confirmed-tank range.
  static int FirstPanzerNumber(CountryType country);
  static int LastConfirmedPanzerNumber(CountryType country);

  // Puts the statics back to their state at the start of the run (no
  // country records, zero values).
  static void Reset();

 private:
  // The record of the current country (created with its construction
  // values if no load has made it yet).
  static CountryData& Current();
  static const CountryData* Find(CountryType country);

  static std::vector<UserPanzerCustomData> LoadUserPanzerDataGermany();
  static std::vector<UserPanzerCustomData> LoadUserPanzerDataUk();
  static std::vector<UserPanzerCustomData> LoadUserPanzerDataUssr();
  static std::vector<UserPanzerCustomData> LoadUserPanzerDataUsa();
  static std::vector<UserPanzerCustomData> LoadUserPanzerData(CountryType country);
  static void SaveUserPanzerDataGermany();
  static void SaveUserPanzerDataUk();
  static void SaveUserPanzerDataUssr();
  static void SaveUserPanzerDataUsa();
  static void SaveUserPanzerData(CountryType country);
  static void DeletePanzerData();

  static void SetBestTimeCountry(CountryData& cData);
  static int GetBestTimeCountry(const CountryData& cData);
  // An event-2 stage number below 6 as it is; 6 and above become stage 4.
  // Nothing calls it.
  static int BugStageEvent2Change(int stage);

  friend class UserStaticDataPrivateAccess;
};
