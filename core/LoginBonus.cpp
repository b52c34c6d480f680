/*
 * Works out the bonus once, on construction: day 3 gives 300 points, days 10 and 25 both give
 * 1000.
 */
#include "core/LoginBonus.h"

LoginBonus::LoginBonus(int continuousLoginDates, int totalLoginDates, int interval)
    : ContinuousLoginDates(continuousLoginDates), TotalLoginDates(totalLoginDates) {
  if (interval == 0) {
    BonusPoint = 0;
  } else if (continuousLoginDates <= BonusDayMax) {
    BonusPoint = continuousLoginDates * BonusPointBase;
  } else {
    BonusPoint = BonusDayMax * BonusPointBase;
  }
}
