/*
 * Holds the player's profile in static fields: settings, one record per country and the set of
 * confirmed tanks. Most accessors go through Current(), which picks the record of UseCountryType,
 * while the stage and best time methods also read the mode, stage number and clear time from
 * InheritData. LoadUserStaticData must run before the profile is used or saved, because it builds
 * the four country records from the preferences store. Changes stay in memory until
 * SaveUserStaticData writes all of it back and removes the keys of tanks no longer owned.
 */
#include "core/UserStaticData.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/system/Prefs.h"

using CountryType = InheritData::CountryType;
using ModeType = InheritData::ModeType;

int UserStaticData::TutorialLevel = 0;
bool UserStaticData::HideTipsControl = false;
bool UserStaticData::SelectCountry = false;
// Also the fallback on the first load when the stored country is not a profile country.
CountryType UserStaticData::UseCountryType = CountryType::Germany;
std::map<CountryType, UserStaticData::CountryData> UserStaticData::UseCountryData;
// One map serves all countries, because their blocks of tank numbers do not overlap.
std::map<int, bool> UserStaticData::ConfirmedPanzer;
int UserStaticData::Language = 0;
// The mute flags are ints because they are stored as they are; any value but 0 reads as muted.
int UserStaticData::BgmMute = 0;
int UserStaticData::SeMute = 0;

namespace {

// The four profile countries in the order they are loaded and saved.
constexpr std::array<CountryType, 4> kProfileCountries = {CountryType::Germany, CountryType::UK, CountryType::USSR,
                                                          CountryType::USA};

// Lengths of the player tank lists of the catalogue.
constexpr int kMaxPanzerNumberDe = 35;
constexpr int kMaxPanzerNumberUk = 35;
constexpr int kMaxPanzerNumberUssr = 40;
constexpr int kMaxPanzerNumberUsa = 35;

// Points of a new profile.
constexpr int kStartPoints = 10000;
// Technology level of a new or reset country.
constexpr int kStartTechnologyLevel = 10;
// Value of "Point" + country once the points live under "Point" + country + "Sv".
constexpr int kPointMarker = -999;

}  // namespace

// ---- CountryData ----

int* UserStaticData::CountryData::BestTimeField(int stage) {
  // Shares the const overload's table. Casting const away is sound here because this overload runs
  // on a non-const record.
  return const_cast<int*>(static_cast<const CountryData&>(*this).BestTimeField(stage));
}

const int* UserStaticData::CountryData::BestTimeField(int stage) const {
  // The array is local, but its entries point at members of this record, so the returned pointer
  // stays good as long as the record does.
  const std::array<const int*, BestTimeStages> fields = {
      &BestTime1, &BestTime2,  &BestTime3,  &BestTime4,  &BestTime5,  &BestTime6,  &BestTime7, &BestTime8,
      &BestTime9, &BestTime10, &BestTime11, &BestTime12, &BestTime13, &BestTime14, &BestTime15};
  // Stages count from 1: stage 1 is entry 0 and stage 15 is entry 14. Callers that take the stage
  // from outside must test for nullptr.
  if (stage < 1 || stage > BestTimeStages) {
    return nullptr;
  }
  return fields[static_cast<std::size_t>(stage - 1)];
}

// ---- Helpers ----

UserStaticData::CountryData& UserStaticData::Current() { return UseCountryData[UseCountryType]; }

// Looks up without inserting, unlike Current(), which adds a default record for a country that has
// none.
const UserStaticData::CountryData* UserStaticData::Find(CountryType country) {
  const auto found = UseCountryData.find(country);
  return found == UseCountryData.end() ? nullptr : &found->second;
}

// The suffix is part of the stored keys, so changing a country's name in InheritData would cut
// existing profiles off from their data.
std::string UserStaticData::CountrySuffix(CountryType country) {
  return InheritData::IsProfileCountry(country) ? InheritData::CountryTypeName(country) : "";
}

// Germany's tank keys carry no country name, although its other keys, such as "ClearStage" and
// "Point", do carry the suffix.
std::string UserStaticData::PanzerInfix(CountryType country) {
  return country == CountryType::Germany ? std::string() : CountrySuffix(country);
}

// Each country has its own block of a hundred numbers: Germany from 1, UK from 101, USSR from 201,
// USA from 301. The result is also the number of the country's starting tank.
int UserStaticData::FirstPanzerNumber(CountryType country) {
  switch (country) {
    case CountryType::UK:
      return 101;
    case CountryType::USSR:
      return 201;
    case CountryType::USA:
      return 301;
    default:
      return 1;
  }
}

