#include "tools/layout/LayoutGenerator.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "battle/scenes/StageLayout.h"
#include "core/InheritData.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PlacementTable.h"
#include "data/StageDataManager.h"
#include "data/StageEnemyDataManager.h"
#include "data/StageFriendDataManager.h"
#include "data/StagePlayArea.h"
#include "engine/base/Log.h"
#include "tools/layout/LayoutRandom.h"
#include "tools/layout/SubMapBuilder.h"

namespace {

using Country = InheritData::CountryType;
using Mode = InheritData::ModeType;
using Theme = SubMapBuilder::Theme;
using Period = StageLayout::Period;
using Ground = StageLayout::Ground;

constexpr Country Countries[] = {Country::Germany, Country::UK, Country::USSR, Country::USA};
constexpr Mode Modes[] = {Mode::Campaign, Mode::Event1, Mode::Event2, Mode::Event3, Mode::Battlefield};

// Where the escorts stand at the start (slots 1 to 4) beside the player's
// tank, and where they regroup when the battle moves on.
constexpr float EscortX[] = {1.0f, -1.0f, 2.0f, -2.0f};
// The regrouping puts them at y = SubStage x 10 - 15.5: 4.5 above the centre
// of the sub-map being left.
constexpr float RegroupAboveCentre = 4.5f;
// Defence waves drive in from outside the map; the five tanks of a wave come
// in side by side, one unit apart, across the middle of the edge they cross.
constexpr float WaveOffsets[] = {0.0f, -1.0f, 1.0f, -2.0f, 2.0f};
// A wave from the front or from behind drives straight in before its tanks
// choose where to go: its five lanes stay open this far in from the edge, so
// that no wall or tower across a lane parks the tanks of a wave outside the
// fight, out of the player's line of fire.
constexpr float WaveLaneDepth = 2.1f;
constexpr float WaveLaneStep = 0.25f;

// One battle scene and everything that must stay open on its map.
struct Scene {
  std::string name;
  Mode mode = Mode::Campaign;  // Event1 stands for all three events
  int stage = 1;
  bool defence = false;
  int subMaps = StagePlayArea::CampaignSubMaps;
  StageData::BeCarefulCode hazard = StageData::NOTHING;
  std::set<std::string> tables;              // enemy and friend tables some country loads
  std::vector<SubMapBuilder::Point> starts;  // a defence map: the squad's start positions
};

std::string ThreeDigits(int n) {
  std::string text = std::to_string(n);
  if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
  return text;
}

std::string SceneName(Mode mode, int stage) {
  switch (mode) {
    case Mode::Campaign:
      return "Stage" + ThreeDigits(stage);
    case Mode::Battlefield:
      return "Battlefield" + ThreeDigits(stage);
    default:
      return "EventStage" + ThreeDigits(stage);
  }
}

std::map<std::string, Scene> CollectScenes() {
  std::map<std::string, Scene> scenes;
  // The stage records resolve their condition texts; the generator needs none.
  engine::Log::SetEcho(false);
  for (Country country : Countries)
    for (Mode mode : Modes) {
      UserStaticData::UseCountryType = country;
      InheritData::Mode = mode;
      StageDataManager::StageDataSet();
      for (int stage = 1; stage <= StageDataManager::GetClearStageMax(); ++stage) {
        const auto record = StageDataManager::GetStageData(stage);
        const std::string name = SceneName(mode, stage);
        auto [entry, added] = scenes.try_emplace(name);
        Scene& scene = entry->second;
        if (added) {
          scene.name = name;
          scene.mode = mode == Mode::Event2 || mode == Mode::Event3 ? Mode::Event1 : mode;
          scene.stage = stage;
          scene.defence = record->IsWaveStage();
          scene.subMaps = mode == Mode::Battlefield ? StagePlayArea::BattlefieldSubMaps
                          : scene.defence           ? 1
                                                    : StagePlayArea::CampaignSubMaps;
          scene.hazard = record->BeCareful;
        }
        if (scene.hazard != record->BeCareful || scene.defence != record->IsWaveStage())
          throw std::runtime_error(name + ": the stage lists disagree on its ground or kind");
        scene.tables.insert(StageEnemyDataManager::TablePath(mode, country, stage));
        if (mode == Mode::Battlefield) scene.tables.insert(StageFriendDataManager::TablePath(mode, country, stage));
        if (scene.defence)
          for (const PositionDataClass& p : *record->PositionData) scene.starts.push_back({p.x, p.y});
      }
    }
  StageDataManager::Reset();
  TextManager::Reset();
  engine::Log::Clear();
  engine::Log::SetEcho(true);
  return scenes;
}

Period PeriodOf(const Scene& scene) {
  if (scene.mode == Mode::Campaign && scene.stage >= StageDataManager::FirstColdWarStage) return Period::ColdWar;
  if (scene.mode == Mode::Battlefield && scene.stage >= StageDataManager::FirstColdWarBattlefield)
    return Period::ColdWar;
  return Period::War;
}

Ground GroundOf(StageData::BeCarefulCode hazard) {
  if (hazard == StageData::SNOW_STAGE) return Ground::Snow;
  if (hazard == StageData::DESERT_STAGE || hazard == StageData::ATM_AND_DESERT_STAGE) return Ground::Desert;
  return Ground::Ordinary;
}

bool HasMines(StageData::BeCarefulCode hazard) {
  return hazard == StageData::ANTI_TANK_MINES || hazard == StageData::ATM_AND_DESERT_STAGE;
}

// The tables of a scene, loaded once each.
class Tables {
 public:
  const std::map<std::string, std::string>& Of(const std::string& path) {
    auto found = loaded_.find(path);
    if (found != loaded_.end()) return found->second;
    std::map<std::string, std::string> store;
    if (!PlacementTable::Load(path, store, "layout_gen")) throw std::runtime_error("missing placement table " + path);
    return loaded_.emplace(path, std::move(store)).first->second;
  }

