#include "tools/placement/PlacementGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/InheritData.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/StageDataManager.h"
#include "data/StageEnemyDataManager.h"
#include "data/StageFriendDataManager.h"
#include "data/StagePlayArea.h"

namespace {

using Country = InheritData::CountryType;
using Mode = InheritData::ModeType;

constexpr Country Countries[] = {Country::Germany, Country::UK, Country::USSR, Country::USA};
constexpr Mode Modes[] = {Mode::Campaign, Mode::Event1, Mode::Event2, Mode::Event3, Mode::Battlefield};
constexpr std::string_view TableFolder = "Text/Stageenemy/";

// Special enemy variants have their own templates under 2000 + the tank number.
constexpr int SpecialVariantKey = 2000;
// Battlefields 9 and 10 field only special variants as enemies.
constexpr int FirstSpecialBattlefield = 9;

// Positions are worked out in hundredths of a world unit, so that the tables
// come out the same on every platform.
constexpr int Centi = 100;
constexpr int HalfWidth = static_cast<int>(StagePlayArea::HalfWidth * Centi) - 30;  // keep clear of the side fences
constexpr int PlayerStart = static_cast<int>(StagePlayArea::PlayerStartY * Centi);

// Enemies hold the upper part of a sub-map, friends the lower part, ahead of
// the player's tank.
struct Zone {
  int minY;
  int maxY;
};
constexpr Zone EnemyZone = {40, 400};
constexpr Zone FriendZone = {-340, -140};
constexpr int TankSpacing = 130;      // between tanks of one sub-map
constexpr int VehicleSpacing = 110;   // between a vehicle and any other unit
constexpr int PlayerClearance = 120;  // between the player's start and any unit

struct Point {
  int x;
  int y;
};

int DistanceSquared(Point a, Point b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// xorshift32 seeded from the table's name: a table only changes when its own stage changes.
class Random {
 public:
  explicit Random(std::string_view seedText) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : seedText) hash = (hash ^ c) * 16777619u;
    state_ = hash ? hash : 1u;
  }
  // A whole number from lo to hi, both included.
  int Between(int lo, int hi) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return lo + static_cast<int>(state_ % static_cast<std::uint32_t>(hi - lo + 1));
  }

 private:
  std::uint32_t state_;
};

// Hundredths as a decimal number with '.' ("-1.05", "3.40").
std::string Decimal(int centi) {
  const int whole = std::abs(centi) / Centi;
  const int part = std::abs(centi) % Centi;
  return std::string(centi < 0 ? "-" : "") + std::to_string(whole) + "." + (part < 10 ? "0" : "") +
         std::to_string(part);
}

// The heading, in whole degrees from 0 to 359, that turns a unit at `from`
// towards `to`: 0 faces up the map and the angle grows anticlockwise.
int HeadingTowards(Point from, Point to) {
  const double degrees = std::atan2(-static_cast<double>(to.x - from.x), static_cast<double>(to.y - from.y)) * 180.0 /
                         3.14159265358979323846;
  int heading = static_cast<int>(std::lround(degrees));
  return ((heading % 360) + 360) % 360;
}

// Picks `count` free spots of a zone of sub-map `subMap`, at least `spacing`
// from each other and from `taken`, and at least PlayerClearance from the
// player's entry point.
std::vector<Point> FreeSpots(Random& random, int subMap, Zone zone, int count, int spacing, std::vector<Point>& taken) {
  const int centre = static_cast<int>(StagePlayArea::SubMapCentreY(subMap)) * Centi;
  const Point player = {0, centre + PlayerStart};
  std::vector<Point> spots;
  constexpr int Attempts = 5000;
  for (int n = 0; n < count; ++n) {
    bool placed = false;
    for (int attempt = 0; attempt < Attempts && !placed; ++attempt) {
      const Point spot = {random.Between(-HalfWidth, HalfWidth), centre + random.Between(zone.minY, zone.maxY)};
      if (DistanceSquared(spot, player) < PlayerClearance * PlayerClearance) continue;
      bool free = true;
      for (const Point& other : taken) free = free && DistanceSquared(spot, other) >= spacing * spacing;
      if (!free) continue;
      taken.push_back(spot);
      spots.push_back(spot);
      placed = true;
    }
    if (!placed)
      throw std::runtime_error("no room for unit " + std::to_string(n + 1) + " of sub-map " + std::to_string(subMap));
  }
  return spots;
}

// Splits `total` over `parts` sub-maps, at least one and at most six each,
// the later sub-maps holding the larger shares.
std::vector<int> SplitOverSubMaps(int total, int parts) {
  total = std::clamp(total, parts, parts * StagePlayArea::UnitsPerSubMap);
  std::vector<int> shares(static_cast<std::size_t>(parts), total / parts);
  for (int k = 0; k < total % parts; ++k) ++shares[static_cast<std::size_t>(parts - 1 - k)];
  return shares;
}

