/*
 * Keeps the login streak and total in static fields that are filled from the preferences store,
 * updated and written back once per start. Initialize drives the whole path: load, compare the
 * stored date with today's, build the bonus from the new counters, save. The getters read the
 * fields as they stand, so they give zeros until Initialize has run.
 */
#include "core/UserLoginData.h"

#include <ctime>
#include <string>

#include "engine/system/Prefs.h"

using namespace std::chrono;

namespace {

// The stored last date of a store that never held one.
constexpr int kDefaultYear = 2016;
constexpr unsigned kDefaultMonth = 10;
constexpr unsigned kDefaultDay = 1;

constexpr year_month_day kDefaultDate{year{kDefaultYear}, month{kDefaultMonth}, day{kDefaultDay}};

year_month_day DeviceToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2 and needs
  // both offsets.
  return year_month_day{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                        day{static_cast<unsigned>(local.tm_mday)}};
}

}  // namespace

UserLoginData::Date UserLoginData::LastLoginDate = kDefaultDate;
int UserLoginData::ContinuousLoginDates = 0;
int UserLoginData::TotalLoginDates = 0;
// An empty function means the device's date, which is why Reset assigns nullptr.
UserLoginData::Clock UserLoginData::clock;

void UserLoginData::SetClock(Clock newClock) { clock = std::move(newClock); }

UserLoginData::Date UserLoginData::Today() { return clock ? clock() : DeviceToday(); }

// Touches the fields alone; the stored counters stay and come back with the next load.
void UserLoginData::Reset() {
  LastLoginDate = kDefaultDate;
  ContinuousLoginDates = 0;
  TotalLoginDates = 0;
  clock = nullptr;
}

int UserLoginData::GetContinuousLoginDates() { return ContinuousLoginDates; }
int UserLoginData::GetTotalLoginDates() { return TotalLoginDates; }

void UserLoginData::LoadUserLoginData() {
  const int storedYear = engine::Prefs::GetInt("LastLoginYear", kDefaultYear);
  const int storedMonth = engine::Prefs::GetInt("LastLoginMonth", static_cast<int>(kDefaultMonth));
  const int storedDay = engine::Prefs::GetInt("LastLoginDay", static_cast<int>(kDefaultDay));
  const year_month_day stored{year{storedYear}, month{static_cast<unsigned>(storedMonth)},
                              day{static_cast<unsigned>(storedDay)}};
  // A damaged date counts as the default one rather than as garbage days.
  const bool inRange = storedMonth >= 1 && storedMonth <= 12 && storedDay >= 1 && storedDay <= 31 &&
                       storedYear >= static_cast<int>(year::min()) && storedYear <= static_cast<int>(year::max());
  // ok() catches dates that pass the plain range checks, such as 30 February.
  LastLoginDate = inRange && stored.ok() ? stored : kDefaultDate;
  ContinuousLoginDates = engine::Prefs::GetInt("ContinuousLoginDates", 0);
  TotalLoginDates = engine::Prefs::GetInt("TotalLoginDates", 0);
}

void UserLoginData::SaveUserLoginData() {
  engine::Prefs::SetInt("LastLoginYear", static_cast<int>(LastLoginDate.year()));
  engine::Prefs::SetInt("LastLoginMonth", static_cast<int>(static_cast<unsigned>(LastLoginDate.month())));
  engine::Prefs::SetInt("LastLoginDay", static_cast<int>(static_cast<unsigned>(LastLoginDate.day())));
  engine::Prefs::SetInt("ContinuousLoginDates", ContinuousLoginDates);
  engine::Prefs::SetInt("TotalLoginDates", TotalLoginDates);
  engine::Prefs::Save();
}

int UserLoginData::AddContinuousLoginDates() {
  const Date today = Today();
  // sys_days turns both dates into day counts, so month ends need no special care: 31 January to 1
  // February gives 1. A clock set back gives a negative number.
  const int days = static_cast<int>((sys_days{today} - sys_days{LastLoginDate}).count());
  if (days == 0) {
    return 0;
  }
  // Only the day right after the last counted one continues the run; a
  // gap, or a clock set back, starts a new run.
  ContinuousLoginDates = days == 1 ? ContinuousLoginDates + 1 : 1;
  AddTotalLoginDates();
  // The date moves only after the difference was taken from the old one; a second start on the
  // same day then yields 0 and returns early.
  UpdateLoginDate(today);
  return days;
}

void UserLoginData::AddTotalLoginDates() { ++TotalLoginDates; }

void UserLoginData::UpdateLoginDate(const Date& today) { LastLoginDate = today; }

LoginBonus UserLoginData::Initialize() {
  LoadUserLoginData();
  const int interval = AddContinuousLoginDates();
  // The bonus takes the counters after today's start was added.
  LoginBonus bonus(ContinuousLoginDates, TotalLoginDates, interval);
  SaveUserLoginData();
  return bonus;
}
