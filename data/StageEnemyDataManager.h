#pragma once

#include <map>
#include <string>

#include "core/InheritData.h"
#include "data/PlacementTable.h"

// The enemy placement table of the stage being played: enemy tanks, soft
// vehicles and command-base trucks per sub-map, as text values by key
// ("TANK_NUMBER_2_1", "CBTRUCK_POS_X_1", ...). The battle controllers load it
// when a battle scene starts and read it key by key.
class StageEnemyDataManager {
 public:
  // Empties the store and loads the table of InheritData's mode and stage
  // number and the profile's current country. A missing table leaves the
  // store empty and writes one log line naming its path.
  static void Init();
  // The value of a key; throws std::out_of_range when the table lacks it.
  static std::string Get(const std::string& key);

  // The enemy tanks and the vehicles of a sub-map, and the command-base
  // trucks, read from the store as the battle creates them.
  static PlacementTable::UnitList Tanks(int subMap);
  static PlacementTable::UnitList Vehicles(int subMap);
  static PlacementTable::UnitList Trucks();

  // Resource path of the enemy table of a mode, country and stage, such as
  // "Text/Stageenemy/stageenemy_de012".
  static std::string TablePath(InheritData::ModeType mode, InheritData::CountryType country, int stageNumber);

  // Empties the store, for tests.
  static void Reset();

  static std::map<std::string, std::string> sDictionary;
};
