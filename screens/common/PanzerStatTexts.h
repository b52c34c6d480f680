#pragma once

#include <array>
#include <string>

#include "data/PanzerData.h"

// The figures of a catalogue row as the tank cards show them (the stage
// screen's enemy card, the friends' card of a battlefield, the prize card):
// rounds, reload time, HP, penetration, damage, turret traverse, the three
// armours, forward and reverse speed, hull traverse, in that order, and the
// armour angles. The same in every locale.
class PanzerStatTexts {
 public:
  PanzerStatTexts() = delete;

  static constexpr int ValueCount = 12;

  // Whole numbers for rounds, HP, penetration, damage and armour; the
  // reload time in the general format ("6.5", "11"); the turret and hull
  // traverse with one decimal; the speeds times 1000 with one decimal
  // (0.042 shows 42.0).
  static std::array<std::string, ValueCount> Values(const PanzerData& row);
  // An armour angle: the whole number and a degree sign ("73°").
  static std::string Angle(int degrees);
};
