// The base statistics table: the values of the telling models, and the
// counts and bounds that hold over all of its entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/PanzerDataManager.h"

namespace {

using Type = PanzerData::TankType;

// The number has to be set before the call, since the table is looked up by it and fills the same
// record in place. Starting from a default record lets fields the table doesn't touch show their
// default values.
PanzerData Origin(int number) {
  PanzerData data;
  data.PanzerNumber = number;
  PanzerDataManager::PanzerDataSetOrigin(data);
  return data;
}

// Both ends are included, so Range(1, 31) gives 31 numbers; a first above last gives none.
std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

// Written in ascending order, because the result is compared as a vector and order counts. The
// gaps matter too: 32, 33, 132 and 232 are used further down as numbers without an entry.
std::vector<int> ExpectedNumbers() {
  std::vector<int> numbers;
  auto add = [&numbers](std::vector<int> more) { numbers.insert(numbers.end(), more.begin(), more.end()); };
  add(Range(1, 31));
  add({34, 35});
  add(Range(61, 68));
  add(Range(101, 131));
  add({134, 135, 136, 161});
  add(Range(201, 231));
  add(Range(233, 240));
  add(Range(261, 264));
  add(Range(301, 335));
  add({361, 431, 432});
  add(Range(901, 906));
  add({951, 952});
  return numbers;
}

// Every entry, built once.
const std::map<int, PanzerData>& Entries() {
  // The lambda runs on the first call only, and later calls return the same map, so iterators and
  // references into it stay valid across calls. The map also gives the entries in ascending
  // number, which the pairwise tests rely on.
  static const std::map<int, PanzerData> entries = [] {
    std::map<int, PanzerData> all;
    for (int n : PanzerDataManager::BaseStatisticsNumbers()) all.emplace(n, Origin(n));
    return all;
  }();
  return entries;
}

// Whether value is the float nearest to a number written with at most this
// many decimals.
bool HasAtMostDecimals(float value, int decimals) {
  // Rounds in double but compares in float, because a float rarely holds a decimal exactly. 4.7f
  // is about 4.6999998; times 10 it rounds to 47, divided again it is 4.7, and the cast gives back
  // the same float. With one decimal allowed, 4.75 becomes 4.8 and fails.
  double scale = std::pow(10.0, decimals);
  double written = std::round(static_cast<double>(value) * scale) / scale;
  return static_cast<float>(written) == value;
}

// The values the battle uses.
auto CombatValues(const PanzerData& d) {
  // The tuple compares its floats exactly, which works because the values come from one table and
  // are not the result of differing calculations. A field missing from this list is invisible to
  // every comparison made through it.
  return std::make_tuple(d.PanzerType, d.MaxSpLvl, d.LoadTime, d.MaxBulletNum, d.BehaviorTime, d.EquipStabilizer,
                         d.ShootingAccuracy, d.MaxHP, d.PenetratingPower, d.Damage, d.TurretSpeed, d.FwSpeed, d.BkSpeed,
                         d.PivotTurnSpeed, d.FrontArmor, d.FrontArmorAngle, d.SideArmor, d.SideArmorAngle, d.RearArmor,
                         d.RearArmorAngle, d.Limited);
}

// The spec-sheet values, by name, for telling which of them differ.
std::map<std::string, std::string> SpecSheet(const PanzerData& d) {
  // to_string writes a float with six decimals, so the three decimals a weight may have survive:
  // 10.354f becomes "10.354000" and differs from "10.400000". Turning every value into text lets
  // numbers and names share one map.
  return {{"Length", std::to_string(d.Length)},
          {"Width", std::to_string(d.Width)},
          {"Height", std::to_string(d.Height)},
          {"Weight", std::to_string(d.Weight)},
          {"Speed", std::to_string(d.Speed)},
          {"MainGun", d.MainGun},
          {"Engine", d.Engine},
          {"Crew", std::to_string(d.Crew)}};
}

// Leaves out the fields that the table doesn't set, such as the number and the name, since two
// numbers could otherwise never be equal.
bool SameEntry(const PanzerData& a, const PanzerData& b) {
  return CombatValues(a) == CombatValues(b) && SpecSheet(a) == SpecSheet(b);
}

// Returns the matching numbers and not just a count, so a failed comparison prints which models
// are extra or absent.
template <typename Pred>
std::set<int> NumbersWhere(Pred pred) {
  std::set<int> numbers;
  for (const auto& [n, d] : Entries())
    if (pred(d)) numbers.insert(n);
  return numbers;
}

}  // namespace