 private:
  std::map<std::string, std::map<std::string, std::string>> loaded_;
};

// Every point of sub-map n where something stands or drives in.
std::vector<SubMapBuilder::Point> KeepOpen(const Scene& scene, int n, Tables& tables) {
  std::vector<SubMapBuilder::Point> keep;
  const float centre = StagePlayArea::SubMapCentreY(n);
  if (scene.defence) {
    keep = scene.starts;
    for (float o : WaveOffsets) {
      for (float in = 0.0f; in <= WaveLaneDepth + 0.001f; in += WaveLaneStep) {
        keep.push_back({o, StagePlayArea::HalfHeight - in});
        keep.push_back({o, -StagePlayArea::HalfHeight + in});
      }
      keep.push_back({StagePlayArea::HalfWidth, o});
      keep.push_back({-StagePlayArea::HalfWidth, o});
    }
  } else {
    // The player's start (and entry into every later sub-map) and the escorts beside it.
    keep.push_back({0.0, centre + StagePlayArea::PlayerStartY});
    for (float x : EscortX) keep.push_back({x, centre + StagePlayArea::PlayerStartY});
    if (scene.mode != Mode::Battlefield && n < scene.subMaps)
      for (float x : EscortX) keep.push_back({x, centre + RegroupAboveCentre});
  }
  for (const std::string& path : scene.tables) {
    const auto& store = tables.Of(path);
    for (const char* kind : {"TANK", "VEHICLE"})
      for (const PlacementTable::Unit& u : PlacementTable::ReadUnits(store, kind, n).units) keep.push_back({u.x, u.y});
    if (n == 1)
      for (const PlacementTable::Unit& u : PlacementTable::ReadTrucks(store).units) keep.push_back({u.x, u.y});
  }
  return keep;
}

std::vector<Theme> ThemePool(Ground ground, Period period) {
  const bool war = period == Period::War;
  switch (ground) {
    case Ground::Desert:
      return war ? std::vector<Theme>{Theme::Rocky, Theme::Oasis, Theme::Outpost}
                 : std::vector<Theme>{Theme::Rocky, Theme::Oasis, Theme::Outpost};
    case Ground::Snow:
      return war ? std::vector<Theme>{Theme::Woods, Theme::Village, Theme::Farm, Theme::Bocage}
                 : std::vector<Theme>{Theme::Woods, Theme::Village, Theme::Outpost, Theme::Farm};
    default:
      return war ? std::vector<Theme>{Theme::Village, Theme::Bocage, Theme::Woods, Theme::Farm}
                 : std::vector<Theme>{Theme::Village, Theme::Woods, Theme::Outpost, Theme::Farm, Theme::Bocage};
  }
}

// The themes of a scene's sub-maps: each of the pool in a shuffled order,
// again and again, never the same twice in a row.
std::vector<Theme> ThemesOf(const Scene& scene, Ground ground, Period period, LayoutRandom& random) {
  if (scene.defence) return {Theme::Base};
  const std::vector<Theme> pool = ThemePool(ground, period);
  std::vector<Theme> themes;
  while (static_cast<int>(themes.size()) < scene.subMaps) {
    std::vector<Theme> round = pool;
    for (std::size_t i = round.size() - 1; i > 0; --i)
      std::swap(round[i], round[static_cast<std::size_t>(random.Between(0, static_cast<int>(i)))]);
    if (!themes.empty() && round.front() == themes.back()) std::swap(round.front(), round.back());
    themes.insert(themes.end(), round.begin(), round.end());
  }
  themes.resize(static_cast<std::size_t>(scene.subMaps));
  return themes;
}

// Hundredths as a decimal number with '.' ("-1.05", "3.40").
std::string Decimal(float value) {
  const long centi = std::lround(static_cast<double>(value) * 100.0);
  const long whole = std::labs(centi) / 100, part = std::labs(centi) % 100;
  return std::string(centi < 0 ? "-" : "") + std::to_string(whole) + "." + (part < 10 ? "0" : "") +
         std::to_string(part);
}

struct SubMapText {
  int terrain;
  std::vector<StageLayout::FieldObject> objects;
};

std::string LayoutText(const Scene& scene, Period period, Ground ground, bool mines,
                       const std::vector<SubMapText>& subMaps) {
  std::string t = "{\n";
  t += "  \"scene\": \"" + scene.name + "\",\n";
  t += std::string("  \"period\": \"") + StageLayout::PeriodName(period) + "\",\n";
  t += std::string("  \"ground\": \"") + StageLayout::GroundName(ground) + "\",\n";
  t += std::string("  \"mines\": ") + (mines ? "true" : "false") + ",\n";
  t += "  \"subMapCount\": " + std::to_string(subMaps.size()) + ",\n";
  t += "  \"subMaps\": [\n";
  for (std::size_t n = 0; n < subMaps.size(); ++n) {
    t += "    {\"number\": " + std::to_string(n + 1) + ", \"terrain\": " + std::to_string(subMaps[n].terrain) +
         ", \"objects\": [\n";
    const auto& objects = subMaps[n].objects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const StageLayout::FieldObject& o = objects[i];
      t += std::string("      {\"kind\": \"") + StageLayout::KindName(o.kind) + "\", \"x\": " + Decimal(o.x) +
           ", \"y\": " + Decimal(o.y) + ", \"rotation\": " + std::to_string(std::lround(o.rotation)) +
           ", \"w\": " + Decimal(o.w) + ", \"h\": " + Decimal(o.h) + ", \"sprite\": \"" + o.sprite + "\"}";
      t += i + 1 < objects.size() ? ",\n" : "\n";
    }
    t += std::string("    ]}") + (n + 1 < subMaps.size() ? ",\n" : "\n");
  }
  t += "  ]\n}\n";
  return t;
}

