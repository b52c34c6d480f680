// The four campaign builders of StageDataManager. The two Second World War
// lists (and the two cold war lists) share every stage rule but the enemies:
// rewards, hazards, weight and time limits, which stages are wave stages, their
// wave counts, directions, defeat texts and start positions.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/TextManager.h"
#include "data/StageDataManager.h"

namespace {

constexpr int LastWorldWarStage = StageDataManager::FirstColdWarStage - 1;
constexpr int LastColdWarStage = 235;
constexpr int Empty = WaveDataClass::EmptyPlace;

using Types = std::vector<std::pair<int, int>>;  // (tank number, count), slot 1 first
using Wave = std::array<int, WaveDataClass::PlaceCount>;

// ---- stage rules shared by both lists of a part ----

// 500 points for stages 1-10, 200 more every ten stages up to stage 60; 1700 from stage 61.
int Reward(int stage) { return stage <= 60 ? 500 + 200 * ((stage - 1) / 10) : 1700; }

bool InRanges(int stage, std::initializer_list<std::pair<int, int>> ranges) {
  for (const auto& [first, last] : ranges)
    if (stage >= first && stage <= last) return true;
  return false;
}

StageData::BeCarefulCode Hazard(int stage) {
  if (InRanges(stage, {{62, 63},
                       {65, 65},
                       {69, 70},
                       {87, 88},
                       {90, 90},
                       {94, 95},
                       {109, 110},
                       {124, 125},
                       {132, 132},
                       {134, 135},
                       {160, 160}}))
    return StageData::ANTI_TANK_MINES;
  if (InRanges(stage, {{71, 75}, {96, 100}, {143, 148}, {200, 200}})) return StageData::SNOW_STAGE;
  if (InRanges(stage, {{16, 20}, {41, 45}, {101, 105}, {209, 210}})) return StageData::DESERT_STAGE;
  if (InRanges(stage, {{206, 208}})) return StageData::ATM_AND_DESERT_STAGE;
  return StageData::NOTHING;
}

StageData::LimitCode Limit(int stage) {
  const bool limited = InRanges(stage, {{54, 55},
                                        {59, 60},
                                        {64, 64},
                                        {66, 68},
                                        {79, 80},
                                        {84, 85},
                                        {89, 89},
                                        {91, 93},
                                        {108, 108},
                                        {118, 119},
                                        {139, 140},
                                        {161, 163}});
  return limited ? StageData::WEIGHT_LIMIT_46TONS : StageData::LIMIT_NOTHING;
}

struct TimeLimitRule {
  int minutes;
  int seconds;
};

// The time limit of a stage, if it has one.
bool FindTimeLimit(int stage, TimeLimitRule& limit) {
  if (InRanges(stage, {{131, 133}, {141, 142}, {149, 150}})) {
    limit = {2, 0};
    return true;
  }
  if (stage == 148) {
    limit = {2, 30};
    return true;
  }
  if (InRanges(stage, {{143, 145}, {151, 153}, {159, 160}, {173, 174}, {214, 215}, {221, 223}, {226, 228}})) {
    limit = {3, 0};
    return true;
  }
  return false;
}

enum class Defeat { Destroyed, Base, Trucks };

// Squad start positions (player's tank first, then squad slots 1 to 4).
using Formation = std::array<PositionDataClass, StageData::PositionCount>;
// A wedge led by the player's tank, for stages that only have to survive the waves.
const Formation Wedge = {{{0.02048938f, -4.313049f},
                          {1.147415f, -3.616405f},
                          {-1.106435f, -3.554936f},
                          {2.27434f, -3.063187f},
                          {-2.25385f, -3.268083f}}};
// A line behind the trucks that must be escorted.
const Formation Line = {{{0.0f, -4.0f}, {-1.0f, -4.0f}, {1.0f, -4.0f}, {-2.0f, -4.0f}, {2.0f, -4.0f}}};
// Spread around the command base in the middle of the map.
const Formation AroundBase = {{{-0.8002286f, -0.149571f},
                               {-1.416758f, -1.315811f},
                               {1.130225f, -4.305113f},
                               {-2.339783f, -0.1810092f},
                               {2.349504f, -0.02924153f}}};

struct WaveStageRule {
  int stage;
  int waves;
  std::set<int> backward;  // waves (1-based) that enter from the bottom edge
  Defeat defeat;
};

const std::vector<WaveStageRule>& WaveStages() {
  using D = Defeat;
  static const std::vector<WaveStageRule> rules = {
      {101, 3, {}, D::Destroyed},  {102, 3, {}, D::Destroyed},     {103, 3, {}, D::Destroyed},
      {106, 4, {}, D::Destroyed},  {107, 4, {}, D::Destroyed},     {108, 4, {}, D::Destroyed},
      {111, 5, {}, D::Base},       {112, 5, {}, D::Destroyed},     {113, 5, {}, D::Destroyed},
      {116, 5, {}, D::Base},       {117, 5, {}, D::Destroyed},     {118, 5, {}, D::Destroyed},
      {121, 5, {}, D::Base},       {122, 5, {}, D::Base},          {123, 5, {}, D::Base},
      {126, 5, {4}, D::Trucks},    {127, 5, {4}, D::Trucks},       {128, 5, {}, D::Trucks},
      {146, 5, {4}, D::Trucks},    {147, 5, {4}, D::Trucks},       {154, 5, {4}, D::Trucks},
      {155, 5, {3}, D::Trucks},    {164, 6, {}, D::Base},          {165, 6, {}, D::Base},
      {169, 6, {6}, D::Trucks},    {170, 6, {6}, D::Trucks},       {175, 6, {}, D::Base},
      {178, 6, {}, D::Destroyed},  {181, 6, {}, D::Destroyed},     {184, 4, {3}, D::Base},
      {187, 6, {}, D::Destroyed},  {199, 6, {5, 6}, D::Destroyed}, {200, 6, {5, 6}, D::Destroyed},
      {202, 4, {2, 4}, D::Trucks}, {204, 4, {2, 4}, D::Trucks},    {209, 4, {2, 4}, D::Trucks},
      {210, 4, {4}, D::Trucks},    {218, 5, {}, D::Destroyed},     {224, 5, {4}, D::Trucks},
      {225, 5, {3}, D::Trucks},    {229, 5, {4, 5}, D::Base},      {230, 6, {3, 6}, D::Destroyed},
      {233, 5, {5}, D::Trucks},    {235, 5, {5}, D::Destroyed},
  };
  return rules;
}

const WaveStageRule* FindWaveStage(int stage) {
  for (const WaveStageRule& rule : WaveStages())
    if (rule.stage == stage) return &rule;
  return nullptr;
}

const Formation& FormationFor(Defeat defeat) {
  switch (defeat) {
    case Defeat::Trucks:
      return Line;
    case Defeat::Base:
      return AroundBase;
    default:
      return Wedge;
  }
}

// ---- enemies, which differ between the two lists of a part ----

// The tank numbers a range of stages fights, weakest first.
struct Roster {
  int first;
  int last;
  std::vector<int> tanks;
};

struct CampaignList {
  int first;
  int last;
  std::vector<Roster> rosters;
  std::map<int, Types> enemies;            // stages whose enemies are fixed
  std::map<int, std::vector<Wave>> waves;  // wave stages whose waves are fixed
};

// Stages whose enemy counts are not given: every type shows count 0.
bool CountsNotGiven(int stage) { return InRanges(stage, {{191, 195}, {226, 235}}); }

// How many enemies a stage holds: three at the start of the campaign, growing
// with the stage number to the 18 that three sub-maps of six tanks can hold;
// the cold war opens at ten and climbs back to 18.
int EnemyTotal(int stage) {
  constexpr int MostPerStage = 18;
  if (stage <= LastWorldWarStage) return std::min(MostPerStage, 3 + stage / 4);
  return std::min(MostPerStage, 10 + (stage - StageDataManager::FirstColdWarStage) / 5);
}

// One to three neighbouring roster entries, sliding from the weakest towards
// the strongest along the range, the stronger types taking the larger share.
// Only the opening range of a part starts from its weakest tanks; a later
// range starts a third of the way up, so that a new enemy is no easier than
// the one before it.
Types AuthoredTypes(const Roster& roster, int stage, bool openingRange) {
  const int size = static_cast<int>(roster.tanks.size());
  const int offset = stage - roster.first;
  const int kinds = std::min(size, 1 + offset % 3);
  const int span = roster.last - roster.first + 1;
  const int lowest = openingRange ? 0 : (size - kinds) / 3;
  const int start = std::min(size - kinds, lowest + offset * (size - kinds - lowest + 1) / span);
  const int total = EnemyTotal(stage);
  Types types;
  for (int k = 0; k < kinds; ++k) {
    const bool takesRemainder = k >= kinds - total % kinds;
    types.emplace_back(roster.tanks[static_cast<std::size_t>(start + k)], total / kinds + (takesRemainder ? 1 : 0));
  }
  // The window of a later range passes over the roster's weakest tank; it
  // still meets the player once, as the lightest type of the range's first
  // stage with three types, so every tank of the roster takes the field.
  constexpr int FirstThreeTypeOffset = 2;
  if (!openingRange && kinds == 3 && offset == FirstThreeTypeOffset) types.front().first = roster.tanks.front();
  return types;
}

// Waves of three growing to five tanks; the earlier waves bring the weaker
// types, the last wave mixes them all, strongest first.
std::vector<Wave> AuthoredWaves(const Types& types, int waveCount) {
  const int kinds = static_cast<int>(types.size());
  std::vector<Wave> waves;
  for (int w = 0; w < waveCount; ++w) {
    Wave wave;
    wave.fill(Empty);
    const int size = 3 + (2 * w) / std::max(1, waveCount - 1);
    for (int place = 0; place < size; ++place) {
      const int kind = (w == waveCount - 1) ? kinds - 1 - place % kinds : std::min(kinds - 1, w * kinds / waveCount);
      wave[static_cast<std::size_t>(place)] = types[static_cast<std::size_t>(kind)].first;
    }
    waves.push_back(wave);
  }
  return waves;
}

// The counts of a wave stage: how often each type arrives.
void CountWaves(Types& types, const std::vector<Wave>& waves) {
  for (auto& [number, count] : types) {
    count = 0;
    for (const Wave& wave : waves) count += static_cast<int>(std::count(wave.begin(), wave.end(), number));
  }
}

const Roster& RosterFor(const CampaignList& list, int stage) {
  for (const Roster& roster : list.rosters)
    if (stage >= roster.first && stage <= roster.last) return roster;
  return list.rosters.back();
}

void BuildStage(const CampaignList& list, int stage) {
  auto record = std::make_shared<StageData>();
  const WaveStageRule* waveRule = FindWaveStage(stage);

  const auto fixedEnemies = list.enemies.find(stage);
  const bool fixed = fixedEnemies != list.enemies.end();
  const Roster& roster = RosterFor(list, stage);
  Types types = fixed ? fixedEnemies->second : AuthoredTypes(roster, stage, &roster == &list.rosters.front());
  std::vector<Wave> waves;
  if (waveRule) {
    const auto fixedWaves = list.waves.find(stage);
    waves = fixedWaves != list.waves.end() ? fixedWaves->second : AuthoredWaves(types, waveRule->waves);
    if (!fixed) CountWaves(types, waves);
  }
  if (CountsNotGiven(stage))
    for (auto& type : types) type.second = 0;
  int slot = 1;
  for (const auto& [number, count] : types) record->SetEnemy(slot++, number, count);

  if (waveRule) {
    record->WinConditionsText = record->InvasionInit(waveRule->waves);
    switch (waveRule->defeat) {
      case Defeat::Destroyed:
        record->LoseConditionsText = TextManager::Get(TextManager::KEY::LABEL_DESTROYED);
        break;
      case Defeat::Base:
        record->LoseConditionsText = TextManager::Get(TextManager::KEY::LABEL_DESTROYED_BASE);
        break;
      case Defeat::Trucks:
        record->LoseConditionsText = record->DestroyedTrucks();
        break;
    }
    for (int w = 0; w < waveRule->waves; ++w) {
      const Wave& wave = waves[static_cast<std::size_t>(w)];
      for (int place = 0; place < WaveDataClass::PlaceCount; ++place)
        if (wave[static_cast<std::size_t>(place)] != Empty)
          record->SetWaveData(w, place, wave[static_cast<std::size_t>(place)]);
      record->SetWaveDirection(w, waveRule->backward.count(w + 1) ? StageData::Backward : StageData::Front);
    }
    const Formation& formation = FormationFor(waveRule->defeat);
    for (int i = 0; i < StageData::PositionCount; ++i)
      record->SetPositionData(i, formation[static_cast<std::size_t>(i)].x, formation[static_cast<std::size_t>(i)].y);
  }
  TimeLimitRule limit{};
  if (FindTimeLimit(stage, limit)) record->LoseConditionsText = record->TimeLimit(limit.minutes, limit.seconds);
  record->BeCareful = Hazard(stage);
  record->Limit = Limit(stage);
  record->ClearReward = Reward(stage);
  StageDataManager::sDataList.value().push_back(std::move(record));  // throws without a list
}

void BuildList(const CampaignList& list) {
  for (int stage = list.first; stage <= list.last; ++stage) BuildStage(list, stage);
}

Wave Places(std::initializer_list<int> tanks) {
  Wave wave;
  wave.fill(Empty);
  std::copy(tanks.begin(), tanks.end(), wave.begin());
  return wave;
}

Wave Five(int tank) { return Places({tank, tank, tank, tank, tank}); }

}  // namespace

