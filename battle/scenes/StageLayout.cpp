/*
 * Turns the JSON text of a battle scene's layout into a StageLayout and answers questions about
 * it: objects and terrain by sub-map, and how far a point lies from a footprint. Load checks the
 * scene name, reads the file and hands its text to Parse, which checks the head fields and then
 * each sub-map, with ReadObject for the single entries. Reading is all or nothing: the first fault
 * is kept in a Reader and logged, and no layout comes back. The lookups can therefore rely on
 * checked numbers and guard only the sub-map number they are given.
 */
#include "battle/scenes/StageLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/system/Resources.h"

namespace {

using Json = nlohmann::json;

// Read in both directions, by KindName and KindFromName. A new kind needs a row here and a higher
// count: without the row its name would come out as "Tree" and files using it would be refused,
// and a count above the rows would leave a null name to compare with.
constexpr std::array<std::pair<StageLayout::Kind, const char*>, 14> KindNames = {{
    {StageLayout::Kind::Tree, "Tree"},
    {StageLayout::Kind::House, "House"},
    {StageLayout::Kind::Building, "Building"},
    {StageLayout::Kind::Hedgerow, "Hedgerow"},
    {StageLayout::Kind::Sandbag, "Sandbag"},
    {StageLayout::Kind::LowObstacle, "LowObstacle"},
    {StageLayout::Kind::Rock, "Rock"},
    {StageLayout::Kind::Wall, "Wall"},
    {StageLayout::Kind::WatchTower, "WatchTower"},
    {StageLayout::Kind::WaterTower, "WaterTower"},
    {StageLayout::Kind::Mine, "Mine"},
    {StageLayout::Kind::Crater, "Crater"},
    {StageLayout::Kind::Trench, "Trench"},
    {StageLayout::Kind::Stream, "Stream"},
}};

// A sub-map is 5 units wide and 10 high around its centre.
constexpr float SubMapHalfWidth = 2.5f;
constexpr float SubMapHalfHeight = 5.0f;
// Twice the half-height, so neighbouring sub-maps share an edge: the first covers y -5 to 5, the
// second 5 to 15.
constexpr float SubMapSpacing = 10.0f;
// Rounding of the written numbers may put an edge a hair outside.
constexpr float Tolerance = 0.01f;
// Nothing on a map is larger than the map itself.
constexpr float LargestFootprint = 10.0f;
// More objects than a sub-map could hold is a damaged file, not a layout.
constexpr std::size_t MostObjectsPerSubMap = 1000;
constexpr std::size_t LongestSpriteName = 64;

// Objects returns a reference, so its empty answer has to be something that outlives the call.
const std::vector<StageLayout::FieldObject> NoObjects;

// A scene name is a plain word: it becomes part of a resource path.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// A missing key, a value of another type and a number out of range all come back as nullopt, so
// callers have one thing to test. Whole numbers are accepted too.
std::optional<float> FiniteNumber(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number()) return std::nullopt;
  const double value = found->get<double>();
  // The limit is tested on the double, before the narrowing to float below.
  if (!std::isfinite(value) || std::fabs(value) > 1.0e6) return std::nullopt;
  return static_cast<float>(value);
}

std::optional<std::string> Text(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// Only numbers written as integers count: 3 is taken, while 3.0 is a floating-point number to the
// parser and gives nullopt.
std::optional<int> WholeNumber(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  const auto value = found->get<long long>();
  if (value < -1000000 || value > 1000000) return std::nullopt;
  return static_cast<int>(value);
}

// Why a layout was refused; empty while it is sound.
struct Reader {
  std::string fault;
  // Keeps the first reason and drops later ones. It returns false in every case, so a check can
  // record its fault and leave in one statement.
  bool Fail(std::string why) {
    if (fault.empty()) fault = std::move(why);
    return false;
  }
};

// Fills object only when every check has passed. On false the reason is in the reader, prefixed
// with the sub-map's number.
bool ReadObject(const Json& entry, int subMap, StageLayout::FieldObject& object, Reader& reader) {
  const std::string where = "sub-map " + std::to_string(subMap) + ": ";
  if (!entry.is_object()) return reader.Fail(where + "an object entry is not an object");
  const auto kindName = Text(entry, "kind");
  const auto kind = kindName ? StageLayout::KindFromName(*kindName) : std::nullopt;
  // Past this line kindName is known to hold a value, which the messages below depend on when they
  // dereference it.
  if (!kind) return reader.Fail(where + "an object of unknown kind");
  const auto x = FiniteNumber(entry, "x");
  const auto y = FiniteNumber(entry, "y");
  const auto rotation = FiniteNumber(entry, "rotation");
  const auto w = FiniteNumber(entry, "w");
  const auto h = FiniteNumber(entry, "h");
  const auto sprite = Text(entry, "sprite");
  if (!x || !y || !rotation || !w || !h) return reader.Fail(where + *kindName + " without a usable position or size");
  if (!sprite || sprite->empty() || sprite->size() > LongestSpriteName)
    return reader.Fail(where + *kindName + " without a sprite");
  // Tested after the narrowing to float, so a positive size too tiny for a float has become 0 and
  // is refused as well.
  if (*w <= 0.0f || *h <= 0.0f || *w > LargestFootprint || *h > LargestFootprint)
    return reader.Fail(where + *kindName + " of impossible size");
  if (std::fabs(*rotation) > 360.0f) return reader.Fail(where + *kindName + " turned beyond a full turn");
  const float centreY = static_cast<float>(subMap - 1) * SubMapSpacing;
  // Only the centre has to lie inside; a footprint may reach over the edge. For sub-map 3 centreY
  // is 20, so y may run from 15 to 25, give or take the tolerance.
  if (std::fabs(*x) > SubMapHalfWidth + Tolerance || std::fabs(*y - centreY) > SubMapHalfHeight + Tolerance)
    return reader.Fail(where + *kindName + " outside its sub-map");
  // Filled by position: the values must stay in the order in which FieldObject declares its
  // fields.
  object = {*kind, *x, *y, *rotation, *w, *h, *sprite};
  return true;
}

}  // namespace