std::string BuildLayout(const Scene& scene, Tables& tables) {
  const Period period = PeriodOf(scene);
  const Ground ground = GroundOf(scene.hazard);
  const bool mines = HasMines(scene.hazard);
  LayoutRandom random(scene.name);
  const std::vector<Theme> themes = ThemesOf(scene, ground, period, random);
  std::vector<SubMapText> subMaps;
  std::vector<std::vector<SubMapBuilder::Point>> keeps;
  for (int n = 1; n <= scene.subMaps; ++n) {
    SubMapBuilder::Plan plan;
    plan.seedText = scene.name + "/" + std::to_string(n);
    plan.number = n;
    plan.theme = themes[static_cast<std::size_t>(n - 1)];
    const std::vector<int> variants = SubMapBuilder::VariantsFor(plan.theme);
    plan.terrainVariant = variants[static_cast<std::size_t>(random.Between(0, static_cast<int>(variants.size()) - 1))];
    plan.ground = ground;
    plan.period = period;
    plan.mines = mines;
    plan.keepOpen = KeepOpen(scene, n, tables);
    subMaps.push_back({plan.terrainVariant, SubMapBuilder::Build(plan)});
    keeps.push_back(plan.keepOpen);
  }
  const std::string text = LayoutText(scene, period, ground, mines, subMaps);

  // Read back what was written, as the battle will, and hold it to its word.
  const std::optional<StageLayout> layout = StageLayout::Parse(text, scene.name);
  if (!layout) throw std::runtime_error(scene.name + ": the written layout does not read back");
  constexpr float UnitRadius = 0.45f;
  for (std::size_t n = 0; n < keeps.size(); ++n)
    for (const SubMapBuilder::Point& p : keeps[n])
      if (!layout->IsOpenGround(static_cast<float>(p.x), static_cast<float>(p.y), UnitRadius))
        throw std::runtime_error(scene.name + " sub-map " + std::to_string(n + 1) + ": an object stands at " +
                                 Decimal(static_cast<float>(p.x)) + ", " + Decimal(static_cast<float>(p.y)));
  return text;
}

}  // namespace

std::map<std::string, std::string> LayoutGenerator::Generate() {
  const std::map<std::string, Scene> scenes = CollectScenes();
  Tables tables;
  std::map<std::string, std::string> files;
  for (const auto& [name, scene] : scenes) files.emplace(name + ".json", BuildLayout(scene, tables));
  return files;
}
