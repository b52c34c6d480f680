/*
 * Picks the text table that holds the friendly units for the current mode, country and stage,
 * loads it into one static store and answers reads from that store. Init must run first: Get and
 * Tanks look only at what is already in sDictionary, and a later Init replaces it.
 */
#include "data/StageFriendDataManager.h"

#include "core/UserStaticData.h"
#include "data/PlacementTable.h"

using Mode = InheritData::ModeType;
using Country = InheritData::CountryType;

std::map<std::string, std::string> StageFriendDataManager::sDictionary;

std::string StageFriendDataManager::TablePath(Mode mode, Country country, int stageNumber) {
  switch (mode) {
    case Mode::Campaign: {
      // Germany reads the "de" table, any other profile country the shared "alies" one, and a
      // country outside the profile set leaves the side part empty. The spelling is part of the
      // resource path.
      const char* side = country == Country::Germany ? "de" : InheritData::IsProfileCountry(country) ? "alies" : "";
      return PlacementTable::Path("stagefriend_", side, stageNumber);
    }
    case Mode::Event1:
      return PlacementTable::Path("event1stagefriend_", PlacementTable::EventSide(country), stageNumber);
    case Mode::Battlefield:
      return PlacementTable::Path("bfstagefriend_", PlacementTable::BattlefieldSide(country, stageNumber), stageNumber);
    // Event2, Event3 and any other mode share the second event's friend tables.
    default:
      return PlacementTable::Path("event2stagefriend_", PlacementTable::EventSide(country), stageNumber);
  }
}

void StageFriendDataManager::Init() {
  PlacementTable::Load(TablePath(InheritData::Mode, UserStaticData::UseCountryType, InheritData::StageNumber),
                       sDictionary, "StageFriendDataManager");
}

std::string StageFriendDataManager::Get(const std::string& key) {
  return PlacementTable::Lookup(sDictionary, key, "StageFriendDataManager");
}

void StageFriendDataManager::Reset() { sDictionary.clear(); }

PlacementTable::UnitList StageFriendDataManager::Tanks(int subMap) {
  return PlacementTable::ReadUnits(sDictionary, "TANK", subMap);
}