const char* StageLayout::KindName(Kind kind) {
  for (const auto& [k, name] : KindNames)
    if (k == kind) return name;
  return "Tree";
}

std::optional<StageLayout::Kind> StageLayout::KindFromName(std::string_view name) {
  for (const auto& [kind, text] : KindNames)
    if (name == text) return kind;
  return std::nullopt;
}

const char* StageLayout::PeriodName(Period period) { return period == Period::ColdWar ? "ColdWar" : "War"; }

const char* StageLayout::GroundName(Ground ground) {
  switch (ground) {
    case Ground::Snow:
      return "Snow";
    case Ground::Desert:
      return "Desert";
    default:
      return "Ordinary";
  }
}

// A kind not named here counts as something a tank can touch, so IsOpenGround keeps units away
// from it.
bool StageLayout::IsDecoration(Kind kind) {
  return kind == Kind::Crater || kind == Kind::Trench || kind == Kind::Stream;
}

bool StageLayout::IsSolid(Kind kind) {
  switch (kind) {
    case Kind::House:
    case Kind::Building:
    case Kind::Sandbag:
    case Kind::Rock:
    case Kind::Wall:
    case Kind::WatchTower:
    case Kind::WaterTower:
      return true;
    default:
      return false;
  }
}

// Turns the point back by the object's rotation, then measures how far it sticks out past half the
// width and half the height. Example: a 2 x 4 footprint at the origin turned by 90 degrees, point
// (3, 0): the local point is (0, -3), outX is 0, outY is 3 - 2 = 1, and the distance is 1.
float StageLayout::DistanceToFootprint(const FieldObject& object, float x, float y) {
  // The point in the object's own frame, where the footprint is axis-aligned.
  const double radians = static_cast<double>(object.rotation) * 3.14159265358979323846 / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const double dx = static_cast<double>(x) - object.x, dy = static_cast<double>(y) - object.y;
  const double localX = c * dx + s * dy;
  const double localY = -s * dx + c * dy;
  // Within the half extent the difference is negative and becomes 0, so beside an edge only one
  // axis counts and past a corner both do.
  const double outX = std::max(0.0, std::fabs(localX) - object.w * 0.5);
  const double outY = std::max(0.0, std::fabs(localY) - object.h * 0.5);
  return static_cast<float>(std::hypot(outX, outY));
}

std::optional<StageLayout> StageLayout::Load(const std::string& sceneName) {
  // Checked before the name goes into the path, so no slash or dot from it can lead to another
  // folder.
  if (!IsPlainName(sceneName)) {
    engine::Log::Write("StageLayout: refused the scene name \"" + sceneName + "\"");
    return std::nullopt;
  }
  const std::string file = "Battle/Layouts/" + sceneName + ".json";
  const std::optional<std::string> text = engine::Resources::LoadFile(file);
  if (!text) {
    engine::Log::Write("StageLayout: no layout for " + sceneName + " (" + file + ")");
    return std::nullopt;
  }
  return Parse(*text, sceneName);
}