TEST(PanzerBaseStats, CoversExactlyTheCatalogueModels) {
  // The expected groups add up to 31 + 2 + 8 + 31 + 4 + 31 + 8 + 4 + 35 + 3 + 6 + 2 = 165, the
  // size checked next.
  EXPECT_EQ(PanzerDataManager::BaseStatisticsNumbers(), ExpectedNumbers());
  EXPECT_EQ(Entries().size(), 165u);
}

TEST(PanzerBaseStats, NumberWithoutEntryGetsOnlyTheSharedValues) {
  // Each number lies in a gap of the table, so what the record holds afterwards is either a shared
  // value or a default.
  for (int number : {32, 33, 132, 232}) {
    SCOPED_TRACE(number);
    PanzerData d = Origin(number);
    EXPECT_EQ(d.MaxSpLvl, 2);
    EXPECT_EQ(d.BehaviorTime, 40.0f);
    EXPECT_EQ(d.ShootingAccuracy, 70.0f);
    EXPECT_FALSE(d.EquipStabilizer);
    // The reverse speed is derived even without an entry: half of a forward speed of 0 lies below
    // 0.02, so it becomes 0.018.
    EXPECT_EQ(d.BkSpeed, 0.018f);
    EXPECT_EQ(d.PanzerType, Type::Panzer);
    EXPECT_EQ(d.FwSpeed, 0.0f);
    EXPECT_EQ(d.MaxHP, 0);
    EXPECT_EQ(d.PenetratingPower, 0);
    EXPECT_EQ(d.Damage, 0);
    EXPECT_EQ(d.LoadTime, 0.0f);
    EXPECT_EQ(d.MaxBulletNum, 0);
    EXPECT_EQ(d.TurretSpeed, 0.0f);
    EXPECT_EQ(d.PivotTurnSpeed, 0.0f);
    // One sum stands for three fields. It proves each of them zero as long as none can be
    // negative.
    EXPECT_EQ(d.FrontArmor + d.SideArmor + d.RearArmor, 0);
    EXPECT_EQ(d.FrontArmorAngle + d.SideArmorAngle + d.RearArmorAngle, 0);
    EXPECT_EQ(d.Length + d.Width + d.Height + d.Weight + d.Speed, 0.0f);
    EXPECT_EQ(d.Crew, 0);
    EXPECT_TRUE(d.MainGun.empty());
    EXPECT_TRUE(d.Engine.empty());
    EXPECT_FALSE(d.Limited);
  }
}

TEST(PanzerBaseStats, LeavesTheRowSetFieldsAlone) {
  PanzerData data;
  // 24 has an entry, so the call really writes statistics into this record; the other values set
  // here only need to be recognisable afterwards.
  data.PanzerNumber = 24;
  data.PanzerName = "name";
  data.Abbreviation = "abbr";
  data.TecLvl = 35;
  data.TecLvlLow = 135;
  data.Price = 1234;
  data.EvolvePrice = 55;
  data.Country = "country";
  data.EvolveLevel = 999;
  data.EvolvePanzerNumber = 7;
  data.Lock = true;
  data.StrengthenPrice = 90000;
  PanzerDataManager::PanzerDataSetOrigin(data);
  EXPECT_EQ(data.PanzerNumber, 24);
  EXPECT_EQ(data.PanzerName, "name");
  EXPECT_EQ(data.Abbreviation, "abbr");
  EXPECT_EQ(data.TecLvl, 35);
  EXPECT_EQ(data.TecLvlLow, 135);
  EXPECT_EQ(data.Price, 1234);
  EXPECT_EQ(data.EvolvePrice, 55);
  EXPECT_EQ(data.Country, "country");
  EXPECT_EQ(data.EvolveLevel, 999);
  EXPECT_EQ(data.EvolvePanzerNumber, 7);
  EXPECT_TRUE(data.Lock);
  EXPECT_EQ(data.StrengthenPrice, 90000);
  // Never set above, so this shows that the call doesn't fill it in either.
  EXPECT_TRUE(data.Description.empty());
}

TEST(PanzerBaseStats, RunningTwiceGivesTheSameValues) {
  // The numbers take different paths: 32 has no entry, 14 sits exactly on the limit of the reverse
  // speed rule, 65 falls below it and 201 lies above it.
  for (int number : {1, 14, 32, 65, 201, 952}) {
    SCOPED_TRACE(number);
    PanzerData once = Origin(number);
    PanzerData twice = once;
    // Starts from a record that is already filled, so a value that was added to, or derived from
    // its own earlier result, would move on this second run.
    PanzerDataManager::PanzerDataSetOrigin(twice);
    EXPECT_TRUE(SameEntry(once, twice));
  }
}

