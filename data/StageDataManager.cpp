/*
 * Builds the list of stages for the current country and game mode, then answers questions about
 * single stages from it. StageDataSet picks the builders, which append finished records to the
 * shared sDataList; a record's place in that list is its stage number, counted from 1. The query
 * methods go through Record, which throws when the list is absent or the number is out of range,
 * so StageDataSet has to run before them. Reset discards the list.
 */
#include "data/StageDataManager.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/InheritData.h"
#include "core/UserStaticData.h"

// Absent until StageDataSet runs and again after Reset. This keeps "not built" apart from "built
// but empty", which Record reports with different exceptions.
std::optional<std::vector<std::shared_ptr<StageData>>> StageDataManager::sDataList;

namespace {

// Every event and battlefield stage pays this, apart from the first stage of Event1.
constexpr int StandardReward = 1700;
// Passed by the Event1 calls of EventListA; that builder applies it to its first stage and pays
// StandardReward for the other four.
constexpr int Event1FirstReward = 1500;

using TypeList = std::initializer_list<std::pair<int, int>>;  // (tank number, count), slot 1 first

// Slots are numbered in list order, so the first pair lands in slot 1. A list may hold six pairs
// at most: a seventh would make SetEnemy throw std::out_of_range. The list refers to a temporary
// array of the caller, so its pairs are copied into the record here and the list itself must not
// be kept.
std::shared_ptr<StageData> EventStage(TypeList enemies, StageData::BeCarefulCode hazard, int reward) {
  auto record = std::make_shared<StageData>();
  int slot = 1;
  for (const auto& [number, count] : enemies) record->SetEnemy(slot++, number, count);
  record->BeCareful = hazard;
  record->ClearReward = reward;
  return record;
}

// The hazards of the five stages of every event.
constexpr StageData::BeCarefulCode EventHazards[5] = {StageData::NOTHING, StageData::SNOW_STAGE,
                                                      StageData::ATM_AND_DESERT_STAGE, StageData::NOTHING,
                                                      StageData::ANTI_TANK_MINES};

// Sets the flag and the number together, so that IsPrizeStage and GetPrizePanzerNumber agree. On
// records that do not pass through here the number stays StageData::NoPanzer.
void MakePrize(StageData& record, int prize) {
  record.Prize = true;
  record.PrizePanzerNumber = prize;
}

std::shared_ptr<StageData> BattlefieldStage(TypeList enemies, TypeList friends, InheritData::CountryType friendCountry,
                                            StageData::BeCarefulCode hazard) {
  auto record = std::make_shared<StageData>();
  int slot = 1;
  for (const auto& [number, count] : enemies) record->SetEnemy(slot++, number, count);
  // Friends have six slots of their own, so counting starts again at 1. Carrying on from the
  // enemies would shift them and soon run past slot 6.
  slot = 1;
  for (const auto& [number, count] : friends) record->SetFriend(slot++, number, count);
  record->FriendCountry = friendCountry;
  record->BeCareful = hazard;
  record->ClearReward = StandardReward;
  return record;
}

}  // namespace

// Builders need the list StageDataSet creates; without one this throws instead of writing nowhere.
void StageDataManager::Append(std::shared_ptr<StageData> record) { sDataList.value().push_back(std::move(record)); }

