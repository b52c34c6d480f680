#pragma once

// The points bonus of the first start of a new day.
class LoginBonus {
 public:
  // Points per consecutive day.
  static constexpr int BonusPointBase = 100;
  // Consecutive days up to which the bonus grows.
  static constexpr int BonusDayMax = 10;

  int ContinuousLoginDates = 0;
  int TotalLoginDates = 0;
  int BonusPoint = 0;

  // interval is the number of days since the last counted start: 0 (the
  // same day) gives no bonus; otherwise 100 per consecutive day, at most
  // 1000.
  LoginBonus(int continuousLoginDates, int totalLoginDates, int interval);
};
