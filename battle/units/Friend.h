#pragma once

#include <string>

#include "battle/units/Tank.h"
#include "engine/scene/Handle.h"

class GameMngCtrl;

// An escort of the player's squad or a friendly tank of a battlefield. It
// fights by the same clock as the enemies, toward targets drawn from the
// controller's enemy list, while its tag is the controller's FriendTag and
// the sub-map is not cleared; at a sub-map change it regroups (PanzerVor).
class Friend : public Tank {
 public:
  engine::Handle<GameMngCtrl> gmc;
  // Index of the owned tank in the owned-tank list, or 999 for catalogue
  // statistics (set by the controller before the set-up).
  int CustomNum = 999;
  // The current target, an enemy tank.
  engine::ObjectHandle enemyObj;

  void BehaviorProcNormal();
  void BehaviorProcTankDestroyer();
  // Regroups as squad member i of the controller's list in the new sub-map.
  void PanzerVor(int i);
  // The regroup position of squad member i in sub-map subStage: x = 1, -1,
  // -2 for members 0, 1, 2 and 2 for any other, on the squad's row.
  static engine::Vector3 RegroupPosition(int i, int subStage);

 protected:
  void Start() override;
  void Update() override;
  std::string KindName() const override { return "Friend"; }

 private:
  // Whether the controller is the command-base defence one (its friends stop advancing).
  bool DefenceMode() const;
  // A new target from the enemy list (throws on an empty list).
  void NewTarget();
};
