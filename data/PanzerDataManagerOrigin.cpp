// The base statistics of every tank model: combat values and spec-sheet
// values keyed by tank number. A number has the same base statistics in every
// row set and in every country's catalogue.
//
// Combat values are the game's balance; the spec-sheet values (size, weight,
// real top speed, gun, engine, crew) are the real vehicles' figures. Armour
// angles count from the horizontal: 90 is a vertical plate.

#include <algorithm>
#include <array>
#include <vector>

#include "data/PanzerDataManager.h"

namespace {

using Type = PanzerData::TankType;
// One-letter names keep each table row on a single line. The kind goes with the turret column: the
// J rows below hold turret speed 0, while the G rows hold 12.0 although they are guns and not
// tanks. A new row should keep kind and turret speed in step, because nothing here checks one
// against the other.
constexpr Type P = Type::Panzer;
constexpr Type J = Type::Jagdpanzer;
constexpr Type G = Type::AntitankGun;
// The A rows, 264 and 361, hold 0 for reload, shells, penetration, damage and turret speed, and an
// empty gun name. Their hit points, armour and speeds are filled in like those of any other row.
constexpr Type A = Type::APC;

// Values every row gets, whatever its number.
constexpr int kSpeedLevel = 2;
// This value and the next are not columns of the table, so no entry can differ from them. A model
// that needs its own value must have it written after PanzerDataSetOrigin, which overwrites
// whatever was there before.
constexpr float kBehaviorTime = 40.0f;
// A percentage, so 70 and not 0.7. Rows without an entry in the table get it as well.
constexpr float kShootingAccuracy = 70.0f;

// Reverse speeds below the slowest the battle can drive backwards at are
// raised to this crawl. Exactly 0.02 stays.
constexpr float kSlowestReverse = 0.02f;
// Replaces any reverse speed below the limit, whichever side of 0.018 it lies on. Tank 13 drives
// forward at 0.02, half of that is 0.01, and it ends at 0.018. Tank 4 drives at 0.038, half is
// 0.019, and it ends at 0.018 too. Changing the forward speed of a model therefore changes its
// reverse speed only from 0.04 upwards.
constexpr float kReverseCrawl = 0.018f;

// One table row. The rows are filled by position, so the order of these fields is the order of the
// columns: moving, inserting or removing a field shifts the values of every row after it, and
// where the types happen to fit the compiler does not complain. A new field is least trouble at
// the end with a default value, as Limited shows.
struct BaseEntry {
  // The key FindEntry searches for. It must occur once: with two rows of the same number the first
  // one is used and the second is never reached, while BaseStatisticsNumbers would list the number
  // twice.
  int Number;
  Type PanzerType;
  // An int, while PanzerData keeps a float, so a fraction such as 8.5 in a row does not compile.
  // For half seconds the column type has to change first.
  int LoadTime;  // whole seconds
  // The full load at the start of a battle. PanzerDataBattleCreate copies it into the battle
  // record's MaxBulletNum and leaves the count of remaining shells at 0.
  int MaxBulletNum;
  // The value before upgrades. An owned tank adds 5 per hit point step on top: tank 3 with 120
  // here and two steps shows 130. The two towed guns, 65 and 161, have only 10.
  int MaxHP;
  // Also a value before upgrades, which add 1 per step here and 3 per step to Damage. Tank 3 with
  // 133 and 90 and one step of each shows 134/93.
  int PenetratingPower;
  int Damage;
  float TurretSpeed;
  // Kept apart from Speed on purpose of the data: tank 1 has 0.042 here and 42.0 there, but tank 5
  // has 0.046 and 55.0. Changing one column does not change the other, and only this one is copied
  // into a battle record.
  float FwSpeed;  // reverse is always half of it
  float PivotTurnSpeed;
  // Thickness in millimetres, then the plate's angle. A smaller angle means a flatter, harder
  // plate: by geometry alone, a horizontal line through the 80 mm plate at 35 degrees of tank 5
  // passes about 139 mm of steel, while the 100 mm plate at 90 degrees of tank 20's kind of layout
  // adds nothing to its thickness. The upgrade steps add to the thickness and leave the angle as
  // it is.
  int FrontArmor, FrontArmorAngle;
  int SideArmor, SideArmorAngle;
  int RearArmor, RearArmorAngle;
  // Metres. These three, like Weight, Speed, Crew and the two texts below, are not copied into a
  // battle record; PanzerDataBattleCreate takes only the combat values.
  float Length, Width, Height;
  // Tonnes, with up to three decimals in the rows. A change here can open or close stages to a
  // model, since stage weight limits test it.
  float Weight;
  float Speed;
  int Crew;
  // Must not be a null pointer, because PanzerDataSetOrigin assigns it to a std::string. A model
  // without a gun has an empty text instead, as 264 and 361 do.
  const char* MainGun;
  // Copied as it stands. The "---" of entry 161 is an ordinary text, not the empty text that means
  // "no text" in PanzerData, so anything that shows it prints the dashes.
  const char* Engine;
  // The only field with a default, which is why it stands last: rows that stop after the engine
  // text get false.
  bool Limited = false;  // special crews' tanks: one at a time in the shop
};

// Gives the last column a short name, so a row that ends in L is Limited and a row without it is
// not. Entries 24 to 27, 35, 224, 225 and 323 to 325 carry it.
constexpr bool L = true;

// clang-format off
const BaseEntry kEntries[] = {
    // --- Germany ---
    {  1, P,  6,  90,  60,  57,  40, 12.0f, 0.042f,  3.5f,  50, 73,  30, 90,  10, 30,  4.56f, 2.15f, 2.26f, 10.354f, 42.0f, 4, "3.7cm KwK38(t) L/47.8", "Praga EPA"},
    {  2, P,  7,  92, 115,  95,  55, 13.0f, 0.04f,   3.6f,  70, 80,  30, 90,  50, 80,  6.28f, 2.95f, 2.50f, 22.7f,  40.0f, 5, "5cm KwK39 L/60", "Maybach HL120TRM"},
    {  3, P,  8,  87, 120, 133,  90, 12.0f, 0.04f,   3.6f,  50, 78,  30, 90,  20, 80,  6.62f, 2.88f, 2.68f, 23.5f,  40.0f, 5, "7.5cm KwK40 L/43", "Maybach HL120TRM"},
    {  4, P,  8,  87, 125, 135,  90, 12.0f, 0.038f,  3.4f,  80, 78,  30, 90,  20, 80,  7.02f, 2.88f, 2.68f, 25.0f,  38.0f, 5, "7.5cm KwK40 L/48", "Maybach HL120TRM"},
    {  5, P,  9,  79, 180, 185, 105,  8.0f, 0.046f,  3.0f,  80, 35,  40, 50,  40, 60,  8.86f, 3.42f, 2.95f, 43.0f,  55.0f, 5, "7.5cm KwK42 L/70", "Maybach HL210P30"},
    {  6, P,  9,  79, 185, 185, 105,  9.0f, 0.046f,  3.0f,  80, 35,  40, 50,  40, 60,  8.86f, 3.42f, 2.98f, 44.8f,  46.0f, 5, "7.5cm KwK42 L/70", "Maybach HL230P30"},
    {  7, P,  9,  82, 190, 185, 105,  9.0f, 0.046f,  3.0f,  80, 35,  50, 61,  40, 60,  8.86f, 3.42f, 2.98f, 44.8f,  46.0f, 5, "7.5cm KwK42 L/70", "Maybach HL230P30"},
    {  8, P,  8,  82, 195, 190, 110,  9.5f, 0.046f,  3.1f,  80, 35,  50, 61,  40, 60,  8.86f, 3.42f, 2.92f, 45.5f,  46.0f, 5, "7.5cm KwK44/1 L/70", "Maybach HL230P30"},
    {  9, P, 11,  92, 215, 160, 150,  6.5f,  0.04f,  2.6f, 100, 81,  80, 90,  80, 82,  8.45f, 3.71f, 3.00f, 57.0f,  40.0f, 5, "8.8cm KwK36 L/56", "Maybach HL210P45"},
    { 10, P, 11,  92, 220, 162, 150,  7.0f, 0.038f,  2.6f, 102, 81,  82, 90,  82, 82,  8.45f, 3.71f, 3.00f, 57.0f,  38.0f, 5, "8.8cm KwK36 L/56", "Maybach HL230P45"},
    { 11, P, 11,  92, 220, 162, 150,  7.0f, 0.035f,  2.2f, 100, 55,  80, 90,  80, 90,  9.34f, 3.14f, 2.82f, 59.0f,  35.0f, 5, "8.8cm KwK36 L/56", "2 x Porsche Typ 101/1"},
    { 12, P, 12,  86, 235, 220, 160,  7.0f, 0.035f,  2.2f, 150, 40,  80, 65,  80, 60, 10.28f, 3.75f, 3.09f, 69.8f,  41.5f, 5, "8.8cm KwK43 L/71", "Maybach HL230P30"},
    { 13, P, 16,  68, 270, 265, 190,  7.5f, 0.02f,   1.5f, 200, 35, 180, 90, 160, 52, 12.66f, 3.67f, 3.63f, 188.0f, 22.0f, 6, "12.8cm KwK44 L/55", "Daimler-Benz MB517"},
    { 14, J,  8,  54, 100, 135,  90,  0.0f, 0.04f,   4.7f,  80, 80,  30, 79,  30, 90,  6.77f, 2.95f, 1.85f, 23.9f,  40.0f, 4, "7.5cm StuK40 L/48", "Maybach HL120TRM"},
    { 15, J,  8,  63, 100, 135,  90,  0.0f, 0.038f,  4.4f,  80, 80,  30, 79,  20, 80,  6.70f, 2.95f, 2.20f, 23.0f,  38.0f, 4, "7.5cm StuK40 L/48", "Maybach HL120TRM"},
    { 16, J,  8,  79, 105, 135,  90,  0.0f, 0.04f,   4.2f,  60, 40,  30, 60,  20, 80,  6.85f, 3.17f, 1.85f, 24.0f,  40.0f, 4, "7.5cm PaK39 L/48", "Maybach HL120TRM"},
    { 17, J,  9,  60, 110, 185, 105,  0.0f, 0.035f,  3.8f,  80, 40,  40, 60,  20, 80,  8.50f, 3.17f, 1.85f, 25.8f,  35.0f, 4, "7.5cm PaK42 L/70", "Maybach HL120TRM"},
    { 18, J,  9,  90, 115, 185, 105,  0.0f, 0.038f,  3.8f,  80, 45,  30, 60,  20, 80,  8.87f, 2.98f, 2.35f, 27.0f,  38.0f, 4, "7.5cm PaK42 L/70", "Maybach HL120TRM112"},
    { 19, J, 11,  57, 190, 220, 160,  0.0f, 0.046f,  3.0f,  80, 35,  50, 60,  40, 55,  9.87f, 3.42f, 2.72f, 45.5f,  46.0f, 5, "8.8cm PaK43/3 L/71", "Maybach HL230P30"},
    { 20, J, 12,  50, 230, 220, 160,  0.0f, 0.03f,   2.0f, 200, 90,  80, 90,  80, 90,  8.14f, 3.38f, 2.97f, 65.0f,  30.0f, 6, "8.8cm PaK43/2 L/71", "2 x Maybach HL120TRM"},
    { 21, J, 12,  55, 235, 220, 160,  0.0f, 0.03f,   2.0f, 200, 90,  80, 90,  80, 90,  8.14f, 3.38f, 2.97f, 70.0f,  30.0f, 6, "8.8cm PaK43/2 L/71", "2 x Maybach HL120TRM"},
    { 22, J, 16,  38, 250, 265, 190,  0.0f, 0.03f,   2.0f, 150, 40,  80, 65,  80, 60, 10.65f, 3.63f, 2.95f, 71.7f,  38.0f, 6, "12.8cm PaK44 L/55", "Maybach HL230P30"},
    { 23, J,  8,  41,  80, 135,  90,  0.0f, 0.042f,  4.2f,  60, 30,  20, 50,   8, 20,  6.38f, 2.63f, 2.17f, 15.75f, 42.0f, 4, "7.5cm PaK39 L/48", "Praga AC/2800"},
    { 24, P, 10,  92, 230, 165, 150,  7.0f, 0.038f,  2.6f, 100, 81,  80, 90,  80, 82,  8.45f, 3.71f, 3.00f, 57.0f,  38.0f, 5, "8.8cm KwK36 L/56", "Maybach HL210P45", L},
    { 25, P, 10,  92, 235, 165, 150,  7.0f, 0.038f,  2.6f, 100, 81,  80, 90,  80, 82,  8.45f, 3.71f, 3.00f, 57.0f,  38.0f, 5, "8.8cm KwK36 L/56", "Maybach HL230P45", L},
    { 26, P, 10,  92, 235, 168, 150,  7.5f, 0.038f,  2.7f, 102, 81,  82, 90,  82, 82,  8.45f, 3.71f, 3.00f, 57.0f,  38.0f, 5, "8.8cm KwK36 L/56", "Maybach HL230P45", L},
    { 27, J, 15,  40, 265, 270, 190,  0.0f, 0.032f,  2.1f, 150, 40,  80, 65,  80, 60, 10.65f, 3.63f, 2.95f, 71.7f,  38.0f, 6, "12.8cm PaK44 L/55", "Maybach HL230P30", L},
    { 28, P,  8,  80, 115,  54,  80, 12.0f, 0.042f,  3.6f,  50, 78,  30, 90,  20, 80,  5.92f, 2.88f, 2.68f, 22.3f,  42.0f, 5, "7.5cm KwK37 L/24", "Maybach HL120TRM"},
    { 29, P,  7,  65, 120, 180,  90, 17.0f, 0.055f,  4.8f,  25, 30,  25, 90,  19, 90,  8.21f, 3.20f, 2.73f, 23.5f,  72.0f, 4, "76mm Gun M32", "Continental AOS-895-3"},
    { 30, P, 10,  71, 195, 220, 140, 14.0f, 0.048f,  3.8f, 101, 30,  76, 90,  25, 80,  8.51f, 3.51f, 3.35f, 46.2f,  48.0f, 5, "90mm Gun M36", "Continental AV-1790-5B"},
    { 31, P, 10,  64, 200, 240, 140, 15.0f, 0.048f,  3.9f, 110, 30,  76, 90,  35, 70,  8.44f, 3.63f, 3.09f, 47.6f,  48.0f, 4, "90mm Gun M41", "Continental AVI-1790-8"},
    { 34, J,  8,  51, 130, 215, 140,  0.0f, 0.055f,  5.0f,  50, 40,  30, 50,  20, 70,  8.75f, 2.98f, 2.09f, 27.5f,  70.0f, 4, "9cm BK L/40.4", "Daimler-Benz MB837"},
    { 35, P, 18,  50, 300, 265, 190,  8.0f, 0.03f,   1.8f, 200, 30, 120, 90, 150, 60, 10.27f, 4.48f, 3.29f, 140.0f, 40.0f, 5, "15cm KwK44 L/38", "Maybach HL234", L},
    { 61, P,  6,  90,  60,  57,  40, 12.0f, 0.042f,  3.5f,  50, 73,  30, 90,  10, 30,  4.56f, 2.15f, 2.26f, 10.4f,   42.0f, 4, "3.7cm KwK38(t) L/47.8", "Praga EPA"},
    { 62, P,  7,  99, 110,  70,  55, 13.0f, 0.04f,   3.6f,  50, 80,  30, 90,  50, 80,  5.52f, 2.95f, 2.50f, 21.5f,  40.0f, 5, "5cm KwK38 L/42", "Maybach HL120TRM"},
    { 63, P,  7,  84, 110,  95,  55, 13.0f, 0.04f,   3.6f,  50, 80,  30, 90,  50, 80,  6.28f, 2.95f, 2.50f, 21.5f,  40.0f, 5, "5cm KwK39 L/60", "Maybach HL120TRM"},
    { 65, G, 11,  92,  10, 162, 150, 12.0f, 0.038f,  2.4f,  10, 90,  10, 90,  10, 90,  8.45f, 3.71f, 3.00f, 57.0f,  40.0f, 5, "8.8cm KwK36 L/56", "Maybach HL210P45"},
    { 66, P,  7,  92, 115,  95,  55, 13.0f, 0.04f,   3.6f,  70, 80,  30, 90,  50, 80,  6.41f, 2.95f, 2.50f, 23.0f,  40.0f, 5, "5cm KwK39 L/60", "Maybach HL120TRM"},
    { 67, J,  8,  38,  65, 130,  90,  0.0f, 0.042f,  3.8f,  50, 78,  15, 75,  15, 90,  4.95f, 2.15f, 2.48f, 10.8f,  42.0f, 4, "7.5cm PaK40/3 L/46", "Praga EPA/2"},

    // --- United Kingdom ---
    {101, P,  6, 103,  60,  66,  40, 17.0f, 0.048f,  4.0f,  37, 73,  25, 90,  25, 31,  4.53f, 2.24f, 2.64f, 12.7f,  57.9f, 4, "37mm Gun M5", "Continental W-670-9A"},
    {102, P,  7,  65,  95, 100,  70, 14.0f, 0.042f,  4.2f,  51, 70,  28, 80,  28, 80,  5.98f, 2.77f, 2.24f, 20.1f,  42.0f, 3, "OQF 6-pdr Gun Mk.V", "Nuffield Liberty Mk.III"},
    {103, P,  7,  64, 125, 100,  70, 14.0f, 0.0435f, 4.0f,  76, 90,  51, 90,  32, 90,  6.35f, 2.90f, 2.49f, 27.5f,  43.5f, 5, "OQF 6-pdr Gun Mk.III", "Nuffield Liberty Mk.V"},
    {104, P,  7,  64, 125, 100,  70, 14.0f, 0.05f,   4.2f,  76, 90,  51, 90,  32, 90,  6.35f, 2.90f, 2.49f, 27.9f,  64.0f, 5, "OQF 6-pdr Gun Mk.V", "Rolls-Royce Meteor"},
    {105, P,  7,  64, 125,  90,  85, 14.0f, 0.05f,   4.2f,  76, 90,  51, 90,  32, 90,  6.35f, 2.90f, 2.49f, 27.9f,  64.0f, 5, "OQF 75mm Gun Mk.V", "Rolls-Royce Meteor"},
    {106, P,  7,  64, 130,  90,  85, 14.0f,  0.05f,  4.2f, 101, 90,  51, 90,  32, 90,  6.35f, 3.05f, 2.49f, 28.0f,  52.0f, 5, "OQF 75mm Gun Mk.VA", "Rolls-Royce Meteor"},
    {107, P,  9,  42, 145, 175, 120, 11.0f,  0.05f,  3.6f, 102, 90,  40, 90,  32, 90,  8.15f, 2.91f, 2.77f, 33.0f,  52.0f, 5, "OQF 17-pdr Gun Mk.II", "Rolls-Royce Meteor"},
    {108, P,  8,  61, 150, 165, 115, 13.0f,  0.05f,  3.8f,  76, 70,  43, 90,  32, 90,  7.66f, 3.04f, 2.67f, 33.5f,  51.0f, 5, "OQF 77mm HV Gun", "Rolls-Royce Meteor Mk.III"},
    {109, P,  9,  76, 200, 175, 120, 13.0f, 0.035f,  3.0f,  76, 33,  51, 90,  38, 80,  7.52f, 3.38f, 3.01f, 48.0f,  35.0f, 4, "OQF 17-pdr Gun Mk.VI", "Rolls-Royce Meteor Mk.IVB"},
    {110, P,  7,  60, 190,  90,  85, 12.0f, 0.032f,  2.6f, 114, 90,  89, 90,  51, 90,  6.81f, 3.43f, 2.54f, 45.0f,  38.0f, 5, "OQF 75mm Gun Mk.V", "Rolls-Royce Meteor"},
    {111, J, 12,  60, 240, 239, 160,  0.0f, 0.02f,   1.5f, 225, 75, 152, 85, 101, 42, 10.10f, 3.91f, 3.05f, 79.1f,  19.3f, 7, "OQF 32-pdr Gun Mk.I", "Rolls-Royce Meteor Mk.V"},
    {112, J,  7,  65, 125,  90,  85,  0.0f, 0.039f,  3.4f,  51, 60,  38, 90,  38, 90,  5.64f, 2.72f, 2.84f, 27.2f,  39.0f, 6, "75mm Gun M2", "Continental R-975-EC2"},
    {113, P,  7,  97, 140, 100,  85, 15.0f, 0.0386f, 3.5f,  51, 34,  38, 90,  38, 90,  5.84f, 2.62f, 2.74f, 30.3f,  38.6f, 5, "75mm Gun M3", "Continental R-975-C1"},
    {114, P,  9,  77, 145, 175, 120, 13.0f, 0.036f,  3.4f,  51, 34,  38, 90,  38, 90,  7.56f, 2.62f, 2.74f, 32.7f,  36.0f, 4, "OQF 17-pdr Gun Mk.IV", "Continental R-975-C1"},
    {115, P,  7,  90, 140, 100,  85, 15.0f, 0.0386f, 3.5f,  51, 37,  38, 80,  38, 85,  5.84f, 2.62f, 2.74f, 30.3f,  38.6f, 5, "75mm Gun M3", "Continental R-975-C1"},
    {116, P,  8,  71, 145, 125,  90, 15.0f, 0.0386f, 3.4f,  64, 43,  38, 80,  38, 85,  7.39f, 2.62f, 2.97f, 32.0f,  38.6f, 5, "76mm Gun M1A1", "Continental R-975-C4"},
    {117, P,  8,  71, 150, 125,  90, 15.0f, 0.042f,  3.6f,  64, 43,  38, 80,  38, 85,  7.54f, 2.99f, 2.97f, 33.6f,  42.0f, 5, "76mm Gun M1A2", "Continental R-975-C4"},
    {118, P,  7,  97, 140, 100,  85, 15.0f, 0.046f,  3.6f,  51, 34,  38, 90,  38, 80,  5.94f, 2.62f, 2.74f, 31.8f,  48.0f, 5, "75mm Gun M3", "GM 6046"},
    {119, P,  8,  71, 145, 125,  90, 15.0f, 0.046f,  3.5f,  64, 43,  38, 90,  38, 80,  7.54f, 2.62f, 2.97f, 33.3f,  48.0f, 5, "76mm Gun M1A1", "GM 6046"},
    {120, P,  8,  71, 150, 125,  90, 15.0f, 0.046f,  3.7f,  64, 43,  38, 90,  38, 80,  7.54f, 2.99f, 2.97f, 34.0f,  48.0f, 5, "76mm Gun M1A2", "GM 6046"},
    {121, P,  7,  97, 140, 100,  85, 15.0f, 0.04f,   3.4f,  51, 34,  38, 90,  38, 90,  6.06f, 2.62f, 2.74f, 31.6f,  40.0f, 5, "75mm Gun M3", "Chrysler A57 Multibank"},
    {122, P,  9,  77, 150, 175, 120, 13.0f, 0.04f,   3.3f,  51, 34,  38, 90,  38, 90,  7.85f, 2.67f, 2.74f, 34.8f,  40.0f, 4, "OQF 17-pdr Gun Mk.IV", "Chrysler A57 Multibank"},
    {123, P,  9,  55, 140, 175, 120, 12.0f, 0.048f,  3.7f, 101, 90,  40, 90,  32, 90,  8.76f, 3.10f, 2.20f, 31.5f,  51.0f, 5, "OQF 17-pdr Gun Mk.V", "Rolls-Royce Meteor"},
    {124, P,  8,  54, 115, 120,  90,  8.0f, 0.048f,  3.6f,  51, 35,  25, 52,  19, 52,  6.83f, 3.05f, 2.57f, 29.6f,  51.0f, 5, "3in Gun M7", "GM 6046"},
    {125, P,  9,  50, 120, 175, 120,  8.0f, 0.048f,  3.6f,  51, 35,  25, 52,  19, 52,  7.16f, 3.05f, 2.57f, 29.7f,  51.0f, 5, "OQF 17-pdr Gun Mk.V", "GM 6046"},
    {126, P,  9,  80, 235, 175, 120, 11.0f, 0.02f,   1.6f,  76, 90,  76, 90,  51, 90, 10.13f, 3.12f, 3.05f, 81.3f,  13.7f, 6, "OQF 17-pdr Gun Mk.I", "Paxman-Ricardo 12TP"},
    {127, P, 10,  25, 120, 230, 140, 12.0f,  0.05f,  4.2f,  64, 90,  32, 90,  25, 90,  8.81f, 3.10f, 2.59f, 28.5f,  52.0f, 3, "OQF 20-pdr Gun Mk.I", "Rolls-Royce Meteor Mk.IVB"},
    {128, P, 10,  65, 205, 230, 140, 14.0f, 0.0346f, 3.0f,  76, 33,  51, 90,  38, 80,  9.83f, 3.39f, 3.01f, 50.0f,  34.6f, 4, "OQF 20-pdr Gun Mk.I", "Rolls-Royce Meteor Mk.IVB"},
    {129, P, 10,  65, 210, 230, 140, 14.0f, 0.0346f, 3.0f, 108, 33,  51, 90,  38, 80,  9.83f, 3.39f, 3.01f, 50.8f,  34.6f, 4, "OQF 20-pdr Gun Mk.I", "Rolls-Royce Meteor Mk.IVB"},
    {130, P, 12,  64, 215, 302, 170, 15.0f, 0.0346f, 3.0f, 118, 33,  51, 90,  38, 80,  9.85f, 3.39f, 3.01f, 51.8f,  34.6f, 4, "105mm L7", "Rolls-Royce Meteor Mk.IVB"},
    {131, P, 12,  70, 220, 302, 170, 15.0f, 0.0346f, 3.0f, 118, 33,  51, 90,  38, 80,  9.85f, 3.39f, 3.01f, 51.8f,  34.6f, 4, "105mm L7A2", "Rolls-Royce Meteor Mk.IVB"},
    {134, P, 10,  65, 225, 230, 140, 12.0f, 0.03f,   2.4f, 130, 35,  51, 90,  38, 80, 10.66f, 3.99f, 3.10f, 64.0f,  34.0f, 4, "OQF 20-pdr Gun Mk.I", "Rolls-Royce Meteor M120"},
    {135, P, 15,  35, 240, 280, 200, 11.0f, 0.03f,   2.4f, 130, 35,  51, 90,  38, 80, 11.58f, 3.99f, 3.35f, 65.0f,  34.0f, 4, "120mm L1A2", "Rolls-Royce Meteor M120"},
    {136, P, 16,  30, 200, 280, 200,  9.0f, 0.032f,  2.8f,  76, 33,  51, 90,  38, 80,  9.80f, 3.39f, 3.33f, 50.0f,  34.6f, 4, "120mm L1A1", "Rolls-Royce Meteor Mk.IVB"},
    {161, G, 11,  92,  10, 103, 110, 12.0f, 0.038f,  2.4f,  10, 90,  10, 90,  10, 90,  8.45f, 3.71f, 3.00f, 57.0f,  40.0f, 5, "OQF 25-pdr Gun", "---"},

    // --- Soviet Union ---
    {201, P,  6, 188,  65,  67,  40, 10.5f, 0.055f,  5.4f,  22, 72,  13, 90,  10, 35,  5.66f, 2.29f, 2.42f, 14.7f,  62.0f, 3, "45mm 20K", "V-2"},
    {202, P,  6,  70,  55,  65,  40,  9.0f, 0.045f,  4.8f,  45, 60,  15, 90,  25, 45,  4.29f, 2.35f, 2.04f, 9.8f,   45.0f, 2, "45mm 20-K", "2 x GAZ-203"},
    {203, P,  6,  94,  60,  75,  40, 10.0f, 0.042f,  4.8f,  45, 60,  25, 90,  25, 45,  4.29f, 2.42f, 2.17f, 11.6f,  42.0f, 3, "45mm VT-42", "2 x GAZ-80"},
    {204, P,  7, 100, 135,  90,  85,  9.5f, 0.05f,   4.5f,  45, 30,  45, 50,  40, 45,  6.68f, 3.00f, 2.45f, 30.9f,  55.0f, 4, "76.2mm F-34", "V-2-34"},
    {205, P,  7, 100, 130, 140,  60,  9.5f, 0.05f,   4.5f,  45, 30,  45, 50,  40, 45,  6.68f, 3.00f, 2.45f, 30.0f,  55.0f, 4, "57mm ZiS-4", "V-2-34"},
    {206, P,  8,  56, 145, 140, 110, 10.0f,  0.05f,  4.4f,  45, 30,  45, 50,  45, 45,  8.15f, 3.00f, 2.72f, 32.0f,  54.0f, 5, "85mm ZiS-S-53", "V-2-34"},
    {207, P,  8,  58, 155, 140, 110, 10.0f, 0.048f,  4.2f, 120, 30,  75, 90,  45, 70,  7.65f, 3.18f, 2.41f, 31.8f,  51.0f, 4, "85mm ZiS-S-53", "V-44"},
    {208, P,  7, 111, 185,  85,  85,  7.0f, 0.035f,  2.6f,  90, 65,  75, 90,  60, 75,  6.75f, 3.32f, 2.71f, 45.0f,  35.0f, 5, "76.2mm F-32", "V-2K"},
    {209, P, 22,  36, 210, 120, 250,  6.0f, 0.025f,  2.0f,  75, 65,  75, 90,  60, 75,  6.95f, 3.32f, 3.25f, 52.0f,  25.0f, 6, "152mm M-10T", "V-2K"},
    {210, P,  7, 114, 175,  90,  85,  8.0f, 0.043f,  3.0f,  75, 65,  60, 90,  60, 75,  6.75f, 3.25f, 2.64f, 42.5f,  43.0f, 5, "76.2mm ZiS-5", "V-2K"},
    {211, P,  8,  70, 190, 140, 110,  8.0f, 0.042f,  3.0f,  75, 65,  60, 90,  60, 75,  8.49f, 3.25f, 2.80f, 46.0f,  42.0f, 4, "85mm D-5T", "V-2K"},
    {212, P,  8,  59, 190, 140, 110,  8.0f, 0.037f,  2.8f, 120, 60,  90, 75,  60, 41,  8.56f, 3.07f, 2.73f, 44.2f,  37.0f, 4, "85mm D-5T", "V-2-IS"},
    {213, P, 16,  28, 200, 185, 200,  8.0f, 0.037f,  2.8f, 120, 60,  90, 75,  60, 41,  9.90f, 3.09f, 2.73f, 46.0f,  37.0f, 4, "122mm D-25T", "V-2-IS"},
    {214, P, 15,  28, 200, 185, 200,  8.5f, 0.037f,  2.8f, 120, 30,  90, 75,  60, 41,  9.90f, 3.09f, 2.73f, 46.0f,  37.0f, 4, "122mm D-25T", "V-2-IS"},
    {215, P, 15,  28, 210, 185, 200,  8.5f, 0.04f,   2.9f, 110, 33,  90, 30,  60, 41,  9.85f, 3.15f, 2.45f, 46.5f,  40.0f, 4, "122mm D-25T", "V-11-IS-3"},
    {216, J,  8,  48, 125, 140, 110,  0.0f, 0.045f,  4.2f,  45, 40,  45, 70,  45, 45,  8.15f, 3.00f, 2.45f, 29.6f,  47.0f, 4, "85mm D-5S", "V-2-34"},
    {217, J,  8,  48, 130, 140, 110,  0.0f, 0.045f,  4.2f,  75, 40,  45, 70,  45, 45,  8.15f, 3.00f, 2.45f, 29.6f,  47.0f, 4, "85mm D-5S", "V-2-34"},
    {218, J, 10,  33, 135, 185, 150,  0.0f, 0.048f,  4.2f,  75, 40,  45, 70,  45, 45,  9.45f, 3.00f, 2.25f, 31.6f,  48.0f, 4, "100mm D-10S", "V-2-34"},
    {219, J, 18,  20, 185, 160, 250,  0.0f, 0.043f,  2.8f,  75, 60,  60, 90,  60, 80,  8.95f, 3.25f, 2.45f, 45.5f,  43.0f, 5, "152mm ML-20S", "V-2K"},
    {220, J, 17,  30, 185, 180, 200,  0.0f, 0.037f,  2.8f,  90, 60,  90, 75,  60, 41,  9.85f, 3.07f, 2.48f, 45.5f,  37.0f, 5, "122mm A-19S", "V-2-IS"},
    {221, J, 15,  30, 185, 185, 200,  0.0f, 0.037f,  2.8f,  90, 60,  90, 75,  60, 41,  9.85f, 3.07f, 2.48f, 46.0f,  37.0f, 5, "122mm D-25S", "V-2-IS"},
    {222, J, 18,  20, 190, 160, 250,  0.0f, 0.037f,  2.8f,  90, 60,  90, 75,  60, 41,  9.05f, 3.07f, 2.48f, 46.0f,  37.0f, 5, "152mm ML-20S", "V-2-IS"},
    {223, J, 18,  30, 200, 170, 250,  0.0f, 0.032f,  2.6f, 120, 35,  90, 35,  60, 41,  9.86f, 3.07f, 2.48f, 46.0f,  35.0f, 4, "152mm ML-20SM", "V-2-IS"},
    {224, P,  6,  77, 140,  90,  85, 10.0f, 0.053f,  4.6f,  45, 30,  45, 50,  40, 45,  6.68f, 3.00f, 2.45f, 26.5f,  55.0f, 4, "76.2mm F-34", "V-2-34", L},
    {225, P,  7,  56, 150, 145, 110, 10.5f, 0.054f,  4.5f,  45, 30,  45, 50,  45, 45,  8.15f, 3.00f, 2.72f, 32.0f,  54.0f, 5, "85mm ZiS-S-53", "V-2-34", L},
    {226, P,  7,  77, 130,  90,  85,  9.5f, 0.05f,   4.5f,  45, 30,  40, 50,  40, 45,  6.68f, 3.00f, 2.45f, 26.5f,  55.0f, 4, "76.2mm F-34", "V-2-34"},
    {227, P,  7, 114, 195,  90,  85,  7.0f, 0.035f,  2.6f,  90, 65,  75, 90,  60, 75,  6.75f, 3.32f, 2.71f, 47.0f,  35.0f, 5, "76.2mm ZiS-5", "V-2K"},
    {228, P,  9,  34, 170, 200, 150, 11.0f, 0.05f,   3.8f, 120, 30,  80, 90,  45, 75,  9.00f, 3.27f, 2.40f, 36.0f,  50.0f, 4, "100mm D-10T", "V-54"},
    {229, P,  9,  34, 175, 200, 150, 11.5f, 0.05f,   3.8f, 100, 30,  80, 90,  45, 75,  9.00f, 3.27f, 2.40f, 36.0f,  50.0f, 4, "100mm D-10T", "V-54"},
    {230, P,  8,  43, 180, 210, 150, 12.0f, 0.05f,   3.9f, 100, 30,  80, 90,  45, 75,  9.20f, 3.27f, 2.35f, 36.0f,  50.0f, 4, "100mm D-10T2S", "V-55"},
    {231, P, 10,  40, 185, 280, 175, 13.0f, 0.05f,   3.9f, 100, 30,  80, 90,  45, 75,  9.34f, 3.30f, 2.40f, 37.0f,  50.0f, 4, "115mm U-5TS", "V-55V"},
    {233, P, 15,  28, 205, 185, 200,  8.5f, 0.037f,  2.8f, 120, 30,  90, 75,  60, 41,  9.90f, 3.09f, 2.73f, 46.0f,  37.0f, 4, "122mm D-25T", "V-54K-IS"},
    {234, P, 15,  28, 215, 185, 200,  8.5f, 0.04f,   2.9f, 110, 33,  90, 30,  60, 41,  9.85f, 3.15f, 2.45f, 46.5f,  40.0f, 4, "122mm D-25T", "V-54K-IS"},
    {235, P, 15,  30, 230, 185, 200,  7.5f, 0.035f,  2.4f, 140, 40, 160, 90, 100, 60,  9.79f, 3.26f, 2.48f, 60.0f,  43.0f, 4, "122mm D-25T", "V-12"},
    {236, P, 14,  30, 255, 260, 210,  9.0f, 0.04f,   2.6f, 150, 40, 150, 35, 100, 40, 11.17f, 3.44f, 2.48f, 68.0f,  60.0f, 5, "130mm S-70", "M-50T"},
    {237, P, 14,  30, 215, 185, 200,  9.0f,  0.04f,  2.8f, 120, 35, 120, 50,  60, 40,  9.88f, 3.56f, 2.43f, 50.0f,  42.0f, 4, "122mm D-25TA", "V-12-5"},
    {238, P, 13,  30, 225, 250, 200, 10.0f, 0.045f,  3.0f, 120, 35, 120, 50,  60, 40, 10.56f, 3.52f, 2.58f, 51.5f,  50.0f, 4, "122mm M-62-T2", "V-12-6B"},
    {239, J, 16,  30, 180, 165, 250,  0.0f, 0.04f,   3.0f,  90, 60, 100, 75,  60, 41,  9.18f, 3.07f, 2.48f, 46.0f,  40.0f, 5, "152mm BL-10", "V-54K"},
    {240, J, 15,  35, 170, 210, 200,  0.0f, 0.048f,  3.6f, 100, 40,  85, 90,  45, 75,  9.97f, 3.27f, 2.06f, 35.7f,  48.0f, 5, "122mm D-49", "V-54-6"},
    {261, P,  7,  77, 125,  80,  85,  9.5f,  0.05f,  4.5f,  45, 30,  40, 50,  40, 45,  5.92f, 3.00f, 2.41f, 26.0f,  53.0f, 4, "76.2mm L-11", "V-2-34"},
    {262, P,  7, 111, 180,  80,  85,  7.0f, 0.035f,  2.6f,  75, 65,  75, 90,  60, 75,  6.75f, 3.32f, 2.71f, 43.0f,  35.0f, 5, "76.2mm L-11", "V-2K"},
    {263, J,  7,  60,  65,  85,  85,  0.0f, 0.045f,  4.6f,  35, 30,  15, 74,  15, 90,  5.00f, 2.74f, 2.20f, 10.5f,  45.0f, 4, "76.2mm ZiS-3Sh", "2 x GAZ-203"},
    {264, A,  0,   0, 100,   0,   0,  0.0f, 0.0446f, 3.5f,  13, 40,  13, 90,   6, 90,  7.08f, 3.14f, 1.97f, 14.2f,  44.6f, 2, "", "V-6V"},

    // --- United States ---
    {301, P,  6, 103,  60,  76,  40, 17.0f, 0.048f,  4.0f,  29, 42,  25, 90,  25, 41,  4.34f, 2.24f, 2.60f, 15.0f,  57.9f, 4, "37mm Gun M6", "2 x Cadillac Series 42"},
    {302, J,  7,  65, 125,  90,  85,  0.0f, 0.039f,  3.4f,  51, 60,  38, 90,  38, 90,  5.64f, 2.72f, 3.12f, 27.2f,  39.0f, 7, "75mm Gun M2", "Continental R-975-EC2"},
    {304, P,  9,  78, 150, 175, 120, 13.0f, 0.036f,  3.4f,  51, 34,  38, 90,  38, 90,  7.56f, 2.62f, 2.74f, 33.0f,  36.0f, 4, "OQF 17-pdr Gun Mk.IV", "Continental R-975-C1"},
    {308, P,  7, 104, 140, 100,  85, 15.0f, 0.042f,  3.6f,  64, 43,  38, 90,  38, 80,  5.84f, 2.62f, 2.74f, 30.3f,  42.0f, 5, "75mm Gun M3", "Ford GAA"},
    {309, P,  8,  71, 145, 125,  90, 15.0f, 0.042f,  3.5f,  64, 43,  38, 90,  38, 80,  7.52f, 2.62f, 2.97f, 32.7f,  42.0f, 5, "76mm Gun M1A1", "Ford GAA"},
    {310, P,  8,  71, 150, 125,  90, 15.0f, 0.047f,  3.7f,  64, 43,  38, 90,  38, 80,  7.54f, 2.99f, 2.97f, 33.7f,  47.0f, 5, "76mm Gun M1A2", "Ford GAA"},
    {311, P,  7, 104, 175, 100,  85, 12.0f, 0.035f,  3.0f, 102, 43,  76, 90,  38, 80,  6.27f, 2.92f, 2.97f, 38.0f,  35.0f, 5, "75mm Gun M3", "Ford GAA"},
    {312, P,  8,  71, 175, 125,  90, 12.0f, 0.035f,  3.0f, 102, 43,  76, 90,  38, 80,  7.52f, 2.92f, 2.97f, 38.5f,  35.0f, 5, "76mm Gun M1A1", "Ford GAA"},
    {313, P,  8,  75, 215, 120,  90, 10.0f, 0.03f,   2.4f, 102, 60,  76, 80,  51, 80,  8.43f, 3.12f, 3.23f, 57.4f,  35.0f, 6, "3in Gun M7", "Wright G-200"},
    {315, P,  8,  54, 115, 120,  90,  8.0f, 0.048f,  3.7f,  51, 35,  25, 52,  19, 52,  6.83f, 3.05f, 2.57f, 28.6f,  48.0f, 5, "3in Gun M7", "Ford GAA"},
    {316, P,  8,  45,  80, 125,  90, 16.0f, 0.055f,  4.2f,  13, 26,  13, 67,  13, 77,  6.66f, 2.87f, 2.57f, 17.7f,  80.5f, 5, "76.2mm Gun M1A1", "Continental R-975-C4"},
    {317, P,  7,  48,  85,  95,  85, 16.0f, 0.055f,  4.8f,  25, 30,  25, 78,  19, 60,  5.56f, 2.84f, 2.77f, 18.4f,  56.0f, 5, "75mm Gun M6", "2 x Cadillac Series 44T24"},
    {318, P, 10,  70, 180, 185, 140, 13.0f, 0.04f,   3.4f, 102, 44,  76, 90,  51, 80,  8.65f, 3.51f, 2.78f, 41.9f,  40.0f, 5, "90mm Gun M3", "Ford GAF"},
    {319, P, 10,  47, 120, 185, 140,  8.0f, 0.048f,  3.6f,  51, 35,  25, 52,  19, 52,  7.47f, 3.05f, 2.72f, 29.0f,  48.0f, 5, "90mm Gun M3", "Ford GAA"},
    {320, P, 10,  47, 130, 185, 140,  8.0f, 0.042f,  3.5f,  64, 43,  38, 90,  38, 80,  7.47f, 2.62f, 2.79f, 30.4f,  42.0f, 5, "90mm Gun M3", "Ford GAA"},
    {321, P, 10,  47, 120, 185, 140,  8.0f, 0.048f,  3.6f,  51, 35,  25, 52,  19, 52,  7.47f, 3.05f, 2.72f, 28.6f,  48.0f, 5, "90mm Gun M3", "GM 6046"},
    {322, J, 14,  62, 240, 248, 170,  0.0f, 0.02f,   1.5f, 305, 90, 101, 90,  51, 90, 11.10f, 4.39f, 2.85f, 86.2f,  12.9f, 4, "105mm Gun T5E1", "Ford GAF"},
    {323, P,  6,  97, 150, 105,  85, 16.0f, 0.0386f, 3.7f,  51, 34,  38, 90,  38, 90,  5.84f, 2.62f, 2.74f, 30.3f,  38.6f, 5, "75mm Gun M3", "Continental R-975-C1", L},
    {324, P,  7,  71, 155, 130,  90, 16.0f, 0.042f,  3.7f,  64, 43,  38, 90,  38, 80,  7.52f, 2.62f, 2.97f, 32.7f,  42.0f, 5, "76mm Gun M1A1", "Ford GAA", L},
    {325, P,  7,  71, 160, 130,  90, 16.0f, 0.047f,  3.9f,  64, 43,  38, 90,  38, 80,  7.54f, 2.99f, 2.97f, 33.7f,  47.0f, 5, "76mm Gun M1A2", "Ford GAA", L},
    {326, P,  7,  57, 120, 180,  90, 17.0f, 0.055f,  4.8f,  25, 30,  25, 90,  19, 90,  8.21f, 3.20f, 2.73f, 23.5f,  72.0f, 4, "76mm Gun M32", "Continental AOS-895-3"},
    {327, P, 10,  70, 185, 200, 140, 13.0f, 0.048f,  3.6f, 102, 44,  76, 90,  51, 80,  8.48f, 3.51f, 3.18f, 44.0f,  48.0f, 5, "90mm Gun M3A1", "Continental AV-1790-3"},
    {329, P, 10,  60, 195, 240, 140, 15.0f, 0.042f,  3.8f, 110, 30,  76, 90,  35, 70,  8.44f, 3.63f, 3.09f, 44.9f,  42.0f, 4, "90mm Gun M41", "Continental AV-1790-7C"},
    {331, P, 13,  57, 200, 302, 170, 18.0f, 0.0483f, 4.0f,  93, 25,  74, 90,  41, 60,  9.31f, 3.63f, 3.21f, 46.3f,  48.3f, 4, "105mm Gun M68", "Continental AVDS-1790-2"},
    {332, P, 12,  63, 210, 302, 170, 18.0f, 0.0483f, 4.0f, 109, 25,  74, 90,  41, 60,  9.44f, 3.63f, 3.27f, 49.7f,  48.3f, 4, "105mm Gun M68", "Continental AVDS-1790-2A"},
    {333, P, 14,  63, 235, 248, 170,  9.0f, 0.03f,   2.2f, 102, 35,  76, 90,  51, 60, 11.57f, 3.80f, 3.22f, 64.2f,  35.0f, 6, "105mm Gun T5E1", "Ford GAC"},
    {334, P, 16,  34, 240, 270, 200,  9.0f, 0.03f,   2.2f, 102, 35,  76, 90,  51, 60, 12.19f, 3.80f, 3.22f, 65.0f,  35.0f, 6, "120mm Gun T53", "Ford GAC"},
    {335, P, 15,  33, 230, 280, 200, 10.0f, 0.032f,  2.6f, 127, 30,  51, 65,  25, 60, 11.23f, 3.76f, 3.56f, 59.0f,  34.0f, 5, "120mm Gun M58", "Continental AV-1790-5B"},
    {361, A,  0,   0,  60,   0,   0,  0.0f, 0.055f,  3.5f,  38, 45,  45, 90,  38, 90,  4.86f, 2.69f, 2.50f, 10.4f,  64.4f, 2, "", "Chrysler 75M"},

    // --- France, Israel, Egypt ---
    {431, P,  6,  37,  75, 170,  85, 14.0f, 0.055f,  5.0f,  40, 35,  20, 90,  15, 90,  6.36f, 2.51f, 2.35f, 14.5f,  60.0f, 3, "75mm SA 50", "SOFAM 8Gxb"},
    {902, P,  7,  50, 150, 170,  85, 14.0f, 0.04f,   3.6f,  64, 43,  38, 90,  38, 80,  7.35f, 2.62f, 2.97f, 34.0f,  40.0f, 5, "75mm CN 75-50", "Continental R-975-C4"},
    {903, P,  7,  50, 155, 170,  85, 14.0f, 0.042f,  3.8f,  64, 43,  38, 90,  38, 80,  7.35f, 2.99f, 2.97f, 35.0f,  42.0f, 5, "75mm CN 75-50", "Cummins VT-8-460"},
    {904, P, 12,  55, 160, 290, 170, 12.0f, 0.045f,  3.6f,  64, 43,  38, 80,  38, 80,  8.33f, 2.99f, 3.05f, 39.0f,  45.0f, 5, "105mm CN-105-F1", "Cummins VT-8-460"},
    {906, P, 12,  72, 210, 302, 170, 14.0f, 0.0346f, 3.0f, 108, 33,  51, 90,  38, 80,  9.85f, 3.39f, 3.01f, 51.0f,  34.6f, 4, "105mm L7", "Rolls-Royce Meteor Mk.IVB"},
    {951, P,  6,  62, 145, 170,  85, 14.0f, 0.04f,   3.4f,  51, 34,  38, 90,  38, 90,  6.06f, 2.62f, 3.00f, 33.0f,  40.0f, 5, "75mm SA 50", "Chrysler A57 Multibank"},
};
// clang-format on

// Models that are the same vehicle under another number (a licence build, a
// re-designation, another army's service): they share the whole entry.
struct SameAs {
  // The number that has no row of its own in kEntries. If it had one, that row would never be
  // used, since FindEntry looks here first, and BaseStatisticsNumbers would return the number
  // twice.
  int Number;
  // Must be a number of kEntries, not another number from this table, because FindEntry follows
  // one step only. For this reason 952 points at 431 and both 328 and 432 point at 30 directly.
  int Original;
};
// The link works on every change: new hit points for entry 116 also reach 306 and 901. To give one
// of these models values of its own, remove its line here and add a full row to kEntries under its
// number.
const SameAs kSameAs[] = {
    {64, 3},     // PzKpfw IV F2 is the short-hulled G
    {68, 4},     // PzKpfw IV J
    {303, 113},  // M4 = Sherman I
    {305, 115},  // M4A1 = Sherman II
    {306, 116},  // M4A1(76)W = Sherman IIA
    {307, 117},  // M4A1E8 = Sherman IIAY
    {314, 124},  // M10 = Wolverine
    {328, 30},   // M47 in American service
    {330, 31},   // M48A2 in American service
    {432, 30},   // M47 in French service
    {901, 116},  // Israeli M1 Sherman
    {905, 31},   // Magach 2
    {952, 431},  // AMX-13 of 1956
};

// Finds the entry for a tank number in two steps: it first swaps a shared number for its original,
// then searches the entries. Number 64 becomes 3 and returns the entry with 120 hit points and 87
// shells; number 5 is not in the first table and is searched as it is. The result points into a
// constant table, so it stays valid for the whole run and the caller must not free it.
const BaseEntry* FindEntry(int number) {
  for (const SameAs& alias : kSameAs) {
    if (alias.Number == number) {
      // Changes only the local copy of the argument. The row being filled keeps its own
      // PanzerNumber, so number 64 stays 64 in the catalogue and borrows just the statistics of 3.
      number = alias.Original;
      // Stops after one swap. Without it the loop would go on comparing the replaced number with
      // the lines that follow, and the result could depend on the order of the table.
      break;
    }
  }
  // A plain search from the top, so the entries need no particular order and the grouping by
  // country is only for the reader.
  for (const BaseEntry& entry : kEntries) {
    if (entry.Number == number) return &entry;
  }
  // Reached for a number in neither table, including the 0 of a row whose number was never set.
  // This is not an error: PanzerDataSetOrigin tests for it and leaves the entry's values out.
  return nullptr;
}

}  // namespace