// The models whose values are fixed, every column.
struct TellingEntry {
  // The rows below fill these members by position, so a member moved or inserted here shifts every
  // column after it. Neighbours of the same type, such as hp, penetration and damage, would swap
  // without a compile error.
  int number;
  Type type;
  float loadTime;
  int shells, hp, penetration, damage;
  float turret, fw, bk, pivot;
  int front, frontAngle, side, sideAngle, rear, rearAngle;
  float length, width, height, weight, speed;
  int crew;
  const char* gun;
  const char* engine;
};

// Each row becomes a test of its own, so one wrong model doesn't hide the others. The test name is
// "No" plus the model number, and GoogleTest requires unique names, so a number may appear in only
// one row.
class PanzerBaseStatsTelling : public testing::TestWithParam<TellingEntry> {};

TEST_P(PanzerBaseStatsTelling, HasItsFixedValues) {
  const TellingEntry& t = GetParam();
  PanzerData d = Origin(t.number);
  EXPECT_EQ(d.PanzerType, t.type);
  // Exact comparison of floats holds here and below because a literal with the same decimal value
  // gives the same float on both sides. A value computed in several steps would need a tolerance.
  EXPECT_EQ(d.LoadTime, t.loadTime);
  EXPECT_EQ(d.MaxBulletNum, t.shells);
  EXPECT_EQ(d.MaxHP, t.hp);
  EXPECT_EQ(d.PenetratingPower, t.penetration);
  EXPECT_EQ(d.Damage, t.damage);
  EXPECT_EQ(d.TurretSpeed, t.turret);
  EXPECT_EQ(d.FwSpeed, t.fw);
  // Derived from the forward speed, not an independent column: a changed fw in a row usually means
  // a changed bk. For 331, 0.0483 gives 0.02415.
  EXPECT_EQ(d.BkSpeed, t.bk);
  EXPECT_EQ(d.PivotTurnSpeed, t.pivot);
  EXPECT_EQ(d.FrontArmor, t.front);
  EXPECT_EQ(d.FrontArmorAngle, t.frontAngle);
  EXPECT_EQ(d.SideArmor, t.side);
  EXPECT_EQ(d.SideArmorAngle, t.sideAngle);
  EXPECT_EQ(d.RearArmor, t.rear);
  EXPECT_EQ(d.RearArmorAngle, t.rearAngle);
  EXPECT_EQ(d.Length, t.length);
  EXPECT_EQ(d.Width, t.width);
  EXPECT_EQ(d.Height, t.height);
  EXPECT_EQ(d.Weight, t.weight);
  EXPECT_EQ(d.Speed, t.speed);
  EXPECT_EQ(d.Crew, t.crew);
  // Compares the text with the string's contents, not two pointers. The two APC rows expect an
  // empty gun name.
  EXPECT_EQ(d.MainGun, t.gun);
  EXPECT_EQ(d.Engine, t.engine);
  // These four have no column because they are the same for every row, and they match what a
  // number without an entry gets.
  EXPECT_EQ(d.MaxSpLvl, 2);
  EXPECT_EQ(d.BehaviorTime, 40.0f);
  EXPECT_EQ(d.ShootingAccuracy, 70.0f);
  EXPECT_FALSE(d.EquipStabilizer);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Models, PanzerBaseStatsTelling, testing::Values(
    TellingEntry{  1, Type::Panzer,       6,  90,  60,  57,  40, 12.0f, 0.042f,  0.021f,   3.5f,  50, 73,  30, 90,  10, 30,  4.56f, 2.15f, 2.26f, 10.354f, 42.0f, 4, "3.7cm KwK38(t) L/47.8", "Praga EPA"},
    TellingEntry{ 13, Type::Panzer,      16,  68, 270, 265, 190,  7.5f, 0.02f,   0.018f,   1.5f, 200, 35, 180, 90, 160, 52, 12.66f, 3.67f, 3.63f, 188.0f,  22.0f, 6, "12.8cm KwK44 L/55", "Daimler-Benz MB517"},
    TellingEntry{ 14, Type::Jagdpanzer,   8,  54, 100, 135,  90,  0.0f, 0.04f,   0.02f,    4.7f,  80, 80,  30, 79,  30, 90,  6.77f, 2.95f, 1.85f, 23.9f,   40.0f, 4, "7.5cm StuK40 L/48", "Maybach HL120TRM"},
    TellingEntry{ 35, Type::Panzer,      18,  50, 300, 265, 190,  8.0f, 0.03f,   0.018f,   1.8f, 200, 30, 120, 90, 150, 60, 10.27f, 4.48f, 3.29f, 140.0f,  40.0f, 5, "15cm KwK44 L/38", "Maybach HL234"},
    TellingEntry{ 65, Type::AntitankGun, 11,  92,  10, 162, 150, 12.0f, 0.038f,  0.018f,   2.4f,  10, 90,  10, 90,  10, 90,  8.45f, 3.71f, 3.0f,  57.0f,   40.0f, 5, "8.8cm KwK36 L/56", "Maybach HL210P45"},
    TellingEntry{101, Type::Panzer,       6, 103,  60,  66,  40, 17.0f, 0.048f,  0.024f,   4.0f,  37, 73,  25, 90,  25, 31,  4.53f, 2.24f, 2.64f, 12.7f,   57.9f, 4, "37mm Gun M5", "Continental W-670-9A"},
    TellingEntry{111, Type::Jagdpanzer,  12,  60, 240, 239, 160,  0.0f, 0.02f,   0.018f,   1.5f, 225, 75, 152, 85, 101, 42, 10.1f,  3.91f, 3.05f, 79.1f,   19.3f, 7, "OQF 32-pdr Gun Mk.I", "Rolls-Royce Meteor Mk.V"},
    TellingEntry{161, Type::AntitankGun, 11,  92,  10, 103, 110, 12.0f, 0.038f,  0.018f,   2.4f,  10, 90,  10, 90,  10, 90,  8.45f, 3.71f, 3.0f,  57.0f,   40.0f, 5, "OQF 25-pdr Gun", "---"},
    TellingEntry{201, Type::Panzer,       6, 188,  65,  67,  40, 10.5f, 0.055f,  0.0275f,  5.4f,  22, 72,  13, 90,  10, 35,  5.66f, 2.29f, 2.42f, 14.7f,   62.0f, 3, "45mm 20K", "V-2"},
    TellingEntry{239, Type::Jagdpanzer,  16,  30, 180, 165, 250,  0.0f, 0.04f,   0.02f,    3.0f,  90, 60, 100, 75,  60, 41,  9.18f, 3.07f, 2.48f, 46.0f,   40.0f, 5, "152mm BL-10", "V-54K"},
    TellingEntry{264, Type::APC,          0,   0, 100,   0,   0,  0.0f, 0.0446f, 0.0223f,  3.5f,  13, 40,  13, 90,   6, 90,  7.08f, 3.14f, 1.97f, 14.2f,   44.6f, 2, "", "V-6V"},
    TellingEntry{301, Type::Panzer,       6, 103,  60,  76,  40, 17.0f, 0.048f,  0.024f,   4.0f,  29, 42,  25, 90,  25, 41,  4.34f, 2.24f, 2.6f,  15.0f,   57.9f, 4, "37mm Gun M6", "2 x Cadillac Series 42"},
    TellingEntry{316, Type::Panzer,       8,  45,  80, 125,  90, 16.0f, 0.055f,  0.0275f,  4.2f,  13, 26,  13, 67,  13, 77,  6.66f, 2.87f, 2.57f, 17.7f,   80.5f, 5, "76.2mm Gun M1A1", "Continental R-975-C4"},
    TellingEntry{322, Type::Jagdpanzer,  14,  62, 240, 248, 170,  0.0f, 0.02f,   0.018f,   1.5f, 305, 90, 101, 90,  51, 90, 11.1f,  4.39f, 2.85f, 86.2f,   12.9f, 4, "105mm Gun T5E1", "Ford GAF"},
    TellingEntry{331, Type::Panzer,      13,  57, 200, 302, 170, 18.0f, 0.0483f, 0.02415f, 4.0f,  93, 25,  74, 90,  41, 60,  9.31f, 3.63f, 3.21f, 46.3f,   48.3f, 4, "105mm Gun M68", "Continental AVDS-1790-2"},
    TellingEntry{361, Type::APC,          0,   0,  60,   0,   0,  0.0f, 0.055f,  0.0275f,  3.5f,  38, 45,  45, 90,  38, 90,  4.86f, 2.69f, 2.5f,  10.4f,   64.4f, 2, "", "Chrysler 75M"}),
    [](const testing::TestParamInfo<TellingEntry>& info) { return "No" + std::to_string(info.param.number); });
