// Checks every placement table that a stage of some mode and country loads:
// it exists and keeps the table format, names only the enemy types its stage
// shows, puts its units inside the play area, apart and facing the right way,
// gives every sub-map an enemy to clear and every defence stage its trucks.
// A second test regenerates the tables and compares them with the committed ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/PanzerDataManager.h"
#include "data/PlacementTable.h"
#include "data/StageDataManager.h"
#include "data/StageEnemyDataManager.h"
#include "data/StageFriendDataManager.h"
#include "data/StagePlayArea.h"
#include "engine/system/Resources.h"
#include "tests/data/StageTestTexts.h"
#include "tests/engine/PlatformTestFolder.h"

namespace {

using Country = InheritData::CountryType;
using Mode = InheritData::ModeType;

// LoadedTables walks each pairing of these two lists, so a country or mode added to the game is
// not checked until it is added here.
const Country Countries[] = {Country::Germany, Country::UK, Country::USSR, Country::USA};
const Mode Modes[] = {Mode::Campaign, Mode::Event1, Mode::Event2, Mode::Event3, Mode::Battlefield};

// Sub-map and index come from the key, the other fields from the parsed values. The number is kept
// as written, including the 2000 added for special variants.
struct Unit {
  int subMap;
  int index;
  int number;
  float x;
  float y;
  float rotation;
};

// A truck's rotation must be present and parse, but no later check uses it, so it is not kept.
struct Truck {
  float x;
  float y;
};

// A table read back into units, with every format fault it showed.
struct ParsedTable {
  std::vector<Unit> tanks;
  std::vector<Unit> vehicles;
  std::vector<Truck> trucks;
  std::vector<std::string> faults;
};

// Works in three steps: split the text into entries, look up the keys in the order of the unit
// lists while noting those found, then report the entries nobody asked for. Faults are collected
// instead of failing at once, so one run shows all that were found in a table.
ParsedTable Parse(const std::string& text) {
  ParsedTable table;
  std::vector<TextManager::TableFault> formatFaults;
  const auto entries = TextManager::ParseTable(text, formatFaults);
  for (const auto& fault : formatFaults)
    table.faults.push_back("line " + std::to_string(fault.line) + ": " + fault.reason);

  // Indices may not start with a zero, so TANK_POS_X_01_1 is an unknown key and not a unit after a
  // gap.
  const std::regex unitKey(R"((TANK|VEHICLE)_(NUMBER|POS_X|POS_Y|ROT_Z)_([1-9][0-9]*)_([1-9][0-9]*))");
  const std::regex truckKey(R"(CBTRUCK_(POS_X|POS_Y|ROT_Z)_([1-9][0-9]*))");
  std::set<std::string> used;
  // Looking a key up also marks it as used, which the leftover check at the end depends on.
  // Reading from entries directly would make a valid key look unread.
  const auto value = [&](const std::string& key) -> std::optional<std::string> {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    used.insert(key);
    return found->second;
  };
  for (const std::string kind : {"TANK", "VEHICLE"}) {
    // All battlefield sub-maps are read even for a campaign table. Units in a sub-map that its
    // stage does not have are thus parsed, and the caller rejects them by their number.
    for (int subMap = 1; subMap <= StagePlayArea::BattlefieldSubMaps; ++subMap) {
      for (int index = 1; index <= StagePlayArea::UnitsPerSubMap; ++index) {
        const std::string suffix = std::to_string(subMap) + "_" + std::to_string(index);
        const auto number = value(kind + "_NUMBER_" + suffix);
        const auto x = value(kind + "_POS_X_" + suffix);
        const auto y = value(kind + "_POS_Y_" + suffix);
        const auto rotation = value(kind + "_ROT_Z_" + suffix);
        // This leaves only the index loop, so an empty sub-map does not hide the units of the next
        // one.
        if (!number && !x && !y && !rotation) break;  // the list of this sub-map ends here
        const auto n = number ? PlacementTable::ParseInt(*number) : std::nullopt;
        const auto fx = x ? PlacementTable::ParseFloat(*x) : std::nullopt;
        const auto fy = y ? PlacementTable::ParseFloat(*y) : std::nullopt;
        const auto fr = rotation ? PlacementTable::ParseFloat(*rotation) : std::nullopt;
        // A unit with some of its values is a fault, unlike one with none. If unit 1_3 lacks its
        // y, it is reported here once, as its other keys are already marked as used, and the keys
        // of 1_4 are reported below as never read.
        if (!n || !fx || !fy || !fr) {
          table.faults.push_back(kind + " " + suffix + " is incomplete or does not parse");
          break;
        }
        (kind == "TANK" ? table.tanks : table.vehicles).push_back({subMap, index, *n, *fx, *fy, *fr});
      }
    }
  }
  // Trucks belong to no sub-map and form a single list with the same limit as one sub-map's units.
  for (int index = 1; index <= StagePlayArea::UnitsPerSubMap; ++index) {
    const std::string suffix = std::to_string(index);
    const auto x = value("CBTRUCK_POS_X_" + suffix);
    const auto y = value("CBTRUCK_POS_Y_" + suffix);
    const auto rotation = value("CBTRUCK_ROT_Z_" + suffix);
    if (!x && !y && !rotation) break;
    const auto fx = x ? PlacementTable::ParseFloat(*x) : std::nullopt;
    const auto fy = y ? PlacementTable::ParseFloat(*y) : std::nullopt;
    if (!fx || !fy || !rotation || !PlacementTable::ParseFloat(*rotation)) {
      table.faults.push_back("truck " + suffix + " is incomplete or does not parse");
      break;
    }
    table.trucks.push_back({*fx, *fy});
  }
  // Every entry must be one the battle reads: a unit after a gap, or a
  // seventh unit, would silently never appear.
  for (const auto& [key, text] : entries) {
    // The patterns matter only for the wording of the fault: a well-formed key points to a gap or
    // a surplus unit, any other to a misspelt name.
    if (used.count(key)) continue;
    const bool known = std::regex_match(key, unitKey) || std::regex_match(key, truckKey);
    table.faults.push_back(known ? "unit " + key + " is never read (gap or beyond six)" : "unknown key " + key);
  }
  return table;
}

// Tank number of the catalogue row behind a template key.
int CatalogueNumber(int key) { return key >= 2000 ? key - 2000 : key; }

// fmod keeps the sign of its argument, so one call is not enough: -90 stays -90, becomes 270 after
// adding 360, and the outer fmod leaves it. A plain 90 becomes 450 and is brought back to 90.
float Heading(float rotation) { return std::fmod(std::fmod(rotation, 360.0f) + 360.0f, 360.0f); }

float Distance(float ax, float ay, float bx, float by) { return std::hypot(ax - bx, ay - by); }

// One table may serve several countries. Record, mode and stage come from the first one that loads
// it, while countries collects them all.
struct Loaded {
  std::string path;
  std::set<Country> countries;  // every country that loads this table
  std::shared_ptr<const StageData> record;
  Mode mode;
  int stage;
  bool friends;
};

class PlacementValidatorTest : public ::testing::Test {
 protected:
  // Undoes roots that an earlier test may have set, so that the committed tables are read.
  void SetUp() override {
    stagetest::ResetStageState();
    engine::Resources::Reset();
  }
  void TearDown() override { StageDataManager::Reset(); }