// Country and mode are read once, at this call. After either changes, the list still describes the
// old choice until this runs again.
void StageDataManager::StageDataSet() {
  // Replaces an earlier list, so a repeated call does not append to the old stages. A country or
  // mode without a case below leaves the new list empty: GetClearStageMax then returns 0 and
  // Record rejects any number.
  sDataList.emplace();
  const InheritData::CountryType country = UserStaticData::UseCountryType;
  const InheritData::ModeType mode = InheritData::Mode;
  switch (country) {
    case InheritData::CountryType::Germany:
      switch (mode) {
        case InheritData::ModeType::Campaign:
          // The order of the calls decides the numbering: the stages of the second builder
          // continue after the last one of the first. Swapping or inserting builders renumbers the
          // stages behind them.
          StageDataSetAxis();
          StageDataSetWest();
          break;
        case InheritData::ModeType::Event1:
          EventListA(11, Event1FirstReward);
          break;
        // Germany's third event shows the stages of its second; their tables differ.
        case InheritData::ModeType::Event2:
        case InheritData::ModeType::Event3:
          EventListB(13, 11);
          break;
        case InheritData::ModeType::Battlefield:
          // Battlefields 1 to 6 come from this builder, 7 and 8 from the next, and 9 and 10 from
          // the last two. The other countries follow the same 6 + 2 + 1 + 1 scheme, and
          // PlacementTable::BattlefieldSide relies on battlefield 9 being the MEW2 one.
          StageDataSetAxisBf();
          StageDataSetWestBf();
          StageDataSetMEW2_EGY_Bf();
          StageDataSetMEW3_ISR_Bf();
          break;
        default:
          break;
      }
      break;
    case InheritData::CountryType::UK:
      switch (mode) {
        case InheritData::ModeType::Campaign:
          StageDataSetAlies();
          StageDataSetWest();
          break;
        case InheritData::ModeType::Event1:
          EventListA(110, Event1FirstReward);
          break;
        case InheritData::ModeType::Event2:
          EventListB(111, 110);
          break;
        case InheritData::ModeType::Event3:
          EventListUKEvent3();
          break;
        case InheritData::ModeType::Battlefield:
          StageDataSetAliesBf();
          StageDataSetWestBf();
          // The UK alone gets the ISR variant of battlefield 9; the other three countries get the
          // EGY one.
          StageDataSetMEW2_ISR_Bf();
          StageDataSetMEW3_ISR_Bf();
          break;
        default:
          break;
      }
      break;
    case InheritData::CountryType::USSR:
      switch (mode) {
        case InheritData::ModeType::Campaign:
          StageDataSetAlies();
          StageDataSetEast();
          break;
        case InheritData::ModeType::Event1:
          EventListA(209, Event1FirstReward);
          break;
        case InheritData::ModeType::Event2:
          EventListUSSREvent2();
          break;
        case InheritData::ModeType::Event3:
          EventListA(236, StandardReward);
          break;
        case InheritData::ModeType::Battlefield:
          StageDataSetAliesBf();
          StageDataSetEastBf();
          StageDataSetMEW2_EGY_Bf();
          // The USSR alone gets the EGY variant of battlefield 10; the other three countries get
          // the ISR one.
          StageDataSetMEW3_EGY_Bf();
          break;
        default:
          break;
      }
      break;
    case InheritData::CountryType::USA:
      switch (mode) {
        case InheritData::ModeType::Campaign:
          StageDataSetAlies();
          StageDataSetWest();
          break;
        case InheritData::ModeType::Event1:
          EventListA(313, Event1FirstReward);
          break;
        case InheritData::ModeType::Event2:
          EventListB(322, 313);
          break;
        case InheritData::ModeType::Event3:
          EventListA(333, StandardReward);
          break;
        case InheritData::ModeType::Battlefield:
          StageDataSetAliesBf();
          StageDataSetWestBf();
          StageDataSetMEW2_EGY_Bf();
          StageDataSetMEW3_ISR_Bf();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

// Event list A: one type T; the fifth stage gives T as its prize.
void StageDataManager::EventListA(int T, int firstReward) {
  constexpr int Counts[5] = {6, 6, 6, 7, 7};
  for (int stage = 0; stage < 5; ++stage) {
    auto record = EventStage({{T, Counts[stage]}}, EventHazards[stage], stage == 0 ? firstReward : StandardReward);
    // stage counts from 0, so 4 is the fifth stage. The prize must be set before Append, because
    // std::move leaves record empty.
    if (stage == 4) MakePrize(*record, T);
    Append(std::move(record));
  }
}

// Event list B: a leader X with escorts Y; the fifth stage gives X as its prize.
void StageDataManager::EventListB(int X, int Y) {
  constexpr int LeaderCounts[5] = {1, 1, 1, 1, 2};
  constexpr int EscortCounts[5] = {10, 10, 10, 11, 10};
  for (int stage = 0; stage < 5; ++stage) {
    auto record = EventStage({{X, LeaderCounts[stage]}, {Y, EscortCounts[stage]}}, EventHazards[stage], StandardReward);
    if (stage == 4) MakePrize(*record, X);
    Append(std::move(record));
  }
}

// One type throughout, like list A, but in larger numbers: eleven on the first four stages and
// twelve on the fifth, which also gives it as the prize.
void StageDataManager::EventListUSSREvent2() {
  constexpr int Object704 = 223;
  for (int stage = 0; stage < 5; ++stage) {
    auto record = EventStage({{Object704, stage == 4 ? 12 : 11}}, EventHazards[stage], StandardReward);
    if (stage == 4) MakePrize(*record, Object704);
    Append(std::move(record));
  }
}

void StageDataManager::EventListUKEvent3() {
  constexpr int Conway = 136;
  for (int stage = 0; stage < 5; ++stage) {
    // A count of 0 still fills the slot: it holds a real tank number rather than NoPanzer, so the
    // type is listed without a quantity.
    auto record = EventStage({{Conway, 0}}, EventHazards[stage], StandardReward);
    if (stage == 4) MakePrize(*record, Conway);
    Append(std::move(record));
  }
}

// Six records, battlefields 1 to 6 for Germany. Pairs are (tank number, count), enemies first and
// friends second. The first record has 26 + 6 + 2 = 34 enemies in three slots and so stays on one
// page, while the third has five enemy types and needs two.
void StageDataManager::StageDataSetAxisBf() {
  Append(BattlefieldStage({{201, 26}, {261, 6}, {262, 2}}, {{61, 10}, {62, 5}, {28, 3}},
                          InheritData::CountryType::Germany, StageData::NOTHING));
  Append(BattlefieldStage({{102, 11}, {112, 5}, {115, 6}}, {{63, 10}, {2, 5}, {64, 3}},
                          InheritData::CountryType::Germany, StageData::ATM_AND_DESERT_STAGE));
  Append(BattlefieldStage({{202, 4}, {204, 35}, {210, 2}, {263, 5}, {219, 2}},
                          {{66, 6}, {4, 16}, {5, 4}, {9, 2}, {67, 4}, {20, 1}}, InheritData::CountryType::Germany,
                          StageData::NOTHING));
  Append(BattlefieldStage({{105, 6}, {116, 15}, {121, 6}, {122, 4}, {125, 7}},
                          {{4, 6}, {6, 4}, {10, 1}, {14, 4}, {16, 4}, {19, 2}}, InheritData::CountryType::Germany,
                          StageData::NOTHING));
  Append(BattlefieldStage({{317, 5}, {308, 5}, {309, 11}, {311, 5}, {316, 8}, {319, 4}},
                          {{68, 10}, {7, 5}, {10, 3}, {12, 3}, {17, 3}, {22, 3}}, InheritData::CountryType::Germany,
                          StageData::SNOW_STAGE));
  Append(BattlefieldStage({{204, 4}, {206, 19}, {214, 5}, {218, 4}, {221, 3}, {222, 5}},
                          {{68, 10}, {7, 5}, {9, 3}, {12, 3}, {14, 3}, {17, 3}}, InheritData::CountryType::Germany,
                          StageData::NOTHING));
}

// The same six battlefields as StageDataSetAxisBf seen from the other side: in each record the
// enemy and friend types change places and the hazard is the same, but the counts differ. A type
// or hazard changed in one builder has to be changed at the same position in the other.
// FriendCountry varies here from battlefield to battlefield.
void StageDataManager::StageDataSetAliesBf() {
  Append(BattlefieldStage({{61, 11}, {62, 15}, {28, 8}}, {{201, 14}, {261, 2}, {262, 2}},
                          InheritData::CountryType::USSR, StageData::NOTHING));
  Append(BattlefieldStage({{63, 11}, {2, 5}, {64, 6}}, {{102, 10}, {112, 5}, {115, 3}}, InheritData::CountryType::UK,
                          StageData::ATM_AND_DESERT_STAGE));
  Append(BattlefieldStage({{66, 11}, {4, 21}, {5, 6}, {9, 3}, {67, 6}, {20, 1}},
                          {{202, 6}, {204, 20}, {210, 4}, {263, 4}, {219, 2}}, InheritData::CountryType::USSR,
                          StageData::NOTHING));
  Append(BattlefieldStage({{4, 21}, {6, 6}, {10, 2}, {14, 3}, {16, 2}, {19, 2}},
                          {{105, 4}, {116, 7}, {121, 4}, {122, 2}, {125, 4}}, InheritData::CountryType::UK,
                          StageData::NOTHING));
  Append(BattlefieldStage({{68, 18}, {7, 3}, {10, 1}, {12, 1}, {17, 5}, {22, 2}},
                          {{317, 10}, {308, 5}, {309, 3}, {311, 3}, {316, 3}, {319, 3}}, InheritData::CountryType::USA,
                          StageData::SNOW_STAGE));
  Append(BattlefieldStage({{68, 20}, {7, 6}, {9, 2}, {12, 2}, {14, 4}, {17, 5}},
                          {{204, 10}, {206, 5}, {214, 3}, {218, 3}, {221, 3}, {222, 3}}, InheritData::CountryType::USSR,
                          StageData::NOTHING));
}

// The cold war battlefields leave FriendCountry at its default.
void StageDataManager::StageDataSetWestBf() {
  Append(BattlefieldStage({{206, 11}, {263, 15}}, {{317, 14}, {310, 2}, {318, 2}}, InheritData::CountryType::Germany,
                          StageData::NOTHING));
  Append(BattlefieldStage({{206, 11}, {214, 15}, {263, 15}, {218, 2}},
                          {{317, 14}, {310, 2}, {318, 2}, {327, 3}, {128, 3}, {319, 3}},
                          InheritData::CountryType::Germany, StageData::ANTI_TANK_MINES));
}

// Counterpart of StageDataSetWestBf with enemy and friend types exchanged and the same hazards.
// The counts are set separately: type 206 appears 11 times as an enemy there and 14 times as a
// friend here.
void StageDataManager::StageDataSetEastBf() {
  Append(BattlefieldStage({{317, 11}, {310, 15}, {318, 15}}, {{206, 14}, {263, 2}}, InheritData::CountryType::Germany,
                          StageData::NOTHING));
  Append(BattlefieldStage({{317, 11}, {310, 15}, {318, 15}, {327, 2}, {128, 4}, {319, 5}},
                          {{206, 14}, {214, 2}, {263, 2}, {218, 3}}, InheritData::CountryType::Germany,
                          StageData::ANTI_TANK_MINES));
}

// The Middle East battlefields list their types without counts; the two
// builders of a battlefield are mirror images of each other.
void StageDataManager::StageDataSetMEW2_EGY_Bf() {
  // Three enemy types fit on one page, while the six friend types take two. SetEnemy and SetFriend
  // decide this by slot number, so the zero counts do not matter.
  Append(BattlefieldStage({{901, 0}, {902, 0}, {431, 0}}, {{206, 0}, {215, 0}, {218, 0}, {128, 0}, {951, 0}, {952, 0}},
                          InheritData::CountryType::Germany, StageData::ATM_AND_DESERT_STAGE));
}

void StageDataManager::StageDataSetMEW2_ISR_Bf() {
  Append(BattlefieldStage({{206, 0}, {215, 0}, {218, 0}, {128, 0}, {951, 0}, {952, 0}}, {{901, 0}, {902, 0}, {431, 0}},
                          InheritData::CountryType::Germany, StageData::ATM_AND_DESERT_STAGE));
}

void StageDataManager::StageDataSetMEW3_ISR_Bf() {
  Append(BattlefieldStage({{206, 0}, {230, 0}, {234, 0}, {218, 0}, {951, 0}}, {{903, 0}, {904, 0}, {905, 0}, {906, 0}},
                          InheritData::CountryType::Germany, StageData::ATM_AND_DESERT_STAGE));
}

void StageDataManager::StageDataSetMEW3_EGY_Bf() {
  Append(BattlefieldStage({{903, 0}, {904, 0}, {905, 0}, {906, 0}}, {{206, 0}, {230, 0}, {234, 0}, {218, 0}, {951, 0}},
                          InheritData::CountryType::Germany, StageData::ATM_AND_DESERT_STAGE));
}

// The checks that the queries below share. The reference points into the list's record, so it must
// not be held across Reset or another StageDataSet; GetStageData gives a pointer that can be.
const StageData& StageDataManager::Record(int stageNumber) {
  if (!sDataList) throw std::logic_error("StageDataManager: the stage list has not been built");
  // Stage numbers start at 1, so 0 and negative numbers are refused here, before the subtraction
  // below could turn them into a huge index. An empty list refuses any number.
  if (stageNumber < 1 || stageNumber > static_cast<int>(sDataList->size()))
    throw std::out_of_range("StageDataManager: no stage " + std::to_string(stageNumber));
  return *(*sDataList)[static_cast<std::size_t>(stageNumber - 1)];
}

std::shared_ptr<const StageData> StageDataManager::GetStageData(int stageNumber) {
  Record(stageNumber);  // checks the number
  // The pointer shares ownership, so a caller's record outlives Reset and a rebuild of the list.
  // It points to const, which keeps the record read-only for the caller.
  return (*sDataList)[static_cast<std::size_t>(stageNumber - 1)];
}

// Unlike the queries through Record, this does not throw without a list but returns 0.
int StageDataManager::GetClearStageMax() { return sDataList ? static_cast<int>(sDataList->size()) : 0; }

int StageDataManager::GetClearReward(int stageNumber) { return Record(stageNumber).ClearReward; }

bool StageDataManager::IsSnowStage(int stageNumber) { return Record(stageNumber).BeCareful == StageData::SNOW_STAGE; }

// Two hazard codes count as desert, since ATM_AND_DESERT_STAGE combines desert with mines. A new
// code that includes desert would have to be added here.
bool StageDataManager::IsDesertStage(int stageNumber) {
  const StageData::BeCarefulCode hazard = Record(stageNumber).BeCareful;
  return hazard == StageData::DESERT_STAGE || hazard == StageData::ATM_AND_DESERT_STAGE;
}

bool StageDataManager::IsPrizeStage(int stageNumber) { return Record(stageNumber).Prize; }

// Returns StageData::NoPanzer (999) for a stage without a prize, so callers check IsPrizeStage or
// compare with that value.
int StageDataManager::GetPrizePanzerNumber(int stageNumber) { return Record(stageNumber).PrizePanzerNumber; }

int StageDataManager::GetNextStage() {
  // The number advances after a cleared game outside Battlefield mode. Otherwise the current stage
  // is returned, without being checked against the list.
  if (!InheritData::GameClear || InheritData::Mode == InheritData::ModeType::Battlefield)
    return InheritData::StageNumber;
  const int next = InheritData::StageNumber + 1;
  const int last = GetClearStageMax();
  // Stops at the last stage: in a five-stage event 4 leads to 5, and 5 stays 5. The list must
  // still exist at this point, because without one the maximum is 0 and so is the result.
  return next < last ? next : last;
}

// Afterwards Record throws std::logic_error until StageDataSet runs again. Records still held
// through GetStageData stay alive.
void StageDataManager::Reset() { sDataList.reset(); }
