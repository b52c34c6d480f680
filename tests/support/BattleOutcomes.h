#pragma once
// Battle outcomes handed over in InheritData as a battle leaves them, for
// the screens that open after it: the result screen (a campaign stage won
// and failed, a battlefield won) and the prize screen of an event.

#include "core/InheritData.h"

namespace test_support {

inline void CampaignStageWon() {
  InheritData::Mode = InheritData::ModeType::Campaign;
  InheritData::StageNumber = 12;
  InheritData::GameClear = true;
  InheritData::ClearReward = 1100;
  InheritData::DefeatCnt = 5;
  InheritData::DefeatPoint = 1250;
}

inline void CampaignStageFailed() {
  InheritData::Mode = InheritData::ModeType::Campaign;
  InheritData::StageNumber = 12;
  InheritData::GameClear = false;
  InheritData::ClearReward = 1100;
  InheritData::DefeatCnt = 2;
  InheritData::DefeatPoint = 250;
}

inline void BattlefieldWon() {
  InheritData::Mode = InheritData::ModeType::Battlefield;
  InheritData::StageNumber = 3;
  InheritData::GameClear = true;
  InheritData::ClearReward = 1700;
  InheritData::DefeatCnt = 31;
  InheritData::DefeatPoint = 7400;
  InheritData::ClearTime = 125;
}

inline void EventPrizeWon() {
  InheritData::Mode = InheritData::ModeType::Event1;
  InheritData::StageNumber = 5;
  InheritData::GameClear = true;
  InheritData::Prize = true;
  InheritData::PrizePanzerNumber = 11;
}

}  // namespace test_support