  // Every table some stage loads, with the countries that load it.
  std::map<std::string, Loaded> LoadedTables() {
    std::map<std::string, Loaded> tables;
    for (Country country : Countries) {
      for (Mode mode : Modes) {
        // The stage list is static and is built anew for each country and mode, so the stage
        // maximum and records below must be read after this call. Loaded shares ownership of its
        // record, which keeps it valid when the next list is built.
        stagetest::BuildList(country, mode);
        for (int stage = 1; stage <= StageDataManager::GetClearStageMax(); ++stage) {
          const auto record = StageDataManager::GetStageData(stage);
          const auto add = [&](const std::string& path, bool friends) {
            // try_emplace leaves an existing entry untouched, so a path met again only gains a
            // country.
            auto [entry, added] = tables.try_emplace(path, Loaded{path, {}, record, mode, stage, friends});
            entry->second.countries.insert(country);
          };
          add(StageEnemyDataManager::TablePath(mode, country, stage), false);
          // Friend tables are collected for battlefields alone; in the other modes the enemy table
          // is the one checked.
          if (mode == Mode::Battlefield) add(StageFriendDataManager::TablePath(mode, country, stage), true);
        }
      }
    }
    return tables;
  }
};

TEST_F(PlacementValidatorTest, EveryLoadedTableExistsAndHoldsItsStagesUnits) {
  const auto tables = LoadedTables();
  // Counts distinct paths, with shared tables counted once. It has to be adjusted when stages are
  // added or when the rules for sharing a table change.
  EXPECT_EQ(tables.size(), 570u);
  for (const auto& [path, loaded] : tables) {
    SCOPED_TRACE(path);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    // Must be an ASSERT, since the text is dereferenced next. The first missing table therefore
    // ends the whole test.
    ASSERT_TRUE(text.has_value()) << "missing table";
    const ParsedTable table = Parse(*text);
    for (const std::string& fault : table.faults) ADD_FAILURE() << fault;

    const StageData& record = *loaded.record;
    const bool battlefield = loaded.mode == Mode::Battlefield;
    const int subMaps = battlefield ? StagePlayArea::BattlefieldSubMaps : StagePlayArea::CampaignSubMaps;

    // The types the stage screen shows, by catalogue number, with their counts.
    std::map<int, int> shown;
    // Slots holding 999 are left out, so the map contains just the types that the table is
    // expected to field.
    for (int slot = 1; slot <= 6; ++slot) {
      const int number = loaded.friends ? record.FriendNumber(slot) : record.EnemyNumber(slot);
      if (number != 999) shown[number] = loaded.friends ? record.FriendCount(slot) : record.EnemyCount(slot);
    }

    if (record.IsWaveStage()) {
      // Wave stages bring their tanks in waves; the table holds the trucks.
      EXPECT_TRUE(table.tanks.empty());
      // Whether a wave stage is a defence stage is read from its lose condition: losing the base,
      // or the two-line text about the trucks. A new wording for such a stage must be added here,
      // or its trucks would be reported as unexpected.
      const bool defence = record.LoseConditionsText == stagetest::DestroyedBase ||
                           record.LoseConditionsText == stagetest::Destroyed + "\n" + stagetest::DestroyedTrucks;
      if (defence) {
        EXPECT_FALSE(table.trucks.empty()) << "a defence stage without trucks";
      } else {
        EXPECT_TRUE(table.trucks.empty());
      }
      for (const Truck& truck : table.trucks) {
        // Trucks are checked against sub-map 1, as their keys name none.
        EXPECT_TRUE(StagePlayArea::Contains(1, truck.x, truck.y)) << truck.x << ", " << truck.y;
        for (const PositionDataClass& start : *record.PositionData)
          EXPECT_GE(Distance(truck.x, truck.y, start.x, start.y), 1.0f) << "a truck on a start position";
      }
      // The checks that follow ask for an enemy tank in each sub-map, which a wave stage's table
      // does not hold.
      continue;
    }
    EXPECT_TRUE(table.trucks.empty());

    std::map<int, int> fielded;  // catalogue number -> tanks in the table
    // Points into the vectors of table, which must not grow or be reassigned while this map is in
    // use.
    std::map<int, std::vector<const Unit*>> bySubMap;
    for (const Unit& tank : table.tanks) {
      SCOPED_TRACE("tank " + std::to_string(tank.subMap) + "_" + std::to_string(tank.index));
      EXPECT_LE(tank.subMap, subMaps);
      // Events and the Middle East battlefields field special variants (2000 + number).
      const bool special = !loaded.friends && loaded.mode != Mode::Campaign && (!battlefield || loaded.stage >= 9);
      // Compares both ways: a special stage must not field a plain number, and other stages must
      // not field a special one. Friends are plain in all modes, and battlefields start using
      // special enemies at stage 9.
      EXPECT_EQ(tank.number >= 2000, special) << tank.number;
      // Removing the offset lets 2206 and 206 count as the same type, since the stage record and
      // the catalogues use the plain number.
      const int number = CatalogueNumber(tank.number);
      EXPECT_TRUE(shown.count(number)) << number << " is not a type of the stage";
      // Shared tables serve several countries: each must know the tank.
      for (Country country : loaded.countries) {
        const std::vector<int> catalogue = PanzerDataManager::CatalogueNumbers(country);
        EXPECT_TRUE(std::find(catalogue.begin(), catalogue.end(), number) != catalogue.end())
            << number << " is not in the catalogue of " << InheritData::CountryTypeName(country);
      }
      ++fielded[number];
      bySubMap[tank.subMap].push_back(&tank);

      EXPECT_TRUE(StagePlayArea::Contains(tank.subMap, tank.x, tank.y)) << tank.x << ", " << tank.y;
      // The player enters each sub-map at x 0, at the same offset from that sub-map's centre, so
      // the distance is measured from there and not from the origin.
      const float entryY = StagePlayArea::SubMapCentreY(tank.subMap) + StagePlayArea::PlayerStartY;
      EXPECT_GE(Distance(tank.x, tank.y, 0.0f, entryY), 1.0f) << "on the player's start";
      // Friends must face within 90 degrees of 0 and enemies within 90 degrees of 180. A friend at
      // -45 is normalised to 315 and passes; exactly 90 or 270 is sideways and fails for both.
      const float heading = Heading(tank.rotation);
      if (loaded.friends) {
        EXPECT_TRUE(heading < 90.0f || heading > 270.0f) << "friend facing " << tank.rotation;
      } else {
        EXPECT_TRUE(heading > 90.0f && heading < 270.0f) << "enemy facing " << tank.rotation;
      }
    }
    for (const Unit& vehicle : table.vehicles) {
      EXPECT_GE(vehicle.number, 1);
      EXPECT_LE(vehicle.number, 19);
      EXPECT_LE(vehicle.subMap, subMaps);
      EXPECT_TRUE(StagePlayArea::Contains(vehicle.subMap, vehicle.x, vehicle.y));
      // Vehicles join the tanks here so that the spacing check also covers a tank next to a
      // vehicle. They are not added to fielded, because the stage screen's types concern tanks.
      bySubMap[vehicle.subMap].push_back(&vehicle);
    }
    for (const auto& [subMap, units] : bySubMap)
      for (std::size_t a = 0; a < units.size(); ++a)
        for (std::size_t b = a + 1; b < units.size(); ++b)
          EXPECT_GE(Distance(units[a]->x, units[a]->y, units[b]->x, units[b]->y), 1.0f)
              << "units too close in sub-map " << subMap;

    if (!loaded.friends) {
      // A sub-map without an enemy tank could never be cleared.
      for (int subMap = 1; subMap <= subMaps; ++subMap) {
        // Vehicles do not count towards this. Friend tables need just one tank overall, so a
        // sub-map without friends is allowed.
        const bool hasTank = std::any_of(table.tanks.begin(), table.tanks.end(),
                                         [&](const Unit& tank) { return tank.subMap == subMap; });
        EXPECT_TRUE(hasTank) << "sub-map " << subMap << " has no enemy tank";
      }
    } else {
      EXPECT_FALSE(table.tanks.empty()) << "a battlefield without friends";
    }

    // Every type shown takes the field; where the counts fit, in exactly their numbers.
    int total = 0;
    for (const auto& [number, count] : shown) total += count;
    const int room = subMaps * StagePlayArea::UnitsPerSubMap;
    for (const auto& [number, count] : shown) {
      // A type shown with count 0 need not appear, unless all counts are 0. In that case the
      // counts say nothing and each type shown must be fielded at least once.
      if (count == 0 && total > 0) continue;
      EXPECT_GE(fielded[number], 1) << number << " is shown but never fielded";
      // Exact counts are possible only within these bounds. With three sub-maps of six places, a
      // total of 2 needs an extra tank to give each sub-map an enemy, and a total of 20 exceeds
      // the 18 places.
      if (total >= subMaps && total <= room && !loaded.friends) {
        EXPECT_EQ(fielded[number], count) << number;
      }
    }
    // When more tanks are shown than fit, no place may stay empty.
    if (total > room) {
      EXPECT_EQ(static_cast<int>(table.tanks.size()), room);
    }
  }
}

TEST_F(PlacementValidatorTest, CampaignTablesGrowHarderAlongEachPart) {
  struct Part {
    std::string side;
    int first;
    int last;
  };
  // Stage 175 is in none of the ranges. The west and east parts start at 176, where the campaign
  // paths leave the alies and de tables.
  const Part parts[] = {{"de", 1, 174}, {"alies", 1, 174}, {"west", 176, 235}, {"east", 176, 235}};
  for (const Part& part : parts) {
    SCOPED_TRACE(part.side);
    std::vector<int> tanks;  // tanks of the non-wave stages, in stage order
    // UK serves for both alies and west, because its path changes from one to the other after
    // stage 175; USSR is needed to reach east.
    for (int stage = part.first; stage <= part.last; ++stage) {
      const auto text =
          engine::Resources::LoadText(StageEnemyDataManager::TablePath(Mode::Campaign,
                                                                       part.side == "east" ? Country::USSR
                                                                       : part.side == "de" ? Country::Germany
                                                                                           : Country::UK,
                                                                       stage));
      ASSERT_TRUE(text.has_value()) << stage;
      const ParsedTable table = Parse(*text);
      // Tables without tanks, as wave stages have, are left out. Their zeros would pull down the
      // averages.
      if (!table.tanks.empty()) tanks.push_back(static_cast<int>(table.tanks.size()));
    }
    // At least 20 entries make each fifth at least 4 long, so the divisions below cannot be by
    // zero.
    ASSERT_GE(tanks.size(), 20u);
    const std::size_t fifth = tanks.size() / 5;
    // The 0.0 makes the sum and the division run in double. Only the two ends are compared: of 27
    // stages, the first 5 against the last 5, so single stages may be easier than the one before.
    const double early = std::accumulate(tanks.begin(), tanks.begin() + static_cast<long>(fifth), 0.0) / fifth;
    const double late = std::accumulate(tanks.end() - static_cast<long>(fifth), tanks.end(), 0.0) / fifth;
    EXPECT_LT(early, late);
  }
}

TEST_F(PlacementValidatorTest, RegeneratingTheTablesGivesTheCommittedBytes) {
  const std::filesystem::path generator =
      std::filesystem::path(TANKS_BINARY_DIR) / "tools" / "placement" / "placement_gen";
  // The generator is a separate build target, so its absence is reported as such and not as a
  // failed command.
  ASSERT_TRUE(std::filesystem::exists(generator)) << "build the placement_gen target first";
  platform_test::TestFolder folder;
  // The quotes keep paths with spaces in one piece. Only normal output is discarded, so the
  // generator's error messages still appear.
  const std::string command = "'" + generator.string() + "' '" + folder.str() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::filesystem::path committed = std::filesystem::path(TANKS_SOURCE_DIR) / "assets" / "Text" / "Stageenemy";
  const auto filesOf = [](const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
  };
  const std::set<std::string> generated = filesOf(folder.str());
  // Comparing the sets of names catches a table that was never committed as well as one the
  // generator no longer writes, which the loop over the generated names would not notice.
  EXPECT_EQ(filesOf(committed), generated) << "committed tables differ in their files from the generated ones";
  for (const std::string& name : generated) {
    // Binary mode keeps line endings as they are stored, so a difference in those alone also fails
    // the comparison.
    std::ifstream file(committed / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), folder.Read(name)) << name << " differs: run placement_gen and commit its output";
  }
}

}  // namespace
