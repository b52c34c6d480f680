#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/InheritData.h"

// Shared reading of the placement tables: loading one into a store, and the
// number syntax of their values, which never depends on the user's locale.
class PlacementTable {
 public:
  // One unit of a table: a tank or vehicle (number = its template key, or
  // for battlefield friends the tank number), or a command-base truck
  // (number 0).
  struct Unit {
    int number = 0;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees about the axis out of the screen
  };

  // The units read from a table, in order. A list ends at its first unit
  // with a missing key (missingKey names it; the battle logs this case) or
  // with a value that does not parse (missingKey empty; the normal end of a
  // short list), and after six units.
  struct UnitList {
    std::vector<Unit> units;
    std::string missingKey;
  };

  // Units 1 to 6 of a sub-map, kind "TANK" or "VEHICLE": the keys kind +
  // "_NUMBER_" + subMap + "_" + i, then "_POS_X_", "_POS_Y_", "_ROT_Z_",
  // asked for in that order.
  static UnitList ReadUnits(const std::map<std::string, std::string>& store, std::string_view kind, int subMap);
  // Command-base trucks 1 to 6: "CBTRUCK_POS_X_" + i, "CBTRUCK_POS_Y_", "CBTRUCK_ROT_Z_".
  static UnitList ReadTrucks(const std::map<std::string, std::string>& store);

  // Loads the table at a resource path into store (emptied first) and
  // returns whether the asset exists. owner names the store in log lines: a
  // missing table writes one line naming the path, a malformed line one
  // line each (the table's other entries are kept; the first entry of a
  // repeated key wins).
  static bool Load(const std::string& resourcePath, std::map<std::string, std::string>& store, std::string_view owner);

  // The value of key in store; throws std::out_of_range naming the key.
  static const std::string& Lookup(const std::map<std::string, std::string>& store, const std::string& key,
                                   std::string_view owner);

  // An integer or a decimal number with '.' as separator, optionally signed
  // and surrounded by blanks; nullopt when the text is anything else.
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);

  // The side part of event tables: the country itself ("de", "uk", "ussr",
  // "usa"); empty for a country that no profile plays.
  static std::string EventSide(InheritData::CountryType country);
  // The side part of battlefield tables ("de", "alies", "west", "east"),
  // shared by the enemy and the friend table; empty for another country.
  static std::string BattlefieldSide(InheritData::CountryType country, int stageNumber);

  // "Text/Stageenemy/" + prefix + side + the stage number in at least three digits.
  static std::string Path(std::string_view prefix, std::string_view side, int stageNumber);
};