// clang-format on

TEST(PanzerBaseStats, ReverseSpeedIsHalfTheForwardSpeedRaisedToTheCrawl) {
  // 14 drives forward at exactly 0.04: half of it is exactly 0.02 and stays.
  EXPECT_EQ(Origin(14).BkSpeed, 0.02f);
  // 65 drives at 0.038: half is 0.019, below 0.02, raised to 0.018.
  EXPECT_EQ(Origin(65).BkSpeed, 0.018f);
  // Half of 0.055 is 0.0275, above the limit, so it is kept as it is.
  EXPECT_EQ(Origin(201).BkSpeed, 0.0275f);

  int crawling = 0;
  for (const auto& [n, d] : Entries()) {
    SCOPED_TRACE(n);
    // Halving a float only lowers its exponent and loses nothing, so the test below can ask for
    // exact equality, and 0.04f halved is exactly 0.02f.
    float half = d.FwSpeed / 2.0f;
    if (half < 0.02f) {
      EXPECT_EQ(d.BkSpeed, 0.018f);
      ++crawling;
    } else {
      EXPECT_EQ(d.BkSpeed, half);
    }
    // States the rule from the forward speed alone. It works in both directions because 0.018
    // can't come from the other branch, where each result is at least 0.02.
    EXPECT_EQ(d.FwSpeed < 0.04f, d.BkSpeed == 0.018f);
  }
  // 63 of the 165 entries take the fixed value and the other 102 keep their half, so both branches
  // above are really exercised.
  EXPECT_EQ(crawling, 63);
}