// data.PanzerNumber must be set before the call, since it selects the entry. Names, prices,
// technology levels and evolution data are not touched, so they may be set before or after. The
// fields written here are overwritten, so a model's exceptions belong after the call. Calling it a
// second time gives the same result.
void PanzerDataManager::PanzerDataSetOrigin(PanzerData& data) {
  // These four are set before the search so that a number without an entry receives them too.
  data.BehaviorTime = kBehaviorTime;
  data.ShootingAccuracy = kShootingAccuracy;
  // Clears a flag set earlier, so a builder that wants a stabilizer on a model has to switch it on
  // after this call.
  data.EquipStabilizer = false;
  data.MaxSpLvl = kSpeedLevel;

  // Without an entry the whole block is skipped, and the fields keep what the caller had in them.
  // In a fresh row that is 0 hit points, 0 forward speed, type Panzer and empty gun and engine
  // texts.
  if (const BaseEntry* e = FindEntry(data.PanzerNumber)) {
    data.PanzerType = e->PanzerType;
    data.LoadTime = static_cast<float>(e->LoadTime);
    data.MaxBulletNum = e->MaxBulletNum;
    data.MaxHP = e->MaxHP;
    data.PenetratingPower = e->PenetratingPower;
    data.Damage = e->Damage;
    data.TurretSpeed = e->TurretSpeed;
    data.FwSpeed = e->FwSpeed;
    // Halving a float is exact, so 0.04f becomes precisely 0.02f and passes the strict comparison
    // below unchanged. Tank 5 with 0.046 gets 0.023 and is not affected by the limit either.
    data.BkSpeed = e->FwSpeed / 2.0f;
    data.PivotTurnSpeed = e->PivotTurnSpeed;
    data.FrontArmor = e->FrontArmor;
    data.FrontArmorAngle = e->FrontArmorAngle;
    data.SideArmor = e->SideArmor;
    data.SideArmorAngle = e->SideArmorAngle;
    data.RearArmor = e->RearArmor;
    data.RearArmorAngle = e->RearArmorAngle;
    data.Length = e->Length;
    data.Width = e->Width;
    data.Height = e->Height;
    data.Weight = e->Weight;
    data.Speed = e->Speed;
    // The text is copied into the row, so the row does not depend on the table afterwards.
    data.MainGun = e->MainGun;
    data.Engine = e->Engine;
    data.Crew = e->Crew;
    // Only ever switches the flag on. A plain assignment would clear a Limited the caller had
    // already set for a model whose entry does not end in L.
    if (e->Limited) data.Limited = true;
  }

  // Stands outside the block, so it also applies without an entry: a fresh row then has reverse
  // speed 0.018 although its forward speed is 0. It has to come after the halving, which would
  // otherwise overwrite it.
  if (data.BkSpeed < kSlowestReverse) data.BkSpeed = kReverseCrawl;
}