// Inclusive end of the range whose confirmed flags are loaded and saved; for the USSR that is 201
// to 240. A number beyond it can be confirmed in memory but is not stored.
int UserStaticData::LastConfirmedPanzerNumber(CountryType country) {
  switch (country) {
    case CountryType::UK:
      return 136;
    case CountryType::USSR:
      return 240;
    case CountryType::USA:
      return 335;
    default:
      return 35;
  }
}

// Returns the fields to their initial values without touching the store. Clearing the map destroys
// the records, so references and pointers into them must not be kept across this call.
void UserStaticData::Reset() {
  TutorialLevel = 0;
  HideTipsControl = false;
  SelectCountry = false;
  UseCountryType = CountryType::Germany;
  UseCountryData.clear();
  ConfirmedPanzer.clear();
  Language = 0;
  BgmMute = 0;
  SeMute = 0;
}

// ---- Settings and flags ----

int UserStaticData::GetTutorialLevel() { return TutorialLevel; }
void UserStaticData::AddTutorialLevel() { ++TutorialLevel; }
void UserStaticData::SetTutorialLevel(int level) { TutorialLevel = level; }
bool UserStaticData::GetSelectCountry() { return SelectCountry; }
void UserStaticData::SetSelectCountry() { SelectCountry = true; }
CountryType UserStaticData::GetCountryType() { return UseCountryType; }
// Only switches which record Current() picks. References taken before the switch still point into
// the previous country's record.
void UserStaticData::SetCountryType(CountryType type) { UseCountryType = type; }
bool UserStaticData::isHideTipsControl() { return HideTipsControl; }
void UserStaticData::SetHideTipsControl(bool hide) { HideTipsControl = hide; }
int UserStaticData::GetLanguage() { return Language; }
void UserStaticData::SetLanguage(int language) { Language = language; }
void UserStaticData::SetBgmMute(bool on) { BgmMute = on ? 1 : 0; }
bool UserStaticData::IsBgmMute() { return BgmMute != 0; }
void UserStaticData::SetSeMute(bool on) { SeMute = on ? 1 : 0; }
bool UserStaticData::IsSeMute() { return SeMute != 0; }

// ---- Technology level, progress and points ----

int UserStaticData::GetTechnologyLevel() { return Current().TechnologyLevel; }

// The index operator adds a default record when the country has none, so asking before a load
// gives that record's default level and not the stored one.
static int TechnologyLevelOf(CountryType country) { return UserStaticData::UseCountryData[country].TechnologyLevel; }

int UserStaticData::GetTechnologyLevelGermany() { return TechnologyLevelOf(CountryType::Germany); }
int UserStaticData::GetTechnologyLevelUK() { return TechnologyLevelOf(CountryType::UK); }
int UserStaticData::GetTechnologyLevelUSSR() { return TechnologyLevelOf(CountryType::USSR); }
int UserStaticData::GetTechnologyLevelUSA() { return TechnologyLevelOf(CountryType::USA); }

int UserStaticData::GetClearStage() {
  switch (InheritData::Mode) {
    case ModeType::Campaign:
      return GetClearStageCampaign();
    case ModeType::Event1:
      return GetClearStageEvent1();
    case ModeType::Event2:
      return GetClearStageEvent2();
    // Battlefield has no counter of its own and also lands here, reading the Event3 counter.
    default:
      return GetClearStageEvent3();
  }
}

int UserStaticData::GetClearStageCampaign() { return Current().ClearStage; }
int UserStaticData::GetClearStageEvent1() { return Current().ClearStageEvent1; }
int UserStaticData::GetClearStageEvent2() { return Current().ClearStageEvent2; }
int UserStaticData::GetClearStageEvent3() { return Current().ClearStageEvent3; }

void UserStaticData::AddClearStage(int stage) {
  switch (InheritData::Mode) {
    case ModeType::Campaign:
      AddClearStageCampaign(stage);
      break;
    case ModeType::Event1:
      AddClearStageEvent1(stage);
      break;
    case ModeType::Event2:
      AddClearStageEvent2(stage);
      break;
    case ModeType::Event3:
      AddClearStageEvent3(stage);
      break;
    case ModeType::Battlefield:
      break;  // battlefields keep best times instead
  }
}