TEST(PanzerBaseStats, TypeCounts) {
  std::set<int> jagdpanzer = {14,  15,  16,  17,  18,  19,  20,  21,  22,  23,  27,  34,  67,  111,
                              112, 216, 217, 218, 219, 220, 221, 222, 223, 239, 240, 263, 302, 322};
  EXPECT_EQ(NumbersWhere([](const PanzerData& d) { return d.PanzerType == Type::Jagdpanzer; }), jagdpanzer);
  EXPECT_EQ(NumbersWhere([](const PanzerData& d) { return d.PanzerType == Type::AntitankGun; }),
            (std::set<int>{65, 161}));
  EXPECT_EQ(NumbersWhere([](const PanzerData& d) { return d.PanzerType == Type::APC; }), (std::set<int>{264, 361}));
  // The sizes add up to 28 + 2 + 2 + 133 = 165, so no entry has a type outside these four.
  EXPECT_EQ(NumbersWhere([](const PanzerData& d) { return d.PanzerType == Type::Panzer; }).size(), 133u);
}

TEST(PanzerBaseStats, WeaponsAndReload) {
  for (const auto& [n, d] : Entries()) {
    SCOPED_TRACE(n);
    // Unarmed models need zeros in each of these fields and have to leave the loop here, as the
    // lower bounds below would reject them.
    if (d.PanzerType == Type::APC) {
      EXPECT_EQ(d.LoadTime, 0.0f);
      EXPECT_EQ(d.MaxBulletNum, 0);
      EXPECT_EQ(d.PenetratingPower, 0);
      EXPECT_EQ(d.Damage, 0);
      EXPECT_EQ(d.TurretSpeed, 0.0f);
      EXPECT_EQ(d.MainGun, "");
      continue;
    }
    EXPECT_EQ(d.LoadTime, std::round(d.LoadTime)) << "whole seconds";
    EXPECT_GE(d.LoadTime, 6.0f);
    EXPECT_LE(d.LoadTime, 22.0f);
    EXPECT_GE(d.MaxBulletNum, 20);
    EXPECT_LE(d.MaxBulletNum, 188);
    EXPECT_GE(d.PenetratingPower, 54);
    EXPECT_LE(d.PenetratingPower, 302);
    EXPECT_GE(d.Damage, 40);
    EXPECT_LE(d.Damage, 250);
    EXPECT_FALSE(d.MainGun.empty());
    // A turret speed of zero is required for this type, so the range of 6 to 18 applies only to
    // the types left over.
    if (d.PanzerType == Type::Jagdpanzer) {
      EXPECT_EQ(d.TurretSpeed, 0.0f);
    } else {
      EXPECT_GE(d.TurretSpeed, 6.0f);
      EXPECT_LE(d.TurretSpeed, 18.0f);
      // Doubling turns half steps into whole numbers: 10.5 becomes 21 and passes, while 10.25
      // would become 20.5 and fail.
      EXPECT_EQ(d.TurretSpeed * 2.0f, std::round(d.TurretSpeed * 2.0f)) << "steps of 0.5";
    }
  }
  auto where = [](auto pred) { return NumbersWhere(pred); };
  // From here on the limits used in the loop are shown to be reached. A range alone would still
  // pass if the extreme model lost its value, so the models holding it are named, or at least one
  // is required to exist.
  EXPECT_EQ(where([](const PanzerData& d) { return d.LoadTime == 22.0f; }), std::set<int>{209});
  EXPECT_EQ(where([](const PanzerData& d) { return d.MaxBulletNum == 188; }), std::set<int>{201});
  EXPECT_FALSE(where([](const PanzerData& d) { return d.MaxBulletNum == 20; }).empty());
  EXPECT_EQ(where([](const PanzerData& d) { return d.PenetratingPower == 54; }), std::set<int>{28});
  EXPECT_EQ(where([](const PanzerData& d) { return d.PenetratingPower == 302; }),
            (std::set<int>{130, 131, 331, 332, 906}));
  EXPECT_EQ(where([](const PanzerData& d) { return d.Damage == 40; }), (std::set<int>{1, 61, 101, 201, 202, 203, 301}));
  EXPECT_EQ(where([](const PanzerData& d) { return d.Damage == 250; }), (std::set<int>{209, 219, 222, 223, 239}));
  EXPECT_FALSE(where([](const PanzerData& d) { return d.PanzerType != Type::APC && d.TurretSpeed == 6.0f; }).empty());
  EXPECT_FALSE(where([](const PanzerData& d) { return d.TurretSpeed == 18.0f; }).empty());
}

