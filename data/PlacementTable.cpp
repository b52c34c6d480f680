/*
 * Reads unit placements out of text tables held as string-to-string maps. Path builds a resource
 * path from a prefix, a side name such as EventSide or BattlefieldSide gives, and the stage
 * number; Load fills the caller's map from a path, and ReadUnits or ReadTrucks turn its keys into
 * Unit records. The class keeps no state of its own, so the caller loads the store before reading
 * from it. A bad value ends a list early, whereas Lookup throws on an absent key.
 */
#include "data/PlacementTable.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/TextManager.h"
#include "data/StageDataManager.h"
#include "engine/base/Log.h"
#include "engine/system/Resources.h"

namespace {

// Prepares a number for from_chars, which accepts neither leading blanks nor a plus sign. One '+'
// goes after the blanks, so " +12 " becomes "12", while "+ 12" keeps its inner blank and fails to
// parse.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

}  // namespace

bool PlacementTable::Load(const std::string& resourcePath, std::map<std::string, std::string>& store,
                          std::string_view owner) {
  // Emptied before the load, so a missing asset leaves an empty store rather than the entries of
  // the previous table.
  store.clear();
  const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
  if (!text) {
    engine::Log::Write(std::string(owner) + ": no placement table " + resourcePath);
    return false;
  }
  // Placement tables are written in the line format of the language tables.
  std::vector<TextManager::TableFault> faults;
  store = TextManager::ParseTable(*text, faults);
  for (const TextManager::TableFault& fault : faults)
    engine::Log::Write(std::string(owner) + ": " + resourcePath + " line " + std::to_string(fault.line) + ": " +
                       fault.reason);
  return true;
}

// The result refers into the map, so it ends with its entry: a later Load into the same store
// invalidates it.
const std::string& PlacementTable::Lookup(const std::map<std::string, std::string>& store, const std::string& key,
                                          std::string_view owner) {
  const auto found = store.find(key);
  if (found == store.end()) throw std::out_of_range(std::string(owner) + ": key not found: " + key);
  return found->second;
}

std::optional<int> PlacementTable::ParseInt(std::string_view text) {
  text = TrimBlanks(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" and "3.5" stop before the end and are rejected. A number
  // too large for int sets error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> PlacementTable::ParseFloat(std::string_view text) {
  text = TrimBlanks(text);
  float value = 0.0f;
  // from_chars reads the "C" notation whatever the user's locale says. It
  // also reads "nan" and "inf", which are no place on a map: a unit put
  // there would poison the physics of the whole battle.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string PlacementTable::Path(std::string_view prefix, std::string_view side, int stageNumber) {
  std::string number = std::to_string(stageNumber);
  // Pads 7 to "007" and leaves 1000 as it is. A negative number is not padded, since the zeros
  // would land in front of its minus sign.
  if (stageNumber >= 0 && number.size() < 3) number.insert(0, 3 - number.size(), '0');
  return "Text/Stageenemy/" + std::string(prefix) + std::string(side) + number;
}

std::string PlacementTable::EventSide(InheritData::CountryType country) {
  switch (country) {
    case InheritData::CountryType::Germany:
      return "de";
    case InheritData::CountryType::UK:
      return "uk";
    case InheritData::CountryType::USSR:
      return "ussr";
    case InheritData::CountryType::USA:
      return "usa";
    default:
      return "";
  }
}

// Must agree with the order in which StageDataManager::StageDataSet appends the battlefields: its
// ninth record comes from the MEW2_EGY builder for Germany, the USSR and the USA ("east" here) and
// from the MEW2_ISR builder for the UK ("west").
std::string PlacementTable::BattlefieldSide(InheritData::CountryType country, int stageNumber) {
  using Country = InheritData::CountryType;
  // Before the cold war battlefields the sides are the Axis and the Allies;
  // from then on West and East, and battlefield 9 puts Germany and the USA
  // in the East.
  constexpr int SuezBattlefield = 9;
  const bool coldWar = stageNumber >= StageDataManager::FirstColdWarBattlefield;
  switch (country) {
    case Country::Germany:
      if (!coldWar) return "de";
      return stageNumber == SuezBattlefield ? "east" : "west";
    case Country::UK:
      return coldWar ? "west" : "alies";
    case Country::USSR:
      return coldWar ? "east" : "alies";
    case Country::USA:
      if (!coldWar) return "alies";
      return stageNumber == SuezBattlefield ? "east" : "west";
    default:
      return "";
  }
}

namespace {

constexpr int MostUnitsPerList = 6;

// The value of key, parsed; false ends the list (missingKey tells why).
template <typename Number, typename Parser>
bool ReadValue(const std::map<std::string, std::string>& store, const std::string& key, Parser parse, Number& out,
               std::string& missingKey) {
  const auto found = store.find(key);
  if (found == store.end()) {
    missingKey = key;
    return false;
  }
  const auto value = parse(found->second);
  // missingKey stays untouched here, which is how an unparsable value is told from an absent key.
  if (!value) return false;
  out = *value;
  return true;
}

}  // namespace

PlacementTable::UnitList PlacementTable::ReadUnits(const std::map<std::string, std::string>& store,
                                                   std::string_view kind, int subMap) {
  UnitList list;
  for (int i = 1; i <= MostUnitsPerList; ++i) {
    const std::string suffix = std::to_string(subMap) + "_" + std::to_string(i);
    const std::string prefix(kind);
    Unit unit;
    // The || chain stops at the first failure, so missingKey names the first absent key. For
    // "TANK", sub-map 2 and i = 3, a missing "TANK_POS_Y_2_3" gives a list of two units: the
    // half-filled third is dropped because the break comes before push_back.
    if (!ReadValue(store, prefix + "_NUMBER_" + suffix, ParseInt, unit.number, list.missingKey) ||
        !ReadValue(store, prefix + "_POS_X_" + suffix, ParseFloat, unit.x, list.missingKey) ||
        !ReadValue(store, prefix + "_POS_Y_" + suffix, ParseFloat, unit.y, list.missingKey) ||
        !ReadValue(store, prefix + "_ROT_Z_" + suffix, ParseFloat, unit.rotation, list.missingKey))
      break;
    list.units.push_back(unit);
  }
  return list;
}

PlacementTable::UnitList PlacementTable::ReadTrucks(const std::map<std::string, std::string>& store) {
  UnitList list;
  for (int i = 1; i <= MostUnitsPerList; ++i) {
    const std::string suffix = std::to_string(i);
    Unit unit;
    if (!ReadValue(store, "CBTRUCK_POS_X_" + suffix, ParseFloat, unit.x, list.missingKey) ||
        !ReadValue(store, "CBTRUCK_POS_Y_" + suffix, ParseFloat, unit.y, list.missingKey) ||
        !ReadValue(store, "CBTRUCK_ROT_Z_" + suffix, ParseFloat, unit.rotation, list.missingKey))
      break;
    list.units.push_back(unit);
  }
  return list;
}
