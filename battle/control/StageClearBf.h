#pragma once

#include <string>

#include "battle/control/StageClear.h"

// The exit trigger of a battlefield sub-map: as StageClear, but the friends
// of the sub-map being left always go, the friend tag moves on with the
// sub-map, and nobody regroups (the controller creates the new friends).
class StageClearBf : public StageClear {
 protected:
  std::string KindName() const override { return "StageClearBf"; }
  bool RemovesOldFriends() const override;
  void MoveListsOn(int newSubStage) override;
  void CameraArrived() override;
};