void UserStaticData::AddClearStageCampaign(int stage) {
  CountryData& data = Current();
  // Stages are cleared in order, so the counter grows by one at most.
  if (data.ClearStage < stage) {
    // With ClearStage 3, clearing stage 4 gives 4 and raises the technology level by one;
    // replaying stage 2 changes neither. Both move together, so a replay cannot earn a level.
    ++data.ClearStage;
    ++data.TechnologyLevel;
  }
}

// Same step rule as the campaign, but events leave the technology level alone.
static void AddEventClear(int& counter, int stage) {
  if (counter < stage) {
    ++counter;
  }
}

void UserStaticData::AddClearStageEvent1(int stage) { AddEventClear(Current().ClearStageEvent1, stage); }
void UserStaticData::AddClearStageEvent2(int stage) { AddEventClear(Current().ClearStageEvent2, stage); }
void UserStaticData::AddClearStageEvent3(int stage) { AddEventClear(Current().ClearStageEvent3, stage); }

// PointValue is the live balance; the record's Point field only matters while loading.
int UserStaticData::GetPoint() { return Current().PointValue; }
void UserStaticData::AddPoint(int point) { Current().PointValue += point; }
void UserStaticData::SetPoint(int point) { Current().PointValue = point; }

// ---- Owned tanks and the squad ----

int UserStaticData::GetUserPanzerCount() { return static_cast<int>(Current().PanzerList.size()); }
// Hands out the live list, so changes to it are changes to the profile. Command slots refer to
// tanks by index, so reordering or removing entries must be matched in CmdList.
std::vector<UserPanzerCustomData>& UserStaticData::GetUserPanzerData() { return Current().PanzerList; }

UserPanzerCustomData& UserStaticData::GetUserPanzerCustomData(int num) {
  auto& list = Current().PanzerList;
  // num is a 0-based list index, one less than the stored position. A negative value is caught
  // before the cast would turn it into a huge unsigned index, so the message shows the number
  // passed in; at() rejects indexes past the end.
  if (num < 0) {
    throw std::out_of_range("owned tank index " + std::to_string(num));
  }
  return list.at(static_cast<std::size_t>(num));
}

void UserStaticData::SetUserPanzerData(const std::vector<UserPanzerCustomData>& list) { Current().PanzerList = list; }

// Here num is a catalogue tank number, not a list index.
bool UserStaticData::DoHavePanzer(int num) {
  const auto& list = Current().PanzerList;
  return std::any_of(list.begin(), list.end(), [num](const UserPanzerCustomData& d) { return d.PanzerNumber == num; });
}

std::vector<int>& UserStaticData::GetCommandList() { return Current().CmdList; }
void UserStaticData::SetCommandList(const std::vector<int>& list) { Current().CmdList = list; }

// Slots hold list indexes, so num must be one as well. Passing EmptySlot asks whether a slot is
// free.
bool UserStaticData::isCommandList(int num) {
  const auto& slots = Current().CmdList;
  return std::find(slots.begin(), slots.end(), num) != slots.end();
}

// Keeps the slots in step when the tank at index num leaves the list: later tanks move down by
// one. With num 2, slots 0, 3 and 5 become 0, 2 and 4. A slot holding num itself is not changed
// here.
void UserStaticData::CommandListRemoveAt(int num) {
  for (int& slot : Current().CmdList) {
    if (slot > num && slot != EmptySlot) {
      --slot;
    }
  }
}

// ---- Confirmed tanks, catalogue sizes and best times ----

void UserStaticData::PanzerConfirmed(int num) {
  // Keeps the empty-slot marker from becoming a key of the map.
  if (num == EmptySlot) {
    return;
  }
  ConfirmedPanzer[num] = true;
}

bool UserStaticData::isPanzerConfirmed(int num) {
  if (num == EmptySlot) {
    return false;
  }
  // Uses find so that a query does not add an entry for an unknown number.
  const auto found = ConfirmedPanzer.find(num);
  return found != ConfirmedPanzer.end() && found->second;
}

int UserStaticData::GetMaxPanzerNumber() {
  switch (UseCountryType) {
    case CountryType::Germany:
      return kMaxPanzerNumberDe;
    case CountryType::UK:
      return kMaxPanzerNumberUk;
    case CountryType::USSR:
      return kMaxPanzerNumberUssr;
    case CountryType::USA:
      return kMaxPanzerNumberUsa;
    default:
      return 0;
  }
}

