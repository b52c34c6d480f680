/*
 * Lets Friend::Start run first, then overwrites its statistics with catalogue ones.
 */
#include "battle/units/FriendBf.h"

void FriendBf::Start() {
  Friend::Start();
  pData = CatalogueData();
}