TEST(PanzerBaseStats, HitPointsAndArmour) {
  for (const auto& [n, d] : Entries()) {
    SCOPED_TRACE(n);
    EXPECT_GE(d.MaxHP, 10);
    EXPECT_LE(d.MaxHP, 300);
    EXPECT_LE(d.FrontArmor, 305);
    EXPECT_LE(d.SideArmor, 180);
    EXPECT_LE(d.RearArmor, 160);
    if (d.PanzerType == Type::AntitankGun) {
      // 10 hit points and 10 on each plate are reserved for the guns. The other branch therefore
      // asks for strictly more than 10 hit points, while its plates may be thinner.
      EXPECT_EQ(d.MaxHP, 10);
      EXPECT_EQ(d.FrontArmor, 10);
      EXPECT_EQ(d.SideArmor, 10);
      EXPECT_EQ(d.RearArmor, 10);
    } else {
      EXPECT_GT(d.MaxHP, 10);
      // Taking the least of the three plates checks them all at once. 264 has 13, 13 and 6, so it
      // sits exactly on the bound.
      EXPECT_GE(std::min({d.FrontArmor, d.SideArmor, d.RearArmor}), 6);
    }
    EXPECT_GE(d.FrontArmorAngle, 25);
    EXPECT_LE(d.FrontArmorAngle, 90);
    EXPECT_GE(d.SideArmorAngle, 30);
    EXPECT_LE(d.SideArmorAngle, 90);
    EXPECT_GE(d.RearArmorAngle, 20);
    EXPECT_LE(d.RearArmorAngle, 90);
  }
  auto where = [](auto pred) { return NumbersWhere(pred); };
  EXPECT_EQ(where([](const PanzerData& d) { return d.MaxHP == 300; }), std::set<int>{35});
  EXPECT_EQ(where([](const PanzerData& d) { return d.FrontArmor == 305; }), std::set<int>{322});
  EXPECT_EQ(where([](const PanzerData& d) { return d.SideArmor == 180; }), std::set<int>{13});
  EXPECT_EQ(where([](const PanzerData& d) { return d.RearArmor == 160; }), std::set<int>{13});
  EXPECT_EQ(where([](const PanzerData& d) {
              return d.PanzerType != Type::AntitankGun && std::min({d.FrontArmor, d.SideArmor, d.RearArmor}) == 6;
            }),
            std::set<int>{264});
  // Pins how common the upper end is: 104 of the 165 entries have it.
  EXPECT_EQ(where([](const PanzerData& d) { return d.SideArmorAngle == 90; }).size(), 104u);

  // The plate angles span their whole ranges.
  struct AngleRange {
    const char* plate;
    // A pointer to member, so one loop can read three different fields through d.*r.angle. The
    // lowest values repeat the lower bounds of the loop above and have to change together with
    // them.
    int PanzerData::*angle;
    int lowest;
  };
  const AngleRange ranges[] = {{"front", &PanzerData::FrontArmorAngle, 25},
                               {"side", &PanzerData::SideArmorAngle, 30},
                               {"rear", &PanzerData::RearArmorAngle, 20}};
  for (const AngleRange& r : ranges) {
    SCOPED_TRACE(r.plate);
    // At least one model must reach each end, which keeps the bounds checked above from being
    // wider than the data.
    EXPECT_FALSE(where([&r](const PanzerData& d) { return d.*r.angle == r.lowest; }).empty());
    EXPECT_FALSE(where([&r](const PanzerData& d) { return d.*r.angle == 90; }).empty());
  }
}

