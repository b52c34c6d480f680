#pragma once

#include <map>
#include <string>

#include "core/InheritData.h"
#include "data/PlacementTable.h"

// The friend placement table of the battlefield being played: the friendly
// tanks of each sub-map by tank number, position and rotation.
class StageFriendDataManager {
 public:
  // Empties the store and loads the friend table of the current mode,
  // country and stage number; a missing table leaves the store empty and
  // writes one log line naming its path.
  static void Init();
  // The value of a key; throws std::out_of_range when the table lacks it.
  static std::string Get(const std::string& key);

  // The friendly tanks of a sub-map (by tank number; their templates are
  // the number + 1000), read from the store.
  static PlacementTable::UnitList Tanks(int subMap);

  // Resource path of the friend table of a mode, country and stage, such as
  // "Text/Stageenemy/bfstagefriend_east009".
  static std::string TablePath(InheritData::ModeType mode, InheritData::CountryType country, int stageNumber);

  // Empties the store, for tests.
  static void Reset();

  static std::map<std::string, std::string> sDictionary;
};
