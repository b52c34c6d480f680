#pragma once

#include <string>
#include <vector>

#include "battle/control/GameMngCtrl.h"

// The controller of a battlefield: the player fights alone with the one
// owned tank chosen on the battlefield command screen (InheritData::CmdPanzer)
// through nine sub-maps, beside friendly tanks that the friend placement
// table puts into each sub-map, while a blue clock counts the elapsed time
// that becomes the battlefield's best time. The per-frame step, the end
// messages, the target lists and the forwarders are the campaign
// controller's; the exit triggers (StageClearBf) destroy the friends of the
// sub-map being left and move FriendTag on, and the next frame creates the
// new sub-map's friends before its enemies.
class GameMngCtrlBf : public GameMngCtrl {
 public:
  // Per sub-map (index SubStage - 1): its friendly tanks were created.
  std::vector<bool> FriendCreate;

  // The friendly tanks of a sub-map from the friend table (templates of the
  // tank number + 1000, catalogue statistics, tagged "Friend0" + n), once
  // per sub-map.
  void GenerateStageFriend(int subStage) override;

  // A battlefield is nine sub-maps.
  static constexpr int BattlefieldSubMaps = 9;
  // Where a battle goes back to when the chosen tank is not an owned one.
  static constexpr const char* CommandScene = "S0102Sub_CampaignCommandBf";

 protected:
  void Start() override;
  std::string KindName() const override { return "GameMngCtrlBf"; }

 private:
  // The chosen tank is not in the owned-tank list (a damaged profile): the
  // battle does not start and goes back to the command screen.
  void RefuseBattle();
};
