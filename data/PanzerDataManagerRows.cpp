// The catalogue's contents: the four player lists with their shop windows,
// prices and evolution links, and the enemy and friend rows each country's
// battles put on the field. Base statistics come from PanzerDataSetOrigin.

#include <array>
#include <span>
#include <stdexcept>
#include <string>

#include "core/TextManager.h"
#include "data/PanzerDataManager.h"
#include "engine/base/NumberFormat.h"

namespace {

using Maker = TextManager::CountryName;
// These short names keep each table row on one line. They stand for the maker of a model, not for
// the list it is in: kGermany holds Czech and American models, and kUk and kUsa both mix British
// and American ones.
constexpr Maker Cz = Maker::Czech;
constexpr Maker De = Maker::Germany;
constexpr Maker Us = Maker::USA;
constexpr Maker Uk = Maker::UK;
constexpr Maker Su = Maker::USSR;

// A technology level no profile reaches: the shop never offers such a row,
// and a model with this evolution level never evolves.
constexpr int kNever = 999;

// One row of a player list. The shop offers the model while
// TecLvl <= technology level < TecLvlLow.
struct PlayerRow {
  // The key of the row. It is the key in pDataDic, it forms the text keys for name and
  // abbreviation, and EvolvePanzerNumber refers to it, so renumbering a model means changing the
  // texts and each row that evolves into it as well.
  int Number;
  // First technology level at which the shop offers the model. With 10 and 30, as in row 1 of
  // kGermany, the model is on offer at levels 10 to 29 and gone at 30.
  int TecLvl;
  // The upper bound is exclusive, so a row with equal bounds, such as 135 and 135 for model 21,
  // has an empty window and can only be reached by evolution. The pair 999 and 0 is empty too,
  // while 999 as the upper bound keeps the window open to the end.
  int TecLvlLow;
  int Price;
  // Chooses the country text shown for the model. It has no say in which catalogue the row goes
  // to; that follows from the table the row stands in.
  Maker Country;
  // Independent of the shop window: model 106 leaves the shop at 150 but evolves at 200. Moving
  // one of the two bounds does not move the other.
  int EvolveLevel;         // kNever: does not evolve
  // Has to be the Number of a row in the same player list, as it is for each evolving row in the
  // four lists. Delete or renumber a target only together with the rows that point to it.
  int EvolvePanzerNumber;  // 0: none
  // The price stands on the target's row, not on the row that evolves. Models 4 and 15 both become
  // 18, and both pay the 9300 written in row 18.
  int EvolvePrice;         // paid to evolve INTO this model; 0 if no model evolves into it
  bool Lock;               // strengthened and sold at StrengthenPrice
  // Filled only in rows with Lock set, and separate from Price. Model 24 has a Price of 0 and a
  // StrengthenPrice of 90000, so code that reads Price alone would take it as free.
  int StrengthenPrice;
};

// An enemy or friend row: never in the shop, never evolves.
struct FieldRow {
  // Shares the number space of the player lists. The same number may stand in several field
  // tables, but no two tables that go into one catalogue may both contain it, because AddRow
  // throws on the second.
  int Number;
  // The field tables carry their own price, which need not match the player list's: model 202
  // costs 5000 in kUssr and 7000 in the field rows.
  int Price;
};

// Lk and No fill the Lock column at the same width, which makes the strengthened models easy to
// spot in the tables.
constexpr bool Lk = true;
constexpr bool No = false;

// clang-format off
const PlayerRow kGermany[] = {
    {  1,  10,  30,   7500, Cz, kNever,  0,     0, No,      0},
    {  2,  10,  60,  13500, De,     50, 14,     0, No,      0},
    { 28,  10,  30,  17500, De,     30,  3,     0, No,      0},
    {  3,  30,  70,  19500, De,     70,  4,  9750, No,      0},
    {  4,  70, 170,  22500, De,    160, 18, 11250, No,      0},
    {  5,  60,  95,  34500, De,     95,  6,     0, No,      0},
    {  6,  95, 140,  35400, De,    140,  7, 17700, No,      0},
    {  7, 140, 180,  35400, De,    180,  8, 17700, No,      0},
    {  8, 180, 185,  33000, De, kNever,  0, 16500, No,      0},
    {  9,  35, 135,  90000, De,    135, 10,     0, No,      0},
    { 10, 135, 150,  75000, De, kNever,  0,  1000, No,      0},
    { 11, 999,   0,  90000, De, kNever,  0,     0, No,      0},
    { 12, 125, 185, 105000, De, kNever,  0,     0, No,      0},
    { 13, 999,   0, 150000, De, kNever,  0,     0, No,      0},
    { 23, 150, 185,  12000, Cz, kNever,  0,     0, No,      0},
    { 14,  50, 160,  13500, De, kNever,  0,  6750, No,      0},
    { 15, 110, 160,  16500, De,    160, 18,     0, No,      0},
    { 16, 110, 160,  18000, De,    160, 17,     0, No,      0},
    { 17, 160, 185,  18600, De, kNever,  0,  9300, No,      0},
    { 18, 160, 185,  18600, De, kNever,  0,  9300, No,      0},
    { 19, 120, 185,  35400, De, kNever,  0,     0, No,      0},
    { 20,  70, 135,  60000, De,    135, 21,     0, No,      0},
    { 21, 135, 135,  60000, De, kNever,  0,  1000, No,      0},
    { 22, 150, 185,  90000, De, kNever,  0,     0, No,      0},
    { 24,  35, 135,      0, De, kNever,  0,     0, Lk,  90000},
    { 25, 135, 150,  95000, De, kNever,  0,     0, Lk,  75000},
    { 26, 130, 150,  95000, De, kNever,  0,     0, Lk,  75000},
    { 27, 150, 185, 100000, De, kNever,  0,     0, Lk,  90000},
    { 29, 185, 225,  19500, Us, kNever,  0,     0, No,      0},
    { 30, 205, 225,  58000, Us, kNever,  0,     0, No,      0},
    { 31, 220, 255,  60000, Us, kNever,  0,     0, No,      0},
    { 32, 999,   0,  19500, De, kNever,  0,     0, No,      0},
    { 33, 999,   0,  19500, De, kNever,  0,     0, No,      0},
    { 35, 185, 200, 150000, De, kNever,  0,     0, Lk, 150000},
    { 34, 235, 999,  25000, De, kNever,  0,     0, No,      0},
};

// An evolution chain can be followed from row to row. Model 103 becomes 104 at level 70 for 12000,
// then 105 at 90 for 12000, 106 at 120 for 1000 and 127 at 200 for 15000. Each step takes its
// level from the row being left and its price from the row being entered.
const PlayerRow kUk[] = {
    {101,  10,  45,   7500, Uk, kNever,   0,     0, No,      0},
    {102,  10,  60,  13500, Uk, kNever,   0,     0, No,      0},
    {103,  60,  70,  20000, Uk,     70, 104,     0, No,      0},
    {104,  70,  90,  24000, Uk,     90, 105, 12000, No,      0},
    {105,  90, 120,  24000, Uk,    120, 106, 12000, No,      0},
    {106, 120, 150,  22500, Uk,    200, 127,  1000, No,      0},
    {107, 120, 150,  36000, Uk, kNever,   0,     0, No,      0},
    {108, 150, 185,  36000, Uk, kNever,   0,     0, No,      0},
    {109, 175, 185,  54000, Uk,    185, 128,     0, No,      0},
    {110, 999,   0,  60000, Uk, kNever,   0,     0, No,      0},
    {111, 999,   0, 100000, Uk, kNever,   0,     0, No,      0},
    {112,  15,  45,  18900, Us, kNever,   0,     0, No,      0},
    {113,  45, 130,  19500, Us,    130, 114,     0, No,      0},
    {114, 130, 185,  28200, Uk, kNever,   0, 14100, No,      0},
    {115,  30, 110,  19500, Us,    110, 116,     0, No,      0},
    {116, 110, 150,  22500, Us,    150, 117, 11250, No,      0},
    {117, 150, 185,  23500, Us, kNever,   0,  3000, No,      0},
    {118,  35, 130,  19500, Us,    130, 119,     0, No,      0},
    {119, 130, 130,  22500, Us,    150, 120,  1000, No,      0},
    {120, 150, 150,  23500, Us, kNever,   0,  3000, No,      0},
    {121,  40, 110,  19500, Us,    110, 122,     0, No,      0},
    {122, 110, 140,  28200, Uk, kNever,   0, 14100, No,      0},
    {123, 175, 185,  24000, Uk, kNever,   0,     0, No,      0},
    {124,  80, 140,  22500, Us,    140, 125,     0, No,      0},
    {125, 140, 185,  22500, Uk, kNever,   0, 11250, No,      0},
    {126,  60, 110,  90000, Uk, kNever,   0,     0, Lk,  90000},
    {128, 185, 220,  60000, Uk,    220, 129, 30000, No,      0},
    {129, 220, 235,  62000, Uk,    235, 130, 31000, No,      0},
    {130, 999,   0,  66000, Uk, kNever,   0, 33000, No,      0},
    {131, 235, 246,  66000, Uk, kNever,   0,     0, No,      0},
    {132, 999,   0,  72000, Uk, kNever,   0,     0, No,      0},
    {134, 200, 210,  98000, Uk,    210, 135,     0, Lk,  98000},
    {135, 210, 236, 110000, Uk, kNever,   0, 55000, Lk, 110000},
    {127, 200, 221,  30000, Uk, kNever,   0, 15000, No,      0},
    {136, 999,   0, 100000, Uk, kNever,   0,     0, No,      0},
};

// Some targets here have the empty window 999 and 0, for example 233 and 234. The shop does not
// offer them, so the evolution at level 235 from 214 and 215 is what leads to them. Their rows
// must stay even though they look switched off.
const PlayerRow kUssr[] = {
    {201,  10,  20,   7500, Su, kNever,   0,     0, No,      0},
    {202,  20,  80,   5000, Su,     80, 203,     0, No,      0},
    {203,  80, 110,   5500, Su, kNever,   0,  2750, No,      0},
    {226,  10,  60,  19500, Su,     60, 204,     0, No,      0},
    {204,  60, 120,  18500, Su,    120, 206,  9250, No,      0},
    {205,  70, 120,  19500, Su,    120, 206,     0, No,      0},
    {206, 120, 185,  22500, Su, kNever,   0, 11250, No,      0},
    {207, 175, 185,  30000, Su,    185, 228,     0, No,      0},
    {208,  10,  40,  20000, Su,     40, 227,     0, No,      0},
    {227,  40,  60,  24000, Su,     60, 210, 12000, No,      0},
    {209, 999,   0,  60000, Su, kNever,   0,     0, No,      0},
    {210,  60,  80,  26000, Su,     80, 211, 13000, No,      0},
    {211,  80,  90,  36000, Su, kNever,   0, 18000, No,      0},
    {212,  90, 110,  40000, Su,    110, 213,     0, No,      0},
    {213, 110, 130,  60000, Su,    130, 214, 30000, No,      0},
    {214, 130, 185,  60000, Su,    235, 233,  3000, No,      0},
    {215, 175, 206,  70000, Su,    235, 234,     0, No,      0},
    {216,  80, 140,  22500, Su,    140, 217,     0, No,      0},
    {217, 140, 150,  22500, Su,    150, 218, 11250, No,      0},
    {218, 150, 185,  25500, Su, kNever,   0, 12750, No,      0},
    {219,  60, 110,  46000, Su, kNever,   0,     0, No,      0},
    {220, 110, 145,  36000, Su,    145, 221,     0, No,      0},
    {221, 145, 196,  36000, Su, kNever,   0,  3000, No,      0},
    {222, 110, 220,  46000, Su,    220, 239,     0, No,      0},
    {223, 999,   0,  60000, Su, kNever,   0,     0, No,      0},
    {224,  10,  25,      0, Su, kNever,   0,     0, Lk,  19500},
    {225, 120, 185,  26000, Su, kNever,   0,     0, Lk,  22500},
    {228, 185, 200,  55000, Su,    200, 229, 27500, No,      0},
    {229, 200, 230,  56000, Su,    230, 230, 28000, No,      0},
    {230, 230, 240,  60000, Su, kNever,   0, 30000, No,      0},
    {231, 240, 999,  64000, Su, kNever,   0,     0, No,      0},
    {232, 999,   0,  78000, Su, kNever,   0,     0, No,      0},
    {233, 999,   0,  60000, Su, kNever,   0,  3000, No,      0},
    {234, 999,   0,  70000, Su, kNever,   0,  3000, No,      0},
    {235, 185, 200, 130000, Su, kNever,   0,     0, Lk, 130000},
    {236, 999,   0, 160000, Su, kNever,   0,     0, Lk, 160000},
    {237, 205, 225, 100000, Su,    225, 238,     0, Lk, 100000},
    {238, 225, 245, 120000, Su, kNever,   0, 60000, Lk, 120000},
    {239, 220, 256,  48000, Su, kNever,   0,  3000, No,      0},
    {240, 210, 220,  48000, Su, kNever,   0,     0, No,      0},
};

// The order of the rows is the order of display, not of numbers: 317 stands second and gets
// display index 2. Inserting a row shifts the index of all rows after it.
const PlayerRow kUsa[] = {
    {301,  10, 110,   8100, Us, kNever,   0,     0, No,      0},
    {317, 160, 185,  13500, Us, kNever,   0,     0, No,      0},
    {302,  10,  40,  18900, Us, kNever,   0,     0, No,      0},
    {303,  40, 100,  19500, Us,    145, 304,     0, No,      0},
    {304, 145, 145,  28200, Uk, kNever,   0, 14100, No,      0},
    {305,  25, 100,  19500, Us,    110, 306,     0, No,      0},
    {306, 110, 110,  22500, Us,    150, 307, 11250, No,      0},
    {307, 150, 150,  23500, Us, kNever,   0,  3000, No,      0},
    {308, 100, 120,  19500, Us,    120, 309,     0, No,      0},
    {309, 120, 150,  22500, Us,    150, 310, 11250, No,      0},
    {310, 150, 185,  23500, Us, kNever,   0,  3000, No,      0},
    {311, 130, 150,  36000, Us,    150, 312,     0, No,      0},
    {312, 999,   0,  42000, Us, kNever,   0, 21000, No,      0},
    {318, 160, 185,  54000, Us,    185, 327,     0, No,      0},
    {313, 999,   0,  60000, Us, kNever,   0,     0, No,      0},
    {322, 999,   0, 120000, Us, kNever,   0,     0, No,      0},
    {314,  45,  60,  22500, Us,    175, 321,     0, No,      0},
    {315,  60, 125,  22500, Us,    125, 319,     0, No,      0},
    {316,  80, 125,  18000, Us, kNever,   0,     0, No,      0},
    {319, 125, 185,  23500, Us, kNever,   0, 11750, No,      0},
    {320, 155, 185,  24600, Us, kNever,   0,     0, No,      0},
    {321, 175, 175,  23500, Us, kNever,   0, 11750, No,      0},
    {323,  40, 100,      0, Us, kNever,   0,     0, Lk,  19500},
    {324, 120, 150,  30000, Us, kNever,   0,     0, Lk,  30000},
    {325, 150, 185,  30000, Us, kNever,   0,     0, Lk,  23500},
    {326, 185, 211,  19500, Us, kNever,   0,     0, No,      0},
    {327, 185, 200,  56000, Us,    200, 328,  3000, No,      0},
    {328, 200, 205,  58000, Us, kNever,   0, 29000, No,      0},
    {329, 205, 220,  58000, Us,    220, 330,     0, No,      0},
    {330, 220, 235,  60000, Us,    235, 331, 30000, No,      0},
    {331, 235, 246,  66000, Us,    246, 332, 33000, No,      0},
    {332, 246, 999,  66000, Us, kNever,   0, 33000, No,      0},
    {333, 999,   0, 150000, Us,    200, 334,     0, No,      0},
    {334, 999,   0, 160000, Us, kNever,   0, 80000, Lk, 160000},
    {335, 220, 236, 100000, Us, kNever,   0,     0, Lk, 100000},
};

// The German enemies of the German campaign's war years.
const FieldRow kAxisEnemy[] = {
    {101,  7500}, {112, 18900}, {115, 19500}, {102, 13500}, {202,  7000}, {204, 19500},
    {227, 24000}, {216, 22500}, {116, 22500}, {122, 28200}, {105, 24000}, {206, 22500},
    {214, 60000}, {218, 25500}, {310, 23500}, {317, 13500}, {318, 54000},
};

// The German tanks that the Allied campaigns fight.
const FieldRow kAliesEnemy[] = {
    {  1,  7500}, {  2, 13500}, {  3, 19500}, {  9, 90000}, { 14, 13500}, {  5, 34500},
    {  4, 22500}, { 20, 60000}, {  6, 35400}, { 16, 18000}, {  7, 35400}, { 10, 75000},
    { 23, 12000}, { 17, 18600}, { 12,105000}, { 19, 35400},
};

// Cold-war Soviet vehicles, fought by the western campaigns.
const FieldRow kWestEnemy[] = {
    {228, 55000}, {215, 70000}, {222, 46000}, {229, 56000}, {237,100000},
    {230, 56000}, {238,120000}, {239, 48000}, {231, 64000}, {264, 10000},
};

// Cold-war western vehicles, fought by the Soviet campaign.
const FieldRow kEastEnemy[] = {
    {326, 19500}, {327, 56000}, {128, 60000}, {328, 56000}, {129, 62000}, {329, 58000},
    {135,110000}, {330, 60000}, {335,100000}, {431, 25000}, {432, 56000}, {331, 66000},
    {131, 66000}, { 31, 60000}, { 34, 25000}, {361, 10000},
};

// The armies of the Middle East battlefields.
const FieldRow kMiddleEast[] = {
    {901, 22500}, {902, 56000}, {903, 56000}, {904, 60000},
    {905, 60000}, {906, 66000}, {951, 53000}, {952, 25000},
};

// Each country's own friends and further enemies of its events and battlefields.
const FieldRow kDeOwn[] = {
    { 61,  7500}, { 62, 13500}, {201,  7500}, {261, 19500}, {262, 20000}, { 63, 13500},
    { 64, 19500}, {161, 19500}, { 66, 13500}, { 67,  9000}, {263,  9000}, {210, 26000},
    {219, 46000}, {121, 19500}, {125, 22500}, { 68, 20000}, {308, 19500}, {309, 22500},
    {311, 36000}, {316, 18000}, {319, 13500}, {221, 36000}, {327, 56000}, {128, 60000},
    {431, 25000}, {234, 70000},
};

// Holds no number of kUk, because the British catalogue already has that list, and none of
// kAliesEnemy, kWestEnemy or kMiddleEast, which are built into the same catalogue. Check a new row
// against all four before adding it.
const FieldRow kUkOwn[] = {
    { 61,  7500}, { 62, 13500}, { 28, 17500}, {201,  7500}, {261, 19500}, {262, 20000},
    { 63, 13500}, { 64, 19500}, { 65, 19500}, { 66, 13500}, { 67,  9000}, {202,  7000},
    {204, 19500}, {210, 26000}, {263,  9000}, {219, 46000}, { 68, 20000}, { 22, 90000},
    {308, 19500}, {309, 22500}, {311, 36000}, {316, 18000}, {317, 13500}, {319, 13500},
    {206, 22500}, {214, 60000}, {218, 25500}, {221, 36000}, {310, 23500}, {318, 54000},
    {327, 56000}, {431, 25000}, {234, 70000},
};

// British and American models appear here as field rows with the numbers they have in kUk and
// kUsa. The Soviet numbers 261 to 263 are free to use because kUssr ends at 240.
const FieldRow kUssrOwn[] = {
    { 61,  7500}, { 62, 13500}, { 28, 17500}, {261, 19500}, {262, 20000}, { 63, 13500},
    { 64, 19500}, { 65, 19500}, {112, 18900}, {115, 19500}, {102, 13500}, { 66, 13500},
    { 67,  9000}, {263,  9000}, {105, 24000}, {116, 22500}, {121, 19500}, {122, 28200},
    {125, 22500}, { 68, 20000}, { 22, 90000}, {308, 19500}, {309, 22500}, {311, 36000},
    {316, 18000}, {317, 13500}, {319, 13500}, {310, 23500}, {318, 54000},
};

// Soviet models such as 206, 214 and 218 have to be listed here because the American catalogue
// does not take in kAxisEnemy, which supplies them to the German one.
const FieldRow kUsaOwn[] = {
    { 61,  7500}, { 62, 13500}, { 28, 17500}, {201,  7500}, {261, 19500}, {262, 20000},
    { 63, 13500}, { 64, 19500}, { 65, 19500}, {112, 18900}, {115, 19500}, {102, 13500},
    { 66, 13500}, { 67,  9000}, {202,  7000}, {204, 19500}, {210, 26000}, {263,  9000},
    {219, 46000}, {105, 24000}, {116, 22500}, {121, 19500}, {122, 28200}, {125, 22500},
    { 68, 20000}, { 22, 90000}, {206, 22500}, {214, 60000}, {218, 25500}, {221, 36000},
    {128, 60000}, {431, 25000}, {234, 70000},
};
// clang-format on

// "PANZER_NAME_" + the number in three digits, and the like.
std::string NameKey(const char* prefix, int number) {
  // The padding is part of the key: number 7 with the prefix PANZER_NAME_ gives PANZER_NAME_007.
  // Numbers from 100 up already fill the three digits.
  return std::string(prefix) + engine::NumberFormat::Padded(number, 3);
}

// The row procedure: the set's own fields, then the base statistics, then
// the collections. A player-list row also gets its display index.
void AddRow(const PlayerRow& entry, bool playerList, int displayIndex) {
  // Each call makes a new object, so the catalogue's entries can change during play without
  // touching the constant tables, and a rebuilt catalogue starts again from the table values.
  auto row = std::make_shared<PanzerData>();
  row->PanzerNumber = entry.Number;
  // Both texts are looked up once, while the row is built, so TextManager must be able to answer
  // before any catalogue is built.
  row->PanzerName = TextManager::Get(NameKey("PANZER_NAME_", entry.Number));
  row->Abbreviation = TextManager::Get(NameKey("PANZER_ABBREVIATION_", entry.Number));
  row->TecLvl = entry.TecLvl;
  row->TecLvlLow = entry.TecLvlLow;
  // Field rows skip this, since they carry only a filler maker that must not show up as the
  // country of an enemy or friend.
  if (playerList) row->Country = TextManager::GetCountryName(entry.Country);
  row->Price = entry.Price;
  row->EvolveLevel = entry.EvolveLevel;
  row->EvolvePanzerNumber = entry.EvolvePanzerNumber;
  row->EvolvePrice = entry.EvolvePrice;
  row->Lock = entry.Lock;
  row->StrengthenPrice = entry.StrengthenPrice;

  // This call receives nothing but the row, so whatever it needs to choose the statistics, the
  // number above all, must be stored before it. It also comes before the row is entered in the
  // collections, so they receive a finished row.
  PanzerDataManager::PanzerDataSetOrigin(*row);

  // Tank numbers are unique within one catalogue; a second row of a number
  // would be a fault of the tables above.
  auto [where, added] = PanzerDataManager::pDataDic->emplace(row->PanzerNumber, row);
  // On a repeated number emplace keeps the first row, and the throw comes before the list and the
  // display index are touched. The rows added earlier stay in place, so a build that fails here
  // leaves a partly filled catalogue behind.
  if (!added) throw std::logic_error("tank number " + std::to_string(row->PanzerNumber) + " is twice in the catalogue");
  // The list and the dictionary share one object per tank, so a change made through one is seen
  // through the other. The list also keeps the build order.
  PanzerDataManager::pDataList->push_back(row);
  // Maps the position in the player list to the tank number, so field rows stay out of the
  // display.
  if (playerList) PanzerDataManager::dispPzList->emplace(displayIndex, row->PanzerNumber);
}

void AddPlayerList(std::span<const PlayerRow> rows) {
  // Counting starts at 1 in table order: in kGermany the third row, model 28, gets index 3 and
  // model 3 gets index 4. It restarts with each call, so two player lists in one catalogue would
  // claim the same indexes.
  int displayIndex = 1;
  for (const PlayerRow& entry : rows) AddRow(entry, true, displayIndex++);
}

void AddFieldRows(std::span<const FieldRow> rows) {
  for (const FieldRow& field : rows) {
    // Widens a field row to a full one. The window from kNever to 0 can contain no level, and
    // kNever with target 0 rules out evolution. France is only a filler for the maker column,
    // which AddRow ignores when playerList is false.
    PlayerRow entry{field.Number, kNever, 0, field.Price, Maker::France, kNever, 0, 0, false, 0};
    AddRow(entry, false, 0);
  }
}

using CountryType = InheritData::CountryType;

// The player list of a country's catalogue; empty for a country without one.
std::span<const PlayerRow> PlayerListOf(CountryType country) {
  // The spans point into the constant tables, which live as long as the program, so callers may
  // keep them without copying.
  switch (country) {
    case CountryType::Germany:
      return kGermany;
    case CountryType::UK:
      return kUk;
    case CountryType::USSR:
      return kUssr;
    case CountryType::USA:
      return kUsa;
    default:
      // An empty span lets callers loop without a special case: they simply get no rows.
      return {};
  }
}

// The enemy and friend row sets of a country's catalogue, in build order: the
// enemies of its campaign's first and second part, its own battlefield rows
// and the Middle East's. The catalogue build and CatalogueNumbers both read
// this, so the two cannot drift apart.
std::array<std::span<const FieldRow>, 4> FieldSetsOf(CountryType country) {
  // The sets of one country must not share a number with each other or with its player list.
  // Changing their order changes the order of pDataList and of CatalogueNumbers alike.
  switch (country) {
    case CountryType::Germany:
      return {kAxisEnemy, kWestEnemy, kDeOwn, kMiddleEast};
    case CountryType::UK:
      return {kAliesEnemy, kWestEnemy, kUkOwn, kMiddleEast};
    case CountryType::USSR:
      return {kAliesEnemy, kEastEnemy, kUssrOwn, kMiddleEast};
    case CountryType::USA:
      return {kAliesEnemy, kWestEnemy, kUsaOwn, kMiddleEast};
    default:
      // Gives four empty spans, so AddFieldSets adds nothing and CatalogueNumbers returns an empty
      // vector for such a country.
      return {};
  }
}

void AddFieldSets(CountryType country) {
  for (std::span<const FieldRow> rows : FieldSetsOf(country)) AddFieldRows(rows);
}

}  // namespace