TEST(PanzerBaseStats, SpeedsAndHandling) {
  int atRealSpeed = 0;
  for (const auto& [n, d] : Entries()) {
    SCOPED_TRACE(n);
    EXPECT_GE(d.FwSpeed, 0.02f);
    // The upper bound lies below what the fastest models would get from their real speed: 316 has
    // 80.5, which would be 0.0805, but drives at 0.055.
    EXPECT_LE(d.FwSpeed, 0.055f);
    EXPECT_GE(d.PivotTurnSpeed, 1.5f);
    EXPECT_LE(d.PivotTurnSpeed, 5.4f);
    EXPECT_TRUE(HasAtMostDecimals(d.PivotTurnSpeed, 1));
    EXPECT_GE(d.Speed, 12.9f);
    EXPECT_LE(d.Speed, 80.5f);
    EXPECT_TRUE(HasAtMostDecimals(d.Speed, 1));
    // The battle speed is the real one in thousandths, or slower; only
    // the slowest models are raised to the least speed the battle drives.
    float real = d.Speed / 1000.0f;
    // A division in float may miss the written value by a last digit, hence a tolerance. Real
    // speeds have one decimal, so neighbouring values are 0.0001 apart after the division and
    // 0.000001 can't confuse them. 331 matches with 48.3 and 0.0483.
    if (std::fabs(d.FwSpeed - real) < 1e-6f) {
      ++atRealSpeed;
    } else if (d.FwSpeed > real) {
      EXPECT_EQ(d.FwSpeed, 0.02f) << "only the least battle speed may exceed the real one";
    }
  }
  // Fixes how many models count as equal, so a change that quietly slows one of them down still
  // fails although the loop would accept it.
  EXPECT_EQ(atRealSpeed, 108);
  auto where = [](auto pred) { return NumbersWhere(pred); };
  EXPECT_EQ(where([](const PanzerData& d) { return d.PivotTurnSpeed == 5.4f; }), std::set<int>{201});
  EXPECT_EQ(where([](const PanzerData& d) { return d.Speed == 12.9f; }), std::set<int>{322});
  EXPECT_EQ(where([](const PanzerData& d) { return d.Speed == 80.5f; }), std::set<int>{316});
}

TEST(PanzerBaseStats, SpecSheet) {
  for (const auto& [n, d] : Entries()) {
    SCOPED_TRACE(n);
    EXPECT_GT(d.Length, d.Width);
    EXPECT_GT(d.Width, 1.0f);
    EXPECT_GT(d.Height, 1.0f);
    EXPECT_TRUE(HasAtMostDecimals(d.Length, 2));
    EXPECT_TRUE(HasAtMostDecimals(d.Width, 2));
    EXPECT_TRUE(HasAtMostDecimals(d.Height, 2));
    EXPECT_GE(d.Weight, 9.8f);
    EXPECT_LE(d.Weight, 188.0f);
    // Three decimals because of weights such as the 10.354 of model 1; the lengths above get by
    // with two.
    EXPECT_TRUE(HasAtMostDecimals(d.Weight, 3));
    EXPECT_GE(d.Crew, 2);
    EXPECT_LE(d.Crew, 7);
    // Holds for 161 too, whose engine is written as "---" and not left empty.
    EXPECT_FALSE(d.Engine.empty());
  }
  auto where = [](auto pred) { return NumbersWhere(pred); };
  EXPECT_EQ(where([](const PanzerData& d) { return d.Weight == 9.8f; }), std::set<int>{202});
  EXPECT_EQ(where([](const PanzerData& d) { return d.Weight == 188.0f; }), std::set<int>{13});
  EXPECT_EQ(where([](const PanzerData& d) { return d.Engine == "---"; }), std::set<int>{161});
  // The same two numbers as the APC type, so an empty gun name and that type always go together in
  // the table.
  EXPECT_EQ(where([](const PanzerData& d) { return d.MainGun.empty(); }), (std::set<int>{264, 361}));
}

TEST(PanzerBaseStats, LimitedModels) {
  EXPECT_EQ(NumbersWhere([](const PanzerData& d) { return d.Limited; }),
            (std::set<int>{24, 25, 26, 27, 35, 224, 225, 323, 324, 325}));
  // 23 and 24 are neighbours on either side of the first limited number. They are looked up afresh
  // here and not taken from the shared map.
  EXPECT_TRUE(Origin(24).Limited);
  EXPECT_FALSE(Origin(23).Limited);
}