bool StageDataManager::IsCampaignWaveStage(int stageNumber) { return FindWaveStage(stageNumber) != nullptr; }

bool StageDataManager::IsCampaignTruckStage(int stageNumber) {
  const WaveStageRule* rule = FindWaveStage(stageNumber);
  return rule != nullptr && rule->defeat != Defeat::Destroyed;
}

// Germany fights British, then Soviet, then American tanks.
void StageDataManager::StageDataSetAxis() {
  const Wave T34Trio = Places({206, 206, 206});
  static const CampaignList list = {
      1,
      LastWorldWarStage,
      {
          {1, 50, {101, 102, 112, 115}},
          {51, 100, {202, 204, 227, 216}},
          {101, 125, {101, 112, 115, 105, 116, 122}},
          {126, 150, {202, 204, 216, 227, 206, 218, 214}},
          {151, 174, {317, 310, 318}},
          {175, 175, {105, 206, 310}},
      },
      {
          {1, {{101, 3}}},
          {16, {{101, 2}, {102, 6}}},
          {54, {{202, 9}, {204, 7}}},
          {101, {{116, 8}, {105, 7}}},
          {108, {{116, 9}, {115, 3}, {105, 0}}},
          {126, {{206, 15}}},
          {148, {{206, 9}, {214, 3}, {218, 1}}},
          {160, {{310, 12}, {317, 6}}},
          {175, {{105, 5}, {206, 5}, {310, 20}}},
      },
      {
          {101, {Five(105), Five(116), Places({105, 105, 116, 116, 116})}},
          {108, {Places({116, 116, 116}), Places({116, 116, 115}), Places({116, 116, 115}), Places({116, 116, 115})}},
          {126, {T34Trio, T34Trio, T34Trio, T34Trio, T34Trio}},
          {175, {Five(310), Five(310), Five(105), Five(310), Five(206), Five(310)}},
      },
  };
  BuildList(list);
}

