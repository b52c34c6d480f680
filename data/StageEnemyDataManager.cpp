/*
 * Picks the placement table that fits a game mode, country and stage, and loads it as key-value
 * text into one static dictionary. Get, Tanks, Vehicles and Trucks read that shared dictionary, so
 * they depend on an earlier Init. Parsing and lookup are left to PlacementTable.
 */
#include "data/StageEnemyDataManager.h"

#include "core/UserStaticData.h"
#include "data/PlacementTable.h"
#include "data/StageDataManager.h"

using Mode = InheritData::ModeType;
using Country = InheritData::CountryType;

std::map<std::string, std::string> StageEnemyDataManager::sDictionary;

namespace {

// The sides follow the split of the campaign builders in StageDataManager: for Germany stage 175
// gives "de" and stage 176 "west", while the USSR goes from "alies" to "east". Another country
// gives an empty side.
std::string CampaignSide(Country country, int stageNumber) {
  const bool coldWar = stageNumber >= StageDataManager::FirstColdWarStage;
  switch (country) {
    case Country::Germany:
      return coldWar ? "west" : "de";
    case Country::UK:
    case Country::USA:
      return coldWar ? "west" : "alies";
    case Country::USSR:
      return coldWar ? "east" : "alies";
    default:
      return "";
  }
}

}  // namespace

std::string StageEnemyDataManager::TablePath(Mode mode, Country country, int stageNumber) {
  switch (mode) {
    case Mode::Campaign:
      return PlacementTable::Path("stageenemy_", CampaignSide(country, stageNumber), stageNumber);
    case Mode::Event1:
      return PlacementTable::Path("event1stageenemy_", PlacementTable::EventSide(country), stageNumber);
    case Mode::Event2:
      return PlacementTable::Path("event2stageenemy_", PlacementTable::EventSide(country), stageNumber);
    case Mode::Battlefield:
      return PlacementTable::Path("bfstageenemy_", PlacementTable::BattlefieldSide(country, stageNumber), stageNumber);
    default:
      // Any mode not listed above also ends up with the event 3 tables.
      return PlacementTable::Path("event3stageenemy_", PlacementTable::EventSide(country), stageNumber);
  }
}

void StageEnemyDataManager::Init() {
  // Mode, country and stage number are read at this moment; changing them later has no effect on
  // the dictionary until Init runs again.
  PlacementTable::Load(TablePath(InheritData::Mode, UserStaticData::UseCountryType, InheritData::StageNumber),
                       sDictionary, "StageEnemyDataManager");
}

std::string StageEnemyDataManager::Get(const std::string& key) {
  return PlacementTable::Lookup(sDictionary, key, "StageEnemyDataManager");
}

void StageEnemyDataManager::Reset() { sDictionary.clear(); }

PlacementTable::UnitList StageEnemyDataManager::Tanks(int subMap) {
  return PlacementTable::ReadUnits(sDictionary, "TANK", subMap);
}

PlacementTable::UnitList StageEnemyDataManager::Vehicles(int subMap) {
  return PlacementTable::ReadUnits(sDictionary, "VEHICLE", subMap);
}

PlacementTable::UnitList StageEnemyDataManager::Trucks() { return PlacementTable::ReadTrucks(sDictionary); }