TEST(PanzerBaseStats, SameVehicleUnderSeveralNumbers) {
  const std::vector<std::vector<int>> groups = {{3, 64},    {4, 68},    {30, 328, 432},  {31, 330, 905},
                                                {113, 303}, {115, 305}, {116, 306, 901}, {117, 307},
                                                {124, 314}, {431, 952}};
  // Holds each pair with the smaller number first, the order in which the loop over the map
  // produces them. A pair stored the other way round would never be found.
  std::set<std::pair<int, int>> allowed;
  for (const auto& group : groups) {
    for (int other : group) {
      SCOPED_TRACE(std::to_string(group[0]) + " and " + std::to_string(other));
      // Comparing every member with the first is enough, as equality carries over to the rest. The
      // first is also compared with itself, which always holds, and the pair that this adds is
      // never looked up.
      EXPECT_TRUE(SameEntry(Origin(group[0]), Origin(other)));
      allowed.insert({std::min(group[0], other), std::max(group[0], other)});
    }
    // Adds the pairs that don't involve the first member, such as 328 and 432 in the group of 30.
    // Without them the search below would report those two as an unexpected match.
    for (int a : group)
      for (int b : group) allowed.insert({std::min(a, b), std::max(a, b)});
  }
  // No two other numbers carry the same entry.
  for (auto a = Entries().begin(); a != Entries().end(); ++a) {
    // Starting one past a visits each pair once and never compares an entry with itself. For 165
    // entries that makes 13530 pairs.
    for (auto b = std::next(a); b != Entries().end(); ++b) {
      if (allowed.count({a->first, b->first})) continue;
      // The printed numbers tell which two collide. Variants such as 1 and 61 pass because their
      // spec sheets differ, even though their combat values don't.
      EXPECT_FALSE(SameEntry(a->second, b->second)) << a->first << " and " << b->first;
    }
  }
}

TEST(PanzerBaseStats, VariantsDifferOnlyOnTheSpecSheet) {
  struct Variant {
    int a, b;
    // Has to name every differing field and no other, using the keys of SpecSheet; a misspelt key
    // makes the comparison fail.
    std::set<std::string> differing;
  };
  const Variant variants[] = {
      {1, 61, {"Weight"}},
      {2, 66, {"Length", "Weight"}},
      {112, 302, {"Height", "Crew"}},
      {319, 321, {"Weight", "Engine"}},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(std::to_string(v.a) + " and " + std::to_string(v.b));
    PanzerData a = Origin(v.a), b = Origin(v.b);
    EXPECT_TRUE(CombatValues(a) == CombatValues(b));
    std::set<std::string> differing;
    auto sheetA = SpecSheet(a), sheetB = SpecSheet(b);
    // Walking one sheet covers both, since SpecSheet gives every model the same keys. sheetB isn't
    // const because operator[] on a map may insert.
    for (const auto& [field, value] : sheetA)
      if (sheetB[field] != value) differing.insert(field);
    EXPECT_EQ(differing, v.differing);
  }
  // Apart from these and the numbers of one vehicle, no two models share
  // every combat value.
  const std::vector<std::set<int>> sameCombat = {
      {1, 61},        {2, 66},    {112, 302}, {319, 321},      {3, 64},    {4, 68},    {30, 328, 432},
      {31, 330, 905}, {113, 303}, {115, 305}, {116, 306, 901}, {117, 307}, {124, 314}, {431, 952}};
  // True when a single group holds both numbers. Membership is tested by group and not by stored
  // pairs, so the order of a and b doesn't matter here.
  auto together = [&sameCombat](int a, int b) {
    for (const auto& group : sameCombat)
      if (group.count(a) && group.count(b)) return true;
    return false;
  };
  for (auto a = Entries().begin(); a != Entries().end(); ++a) {
    for (auto b = std::next(a); b != Entries().end(); ++b) {
      if (together(a->first, b->first)) continue;
      // Stricter than the search in the test before, as spec sheets can't tell two models apart
      // here. That is why the list above needs the four variant pairs in addition to the groups of
      // identical entries.
      EXPECT_FALSE(CombatValues(a->second) == CombatValues(b->second)) << a->first << " and " << b->first;
    }
  }
  // The only field in which 1 and 61 differ, with its two values: 10.354 rounded to one decimal is
  // 10.4.
  EXPECT_EQ(Origin(1).Weight, 10.354f);
  EXPECT_EQ(Origin(61).Weight, 10.4f);
}