// The UK, the USSR and the USA fight German tanks of three periods.
void StageDataManager::StageDataSetAlies() {
  static const CampaignList list = {
      1,
      LastWorldWarStage,
      {
          {1, 50, {1, 2, 14, 3, 9}},
          {51, 100, {2, 14, 4, 5, 6, 9, 20}},
          {101, 125, {2, 14, 4, 16, 6, 9, 19}},
          {126, 150, {2, 14, 4, 16, 7, 10, 19}},
          {151, 174, {23, 4, 17, 7, 10, 12}},
          {175, 175, {4, 10, 19}},
      },
      {
          {1, {{1, 3}}},
          {175, {{10, 3}, {19, 3}, {4, 20}}},
      },
      {
          {175, {Five(4), Five(4), Places({10, 10, 10}), Five(4), Places({19, 19, 19}), Five(4)}},
      },
  };
  BuildList(list);
}

// Germany, the UK and the USA fight Soviet vehicles of the early cold war.
void StageDataManager::StageDataSetWest() {
  static const CampaignList list = {
      StageDataManager::FirstColdWarStage,
      LastColdWarStage,
      {
          {176, 190, {228, 222, 215}},
          {191, 215, {229, 222, 239, 215, 237}},
          {216, 235, {264, 229, 230, 238, 231}},
      },
      {
          {176, {{228, 24}, {215, 6}}},
          {191, {{229, 0}, {222, 0}}},
          {206, {{229, 7}, {237, 6}}},
          {235, {{231, 0}}},
      },
      {
          {235, {Five(231), Five(231), Five(231), Five(231), Five(231)}},
      },
  };
  BuildList(list);
}

// The USSR fights British, American and French vehicles of the early cold war.
void StageDataManager::StageDataSetEast() {
  static const CampaignList list = {
      StageDataManager::FirstColdWarStage,
      LastColdWarStage,
      {
          {176, 190, {326, 327, 128}},
          {191, 215, {431, 128, 328, 432, 129, 329, 135}},
          {216, 235, {361, 431, 432, 129, 330, 331, 335}},
      },
      {
          {176, {{326, 2}, {327, 8}}},
      },
      {},
  };
  BuildList(list);
}