// Base plus a 1-based place in the country's list gives the tank number: UK has base 100, so its
// first tank is 101; Germany has base 0.
int UserStaticData::GetBasePanzerNumber() {
  // A country's block of tank numbers starts right after its base.
  return FirstPanzerNumber(UseCountryType) - 1;
}

void UserStaticData::SetBestTime() {
  // InheritData must still describe the battle just finished: its mode, clear flag, stage number
  // and clear time are all read from there.
  if (InheritData::Mode != ModeType::Battlefield || !InheritData::GameClear) {
    return;
  }
  SetBestTimeCountry(Current());
}

int UserStaticData::GetBestTime() { return GetBestTimeCountry(Current()); }

void UserStaticData::SetBestTimeCountry(CountryData& cData) {
  int* field = cData.BestTimeField(InheritData::StageNumber);
  if (field == nullptr) {
    return;
  }
  const int best = *field;
  // NoBestTime has to be tested apart, since it marks a missing record and is no time to beat.
  // After that only a shorter time replaces the record: 80 beats 95, while another 95 changes
  // nothing.
  if (best == NoBestTime || InheritData::ClearTime < best) {
    *field = InheritData::ClearTime;
  }
}

// Gives 0 for a stage outside 1 to 15, and NoBestTime for a valid stage without a record.
int UserStaticData::GetBestTimeCountry(const CountryData& cData) {
  const int* field = cData.BestTimeField(InheritData::StageNumber);
  return field == nullptr ? 0 : *field;
}

// Stages below 6 pass through unchanged and all from 6 up become 4: 5 stays 5, while 6 and 9 both
// give 4.
int UserStaticData::BugStageEvent2Change(int stage) {
  constexpr int kFirstFoldedStage = 6;
  constexpr int kFoldedOnto = 4;
  return stage < kFirstFoldedStage ? stage : kFoldedOnto;
}

// ---- Persistence ----

namespace {

using engine::Prefs;

// Keys of the three event counters: Germany's carry no country name.
std::string EventKey(CountryType country, int event) {
  if (country == CountryType::Germany) {
    return "ClearStageEvent" + std::to_string(event);
  }
  return "ClearStageEvent" + UserStaticData::CountrySuffix(country) + std::to_string(event);
}

// The number comes last here, but before the suffix in BestTimeKey. Both orders are part of the
// stored format and must stay as they are for existing profiles to load.
std::string CmdListKey(const std::string& suffix, int slot) { return "CmdList" + suffix + std::to_string(slot); }

std::string BestTimeKey(const std::string& suffix, int stage) { return "BestTime" + std::to_string(stage) + suffix; }

std::string ConfirmedKey(int number) { return "ConfirmedPanzer" + std::to_string(number); }

}  // namespace

std::vector<UserPanzerCustomData> UserStaticData::LoadUserPanzerData(CountryType country) {
  const std::string infix = PanzerInfix(country);
  std::vector<UserPanzerCustomData> list;
  // The first position decides: without its key the country counts as new, and the list is built
  // in memory without writing anything.
  if (!Prefs::HasKey(UserPanzerCustomData::Key("CustomPanzerNumber", infix, 1))) {
    // A new country owns its starting tank.
    UserPanzerCustomData first;
    first.PanzerNumber = FirstPanzerNumber(country);
    list.push_back(first);
    return list;
  }
  // Positions are read up to the first one without a tank number.
  for (int position = 1; position <= MaxOwnedPanzers; ++position) {
    // A gap ends the list: with keys at 1, 2 and 4, just the first two tanks load. Saving numbers
    // the positions without gaps, so the list must stay contiguous in the store.
    if (!Prefs::HasKey(UserPanzerCustomData::Key("CustomPanzerNumber", infix, position))) {
      break;
    }
    UserPanzerCustomData tank;
    tank.Load(infix, position);
    list.push_back(tank);
  }
  return list;
}

std::vector<UserPanzerCustomData> UserStaticData::LoadUserPanzerDataGermany() {
  return LoadUserPanzerData(CountryType::Germany);
}
std::vector<UserPanzerCustomData> UserStaticData::LoadUserPanzerDataUk() { return LoadUserPanzerData(CountryType::UK); }
std::vector<UserPanzerCustomData> UserStaticData::LoadUserPanzerDataUssr() {
  return LoadUserPanzerData(CountryType::USSR);
}
std::vector<UserPanzerCustomData> UserStaticData::LoadUserPanzerDataUsa() {
  return LoadUserPanzerData(CountryType::USA);
}

