#pragma once

#include <string>

#include "battle/units/Friend.h"

// A friendly tank of a battlefield sub-map: a Friend with catalogue
// statistics, whatever its CustomNum says.
class FriendBf : public Friend {
 protected:
  void Start() override;
  std::string KindName() const override { return "FriendBf"; }
};
