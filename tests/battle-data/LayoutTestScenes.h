/*
 * Builds the stage lists of four countries in five modes and merges them into one map of scenes by
 * name, which the layout tests walk through. Layouts and placement tables are loaded on first
 * request and kept in static maps. The stage lists live in shared state that each build replaces,
 * so Scenes() copies what it needs and resets that state at the end.
 */
#pragma once
// The battle scenes as the stage lists of every country and mode make them,
// with the placement tables each loads and who loads them, for the layout
// tests. Read once per test run.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/scenes/StageLayout.h"
#include "core/InheritData.h"
#include "data/PlacementTable.h"
#include "data/PositionDataClass.h"
#include "data/StageData.h"
#include "data/StageDataManager.h"
#include "data/StageEnemyDataManager.h"
#include "data/StageFriendDataManager.h"
#include "data/StagePlayArea.h"
#include "engine/base/NumberFormat.h"
#include "tests/data/StageTestTexts.h"

namespace layouttest {

using Country = InheritData::CountryType;
using Mode = InheritData::ModeType;

// One scene can serve several countries: tables and starts gather entries from all of them, while
// the other fields hold what the last country wrote.
struct Scene {
  std::string name;
  Mode mode = Mode::Campaign;
  int stage = 0;
  bool defence = false;
  StageData::BeCarefulCode hazard = StageData::NOTHING;
  // Table path -> the countries that load it.
  std::map<std::string, std::set<Country>> tables;
  std::vector<PositionDataClass> starts;  // defence: the squad's start positions
};

// All three event modes give the same name for the same stage number, so their stages share one
// scene.
inline std::string SceneNameOf(Mode mode, int stage) {
  const std::string number = engine::NumberFormat::Padded(stage, 3);
  if (mode == Mode::Campaign) return "Stage" + number;
  if (mode == Mode::Battlefield) return "Battlefield" + number;
  return "EventStage" + number;
}

// The defence check comes first because a defence scene has a single map in any mode.
inline int ExpectedSubMaps(const Scene& scene) {
  if (scene.defence) return 1;
  return scene.mode == Mode::Battlefield ? StagePlayArea::BattlefieldSubMaps : StagePlayArea::CampaignSubMaps;
}

inline const std::map<std::string, Scene>& Scenes() {
  static const std::map<std::string, Scene> scenes = [] {
    std::map<std::string, Scene> all;
    stagetest::ResetStageState();
    for (Country country : {Country::Germany, Country::UK, Country::USSR, Country::USA})
      for (Mode mode : {Mode::Campaign, Mode::Event1, Mode::Event2, Mode::Event3, Mode::Battlefield}) {
        // Must come before the calls below, which take no country or mode and read the list built
        // last.
        stagetest::BuildList(country, mode);
        for (int stage = 1; stage <= StageDataManager::GetClearStageMax(); ++stage) {
          const auto record = StageDataManager::GetStageData(stage);
          // The first country creates the entry and later ones find it again.
          Scene& scene = all[SceneNameOf(mode, stage)];
          scene.name = SceneNameOf(mode, stage);
          // Scenes know only one event mode, but the table paths below still use the real one.
          scene.mode = mode == Mode::Event2 || mode == Mode::Event3 ? Mode::Event1 : mode;
          scene.stage = stage;
          scene.defence = record->IsWaveStage();
          scene.hazard = record->BeCareful;
          scene.tables[StageEnemyDataManager::TablePath(mode, country, stage)].insert(country);
          if (mode == Mode::Battlefield)
            scene.tables[StageFriendDataManager::TablePath(mode, country, stage)].insert(country);
          // Stages without start positions have a null pointer here.
          if (record->PositionData)
            scene.starts.insert(scene.starts.end(), record->PositionData->begin(), record->PositionData->end());
        }
      }
    StageDataManager::Reset();
    return all;
  }();
  return scenes;
}

// The layout of a scene, read once.
inline const StageLayout* LayoutOf(const std::string& scene) {
  // A layout that failed to load is remembered as an empty optional and not tried again; callers
  // get nullptr.
  static std::map<std::string, std::optional<StageLayout>> layouts;
  auto found = layouts.find(scene);
  if (found == layouts.end()) found = layouts.emplace(scene, StageLayout::Load(scene)).first;
  return found->second ? &*found->second : nullptr;
}

// A placement table, read once.
inline const std::map<std::string, std::string>& TableOf(const std::string& path) {
  // Entries of a std::map don't move when others are added, so returned references stay valid.
  static std::map<std::string, std::map<std::string, std::string>> tables;
  auto found = tables.find(path);
  if (found == tables.end()) {
    std::map<std::string, std::string> store;
    PlacementTable::Load(path, store, "layout test");
    found = tables.emplace(path, std::move(store)).first;
  }
  return found->second;
}

}  // namespace layouttest
