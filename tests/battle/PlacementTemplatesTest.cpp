// Every unit a placement table or a wave names has its template: for every
// country, mode and stage, the tank keys of the enemy table (and, on
// battlefields, of the friend table plus 1000) and the wave tanks are keys of
// the tank template table that battle builds, each resolving to a template;
// every vehicle number is one of the vehicle table's, and so is the truck of
// every stage whose table has command-base trucks. No wave is empty (it could
// never be destroyed).

#include <gtest/gtest.h>

#include <set>

#include "battle/control/GameMngCtrlDG.h"
#include "data/PlacementTable.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

using battletest::BattleTest;
using Country = InheritData::CountryType;
using Mode = InheritData::ModeType;

constexpr int FriendKeyOffset = 1000;
constexpr int MostSubMaps = 9;

TEST_F(BattleTest, EveryTankAndVehicleOfEveryTableHasItsTemplateInEveryCountryThatLoadsIt) {
  PrepareProfile();
  GameMngCtrl* gmc = StandInController();
  gmc->VehiclePrefabDicSet();
  int units = 0;
  std::set<std::string> tables;
  const auto expectTank = [&](int key, const std::string& where) {
    ++units;
    const auto found = GameMngCtrl::PanzerPrefabDic.find(key);
    if (found == GameMngCtrl::PanzerPrefabDic.end()) {
      ADD_FAILURE() << where << ": tank key " << key << " is not in the template table";
    } else {
      EXPECT_TRUE(found->second) << where << ": the template of key " << key << " does not resolve";
    }
  };
  for (Country country : {Country::Germany, Country::UK, Country::USSR, Country::USA}) {
    UserStaticData::UseCountryType = country;
    for (Mode mode : {Mode::Campaign, Mode::Event1, Mode::Event2, Mode::Event3, Mode::Battlefield}) {
      InheritData::Mode = mode;
      StageDataManager::StageDataSet();
      for (int stage = 1; stage <= StageDataManager::GetClearStageMax(); ++stage) {
        InheritData::StageNumber = stage;
        gmc->PanzerPrefabDicSet();
        const std::string enemyTable = StageEnemyDataManager::TablePath(mode, country, stage);
        const std::string where = std::string(InheritData::CountryTypeName(country)) + " " + enemyTable;
        tables.insert(enemyTable);
        StageEnemyDataManager::Init();
        for (int n = 1; n <= MostSubMaps; ++n) {
          for (const PlacementTable::Unit& tank : StageEnemyDataManager::Tanks(n).units)
            expectTank(tank.number, where + " sub-map " + std::to_string(n));
          for (const PlacementTable::Unit& vehicle : StageEnemyDataManager::Vehicles(n).units) {
            ++units;
            EXPECT_TRUE(GameMngCtrl::VehiclePrefabDic.count(vehicle.number)) << where << ": vehicle " << vehicle.number;
          }
        }
        if (mode == Mode::Battlefield) {
          StageFriendDataManager::Init();
          const std::string friendTable = StageFriendDataManager::TablePath(mode, country, stage);
          tables.insert(friendTable);
          for (int n = 1; n <= MostSubMaps; ++n) {
            const auto friends = PlacementTable::ReadUnits(StageFriendDataManager::sDictionary, "TANK", n).units;
            for (const PlacementTable::Unit& tank : friends)
              expectTank(tank.number + FriendKeyOffset,
                         std::string(InheritData::CountryTypeName(country)) + " " + friendTable);
          }
        }
        const auto record = StageDataManager::GetStageData(stage);
        if (record->WaveData) {
          for (std::size_t w = 0; w < record->WaveData->size(); ++w) {
            const WaveDataClass& wave = (*record->WaveData)[w];
            int filled = 0;
            for (int place = 0; place < WaveDataClass::PlaceCount; ++place) {
              if (wave.PanzerNumber[static_cast<std::size_t>(place)] == WaveDataClass::EmptyPlace) continue;
              ++filled;
              expectTank(wave.PanzerNumber[static_cast<std::size_t>(place)], where + " wave");
            }
            EXPECT_GT(filled, 0) << where << ": wave " << w + 1 << " has no tank";
          }
        }
        if (!StageEnemyDataManager::Trucks().units.empty()) {
          ++units;
          const int truck = GameMngCtrlDG::CBTruckKey(country, stage);
          const auto found = GameMngCtrl::VehiclePrefabDic.find(truck);
          ASSERT_NE(found, GameMngCtrl::VehiclePrefabDic.end()) << where << ": truck " << truck;
          EXPECT_TRUE(found->second) << where << ": the template of truck " << truck << " does not resolve";
        }
      }
    }
  }
  EXPECT_EQ(tables.size(), 570u) << "every table a stage loads";
  EXPECT_GT(units, 5000);
}

}  // namespace
