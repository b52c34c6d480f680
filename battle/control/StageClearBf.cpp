/*
 * Fills in three StageClear steps for battlefield sub-maps; camera arrival does nothing here.
 */
#include "battle/control/StageClearBf.h"

#include <string>

#include "battle/control/GameMngCtrl.h"

bool StageClearBf::RemovesOldFriends() const { return true; }

void StageClearBf::MoveListsOn(int newSubStage) {
  // Sub-map 2 gives "Friend02".
  gmc->FriendTag = "Friend0" + std::to_string(newSubStage);
  gmc->FindEnemys();
  gmc->FindPlayers();
}

void StageClearBf::CameraArrived() {}
