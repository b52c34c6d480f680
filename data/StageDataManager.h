#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/StageData.h"

// The stage list of the current country and game mode, and questions about its
// stages by stage number (1-based). The stage screen builds the list; the
// command screens, the battle and the result screen read it afterwards.
class StageDataManager {
 public:
  // Replaces the list by the one of UserStaticData's current country and
  // InheritData::Mode; an unknown country or mode gives an empty list.
  static void StageDataSet();

  // Campaign builders: each appends its stages, in stage order.
  static void StageDataSetAxis();   // stages 1-175 of Germany
  static void StageDataSetAlies();  // stages 1-175 of the UK, the USSR and the USA
  static void StageDataSetWest();   // stages 176-235 of Germany, the UK and the USA
  static void StageDataSetEast();   // stages 176-235 of the USSR

  // The cold war part of the campaign starts at this stage, and that of the
  // battlefields at this battlefield: the sides met, their tables and the
  // look of the maps change there.
  static constexpr int FirstColdWarStage = 176;
  static constexpr int FirstColdWarBattlefield = 7;

  // The record of a stage. Throws std::out_of_range outside 1..GetClearStageMax()
  // and std::logic_error before the first StageDataSet. The record stays valid
  // for as long as the caller holds it, even after the list is rebuilt.
  static std::shared_ptr<const StageData> GetStageData(int stageNumber);
  // Stages in the list; 0 while there is no list.
  static int GetClearStageMax();
  static int GetClearReward(int stageNumber);
  static bool IsSnowStage(int stageNumber);
  // Desert, with or without anti-tank mines.
  static bool IsDesertStage(int stageNumber);
  static bool IsPrizeStage(int stageNumber);
  static int GetPrizePanzerNumber(int stageNumber);
  // The stage to preselect after a battle: the next stage after a won campaign
  // or event stage (never beyond the last), else InheritData::StageNumber.
  static int GetNextStage();
  // Whether campaign stage stageNumber is a wave (command-base defence)
  // stage; the same in every country's list, and known without a list.
  static bool IsCampaignWaveStage(int stageNumber);
  // Whether campaign wave stage stageNumber has command-base trucks (or a
  // command base of trucks) that are lost with the battle; the same in every
  // country's list, and known without a list.
  static bool IsCampaignTruckStage(int stageNumber);

  // Back to the start state (no list), for tests.
  static void Reset();

  static std::optional<std::vector<std::shared_ptr<StageData>>> sDataList;

 private:
  static void StageDataSetAxisBf();
  static void StageDataSetAliesBf();
  static void StageDataSetWestBf();
  static void StageDataSetEastBf();
  static void StageDataSetMEW2_ISR_Bf();
  static void StageDataSetMEW3_ISR_Bf();
  static void StageDataSetMEW2_EGY_Bf();
  static void StageDataSetMEW3_EGY_Bf();

  // Event lists (written by the dispatcher).
  static void EventListA(int T, int firstReward);
  static void EventListB(int X, int Y);
  static void EventListUSSREvent2();
  static void EventListUKEvent3();

  static void Append(std::shared_ptr<StageData> record);
  static const StageData& Record(int stageNumber);
};