struct TypeCount {
  int number;
  int count;
};

// `total` tank numbers drawn from the types: their own counts when these add
// up to total, else shares in proportion to the counts (equal shares when no
// count is given) with every type at least once. The most numerous type comes
// first and the rarest last, so the rare heavy tanks wait in the last sub-maps.
std::vector<int> Allot(std::vector<TypeCount> types, int total) {
  const bool noCounts = std::all_of(types.begin(), types.end(), [](const TypeCount& t) { return t.count == 0; });
  for (TypeCount& type : types)
    if (noCounts) type.count = 1;
  types.erase(std::remove_if(types.begin(), types.end(), [](const TypeCount& t) { return t.count == 0; }), types.end());
  std::stable_sort(types.begin(), types.end(),
                   [](const TypeCount& a, const TypeCount& b) { return a.count > b.count; });

  const std::size_t kinds = types.size();
  const int weight =
      std::accumulate(types.begin(), types.end(), 0, [](int sum, const TypeCount& t) { return sum + t.count; });
  std::vector<int> shares(kinds, 0);
  std::vector<std::pair<int, std::size_t>> remainders;  // (remainder, type index)
  int given = 0;
  for (std::size_t k = 0; k < kinds; ++k) {
    const int exact = types[k].count * total;
    shares[k] = exact / weight;
    given += shares[k];
    remainders.emplace_back(exact % weight, k);
  }
  std::stable_sort(remainders.begin(), remainders.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (int k = 0; k < total - given; ++k) ++shares[remainders[static_cast<std::size_t>(k)].second];
  // Every type shown on the stage screen takes the field at least once.
  for (std::size_t k = 0; k < kinds; ++k) {
    if (shares[k] > 0) continue;
    const auto largest = std::max_element(shares.begin(), shares.end());
    if (*largest <= 1) break;
    --*largest;
    shares[k] = 1;
  }

  std::vector<int> numbers;
  for (std::size_t k = 0; k < kinds; ++k)
    numbers.insert(numbers.end(), static_cast<std::size_t>(shares[k]), types[k].number);
  return numbers;
}

// The same numbers taken in turn from each type, so that every sub-map gets a mix.
std::vector<int> Interleave(const std::vector<int>& grouped) {
  std::vector<std::vector<int>> groups;
  for (int number : grouped) {
    if (groups.empty() || groups.back().front() != number) groups.emplace_back();
    groups.back().push_back(number);
  }
  std::vector<int> mixed;
  for (std::size_t round = 0; mixed.size() < grouped.size(); ++round)
    for (const auto& group : groups)
      if (round < group.size()) mixed.push_back(group[round]);
  return mixed;
}

// The tank types of one side of a stage record (its six type slots), with their counts.
using SlotValue = int (StageData::*)(int) const;
std::vector<TypeCount> TypesOf(const StageData& record, SlotValue number, SlotValue count) {
  constexpr int TypeSlots = 6;
  std::vector<TypeCount> types;
  for (int slot = 1; slot <= TypeSlots; ++slot)
    if ((record.*number)(slot) != StageData::NoPanzer) types.push_back({(record.*number)(slot), (record.*count)(slot)});
  return types;
}

int TotalCount(const std::vector<TypeCount>& types) {
  int total = 0;
  for (const TypeCount& type : types) total += type.count;
  return total;
}

// Lines of one table, in the order the battle reads them.
class TableText {
 public:
  void Add(const std::string& key, const std::string& value) { text_ += key + "\t" + value + "\n"; }
  void Unit(const std::string& kind, int subMap, int index, int number, Point at, int heading) {
    const std::string suffix = std::to_string(subMap) + "_" + std::to_string(index);
    Add(kind + "_NUMBER_" + suffix, std::to_string(number));
    Add(kind + "_POS_X_" + suffix, Decimal(at.x));
    Add(kind + "_POS_Y_" + suffix, Decimal(at.y));
    Add(kind + "_ROT_Z_" + suffix, std::to_string(heading));
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Soft vehicles that go with the enemies of a table: a lorry and a light car.
std::pair<int, int> VehiclesFor(std::string_view side, Mode mode, int stage) {
  if (mode == Mode::Campaign) {
    if (side == "de") return stage <= 100 ? std::pair{1, 4} : std::pair{2, 5};  // GMC lorries, jeeps
    if (side == "alies") {
      if (stage <= 50) return {3, 9};  // Opel Blitz, Kuebelwagen
      return stage <= 100 ? std::pair{7, 6} : std::pair{8, 14};
    }
    if (side == "west") return {16, 19};  // BTR-152, GAZ-69
    return {15, 18};                      // M35, Munga
  }
  if (mode == Mode::Battlefield) {
    if (side == "de") return stage == 2 ? std::pair{13, 12} : stage <= 3 ? std::pair{1, 4} : std::pair{2, 5};
    if (side == "alies") {
      if (stage == 1) return {3, 9};
      if (stage == 2) return {11, 10};
      return stage == 3 ? std::pair{7, 6} : std::pair{8, 14};
    }
    if (side == "west") return {16, 19};
    return stage >= FirstSpecialBattlefield ? std::pair{17, 17} : std::pair{15, 4};
  }
  // Events: the vehicles of the country whose special tanks are met.
  if (side == "de") return {3, 9};
  if (side == "uk") return {1, 4};
  if (side == "usa") return {2, 5};
  return {0, 0};  // the Soviet events bring no vehicles
}

struct TableSpec {
  std::string name;  // file name, with ".txt"
  std::string side;  // the side part of the name
  Mode mode;
  int stage;
};

// The file name and side of a table from its resource path: the side stands
// between the prefix's '_' and the stage number ("stageenemy_west176").
TableSpec SpecOf(const std::string& resourcePath, Mode mode, int stage) {
  const std::string name = resourcePath.substr(TableFolder.size());
  std::string side = name.substr(name.find('_') + 1);
  while (!side.empty() && side.back() >= '0' && side.back() <= '9') side.pop_back();
  return {name + ".txt", side, mode, stage};
}

// Enemy tanks (and vehicles) of every sub-map of a stage that is not a wave stage.
std::string EnemyTable(const TableSpec& spec, const StageData& record) {
  Random random(spec.name);
  const bool battlefield = spec.mode == Mode::Battlefield;
  const int subMaps = battlefield ? StagePlayArea::BattlefieldSubMaps : StagePlayArea::CampaignSubMaps;
  const std::vector<TypeCount> types = TypesOf(record, &StageData::EnemyNumber, &StageData::EnemyCount);

  int total = TotalCount(types);
  if (total == 0) {
    // Counts not given: a stage of the same part's size.
    if (battlefield)
      total = 30;
    else if (spec.mode == Mode::Campaign)
      total = std::min(18, 10 + (spec.stage - StageDataManager::FirstColdWarStage) / 4);
    else
      total = 6 + spec.stage;
  }
  const std::vector<int> shares = SplitOverSubMaps(total, subMaps);
  // Types without counts come mixed; with counts the rarest wait in the last sub-maps.
  const std::vector<int> allotted = Allot(types, std::accumulate(shares.begin(), shares.end(), 0));
  const std::vector<int> numbers = TotalCount(types) == 0 ? Interleave(allotted) : allotted;
  const bool specialVariants = spec.mode != Mode::Campaign && (!battlefield || spec.stage >= FirstSpecialBattlefield);
  const auto [lorry, car] = VehiclesFor(spec.side, spec.mode, spec.stage);

  TableText table;
  std::size_t next = 0;
  for (int subMap = 1; subMap <= subMaps; ++subMap) {
    const int centre = static_cast<int>(StagePlayArea::SubMapCentreY(subMap)) * Centi;
    const Point player = {0, centre + PlayerStart};
    std::vector<Point> taken;
    const auto spots =
        FreeSpots(random, subMap, EnemyZone, shares[static_cast<std::size_t>(subMap - 1)], TankSpacing, taken);
    for (std::size_t i = 0; i < spots.size(); ++i) {
      const int number = numbers[next++];
      table.Unit("TANK", subMap, static_cast<int>(i + 1), specialVariants ? SpecialVariantKey + number : number,
                 spots[i], HeadingTowards(spots[i], player));
    }
    // Every other sub-map carries one soft vehicle.
    const bool vehicleHere = lorry != 0 && (spec.stage + subMap) % 2 == 1;
    if (vehicleHere) {
      const Point spot = FreeSpots(random, subMap, EnemyZone, 1, VehicleSpacing, taken).front();
      table.Unit("VEHICLE", subMap, 1, (spec.stage + subMap) % 4 < 2 ? lorry : car, spot, HeadingTowards(spot, player));
    }
  }
  return table.Text();
}

// Friendly tanks of every sub-map of a battlefield, facing up the map.
std::string FriendTable(const TableSpec& spec, const StageData& record) {
  Random random(spec.name);
  const std::vector<TypeCount> types = TypesOf(record, &StageData::FriendNumber, &StageData::FriendCount);
  int total = TotalCount(types);
  if (total == 0) total = 2 * StagePlayArea::BattlefieldSubMaps;
  std::vector<int> shares(StagePlayArea::BattlefieldSubMaps, 0);
  total = std::min(total, StagePlayArea::BattlefieldSubMaps * StagePlayArea::UnitsPerSubMap);
  for (int k = 0; k < total; ++k) ++shares[static_cast<std::size_t>(k % StagePlayArea::BattlefieldSubMaps)];
  const std::vector<int> numbers = Interleave(Allot(types, total));

  TableText table;
  std::size_t next = 0;
  constexpr int FacingUp = 0;
  for (int subMap = 1; subMap <= StagePlayArea::BattlefieldSubMaps; ++subMap) {
    std::vector<Point> taken;
    const auto spots =
        FreeSpots(random, subMap, FriendZone, shares[static_cast<std::size_t>(subMap - 1)], TankSpacing, taken);
    for (std::size_t i = 0; i < spots.size(); ++i)
      table.Unit("TANK", subMap, static_cast<int>(i + 1), numbers[next++], spots[i], FacingUp);
  }
  return table.Text();
}

// Texts that tell the defeat conditions apart; the generator reads no language.
const std::string BaseMarker = "B";
const std::string DestroyedMarker = "D";
const std::string TrucksMarker = "T";

void LoadMarkerTexts() {
  TextManager::LoadTable("LABEL_WIPEOUT\tW\nLABEL_DESTROYED\t" + DestroyedMarker + "\nLABEL_DESTROYED_BASE\t" +
                             BaseMarker + "\nLABEL_DESTROYED_TRUCKS\t" + TrucksMarker +
                             "\nLABEL_TIMELIMIT\tL\nLABEL_WAVE\tV\nLABEL_WAVE_TIMES\tX\n",
                         "placement generator texts");
}

// A defence stage: its command-base trucks, clear of the squad's start positions.
std::string WaveStageTable(const StageData& record) {
  const bool defence =
      record.LoseConditionsText == BaseMarker || record.LoseConditionsText == DestroyedMarker + "\n" + TrucksMarker;
  if (!defence) return "";  // a table without units: nothing to defend
  constexpr int Trucks = 3;
  constexpr int TruckClearance = 130;
  // Candidate spots in the middle of the map, tried in this order.
  const Point candidates[] = {{-160, -180}, {0, -220},  {160, -180}, {60, -200},  {180, -160}, {-90, -290},
                              {-170, -60},  {170, -60}, {0, 100},    {-150, 150}, {150, 150}};
  std::vector<Point> taken;
  for (const PositionDataClass& start : *record.PositionData)
    taken.push_back({static_cast<int>(std::lround(start.x * Centi)), static_cast<int>(std::lround(start.y * Centi))});
  TableText table;
  int placed = 0;
  for (const Point& spot : candidates) {
    if (placed == Trucks) break;
    bool free = true;
    for (const Point& other : taken) free = free && DistanceSquared(spot, other) >= TruckClearance * TruckClearance;
    if (!free) continue;
    taken.push_back(spot);
    ++placed;
    table.Add("CBTRUCK_POS_X_" + std::to_string(placed), Decimal(spot.x));
    table.Add("CBTRUCK_POS_Y_" + std::to_string(placed), Decimal(spot.y));
    table.Add("CBTRUCK_ROT_Z_" + std::to_string(placed), "0");
  }
  if (placed < Trucks) throw std::runtime_error("no room for the command-base trucks");
  return table.Text();
}

void Put(std::map<std::string, std::string>& tables, const std::string& name, const std::string& text) {
  const auto [existing, added] = tables.emplace(name, text);
  if (!added && existing->second != text)
    throw std::runtime_error(name + " is shared by stage lists that disagree on its units");
}

}  // namespace

std::map<std::string, std::string> PlacementGenerator::Generate() {
  LoadMarkerTexts();
  std::map<std::string, std::string> tables;
  for (Country country : Countries) {
    for (Mode mode : Modes) {
      UserStaticData::UseCountryType = country;
      InheritData::Mode = mode;
      StageDataManager::StageDataSet();
      for (int stage = 1; stage <= StageDataManager::GetClearStageMax(); ++stage) {
        const auto record = StageDataManager::GetStageData(stage);
        const TableSpec enemy = SpecOf(StageEnemyDataManager::TablePath(mode, country, stage), mode, stage);
        Put(tables, enemy.name, record->IsWaveStage() ? WaveStageTable(*record) : EnemyTable(enemy, *record));
        // Only the battlefields read a friend table.
        if (mode == Mode::Battlefield) {
          const TableSpec friends = SpecOf(StageFriendDataManager::TablePath(mode, country, stage), mode, stage);
          Put(tables, friends.name, FriendTable(friends, *record));
        }
      }
    }
  }
  StageDataManager::Reset();
  TextManager::Reset();
  return tables;
}