void UserStaticData::LoadUserStaticData() {
  TutorialLevel = Prefs::GetInt("TutorialLevel", 0);
  HideTipsControl = Prefs::GetInt("HideTipsControl2", 0) == 1;
  BgmMute = Prefs::GetInt("BgmMute", 0);
  SeMute = Prefs::GetInt("SeMute", 0);
  SelectCountry = Prefs::GetInt("SelectCountry", 0) == 1;
  // The cast accepts any stored number, so the value is tested before it is taken over; on failure
  // the current country stays.
  const auto storedCountry = static_cast<CountryType>(Prefs::GetInt("UseCountryType", 0));
  // A value outside the four profile countries was never written by the game.
  if (InheritData::IsProfileCountry(storedCountry)) {
    UseCountryType = storedCountry;
  }
  engine::Log::Write(std::string("UseCountryType=") + InheritData::CountryTypeName(UseCountryType));

  // Records are overwritten in place, so references handed out earlier
  // never dangle; the old contents are gone all the same.
  ConfirmedPanzer.clear();
  for (CountryType country : kProfileCountries) {
    const std::string suffix = CountrySuffix(country);
    CountryData data;
    data.ClearStage = Prefs::GetInt("ClearStage" + suffix, 0);
    data.ClearStageEvent1 = Prefs::GetInt(EventKey(country, 1), 0);
    data.ClearStageEvent2 = Prefs::GetInt(EventKey(country, 2), 0);
    data.ClearStageEvent3 = Prefs::GetInt(EventKey(country, 3), 0);
    data.TechnologyLevel = Prefs::GetInt("TechnologyLevel" + suffix, kStartTechnologyLevel);

    // Older profiles kept the points under "Point" + country; newer ones
    // mark that key with -999 and keep them under "...Sv".
    data.Point = Prefs::GetInt("Point" + suffix, kStartPoints);
    // A profile with 2500 under the old key gets PointValue 2500 and the marker in Point. The next
    // save writes the marker to the old key and 2500 to the "Sv" key, so later loads take the
    // first branch.
    if (data.Point == kPointMarker) {
      data.PointValue = Prefs::GetInt("Point" + suffix + "Sv", kStartPoints);
    } else {
      data.PointValue = data.Point;
      data.Point = kPointMarker;
    }

    data.PanzerList = LoadUserPanzerData(country);

    // Needs the tank list loaded just above, because slot indexes are checked against its length:
    // with three tanks, 0 to 2 are kept and 3 becomes empty.
    const int owned = static_cast<int>(data.PanzerList.size());
    data.CmdList.assign(CommandSlots, EmptySlot);
    for (int slot = 0; slot < CommandSlots; ++slot) {
      int index = Prefs::GetInt(CmdListKey(suffix, slot + 1), EmptySlot);
      // A slot naming a tank the list no longer holds would send the
      // battle and the squad screens past the end of the list.
      if (index != EmptySlot && (index < 0 || index >= owned)) {
        index = EmptySlot;
      }
      data.CmdList[static_cast<std::size_t>(slot)] = index;
    }
    // The squad's first slot is never empty after a load; index 0 is the first tank of the list,
    // which holds at least the starting tank.
    if (data.CmdList[0] == EmptySlot) {
      data.CmdList[0] = 0;
    }

    for (int stage = 1; stage <= BestTimeStages; ++stage) {
      *data.BestTimeField(stage) = Prefs::GetInt(BestTimeKey(suffix, stage), NoBestTime);
    }

    UseCountryData[country] = std::move(data);

    const int first = FirstPanzerNumber(country);
    // Set without asking the store, so a new profile has it confirmed too; the loop therefore
    // begins one number later.
    ConfirmedPanzer[first] = true;  // the starting tank
    for (int n = first + 1; n <= LastConfirmedPanzerNumber(country); ++n) {
      ConfirmedPanzer[n] = Prefs::GetInt(ConfirmedKey(n), 0) == 1;
    }
  }
  // Only the four profile countries have records after a load.
  for (auto it = UseCountryData.begin(); it != UseCountryData.end();) {
    it = InheritData::IsProfileCountry(it->first) ? std::next(it) : UseCountryData.erase(it);
  }

  Language = Prefs::GetInt("Language", 0);
}

