/*
 * Checks how a start of the program is counted as a login day and what bonus it pays. Initialize
 * compares the clock's date with the last one in the preferences, updates the run of consecutive
 * days and the total, stores them and returns the bonus. The tests replace the clock to play
 * through days in any order, and reset both the preferences and the login data around each test.
 */
#include "core/UserLoginData.h"

#include <gtest/gtest.h>

#include "engine/system/Prefs.h"

namespace {

using namespace std::chrono;

class UserLoginDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::Reset();
    UserLoginData::Reset();
    // The clock reads the member at each call, so assigning today is enough to change the date. It
    // refers to the fixture and must not be used after the fixture is gone.
    UserLoginData::SetClock([this] { return today; });
  }
  void TearDown() override {
    UserLoginData::Reset();
    engine::Prefs::Reset();
  }
  // Sets the date before Initialize, which asks the clock for it. Stored data stays, so successive
  // calls act as successive starts.
  LoginBonus StartOn(year_month_day date) {
    today = date;
    return UserLoginData::Initialize();
  }

  year_month_day today{2025y, March, 5d};
};

TEST_F(UserLoginDataTest, FirstStartOnAnEmptyStoreCountsOneDay) {
  const LoginBonus bonus = StartOn(2025y / March / 5d);
  EXPECT_EQ(bonus.ContinuousLoginDates, 1);
  EXPECT_EQ(bonus.TotalLoginDates, 1);
  EXPECT_EQ(bonus.BonusPoint, 100);
  EXPECT_EQ(engine::Prefs::GetInt("LastLoginYear"), 2025);
  EXPECT_EQ(engine::Prefs::GetInt("LastLoginMonth"), 3);
  EXPECT_EQ(engine::Prefs::GetInt("LastLoginDay"), 5);
  EXPECT_EQ(engine::Prefs::GetInt("ContinuousLoginDates"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("TotalLoginDates"), 1);

  // A second start on the same day pays nothing and counts nothing.
  const LoginBonus again = StartOn(2025y / March / 5d);
  EXPECT_EQ(again.BonusPoint, 0);
  EXPECT_EQ(again.ContinuousLoginDates, 1);
  EXPECT_EQ(again.TotalLoginDates, 1);
  EXPECT_EQ(UserLoginData::GetTotalLoginDates(), 1);
}

TEST_F(UserLoginDataTest, ConsecutiveDaysRaiseTheBonusUpToTenDays) {
  // Across a month end and a leap day.
  year_month_day day = 2024y / February / 25d;
  // Day 5 is 29 February, day 6 is 1 March and day 12 is 7 March. The bonus stops growing at 1000
  // on day 10, but the run is still counted.
  for (int n = 1; n <= 12; ++n) {
    const LoginBonus bonus = StartOn(day);
    EXPECT_EQ(bonus.ContinuousLoginDates, n);
    EXPECT_EQ(bonus.TotalLoginDates, n);
    EXPECT_EQ(bonus.BonusPoint, std::min(n, 10) * 100) << "day " << n;
    // Going through sys_days makes the calendar carry over month ends.
    day = year_month_day{sys_days{day} + days{1}};
  }
  EXPECT_EQ(UserLoginData::GetContinuousLoginDates(), 12);
}

TEST_F(UserLoginDataTest, GapOrDateSetBackStartsANewRun) {
  StartOn(2025y / December / 30d);
  StartOn(2025y / December / 31d);
  const LoginBonus newYear = StartOn(2026y / January / 1d);
  EXPECT_EQ(newYear.ContinuousLoginDates, 3);
  EXPECT_EQ(newYear.BonusPoint, 300);

  // Two days have passed since 1 January, so the run restarts at 1 while the total goes on to 4.
  const LoginBonus afterGap = StartOn(2026y / January / 3d);
  EXPECT_EQ(afterGap.ContinuousLoginDates, 1);
  EXPECT_EQ(afterGap.TotalLoginDates, 4);
  EXPECT_EQ(afterGap.BonusPoint, 100);

  // The earlier date also replaces the stored one, and the total still rises.
  const LoginBonus setBack = StartOn(2025y / June / 1d);
  EXPECT_EQ(setBack.ContinuousLoginDates, 1);
  EXPECT_EQ(setBack.TotalLoginDates, 5);
  EXPECT_EQ(setBack.BonusPoint, 100);
  EXPECT_EQ(engine::Prefs::GetInt("LastLoginYear"), 2025);
  EXPECT_EQ(engine::Prefs::GetInt("LastLoginMonth"), 6);
  EXPECT_EQ(engine::Prefs::GetInt("LastLoginDay"), 1);

  // The day after the earlier date continues from it.
  EXPECT_EQ(StartOn(2025y / June / 2d).ContinuousLoginDates, 2);
}

TEST_F(UserLoginDataTest, StoredCountersAndDateAreReadBack) {
  engine::Prefs::SetInt("LastLoginYear", 2025);
  engine::Prefs::SetInt("LastLoginMonth", 2);
  engine::Prefs::SetInt("LastLoginDay", 28);
  engine::Prefs::SetInt("ContinuousLoginDates", 10);
  engine::Prefs::SetInt("TotalLoginDates", 40);
  // 2025 has no leap day, so 1 March directly follows 28 February. The run goes from 10 to 11, and
  // the bonus stays at its limit.
  const LoginBonus bonus = StartOn(2025y / March / 1d);
  EXPECT_EQ(bonus.ContinuousLoginDates, 11);
  EXPECT_EQ(bonus.TotalLoginDates, 41);
  EXPECT_EQ(bonus.BonusPoint, 1000);
}

TEST_F(UserLoginDataTest, DamagedStoredDateCountsAsTheDefaultDate) {
  // Month 13 makes the stored date invalid, but the stored run of 4 is kept and becomes 5.
  engine::Prefs::SetInt("LastLoginMonth", 13);
  engine::Prefs::SetInt("ContinuousLoginDates", 4);
  // 2 October 2016 is the day after the default last date.
  const LoginBonus bonus = StartOn(2016y / October / 2d);
  EXPECT_EQ(bonus.ContinuousLoginDates, 5);
  EXPECT_EQ(bonus.BonusPoint, 500);
}

TEST_F(UserLoginDataTest, AStartAtMidnightStoresTheDayItCounted) {
  StartOn(2025y / March / 4d);
  // The calendar turns while the start is being counted: every later look
  // at the clock already sees the next day.
  int looks = 0;
  UserLoginData::SetClock([&looks] {
    return ++looks == 1 ? year_month_day{2025y, March, 5d} : year_month_day{2025y, March, 6d};
  });
  EXPECT_EQ(UserLoginData::Initialize().ContinuousLoginDates, 2);
  // Had the date been asked for again when storing, this would be 6, and the start on 6 March
  // would count as a repeat without a bonus.
  EXPECT_EQ(engine::Prefs::GetInt("LastLoginDay"), 5);

  // So the next day is a day of its own, not one already counted.
  UserLoginData::SetClock([] { return year_month_day{2025y, March, 6d}; });
  const LoginBonus nextDay = UserLoginData::Initialize();
  EXPECT_EQ(nextDay.ContinuousLoginDates, 3);
  EXPECT_EQ(nextDay.BonusPoint, 300);
}

// Tests the constructor alone, with run, total and interval as arguments. Interval 0 pays nothing;
// other intervals, even negative ones, pay 100 per day of the run up to 1000. A gap of 400 days
// still pays 300 for a run of 3, so restarting the run is not done here.
TEST(LoginBonusTest, BonusByIntervalAndDays) {
  const struct {
    int continuous;
    int interval;
    int bonus;
  } cases[] = {{1, 0, 0}, {5, 0, 0}, {1, 1, 100}, {10, 1, 1000}, {11, 1, 1000}, {1, -3, 100}, {3, 400, 300}};
  for (const auto& c : cases) {
    const LoginBonus b(c.continuous, 7, c.interval);
    EXPECT_EQ(b.BonusPoint, c.bonus) << c.continuous << " days, interval " << c.interval;
    EXPECT_EQ(b.ContinuousLoginDates, c.continuous);
    EXPECT_EQ(b.TotalLoginDates, 7);
  }
}

}  // namespace