// These four add to the collections as they stand and clear nothing. Running one twice on the same
// catalogue throws at its first row, because that number is already in the dictionary.
void PanzerDataManager::PanzerDataSet_de() { AddPlayerList(kGermany); }
void PanzerDataManager::PanzerDataSet_uk() { AddPlayerList(kUk); }
void PanzerDataManager::PanzerDataSet_ussr() { AddPlayerList(kUssr); }
void PanzerDataManager::PanzerDataSet_usa() { AddPlayerList(kUsa); }

// Each of these adds a single field set. Use them only on a catalogue that does not get the same
// set through one of the EnemyAndFriend methods below, or the first shared number throws.
void PanzerDataManager::PanzerDataSet_axisEnemy() { AddFieldRows(kAxisEnemy); }
void PanzerDataManager::PanzerDataSet_aliesEnemy() { AddFieldRows(kAliesEnemy); }
void PanzerDataManager::PanzerDataSet_westEnemy() { AddFieldRows(kWestEnemy); }
void PanzerDataManager::PanzerDataSet_eastEnemy() { AddFieldRows(kEastEnemy); }
void PanzerDataManager::PanzerDataSet_MiddleEastEnemyAndFriend() { AddFieldRows(kMiddleEast); }

// Adds all four field sets of the country, the Middle East rows included, but not its player list.
// Calling PanzerDataSet_axisEnemy on the same catalogue as well would bring in 101 a second time
// and throw.
void PanzerDataManager::PanzerDataSet_deEnemyAndFriend() { AddFieldSets(CountryType::Germany); }
void PanzerDataManager::PanzerDataSet_ukEnemyAndFriend() { AddFieldSets(CountryType::UK); }
void PanzerDataManager::PanzerDataSet_ussrEnemyAndFriend() { AddFieldSets(CountryType::USSR); }
void PanzerDataManager::PanzerDataSet_usaEnemyAndFriend() { AddFieldSets(CountryType::USA); }

// Reads the tables directly, so it works before any catalogue is built and changes none. The order
// is that of display: the element at position 0 has display index 1.
std::vector<int> PanzerDataManager::PlayerListNumbers(CountryType country) {
  std::vector<int> numbers;
  for (const PlayerRow& row : PlayerListOf(country)) numbers.push_back(row.Number);
  return numbers;
}

std::vector<int> PanzerDataManager::CatalogueNumbers(CountryType country) {
  // Starting with the player list gives the same order as a catalogue whose player list is built
  // before its field sets.
  std::vector<int> numbers = PlayerListNumbers(country);
  // For Germany this appends 17, 10, 26 and 8 field rows to the 35 of the player list, 96 numbers
  // in all. No duplicates are filtered out; the numbers are distinct because the tables of one
  // catalogue do not overlap.
  for (std::span<const FieldRow> rows : FieldSetsOf(country))
    for (const FieldRow& row : rows) numbers.push_back(row.Number);
  return numbers;
}
