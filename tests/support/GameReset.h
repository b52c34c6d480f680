#pragma once
// Every static class of the game back at its start state, as a new run of
// the program finds it: between tests, and between the battles a tool plays
// in one process.

#include "battle/control/GameMngCtrl.h"
#include "core/AdMobControl.h"
#include "core/InheritData.h"
#include "core/MainSoundScript.h"
#include "core/MainSoundScript2.h"
#include "core/Sound.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "data/StageDataManager.h"
#include "data/StageEnemyDataManager.h"
#include "data/StageFriendDataManager.h"

namespace test_support {

inline void ResetGame() {
  InheritData::Reset();
  UserStaticData::Reset();
  TextManager::Reset();
  PanzerDataManager::Reset();
  StageDataManager::Reset();
  StageEnemyDataManager::Reset();
  StageFriendDataManager::Reset();
  GameMngCtrl::Reset();
  Sound::Reset();
  MainSoundScript::Reset();
  MainSoundScript2::Reset();
  AdMobControl::Reset();
}

}  // namespace test_support
