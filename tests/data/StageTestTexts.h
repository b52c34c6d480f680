#pragma once
// Texts for the stage tests: each condition key gets a text of its own, so a
// test can tell which keys a condition text was put together from.

#include <string>

#include "core/InheritData.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/StageDataManager.h"
#include "engine/base/Log.h"

namespace stagetest {

inline const std::string Wipeout = "Destroy all";
inline const std::string Destroyed = "Lost when destroyed";
inline const std::string DestroyedBase = "Lost with the base";
inline const std::string DestroyedTrucks = "Lost with the trucks";
inline const std::string TimeLimitText = "Limit";
inline const std::string WaveText = "Waves:";
inline const std::string WaveTimesText = " in all";

inline void LoadStageTexts() {
  TextManager::LoadTable("LABEL_WIPEOUT\t" + Wipeout + "\nLABEL_DESTROYED\t" + Destroyed + "\nLABEL_DESTROYED_BASE\t" +
                             DestroyedBase + "\nLABEL_DESTROYED_TRUCKS\t" + DestroyedTrucks + "\nLABEL_TIMELIMIT\t" +
                             TimeLimitText + "\nLABEL_WAVE\t" + WaveText + "\nLABEL_WAVE_TIMES\t" + WaveTimesText +
                             "\n",
                         "stage test texts");
}

// Every static class the stage code reads, back at its start state, with the
// condition texts loaded.
inline void ResetStageState() {
  InheritData::Reset();
  UserStaticData::Reset();
  TextManager::Reset();
  StageDataManager::Reset();
  engine::Log::Clear();
  LoadStageTexts();
}

// Builds the stage list of a country and mode.
inline void BuildList(InheritData::CountryType country, InheritData::ModeType mode) {
  UserStaticData::UseCountryType = country;
  InheritData::Mode = mode;
  StageDataManager::StageDataSet();
}

}  // namespace stagetest