// Collects the numbers from both tables, so its result matches the numbers FindEntry can resolve
// as long as each SameAs original has an entry.
std::vector<int> PanzerDataManager::BaseStatisticsNumbers() {
  std::vector<int> numbers;
  for (const BaseEntry& entry : kEntries) numbers.push_back(entry.Number);
  // The shared numbers count as well, although they have no row of their own; leaving them out
  // would hide models such as 303 or 952 from a tool that walks this list.
  for (const SameAs& alias : kSameAs) numbers.push_back(alias.Number);
  // Needed because the shared numbers are appended after all the entries: 64 is added behind 951
  // and moves between 63 and 65 here. Sorting does not remove duplicates, so the tables themselves
  // have to keep each number unique.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Builds separate PanzerData objects and neither reads nor changes the shared collections, so it
// works before the first PanzerDataSet and for a country other than the current one. The caller
// owns the result. A model whose entry ends in L has Limited set here too.
std::vector<PanzerData> PanzerDataManager::CatalogueBaseStatistics(CountryType country) {
  std::vector<PanzerData> models;
  for (int number : CatalogueNumbers(country)) {
    // Fills the new element in place instead of copying it in. The reference is good only until
    // the next emplace_back, which may move the elements, so it must not be kept beyond this pass
    // of the loop.
    PanzerData& model = models.emplace_back();
    // Has to come before the next call, which looks the entry up by this number. With the default
    // 0 the model would silently receive only the shared values.
    model.PanzerNumber = number;
    PanzerDataSetOrigin(model);
  }
  return models;
}
