#pragma once

#include <chrono>
#include <functional>

#include "core/LoginBonus.h"

// Counts the days on which the game is started, in a row and in total, and
// works out the bonus of the first start of a new day. The counters live in
// the preferences store. Today's date comes from a clock that tests can set.
class UserLoginData {
 public:
  using Date = std::chrono::year_month_day;
  using Clock = std::function<Date()>;

  UserLoginData() = delete;

  // Counts today's start if it is the first of the day, saves, and returns
  // the bonus (0 points on a day already counted).
  static LoginBonus Initialize();
  static int GetContinuousLoginDates();
  static int GetTotalLoginDates();

  // Replaces the source of today's date; an empty clock restores the
  // device's local calendar date.
  static void SetClock(Clock clock);
  // Today's date by the current clock.
  static Date Today();

  // Back to the start of the run: fields zero, the device's clock.
  static void Reset();

 private:
  static void LoadUserLoginData();
  static void SaveUserLoginData();
  // Counts today against the last counted day; returns the days between.
  static int AddContinuousLoginDates();
  static void AddTotalLoginDates();
  // Stores the day just counted; the clock is read once per start, so that
  // a start at midnight cannot count one day and store the next.
  static void UpdateLoginDate(const Date& today);

  static Date LastLoginDate;
  static int ContinuousLoginDates;
  static int TotalLoginDates;
  static Clock clock;
};