std::optional<StageLayout> StageLayout::Parse(std::string_view json, const std::string& sceneName) {
  Reader reader;
  StageLayout layout;
  // With exceptions turned off, bad text yields a discarded value, which the first check below
  // picks up.
  const Json doc = Json::parse(json.begin(), json.end(), nullptr, false);
  // Run on the spot, so that any return inside ends the reading but not Parse. Its bool result is
  // dropped and only reader.fault decides afterwards, so every refusal has to go through Fail.
  [&] {
    if (doc.is_discarded() || !doc.is_object()) return reader.Fail("the file does not parse");
    const auto scene = Text(doc, "scene");
    if (!scene || *scene != sceneName) return reader.Fail("the file is the layout of another scene");
    layout.sceneName_ = sceneName;

    const auto period = Text(doc, "period");
    // An absent period equals neither text and ends in the same refusal as an unknown one; the
    // ground below works the same way.
    if (period == "War")
      layout.period_ = Period::War;
    else if (period == "ColdWar")
      layout.period_ = Period::ColdWar;
    else
      return reader.Fail("unknown period");
    const auto ground = Text(doc, "ground");
    if (ground == "Ordinary")
      layout.ground_ = Ground::Ordinary;
    else if (ground == "Snow")
      layout.ground_ = Ground::Snow;
    else if (ground == "Desert")
      layout.ground_ = Ground::Desert;
    else
      return reader.Fail("unknown ground");
    const auto mines = doc.find("mines");
    if (mines == doc.end() || !mines->is_boolean()) return reader.Fail("no mines flag");
    layout.mines_ = mines->get<bool>();

    const auto count = WholeNumber(doc, "subMapCount");
    const auto subMaps = doc.find("subMaps");
    if (!count || *count < 1 || *count > MaxSubMaps) return reader.Fail("impossible number of sub-maps");
    // The loop below indexes the array up to count, so the two must agree first.
    if (subMaps == doc.end() || !subMaps->is_array() || subMaps->size() != static_cast<std::size_t>(*count))
      return reader.Fail("the sub-maps do not match their number");
    for (int n = 1; n <= *count; ++n) {
      const Json& entry = (*subMaps)[static_cast<std::size_t>(n - 1)];
      const std::string where = "sub-map " + std::to_string(n) + ": ";
      // The number must equal the place in the list, because later lookups find sub-map n at index
      // n - 1. An absent number also compares as unequal.
      if (!entry.is_object() || WholeNumber(entry, "number") != n)
        return reader.Fail(where + "missing or out of order");
      const auto terrain = WholeNumber(entry, "terrain");
      if (!terrain || *terrain < 1 || *terrain > TerrainVariants) return reader.Fail(where + "unknown terrain");
      const auto objects = entry.find("objects");
      // An empty list is fine, a missing one is not. The size limit comes before the reserve
      // below, which would otherwise ask for whatever the file demands.
      if (objects == entry.end() || !objects->is_array() || objects->size() > MostObjectsPerSubMap)
        return reader.Fail(where + "no object list");
      SubMap subMap;
      subMap.terrainVariant = *terrain;
      subMap.objects.reserve(objects->size());
      for (const Json& item : *objects) {
        FieldObject object;
        if (!ReadObject(item, n, object, reader)) return false;
        subMap.objects.push_back(std::move(object));
      }
      layout.subMaps_.push_back(std::move(subMap));
    }
    return true;
  }();
  if (!reader.fault.empty()) {
    engine::Log::Write("StageLayout: " + sceneName + ": " + reader.fault);
    return std::nullopt;
  }
  return layout;
}

const std::vector<StageLayout::FieldObject>& StageLayout::Objects(int subMap) const {
  if (subMap < 1 || subMap > SubMapCount()) return NoObjects;
  return subMaps_[static_cast<std::size_t>(subMap - 1)].objects;
}

int StageLayout::TerrainVariant(int subMap) const {
  // Variant 1 exists for every ground and period, so TerrainSprite still gets a usable name for an
  // unknown sub-map.
  if (subMap < 1 || subMap > SubMapCount()) return 1;
  return subMaps_[static_cast<std::size_t>(subMap - 1)].terrainVariant;
}

std::string StageLayout::TerrainSprite(int subMap) const {
  return TerrainName(ground_, period_, TerrainVariant(subMap));
}

std::string StageLayout::TerrainName(Ground ground, Period period, int variant) {
  std::string name = std::string("Terrain_") + GroundName(ground) + "_" + PeriodName(period);
  if (variant > 1) name += "_" + std::to_string(variant);
  return name;
}

// Looks through all sub-maps, as an object near an edge can reach into the next one. A footprint
// exactly radius away still leaves the point open.
bool StageLayout::IsOpenGround(float x, float y, float radius) const {
  for (const SubMap& subMap : subMaps_)
    for (const FieldObject& object : subMap.objects)
      if (!IsDecoration(object.kind) && DistanceToFootprint(object, x, y) < radius) return false;
  return true;
}