void UserStaticData::SaveUserPanzerData(CountryType country) {
  const std::string infix = PanzerInfix(country);
  const auto& list = UseCountryData[country].PanzerList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // List index 0 is stored at position 1.
    list[i].Save(infix, static_cast<int>(i) + 1);
  }
}

void UserStaticData::SaveUserPanzerDataGermany() { SaveUserPanzerData(CountryType::Germany); }
void UserStaticData::SaveUserPanzerDataUk() { SaveUserPanzerData(CountryType::UK); }
void UserStaticData::SaveUserPanzerDataUssr() { SaveUserPanzerData(CountryType::USSR); }
void UserStaticData::SaveUserPanzerDataUsa() { SaveUserPanzerData(CountryType::USA); }

// Loading reads positions until a key is missing, so leftover keys would bring removed tanks back.
// With three tanks owned, positions 4 to MaxOwnedPanzers are deleted.
void UserStaticData::DeletePanzerData() {
  for (CountryType country : kProfileCountries) {
    const int owned = static_cast<int>(UseCountryData[country].PanzerList.size());
    for (int position = owned + 1; position <= MaxOwnedPanzers; ++position) {
      UserPanzerCustomData::Delete(PanzerInfix(country), position);
    }
  }
}

// Call it only after a load: a country without a record gets a default one below, and that would
// overwrite the stored progress.
void UserStaticData::SaveUserStaticData() {
  if (SelectCountry) {
    Prefs::SetInt("SelectCountry", 1);
  }
  // Any other country is not written, so the store keeps the last profile country.
  if (InheritData::IsProfileCountry(UseCountryType)) {
    Prefs::SetInt("UseCountryType", static_cast<int>(UseCountryType));
  }
  Prefs::SetInt("TutorialLevel", TutorialLevel);
  if (HideTipsControl) {
    Prefs::SetInt("HideTipsControl2", 1);
  }
  Prefs::SetInt("BgmMute", BgmMute);
  Prefs::SetInt("SeMute", SeMute);

  for (CountryType country : kProfileCountries) {
    const std::string suffix = CountrySuffix(country);
    CountryData& data = UseCountryData[country];
    Prefs::SetInt("ClearStage" + suffix, data.ClearStage);
    Prefs::SetInt(EventKey(country, 1), data.ClearStageEvent1);
    Prefs::SetInt(EventKey(country, 2), data.ClearStageEvent2);
    Prefs::SetInt(EventKey(country, 3), data.ClearStageEvent3);
    Prefs::SetInt("TechnologyLevel" + suffix, data.TechnologyLevel);
    // The marker goes out together with the "Sv" value; without it the next load would take the
    // old key's number as the balance.
    Prefs::SetInt("Point" + suffix, kPointMarker);
    Prefs::SetInt("Point" + suffix + "Sv", data.PointValue);
    SaveUserPanzerData(country);
    for (int slot = 0; slot < CommandSlots; ++slot) {
      // SetCommandList accepts a list of any length, so slots it does not cover are written as
      // empty. That also replaces indexes left from an earlier save.
      const int index = static_cast<std::size_t>(slot) < data.CmdList.size()
                            ? data.CmdList[static_cast<std::size_t>(slot)]
                            : EmptySlot;
      Prefs::SetInt(CmdListKey(suffix, slot + 1), index);
    }
    for (int stage = 1; stage <= BestTimeStages; ++stage) {
      Prefs::SetInt(BestTimeKey(suffix, stage), *data.BestTimeField(stage));
    }
    for (int n = FirstPanzerNumber(country); n <= LastConfirmedPanzerNumber(country); ++n) {
      Prefs::SetInt(ConfirmedKey(n), isPanzerConfirmed(n) ? 1 : 0);
    }
  }

  Prefs::SetInt("Language", Language);
  // Runs before the final Prefs::Save so that the deletions are part of the same save as the new
  // lists.
  DeletePanzerData();
  Prefs::Save();
}

// Restarts the progress of the current country alone; its points, tanks, squad and best times
// stay. The save that follows still writes all four countries and the settings.
void UserStaticData::InitializeData() {
  if (InheritData::IsProfileCountry(UseCountryType)) {
    CountryData& data = Current();
    data.ClearStage = 0;
    data.ClearStageEvent1 = 0;
    data.ClearStageEvent2 = 0;
    data.ClearStageEvent3 = 0;
    data.TechnologyLevel = kStartTechnologyLevel;
  }
  SaveUserStaticData();
}
