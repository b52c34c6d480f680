// The catalogue as the screens and the battle see it: what each country's
// build holds, the lookups, the battle record, the spec line and the dump.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <locale>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/PanzerDataManager.h"
#include "engine/base/Log.h"

// Reaches the catalogue's private debug dump.
class PanzerDataManagerDumpAccess {
 public:
  // Private access goes by class identity, so this class stays outside the anonymous namespace
  // below: the same name inside it would be a different type, without access. Both forwarders are
  // static because the dump works on the row passed in, not on the built catalogue.
  static void OutputDataLine(const PanzerData& d) { PanzerDataManager::OutputDataLine(d); }
  static void OutputData(const PanzerData& d) { PanzerDataManager::OutputData(d); }
};

namespace {

using CountryType = InheritData::CountryType;

// One row of a player list as the shop sees it, in display order: number,
// shop window, price, maker and (for a Lock row) the strengthening price.
struct PlayerCase {
  // The catalogue key. It is not the position in the list: tank 28 stands third in the German
  // list, and the screens look rows up by that position.
  int number;
  // Lower end of the shop window. The pair 999 and 0 in these two fields makes an empty window,
  // since no level reaches 999 while staying under 0.
  int tecLvl;
  // Upper end of the shop window, despite the name: tank 1 runs from 10 to 30. An open-ended row
  // such as 34 has 999 here, and tank 21 has a window of the single level 135.
  int tecLvlLow;
  // May be 0 for a Lock row, as for tank 24, whose cost is then only in the strengthening price.
  int price;
  // Holds only the last word of the text. The list test puts "Country " in front, which matches
  // the values that NamesTable gives to the COUNTRY_ keys.
  const char* maker;
  int strengthenPrice;  // 0: not a Lock row
};

// An enemy or friend row: number and price.
struct FieldCase {
  // Numbers may recur between sets, but not within one country's build, because the dictionary is
  // keyed by number and is checked to be as long as the list.
  int number;
  // Belongs to the set rather than to the tank: 202 costs 7000 in the field sets below and 5000 in
  // the Soviet player list.
  int price;
};

// clang-format off
const PlayerCase kGermanList[] = {
        {1, 10, 30, 7500, "Czech", 0},
        {2, 10, 60, 13500, "Germany", 0},
        {28, 10, 30, 17500, "Germany", 0},
        {3, 30, 70, 19500, "Germany", 0},
        {4, 70, 170, 22500, "Germany", 0},
        {5, 60, 95, 34500, "Germany", 0},
        {6, 95, 140, 35400, "Germany", 0},
        {7, 140, 180, 35400, "Germany", 0},
        {8, 180, 185, 33000, "Germany", 0},
        {9, 35, 135, 90000, "Germany", 0},
        {10, 135, 150, 75000, "Germany", 0},
        {11, 999, 0, 90000, "Germany", 0},
        {12, 125, 185, 105000, "Germany", 0},
        {13, 999, 0, 150000, "Germany", 0},
        {23, 150, 185, 12000, "Czech", 0},
        {14, 50, 160, 13500, "Germany", 0},
        {15, 110, 160, 16500, "Germany", 0},
        {16, 110, 160, 18000, "Germany", 0},
        {17, 160, 185, 18600, "Germany", 0},
        {18, 160, 185, 18600, "Germany", 0},
        {19, 120, 185, 35400, "Germany", 0},
        {20, 70, 135, 60000, "Germany", 0},
        {21, 135, 135, 60000, "Germany", 0},
        {22, 150, 185, 90000, "Germany", 0},
        {24, 35, 135, 0, "Germany", 90000},
        {25, 135, 150, 95000, "Germany", 75000},
        {26, 130, 150, 95000, "Germany", 75000},
        {27, 150, 185, 100000, "Germany", 90000},
        {29, 185, 225, 19500, "USA", 0},
        {30, 205, 225, 58000, "USA", 0},
        {31, 220, 255, 60000, "USA", 0},
        {32, 999, 0, 19500, "Germany", 0},
        {33, 999, 0, 19500, "Germany", 0},
        {35, 185, 200, 150000, "Germany", 150000},
        {34, 235, 999, 25000, "Germany", 0},
};

// The 35 rows leave number order near the end, where 127 follows 135 and 136 closes the list.
// There is no 133, and the lookup test counts on that gap for its out_of_range case.
const PlayerCase kUkList[] = {
        {101, 10, 45, 7500, "UK", 0},
        {102, 10, 60, 13500, "UK", 0},
        {103, 60, 70, 20000, "UK", 0},
        {104, 70, 90, 24000, "UK", 0},
        {105, 90, 120, 24000, "UK", 0},
        {106, 120, 150, 22500, "UK", 0},
        {107, 120, 150, 36000, "UK", 0},
        {108, 150, 185, 36000, "UK", 0},
        {109, 175, 185, 54000, "UK", 0},
        {110, 999, 0, 60000, "UK", 0},
        {111, 999, 0, 100000, "UK", 0},
        {112, 15, 45, 18900, "USA", 0},
        {113, 45, 130, 19500, "USA", 0},
        {114, 130, 185, 28200, "UK", 0},
        {115, 30, 110, 19500, "USA", 0},
        {116, 110, 150, 22500, "USA", 0},
        {117, 150, 185, 23500, "USA", 0},
        {118, 35, 130, 19500, "USA", 0},
        {119, 130, 130, 22500, "USA", 0},
        {120, 150, 150, 23500, "USA", 0},
        {121, 40, 110, 19500, "USA", 0},
        {122, 110, 140, 28200, "UK", 0},
        {123, 175, 185, 24000, "UK", 0},
        {124, 80, 140, 22500, "USA", 0},
        {125, 140, 185, 22500, "UK", 0},
        {126, 60, 110, 90000, "UK", 90000},
        {128, 185, 220, 60000, "UK", 0},
        {129, 220, 235, 62000, "UK", 0},
        {130, 999, 0, 66000, "UK", 0},
        {131, 235, 246, 66000, "UK", 0},
        {132, 999, 0, 72000, "UK", 0},
        {134, 200, 210, 98000, "UK", 98000},
        {135, 210, 236, 110000, "UK", 110000},
        {127, 200, 221, 30000, "UK", 0},
        {136, 999, 0, 100000, "UK", 0},
};

// The longest list, with 40 rows. 226 and 227 sit among the low numbers, beside the tanks they
// evolve from or into: 226 leads to 204, and 208 leads to 227 and on to 210.
const PlayerCase kUssrList[] = {
        {201, 10, 20, 7500, "USSR", 0},
        {202, 20, 80, 5000, "USSR", 0},
        {203, 80, 110, 5500, "USSR", 0},
        {226, 10, 60, 19500, "USSR", 0},
        {204, 60, 120, 18500, "USSR", 0},
        {205, 70, 120, 19500, "USSR", 0},
        {206, 120, 185, 22500, "USSR", 0},
        {207, 175, 185, 30000, "USSR", 0},
        {208, 10, 40, 20000, "USSR", 0},
        {227, 40, 60, 24000, "USSR", 0},
        {209, 999, 0, 60000, "USSR", 0},
        {210, 60, 80, 26000, "USSR", 0},
        {211, 80, 90, 36000, "USSR", 0},
        {212, 90, 110, 40000, "USSR", 0},
        {213, 110, 130, 60000, "USSR", 0},
        {214, 130, 185, 60000, "USSR", 0},
        {215, 175, 206, 70000, "USSR", 0},
        {216, 80, 140, 22500, "USSR", 0},
        {217, 140, 150, 22500, "USSR", 0},
        {218, 150, 185, 25500, "USSR", 0},
        {219, 60, 110, 46000, "USSR", 0},
        {220, 110, 145, 36000, "USSR", 0},
        {221, 145, 196, 36000, "USSR", 0},
        {222, 110, 220, 46000, "USSR", 0},
        {223, 999, 0, 60000, "USSR", 0},
        {224, 10, 25, 0, "USSR", 19500},
        {225, 120, 185, 26000, "USSR", 22500},
        {228, 185, 200, 55000, "USSR", 0},
        {229, 200, 230, 56000, "USSR", 0},
        {230, 230, 240, 60000, "USSR", 0},
        {231, 240, 999, 64000, "USSR", 0},
        {232, 999, 0, 78000, "USSR", 0},
        {233, 999, 0, 60000, "USSR", 0},
        {234, 999, 0, 70000, "USSR", 0},
        {235, 185, 200, 130000, "USSR", 130000},
        {236, 999, 0, 160000, "USSR", 160000},
        {237, 205, 225, 100000, "USSR", 100000},
        {238, 225, 245, 120000, "USSR", 120000},
        {239, 220, 256, 48000, "USSR", 0},
        {240, 210, 220, 48000, "USSR", 0},
};

// Numbers are out of sequence here too: 317 is second, and 318 and 322 stand around 313. A
// reordering of rows breaks every check that goes by display index.
const PlayerCase kUsaList[] = {
        {301, 10, 110, 8100, "USA", 0},
        {317, 160, 185, 13500, "USA", 0},
        {302, 10, 40, 18900, "USA", 0},
        {303, 40, 100, 19500, "USA", 0},
        {304, 145, 145, 28200, "UK", 0},
        {305, 25, 100, 19500, "USA", 0},
        {306, 110, 110, 22500, "USA", 0},
        {307, 150, 150, 23500, "USA", 0},
        {308, 100, 120, 19500, "USA", 0},
        {309, 120, 150, 22500, "USA", 0},
        {310, 150, 185, 23500, "USA", 0},
        {311, 130, 150, 36000, "USA", 0},
        {312, 999, 0, 42000, "USA", 0},
        {318, 160, 185, 54000, "USA", 0},
        {313, 999, 0, 60000, "USA", 0},
        {322, 999, 0, 120000, "USA", 0},
        {314, 45, 60, 22500, "USA", 0},
        {315, 60, 125, 22500, "USA", 0},
        {316, 80, 125, 18000, "USA", 0},
        {319, 125, 185, 23500, "USA", 0},
        {320, 155, 185, 24600, "USA", 0},
        {321, 175, 175, 23500, "USA", 0},
        {323, 40, 100, 0, "USA", 19500},
        {324, 120, 150, 30000, "USA", 30000},
        {325, 150, 185, 30000, "USA", 23500},
        {326, 185, 211, 19500, "USA", 0},
        {327, 185, 200, 56000, "USA", 0},
        {328, 200, 205, 58000, "USA", 0},
        {329, 205, 220, 58000, "USA", 0},
        {330, 220, 235, 60000, "USA", 0},
        {331, 235, 246, 66000, "USA", 0},
        {332, 246, 999, 66000, "USA", 0},
        {333, 999, 0, 150000, "USA", 0},
        {334, 999, 0, 160000, "USA", 160000},
        {335, 220, 236, 100000, "USA", 100000},
};

// The first field set of the German build, with 17 rows. Its first entry, 101, is therefore the
// row straight after the 35 player rows.
const FieldCase kAxisEnemy[] = {{101, 7500}, {112, 18900}, {115, 19500}, {102, 13500}, {202, 7000}, {204, 19500}, {227, 24000}, {216, 22500}, {116, 22500}, {122, 28200}, {105, 24000}, {206, 22500}, {214, 60000}, {218, 25500}, {310, 23500}, {317, 13500}, {318, 54000}};

// Shared by the British, Soviet and American builds, with 16 rows. All its numbers are also in the
// German player list, so adding it to the German build would duplicate keys.
const FieldCase kAliesEnemy[] = {{1, 7500}, {2, 13500}, {3, 19500}, {9, 90000}, {14, 13500}, {5, 34500}, {4, 22500}, {20, 60000}, {6, 35400}, {16, 18000}, {7, 35400}, {10, 75000}, {23, 12000}, {17, 18600}, {12, 105000}, {19, 35400}};

// Used by every build but the Soviet one, whose player list already holds these 2xx numbers apart
// from 264. Tank 230 costs 56000 here against 60000 for the Soviet player.
const FieldCase kWestEnemy[] = {{228, 55000}, {215, 70000}, {222, 46000}, {229, 56000}, {237, 100000}, {230, 56000}, {238, 120000}, {239, 48000}, {231, 64000}, {264, 10000}};

// Used by the Soviet build alone. 135 and 335 are Lock rows in the British and American player
// lists but plain rows here, and 328 costs 56000 instead of the 58000 in the American list.
const FieldCase kEastEnemy[] = {{326, 19500}, {327, 56000}, {128, 60000}, {328, 56000}, {129, 62000}, {329, 58000}, {135, 110000}, {330, 60000}, {335, 100000}, {431, 25000}, {432, 56000}, {331, 66000}, {131, 66000}, {31, 60000}, {34, 25000}, {361, 10000}};

// Closes all four builds, so 952 is the last row whichever country is built.
const FieldCase kMiddleEast[] = {{901, 22500}, {902, 56000}, {903, 56000}, {904, 60000}, {905, 60000}, {906, 66000}, {951, 53000}, {952, 25000}};

// 26 rows. It leaves out 22 and 28, which the other three friend sets have, because the German
// player list supplies them; likewise 317 and 318 come from kAxisEnemy.
const FieldCase kDeOwn[] = {{61, 7500}, {62, 13500}, {201, 7500}, {261, 19500}, {262, 20000}, {63, 13500}, {64, 19500}, {161, 19500}, {66, 13500}, {67, 9000}, {263, 9000}, {210, 26000}, {219, 46000}, {121, 19500}, {125, 22500}, {68, 20000}, {308, 19500}, {309, 22500}, {311, 36000}, {316, 18000}, {319, 13500}, {221, 36000}, {327, 56000}, {128, 60000}, {431, 25000}, {234, 70000}};

// 33 rows. British and American numbers already in the player list, such as 112 or 121, are left
// out to keep the build free of duplicates. Tank 319 costs 13500 here and 23500 in the American
// player list.
const FieldCase kUkOwn[] = {{61, 7500}, {62, 13500}, {28, 17500}, {201, 7500}, {261, 19500}, {262, 20000}, {63, 13500}, {64, 19500}, {65, 19500}, {66, 13500}, {67, 9000}, {202, 7000}, {204, 19500}, {210, 26000}, {263, 9000}, {219, 46000}, {68, 20000}, {22, 90000}, {308, 19500}, {309, 22500}, {311, 36000}, {316, 18000}, {317, 13500}, {319, 13500}, {206, 22500}, {214, 60000}, {218, 25500}, {221, 36000}, {310, 23500}, {318, 54000}, {327, 56000}, {431, 25000}, {234, 70000}};

// 29 rows. The Soviet player list covers 201 to 240, so only 261 to 263 appear from that range;
// 327, 128, 431 and 432 already come with kEastEnemy.
const FieldCase kUssrOwn[] = {{61, 7500}, {62, 13500}, {28, 17500}, {261, 19500}, {262, 20000}, {63, 13500}, {64, 19500}, {65, 19500}, {112, 18900}, {115, 19500}, {102, 13500}, {66, 13500}, {67, 9000}, {263, 9000}, {105, 24000}, {116, 22500}, {121, 19500}, {122, 28200}, {125, 22500}, {68, 20000}, {22, 90000}, {308, 19500}, {309, 22500}, {311, 36000}, {316, 18000}, {317, 13500}, {319, 13500}, {310, 23500}, {318, 54000}};

// 33 rows, with no 3xx number at all, since those that the other sets carry are in the American
// player list.
const FieldCase kUsaOwn[] = {{61, 7500}, {62, 13500}, {28, 17500}, {201, 7500}, {261, 19500}, {262, 20000}, {63, 13500}, {64, 19500}, {65, 19500}, {112, 18900}, {115, 19500}, {102, 13500}, {66, 13500}, {67, 9000}, {202, 7000}, {204, 19500}, {210, 26000}, {263, 9000}, {219, 46000}, {105, 24000}, {116, 22500}, {121, 19500}, {122, 28200}, {125, 22500}, {68, 20000}, {22, 90000}, {206, 22500}, {214, 60000}, {218, 25500}, {221, 36000}, {128, 60000}, {431, 25000}, {234, 70000}};
// clang-format on

std::string ThreeDigits(int number) {
  // Room for seven characters and the terminator, more than the three digits of the numbers 1 to
  // 999 used here. The zero padding matters because it is part of the table key: 7 becomes "007".
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03d", number);
  // The conversion to std::string copies the text before the local array goes out of scope.
  return buf;
}

// A language table that names every tank after its number.
std::string NamesTable() {
  // Each entry is a key, a tab, a value and a newline. Values differ from their keys, so a row
  // that shows a raw key instead of its text fails the name checks.
  std::string table =
      "COUNTRY_CZECH\tCountry Czech\nCOUNTRY_GERMANY\tCountry Germany\n"
      "COUNTRY_USA\tCountry USA\nCOUNTRY_UK\tCountry UK\nCOUNTRY_USSR\tCountry USSR\n";
  // Goes up to 999 so that every catalogue number, the highest being 952, finds both texts. The
  // names test relies on this when it expects no "error key" entry in the log.
  for (int n = 1; n <= 999; ++n) {
    table += "PANZER_NAME_" + ThreeDigits(n) + "\tName " + ThreeDigits(n) + "\n";
    table += "PANZER_ABBREVIATION_" + ThreeDigits(n) + "\tAbbr " + ThreeDigits(n) + "\n";
  }
  return table;
}

// The classes under test keep their state in static members, shared by all tests in the process.
// The fixture wipes that state on both sides of each test, so a test sees only the builds it makes
// itself and must call Build before it reads the collections.
class PanzerCatalogue : public testing::Test {
 protected:
  // Leaves the catalogue reset but not built, which the test for the time before the first build
  // needs.
  void SetUp() override {
    engine::Log::Reset();
    engine::Log::SetEcho(false);
    TextManager::Reset();
    UserStaticData::Reset();
    PanzerDataManager::Reset();
    // The table has nearly two thousand entries, so the text is put together once per process;
    // only the loading is repeated for each test.
    static const std::string table = NamesTable();
    // Has to follow TextManager::Reset and come before any Build, because the built rows carry
    // names and country texts taken from this table.
    TextManager::LoadTable(table);
  }
  void TearDown() override {
    // Clears the statics again, so that tests of other fixtures in the same program do not meet a
    // leftover catalogue, country or language table.
    PanzerDataManager::Reset();
    TextManager::Reset();
    UserStaticData::Reset();
    engine::Log::Reset();
  }

  static void Build(CountryType country) {
    // PanzerDataSet takes no argument and goes by this static, so the country must be set first;
    // otherwise the previous country would be built again.
    UserStaticData::UseCountryType = country;
    PanzerDataManager::PanzerDataSet();
  }

  // Reads the list without a null check. The pointer is null until the first build, so call this
  // only after Build, which leaves at least an empty list.
  static std::vector<int> BuiltNumbers() {
    std::vector<int> numbers;
    for (const auto& row : *PanzerDataManager::pDataList) numbers.push_back(row->PanzerNumber);
    return numbers;
  }
};

// Ties a country to the sets that make up its build. The full row order is the player list
// followed by the field sets, and several tests recompute the expected catalogue in that way.
struct CountryCase {
  CountryType country;
  // A span does not own its rows. It may point at these arrays because they live for the whole
  // program; a temporary array would leave it dangling.
  std::span<const PlayerCase> playerList;
  std::vector<std::span<const FieldCase>> fieldSets;  // in build order
};

// The order Germany, UK, USSR, USA matters: the row-order test matches its arrays of expected
// sizes to these entries by position.
std::vector<CountryCase> Countries() {
  return {
      {CountryType::Germany, kGermanList, {kAxisEnemy, kWestEnemy, kDeOwn, kMiddleEast}},
      {CountryType::UK, kUkList, {kAliesEnemy, kWestEnemy, kUkOwn, kMiddleEast}},
      {CountryType::USSR, kUssrList, {kAliesEnemy, kEastEnemy, kUssrOwn, kMiddleEast}},
      {CountryType::USA, kUsaList, {kAliesEnemy, kWestEnemy, kUsaOwn, kMiddleEast}},
  };
}

}  // namespace

TEST_F(PanzerCatalogue, EachCountryBuildsItsRowsInOrder) {
  // The sums of the set sizes. Germany has 35 + 17 + 10 + 26 + 8 = 96 and the USSR 40 + 16 + 16 +
  // 29 + 8 = 109. A row added to any set must be counted here too.
  const std::size_t expectedRows[] = {96, 102, 109, 102};
  const std::size_t expectedPlayers[] = {35, 35, 40, 35};
  int i = 0;
  for (const CountryCase& c : Countries()) {
    SCOPED_TRACE(static_cast<int>(c.country));
    Build(c.country);
    std::vector<int> expected;
    // At this point the vector holds only the player numbers, so the next check compares just the
    // player list. The field numbers are appended afterwards for the check of the whole build.
    for (const PlayerCase& p : c.playerList) expected.push_back(p.number);
    EXPECT_EQ(PanzerDataManager::PlayerListNumbers(c.country), expected) << "the player list in display order";
    for (auto set : c.fieldSets)
      for (const FieldCase& f : set) expected.push_back(f.number);

    EXPECT_EQ(BuiltNumbers(), expected);
    EXPECT_EQ(PanzerDataManager::pDataList->size(), expectedRows[i]);
    EXPECT_EQ(PanzerDataManager::pDataDic->size(), expectedRows[i]) << "numbers are unique";
    EXPECT_EQ(PanzerDataManager::dispPzList->size(), expectedPlayers[i]);
    // Compares the row handles, not their contents: list and dictionary must refer to the same row
    // object, so that a lookup and a walk over the list see one and the same state.
    for (const auto& row : *PanzerDataManager::pDataList)
      EXPECT_EQ(PanzerDataManager::pDataDic->at(row->PanzerNumber), row);
    EXPECT_EQ(PanzerDataManager::GetPanzerDataList(), PanzerDataManager::pDataList);
    // The tools' walk over a country gives the same numbers without a build.
    EXPECT_EQ(PanzerDataManager::CatalogueNumbers(c.country), expected);
    // Steps the size arrays along with the country loop.
    ++i;
  }
}

TEST_F(PanzerCatalogue, GermanBuildBeginsWithThePlayerListAndEndsWithTheMiddleEast) {
  Build(CountryType::Germany);
  std::vector<int> numbers = BuiltNumbers();
  // Must be an ASSERT, since the lines below index into the vector and would read past its end if
  // the build were short.
  ASSERT_EQ(numbers.size(), 96u);
  EXPECT_EQ((std::vector<int>(numbers.begin(), numbers.begin() + 4)), (std::vector<int>{1, 2, 28, 3}));
  // Index 35 is the first place after the 35 player rows, so this is the first entry of
  // kAxisEnemy.
  EXPECT_EQ(numbers[35], 101);
  EXPECT_EQ(numbers.back(), 952);
}

TEST_F(PanzerCatalogue, PlayerListsInDisplayOrderWithShopWindowsPricesAndMakers) {
  for (const CountryCase& c : Countries()) {
    Build(c.country);
    // Display positions count from 1, unlike the vector behind them.
    int index = 1;
    for (const PlayerCase& p : c.playerList) {
      SCOPED_TRACE("tank " + std::to_string(p.number));
      EXPECT_EQ(PanzerDataManager::GetPanzerNumberByIndex(index), p.number);
      auto row = PanzerDataManager::GetPanzerData(p.number);
      EXPECT_EQ(row->TecLvl, p.tecLvl);
      EXPECT_EQ(row->TecLvlLow, p.tecLvlLow);
      EXPECT_EQ(row->Price, p.price);
      EXPECT_EQ(row->Country, std::string("Country ") + p.maker);
      // A strengthening price other than 0 is what marks a Lock row in the case table, so one
      // field serves both this check and the next.
      EXPECT_EQ(row->Lock, p.strengthenPrice != 0);
      EXPECT_EQ(row->StrengthenPrice, p.strengthenPrice);
      ++index;
    }
    // Position 0 is refused, not taken as the first row.
    EXPECT_THROW(PanzerDataManager::GetPanzerNumberByIndex(0), std::out_of_range);
    // After the loop the index is one past the last row, 36 for Germany and 41 for the USSR, so
    // this checks the first invalid position.
    EXPECT_THROW(PanzerDataManager::GetPanzerNumberByIndex(index), std::out_of_range);
  }
}

TEST_F(PanzerCatalogue, DisplayOrderIsNotNumberOrder) {
  struct Case {
    CountryType country;
    int index;
    int number;
  };
  // Positions where display order and number order part. In the British list, for example, 127
  // stands at 34, behind 135, although its number is lower.
  const Case cases[] = {
      {CountryType::Germany, 3, 28}, {CountryType::Germany, 35, 34}, {CountryType::UK, 34, 127},
      {CountryType::UK, 35, 136},    {CountryType::USSR, 4, 226},    {CountryType::USA, 2, 317},
  };
  for (const Case& c : cases) {
    Build(c.country);
    EXPECT_EQ(PanzerDataManager::GetPanzerNumberByIndex(c.index), c.number);
  }
  Build(CountryType::UK);
  // 133 is in neither the British player list nor any field set, so a number between existing ones
  // throws instead of giving a neighbouring row.
  EXPECT_THROW(PanzerDataManager::GetPanzerData(133), std::out_of_range);
}

TEST_F(PanzerCatalogue, EnemyAndFriendRowsAreNeverOfferedAndNeverEvolve) {
  for (const CountryCase& c : Countries()) {
    Build(c.country);
    std::set<int> playerNumbers;
    for (const PlayerCase& p : c.playerList) playerNumbers.insert(p.number);
    const auto& list = *PanzerDataManager::pDataList;
    // Everything after the player rows is an enemy or friend row, so the walk starts at the length
    // of the player list, index 35 or, for the USSR, 40.
    for (std::size_t k = c.playerList.size(); k < list.size(); ++k) {
      const PanzerData& row = *list[k];
      SCOPED_TRACE("tank " + std::to_string(row.PanzerNumber));
      EXPECT_EQ(playerNumbers.count(row.PanzerNumber), 0u);
      // 999 with 0 below is the empty shop window, and 999 as evolution level goes with target 0,
      // meaning no evolution. Both pairs keep the row out of the player's progress, even when its
      // number is a Lock row elsewhere.
      EXPECT_EQ(row.TecLvl, 999);
      EXPECT_EQ(row.TecLvlLow, 0);
      EXPECT_EQ(row.EvolveLevel, 999);
      EXPECT_EQ(row.EvolvePanzerNumber, 0);
      EXPECT_FALSE(row.Lock);
    }
    // Starts again at the first field row and advances over all sets without a reset, so the
    // prices are matched by position in build order.
    std::size_t k = c.playerList.size();
    for (auto set : c.fieldSets)
      for (const FieldCase& f : set) EXPECT_EQ(list[k++]->Price, f.price) << f.number;
  }
}

TEST_F(PanzerCatalogue, PriceDependsOnTheSet) {
  Build(CountryType::Germany);
  // In the German build 202 comes from kAxisEnemy, so the enemy price applies.
  EXPECT_EQ(PanzerDataManager::GetPanzerData(202)->Price, 7000);
  // The points follow the price of the current build: 7000 / 60 is 116.67, cut to 116.
  EXPECT_EQ(PanzerDataManager::PanzerDataBattleCreate(202).Point, 116);
  Build(CountryType::USSR);
  // The USSR has 202 in its own player list, at 5000. The same number therefore gives different
  // prices depending on the country built last.
  EXPECT_EQ(PanzerDataManager::GetPanzerData(202)->Price, 5000);
}

TEST_F(PanzerCatalogue, EvolutionTargetsLevelsAndPrices) {
  struct Evolution {
    // Level and target are stored on the source row, the price on the target row. Tanks that share
    // a target must therefore share the price: 4 and 15 both lead to 18 for 9300.
    int source, level, target, price;
  };
  // Many of the prices are half the target's shop price: 2 to 14 costs 6750 of 13500. Others are
  // small flat sums, such as the 1000 for 9 to 10, so the price cannot be worked out from the
  // target alone.
  const std::vector<Evolution> germany = {{2, 50, 14, 6750},   {28, 30, 3, 9750},  {3, 70, 4, 11250},
                                          {4, 160, 18, 9300},  {5, 95, 6, 17700},  {6, 140, 7, 17700},
                                          {7, 180, 8, 16500},  {9, 135, 10, 1000}, {15, 160, 18, 9300},
                                          {16, 160, 17, 9300}, {20, 135, 21, 1000}};
  // The evolution level need not match the shop windows: 106 evolves at 200, though its window
  // ends at 150 and that of its target 127 opens at 200.
  const std::vector<Evolution> uk = {{103, 70, 104, 12000},  {104, 90, 105, 12000},  {105, 120, 106, 1000},
                                     {106, 200, 127, 15000}, {109, 185, 128, 30000}, {113, 130, 114, 14100},
                                     {115, 110, 116, 11250}, {116, 150, 117, 3000},  {118, 130, 119, 1000},
                                     {119, 150, 120, 3000},  {121, 110, 122, 14100}, {124, 140, 125, 11250},
                                     {128, 220, 129, 31000}, {129, 235, 130, 33000}, {134, 210, 135, 55000}};
  // 204 and 205 both evolve into 206 at 120 for 11250, one more case of a price shared through the
  // target row.
  const std::vector<Evolution> ussr = {
      {202, 80, 203, 2750},   {226, 60, 204, 9250},   {204, 120, 206, 11250}, {205, 120, 206, 11250},
      {207, 185, 228, 27500}, {208, 40, 227, 12000},  {227, 60, 210, 13000},  {210, 80, 211, 18000},
      {212, 110, 213, 30000}, {213, 130, 214, 3000},  {214, 235, 233, 3000},  {215, 235, 234, 3000},
      {216, 140, 217, 11250}, {217, 150, 218, 12750}, {220, 145, 221, 3000},  {222, 220, 239, 3000},
      {228, 200, 229, 28000}, {229, 230, 230, 30000}, {237, 225, 238, 60000}};
  // 319 counts here at its player price: 11750 is half of 23500, not of the 13500 it has in the
  // British friend set.
  const std::vector<Evolution> usa = {{303, 145, 304, 14100}, {305, 110, 306, 11250}, {306, 150, 307, 3000},
                                      {308, 120, 309, 11250}, {309, 150, 310, 3000},  {311, 150, 312, 21000},
                                      {318, 185, 327, 3000},  {314, 175, 321, 11750}, {315, 125, 319, 11750},
                                      {327, 200, 328, 29000}, {329, 220, 330, 30000}, {330, 235, 331, 33000},
                                      {331, 246, 332, 33000}, {333, 200, 334, 80000}};
  // Points at the vectors above instead of copying them, so they have to outlive the loop below.
  const std::pair<CountryType, const std::vector<Evolution>*> countries[] = {
      {CountryType::Germany, &germany}, {CountryType::UK, &uk}, {CountryType::USSR, &ussr}, {CountryType::USA, &usa}};

  for (const auto& [country, evolutions] : countries) {
    Build(country);
    // Sets, because a target may occur twice. They also split the player rows for the second loop:
    // a row missing from sources must not evolve, and one missing from targets must have no
    // evolution price.
    std::set<int> sources, targets;
    for (const Evolution& e : *evolutions) {
      SCOPED_TRACE(std::to_string(e.source) + " -> " + std::to_string(e.target));
      EXPECT_EQ(PanzerDataManager::GetEvolvePanzerNumber(e.source), e.target);
      EXPECT_EQ(PanzerDataManager::GetPanzerData(e.source)->EvolveLevel, e.level);
      // Read from the target's row, not the source's, because that is where the catalogue keeps
      // the price of evolving into it.
      EXPECT_EQ(PanzerDataManager::GetPanzerData(e.target)->EvolvePrice, e.price);
      sources.insert(e.source);
      targets.insert(e.target);
    }
    // Every other player row neither evolves nor is paid for as a target.
    for (int index = 1; index <= static_cast<int>(PanzerDataManager::dispPzList->size()); ++index) {
      auto row = PanzerDataManager::GetPanzerData(PanzerDataManager::GetPanzerNumberByIndex(index));
      SCOPED_TRACE("tank " + std::to_string(row->PanzerNumber));
      if (!sources.count(row->PanzerNumber)) {
        EXPECT_EQ(row->EvolveLevel, 999);
        EXPECT_EQ(row->EvolvePanzerNumber, 0);
      }
      if (!targets.count(row->PanzerNumber)) {
        EXPECT_EQ(row->EvolvePrice, 0);
      }
    }
  }
}

TEST_F(PanzerCatalogue, LockRowsArePricedForStrengtheningApart) {
  // Collects over all four builds and over field rows as well, so a Lock flag on a wrong enemy or
  // friend row would show up as an extra number.
  std::set<int> lockRows;
  for (const CountryCase& c : Countries()) {
    Build(c.country);
    for (const auto& row : *PanzerDataManager::pDataList)
      if (row->Lock) lockRows.insert(row->PanzerNumber);
  }
  // Five German, three British, six Soviet and five American rows, the same ones that have a
  // strengthening price in the player lists.
  EXPECT_EQ(lockRows,
            (std::set<int>{24, 25, 26, 27, 35, 126, 134, 135, 224, 225, 235, 236, 237, 238, 323, 324, 325, 334, 335}));
  Build(CountryType::Germany);
  auto row24 = PanzerDataManager::GetPanzerData(24);
  // The shop price is 0 although the tank can be strengthened, so the cost has to come from
  // StrengthenPrice: 90000 / 5 gives 18000 a step.
  EXPECT_EQ(row24->Price, 0);
  EXPECT_EQ(row24->StrengthenPrice / 5, 18000) << "a strengthening step costs a fifth";
}

TEST_F(PanzerCatalogue, NamesFollowTheNumberAndStatisticsComeFromTheBaseTable) {
  for (const CountryCase& c : Countries()) {
    Build(c.country);
    for (const auto& row : *PanzerDataManager::pDataList) {
      SCOPED_TRACE("tank " + std::to_string(row->PanzerNumber));
      EXPECT_EQ(row->PanzerName, "Name " + ThreeDigits(row->PanzerNumber));
      EXPECT_EQ(row->Abbreviation, "Abbr " + ThreeDigits(row->PanzerNumber));
      EXPECT_TRUE(row->Description.empty());
      PanzerData base;
      // PanzerDataSetOrigin finds the statistics by the number in the record it is given, so the
      // number has to be set before the call.
      base.PanzerNumber = row->PanzerNumber;
      PanzerDataManager::PanzerDataSetOrigin(base);
      EXPECT_EQ(row->MaxHP, base.MaxHP);
      EXPECT_EQ(row->FwSpeed, base.FwSpeed);
      EXPECT_EQ(row->BkSpeed, base.BkSpeed);
      EXPECT_EQ(row->MainGun, base.MainGun);
      EXPECT_EQ(row->Limited, base.Limited);
      // A fixed value for all rows, player and field alike, so it is compared with a constant
      // instead of the base record.
      EXPECT_EQ(row->MaxSpLvl, 2);
    }
  }
  // Nothing clears the log after SetUp, so this one check covers the builds of all four countries.
  EXPECT_FALSE(engine::Log::Contains("error key")) << "every name key exists";
}

TEST_F(PanzerCatalogue, NoCatalogueOutsideThePlayableCountries) {
  // No Build has run yet, and SetUp has reset the catalogue. The lookups must throw in this state
  // too, although the list pointer is still null.
  EXPECT_THROW(PanzerDataManager::GetPanzerData(1), std::out_of_range) << "before the first build";
  EXPECT_THROW(PanzerDataManager::GetPanzerNumberByIndex(1), std::out_of_range);
  EXPECT_EQ(PanzerDataManager::GetPanzerDataList(), nullptr);
  for (CountryType country : {CountryType::France, CountryType::ISR}) {
    // Building a country without a catalogue differs from not building at all: the collections
    // then exist and are empty, so they can be dereferenced.
    Build(country);
    EXPECT_TRUE(PanzerDataManager::pDataList->empty());
    EXPECT_TRUE(PanzerDataManager::pDataDic->empty());
    EXPECT_TRUE(PanzerDataManager::dispPzList->empty());
    EXPECT_THROW(PanzerDataManager::GetPanzerData(1), std::out_of_range);
    EXPECT_THROW(PanzerDataManager::GetEvolvePanzerNumber(1), std::out_of_range);
    EXPECT_THROW(PanzerDataManager::PanzerDataBattleCreate(1), std::out_of_range);
    EXPECT_THROW(PanzerDataManager::GetPanzerSpacEditString(UserPanzerCustomData{}), std::out_of_range);
    EXPECT_THROW(PanzerDataManager::GetPanzerNumberByIndex(1), std::out_of_range);
    EXPECT_TRUE(PanzerDataManager::CatalogueNumbers(country).empty());
    EXPECT_TRUE(PanzerDataManager::PlayerListNumbers(country).empty());
  }
}

TEST_F(PanzerCatalogue, RebuildStartsFromEmptyCollections) {
  Build(CountryType::Germany);
  // Keeping this handle through the rebuild holds the old row in memory. The new row thus cannot
  // take over its address, which gives the comparison of the two handles its meaning.
  auto heldRow = PanzerDataManager::GetPanzerData(3);
  Build(CountryType::Germany);
  // 96 and not 192: the second build replaces the rows of the first instead of adding to them.
  EXPECT_EQ(PanzerDataManager::pDataList->size(), 96u);
  EXPECT_EQ(PanzerDataManager::dispPzList->size(), 35u);
  EXPECT_NE(PanzerDataManager::GetPanzerData(3), heldRow) << "the rebuild made new rows";
  EXPECT_EQ(heldRow->MaxHP, 120) << "a row held from before stays readable";

  Build(CountryType::USSR);
  EXPECT_EQ(PanzerDataManager::pDataList->size(), 109u);
  // 35 is in the German player list but in none of the Soviet sets, so finding it would mean that
  // rows survived the change of country.
  EXPECT_THROW(PanzerDataManager::GetPanzerData(35), std::out_of_range);
}

TEST_F(PanzerCatalogue, BattleRecordCopiesTheRowAndScoresAFraction) {
  struct Case {
    CountryType country;
    int number;
    int point;
  };
  // The points are the price divided by 60, without the fraction: 7500 / 60 = 125 exactly, 10000 /
  // 60 = 166.67 gives 166, and 160000 / 60 = 2666.67 gives 2666. The free tank 24 is worth
  // nothing.
  const Case cases[] = {
      {CountryType::Germany, 1, 125},    // priced 7500
      {CountryType::Germany, 2, 225},    // priced 13500
      {CountryType::Germany, 3, 325},    // priced 19500
      {CountryType::Germany, 24, 0},     // priced 0
      {CountryType::Germany, 264, 166},  // an APC worth 10000
      {CountryType::USA, 334, 2666},     // 160000 / 60 truncates
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("tank " + std::to_string(c.number));
    Build(c.country);
    // The reference stays valid because the catalogue holds the row until the next build, and that
    // comes only in the next round of the loop.
    const PanzerData& row = *PanzerDataManager::GetPanzerData(c.number);
    PanzerDataBattle b = PanzerDataManager::PanzerDataBattleCreate(c.number);
    EXPECT_EQ(b.Point, c.point);
    // The current values start at 0 and not at their maximum, so whoever puts the record into
    // battle has to fill in hit points and ammunition.
    EXPECT_EQ(b.NowHP, 0);
    EXPECT_EQ(b.NowBulletNum, 0);
    EXPECT_EQ(b.PanzerNumber, row.PanzerNumber);
    EXPECT_EQ(b.Abbreviation, row.Abbreviation);
    EXPECT_EQ(b.PanzerType, row.PanzerType);
    EXPECT_EQ(b.MaxSpLvl, row.MaxSpLvl);
    EXPECT_EQ(b.MaxHP, row.MaxHP);
    EXPECT_EQ(b.LoadTime, row.LoadTime);
    EXPECT_EQ(b.MaxBulletNum, row.MaxBulletNum);
    EXPECT_EQ(b.BehaviorTime, row.BehaviorTime);
    EXPECT_EQ(b.EquipStabilizer, row.EquipStabilizer);
    EXPECT_EQ(b.ShootingAccuracy, row.ShootingAccuracy);
    EXPECT_EQ(b.PenetratingPower, row.PenetratingPower);
    EXPECT_EQ(b.Damage, row.Damage);
    EXPECT_EQ(b.TurretSpeed, row.TurretSpeed);
    EXPECT_EQ(b.FwSpeed, row.FwSpeed);
    EXPECT_EQ(b.BkSpeed, row.BkSpeed);
    EXPECT_EQ(b.PivotTurnSpeed, row.PivotTurnSpeed);
    EXPECT_EQ(b.FrontArmor, row.FrontArmor);
    EXPECT_EQ(b.FrontArmorAngle, row.FrontArmorAngle);
    EXPECT_EQ(b.SideArmor, row.SideArmor);
    EXPECT_EQ(b.SideArmorAngle, row.SideArmorAngle);
    EXPECT_EQ(b.RearArmor, row.RearArmor);
    EXPECT_EQ(b.RearArmorAngle, row.RearArmorAngle);
  }
  Build(CountryType::Germany);
  PanzerDataBattle b = PanzerDataManager::PanzerDataBattleCreate(3);
  // Changes only the local copy. The next call must return 0 again, so two units of the same model
  // do not share their damage.
  b.NowHP = 5;
  EXPECT_EQ(PanzerDataManager::PanzerDataBattleCreate(3).NowHP, 0) << "each record is fresh";
}

TEST_F(PanzerCatalogue, UpgradeStepsAndListLengths) {
  struct Step {
    const char* name;
    // A double holds both the int and the float constants exactly, so one table can serve them
    // all.
    double value;
    double expected;
  };
  // The fractional steps are compared with float literals on purpose. 0.2f widened to double is
  // not the same number as 0.2, so a plain 0.2 would fail against a float constant.
  const Step steps[] = {
      {"AddHP", PanzerDataManager::AddHP, 5},
      {"AddPenetratingPower", PanzerDataManager::AddPenetratingPower, 1},
      {"AddDamage", PanzerDataManager::AddDamage, 3},
      {"AddTurretSpeed", PanzerDataManager::AddTurretSpeed, 0.2f},
      {"AddArmor", PanzerDataManager::AddArmor, 5},
      {"AddSpeed", PanzerDataManager::AddSpeed, 0.0005f},
      {"AddPivotTurnSpeed", PanzerDataManager::AddPivotTurnSpeed, 0.2f},
      {"MaxPanzerNumberDe", PanzerDataManager::MaxPanzerNumberDe, 35},
      {"MaxPanzerNumberUk", PanzerDataManager::MaxPanzerNumberUk, 35},
      {"MaxPanzerNumberUssr", PanzerDataManager::MaxPanzerNumberUssr, 40},
      {"MaxPanzerNumberUsa", PanzerDataManager::MaxPanzerNumberUsa, 35},
  };
  for (const Step& s : steps) EXPECT_EQ(s.value, s.expected) << s.name;

  // The lengths are those of the player lists themselves.
  const std::pair<InheritData::CountryType, int> lengths[] = {
      {InheritData::CountryType::Germany, PanzerDataManager::MaxPanzerNumberDe},
      {InheritData::CountryType::UK, PanzerDataManager::MaxPanzerNumberUk},
      {InheritData::CountryType::USSR, PanzerDataManager::MaxPanzerNumberUssr},
      {InheritData::CountryType::USA, PanzerDataManager::MaxPanzerNumberUsa},
  };
  // Ties each constant to the real length of its list, so a row added without changing the
  // constant is noticed.
  for (const auto& [country, length] : lengths)
    EXPECT_EQ(static_cast<int>(PanzerDataManager::PlayerListNumbers(country).size()), length)
        << InheritData::CountryTypeName(country);
}

TEST_F(PanzerCatalogue, FreshRecordsHoldZeroValues) {
  // Declared without braces on purpose: the zeros must come from the type itself, as plain number
  // members would otherwise be left indeterminate.
  PanzerData d;
  EXPECT_EQ(d.PanzerNumber + d.TecLvl + d.TecLvlLow + d.MaxSpLvl + d.MaxBulletNum + d.Price + d.EvolvePrice + d.MaxHP +
                d.PenetratingPower + d.Damage + d.FrontArmor + d.SideArmor + d.RearArmor + d.Crew + d.EvolveLevel +
                d.EvolvePanzerNumber + d.StrengthenPrice,
            0);
  EXPECT_EQ(d.LoadTime + d.BehaviorTime + d.ShootingAccuracy + d.TurretSpeed + d.FwSpeed + d.BkSpeed +
                d.PivotTurnSpeed + d.Length + d.Width + d.Height + d.Weight + d.Speed,
            0.0f);
  EXPECT_FALSE(d.EquipStabilizer || d.Lock || d.Limited);
  EXPECT_TRUE(d.PanzerName.empty() && d.Abbreviation.empty() && d.MainGun.empty() && d.Country.empty() &&
              d.Description.empty() && d.Engine.empty());
  // The battle record needs the same guarantee, as its current hit points and ammunition are
  // expected to start at 0.
  PanzerDataBattle b;
  EXPECT_EQ(b.PanzerNumber + b.MaxHP + b.NowHP + b.MaxBulletNum + b.NowBulletNum + b.Point, 0);
  EXPECT_EQ(b.FwSpeed + b.BkSpeed + b.LoadTime, 0.0f);
  EXPECT_TRUE(b.Abbreviation.empty());
}

TEST_F(PanzerCatalogue, SpecLineShowsTheUpgradedValues) {
  struct Case {
    CountryType country;
    UserPanzerCustomData cd;
    // Hit points, then penetration/damage, then front/side/rear armour, then forward speed with
    // one decimal.
    const char* line;
  };
  UserPanzerCustomData plain3;
  plain3.PanzerNumber = 3;
  UserPanzerCustomData upgraded3 = plain3;
  // Counters are numbers of steps, not amounts. With the step sizes checked above: 120 + 2 * 5 =
  // 130 hit points, 133 + 3 * 1 = 136 penetration, 90 + 3 * 3 = 99 damage, and ten armour steps
  // add 50 to each side, so 50/30/20 becomes 100/80/70.
  upgraded3.MaxHPAdd = 2;
  upgraded3.PenetratingPowerAdd = 3;
  upgraded3.DamageAdd = 3;
  upgraded3.FrontArmorAdd = 10;
  upgraded3.SideArmorAdd = 10;
  upgraded3.RearArmorAdd = 10;
  // A step of 0.0005 counts as 0.5 on the line, which shows the speed times 1000: 40.0 + 4 * 0.5 =
  // 42.0.
  upgraded3.FwSpeedAdd = 4;
  // Counters that the line does not show.
  UserPanzerCustomData unseen3 = plain3;
  unseen3.TurretSpeedAdd = 7;
  unseen3.BkSpeedAdd = 7;
  unseen3.PivotTurnSpeedAdd = 7;
  unseen3.ShootingAccuracyAdd = 7;
  UserPanzerCustomData m60;
  m60.PanzerNumber = 331;
  UserPanzerCustomData m60Faster = m60;
  // A single step must show in the one decimal, 48.3 to 48.8, so the speed may not be rounded to
  // whole numbers.
  m60Faster.FwSpeedAdd = 1;
  UserPanzerCustomData wolverine;
  wolverine.PanzerNumber = 124;

  const Case cases[] = {
      {CountryType::Germany, plain3, "120  133/90  50/30/20  40.0"},
      {CountryType::Germany, upgraded3, "130  136/99  100/80/70  42.0"},
      {CountryType::Germany, unseen3, "120  133/90  50/30/20  40.0"},
      {CountryType::USA, m60, "200  302/170  93/74/41  48.3"},
      {CountryType::USA, m60Faster, "200  302/170  93/74/41  48.8"},
      {CountryType::UK, wolverine, "115  120/90  51/25/19  48.0"},
  };
  // The country is built anew for each case, because the spec line looks up the base values by
  // number in the current catalogue.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Build(c.country);
    EXPECT_EQ(PanzerDataManager::GetPanzerSpacEditString(c.cd), c.line);
  }
}

TEST_F(PanzerCatalogue, SpecLineIgnoresTheUserLocale) {
  // A user locale with a decimal comma and '.' between thousands.
  struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 asks for groups of three digits, so a number of 1000 or more
    // printed through this locale would get a separator as well.
    std::string do_grouping() const override { return "\3"; }
  };
  Build(CountryType::Germany);
  UserPanzerCustomData cd;
  cd.PanzerNumber = 1;
  cd.FwSpeedAdd = 3;

  // The locale takes over the facet made with new and deletes it with its last copy, so no delete
  // is needed. This changes the default for C++ streams; the C functions are switched separately
  // below.
  std::locale savedGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied at once, because a later setlocale call may overwrite the string that the pointer
  // refers to.
  std::string savedC = previous ? previous : "C";
  // Which locales are installed depends on the system, so the first one accepted is used. If none
  // is, the C locale stays as it was and the C++ locale above still has the decimal comma.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
    if (std::setlocale(LC_ALL, name)) break;
  std::string line = PanzerDataManager::GetPanzerSpacEditString(cd);
  // Both locales are put back before the result is checked, so a failing check cannot leave the
  // changed settings to later tests.
  std::setlocale(LC_ALL, savedC.c_str());
  std::locale::global(savedGlobal);

  // Three speed steps on tank 1 give 42.0 + 3 * 0.5 = 43.5, chosen so that the decimal is not zero
  // and a comma would be seen.
  EXPECT_EQ(line, "60  57/40  50/30/10  43.5");
}

TEST_F(PanzerCatalogue, DumpLineListsTheRowTabSeparated) {
  Build(CountryType::Germany);
  // Drops what the build may have logged, so the entries below are exactly those of the two dump
  // calls.
  engine::Log::Clear();
  PanzerDataManagerDumpAccess::OutputDataLine(*PanzerDataManager::GetPanzerData(1));
  PanzerDataManagerDumpAccess::OutputDataLine(*PanzerDataManager::GetPanzerData(32));
  auto lines = engine::Log::Lines();
  ASSERT_EQ(lines.size(), 2u);
  // A comma follows the qzdata tag, and tabs separate the rest, with one more tab at the end.
  // Booleans are written True and False, and numbers in their shortest form, such as 3.5.
  EXPECT_EQ(lines[0],
            "qzdata,1\tName 001\tAbbr 001\t10\t30\t7500\t0\tFalse\tFalse\t999\t0\t0\t90\t6\t60\t"
            "57\t40\t12\t50\t73\t30\t90\t10\t30\t0.042\t0.021\t3.5\t4.56\t2.15\t2.26\t10.354\t42\t"
            "3.7cm KwK38(t) L/47.8\tCountry Czech\tPraga EPA\t4\t");
  // Missing statistics are written as 0 and missing texts as nothing between two tabs, so the
  // columns stay in place; the only nonzero statistic of 32 is the 0.018 in the column where tank
  // 1 has 0.021.
  EXPECT_EQ(lines[1],
            "qzdata,32\tName 032\tAbbr 032\t999\t0\t19500\t0\tFalse\tFalse\t999\t0\t0\t0\t0\t0\t"
            "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0.018\t0\t0\t0\t0\t0\t0\t\tCountry Germany\t\t0\t");

  engine::Log::Clear();
  PanzerDataManagerDumpAccess::OutputDataLine(*PanzerDataManager::GetPanzerData(24));
  // For a Lock row the strengthening price and the flags are filled. The surrounding tabs make the
  // match cover whole columns, and at(0) throws if nothing was logged.
  EXPECT_NE(engine::Log::Lines().at(0).find("\t90000\tTrue\tTrue\t"), std::string::npos);
}

TEST_F(PanzerCatalogue, DumpOfSixLabelledLines) {
  Build(CountryType::Germany);
  engine::Log::Clear();
  PanzerDataManagerDumpAccess::OutputData(*PanzerDataManager::GetPanzerData(1));
  auto lines = engine::Log::Lines();
  // The line breaks are inside the text of a single log entry, so the six labels stay together.
  ASSERT_EQ(lines.size(), 1u) << "written in one piece";
  EXPECT_EQ(lines[0],
            "PanzerNumber\t1\nPanzerName\tName 001\nAbbreviation\tAbbr 001\nTecLvl\t10\n"
            "TecLvlLow\t30\nHP\t60\n");
}

TEST_F(PanzerCatalogue, EveryModelTheBattlesFieldHasARowWithBaseStatistics) {
  // The models of each country's unit templates (player, escort, friend,
  // enemy and special-enemy templates, by the number they carry).
  const std::pair<CountryType, std::vector<int>> fielded[] = {
      {CountryType::Germany,
       {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,
        20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  34,  35,  61,  62,  63,  64,  66,
        67,  68,  101, 102, 105, 112, 115, 116, 121, 122, 125, 128, 161, 201, 202, 204, 206, 210, 214,
        215, 216, 218, 219, 221, 222, 227, 228, 229, 230, 231, 234, 237, 238, 239, 261, 262, 263, 264,
        308, 309, 310, 311, 316, 317, 318, 319, 327, 431, 901, 902, 903, 904, 905, 906, 951, 952}},
      {CountryType::UK,
       {1,   2,   3,   4,   5,   6,   7,   9,   10,  12,  14,  16,  17,  19,  20,  22,  23,  28,  61,  62,  63,
        64,  65,  66,  67,  68,  101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116,
        117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 134, 135, 136, 201, 202, 204,
        206, 210, 214, 215, 218, 219, 221, 222, 228, 229, 230, 231, 234, 237, 238, 239, 261, 262, 263, 264, 308,
        309, 310, 311, 316, 317, 318, 319, 327, 431, 901, 902, 903, 904, 905, 906, 951, 952}},
      {CountryType::USSR,
       {1,   2,   3,   4,   5,   6,   7,   9,   10,  12,  14,  16,  17,  19,  20,  22,  23,  28,  31,  34,  61,  62,
        63,  64,  65,  66,  67,  68,  102, 105, 112, 115, 116, 121, 122, 125, 128, 129, 131, 135, 201, 202, 203, 204,
        205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226,
        227, 228, 229, 230, 231, 233, 234, 235, 236, 237, 238, 239, 240, 261, 262, 263, 308, 309, 310, 311, 316, 317,
        318, 319, 326, 327, 328, 329, 330, 331, 335, 361, 431, 432, 901, 902, 903, 904, 905, 906, 951, 952}},
      {CountryType::USA,
       {1,   2,   3,   4,   5,   6,   7,   9,   10,  12,  14,  16,  17,  19,  20,  22,  23,  28,  61,  62,  63,
        64,  65,  66,  67,  68,  102, 105, 112, 115, 116, 121, 122, 125, 128, 201, 202, 204, 206, 210, 214, 215,
        218, 219, 221, 222, 228, 229, 230, 231, 234, 237, 238, 239, 261, 262, 263, 264, 301, 302, 303, 304, 305,
        306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323, 324, 325, 326,
        327, 328, 329, 330, 331, 333, 334, 335, 431, 901, 902, 903, 904, 905, 906, 951, 952}},
  };
  // Has to come back in ascending order, because binary_search below gives meaningless answers on
  // unsorted numbers.
  const std::vector<int> withStatistics = PanzerDataManager::BaseStatisticsNumbers();
  for (const auto& [country, numbers] : fielded) {
    Build(country);
    for (int number : numbers) {
      SCOPED_TRACE("tank " + std::to_string(number));
      // Having a row is not enough: 32 is in the German build but dumps almost nothing but zeros.
      // The next check therefore asks for base statistics as well, and 32 is not among the models
      // listed above.
      EXPECT_EQ(PanzerDataManager::pDataDic->count(number), 1u);
      EXPECT_TRUE(std::binary_search(withStatistics.begin(), withStatistics.end(), number));
    }
  }
}

TEST_F(PanzerCatalogue, ToolsWalkEachCountryWithBaseStatistics) {
  for (const CountryCase& c : Countries()) {
    Build(c.country);
    std::vector<PanzerData> models = PanzerDataManager::CatalogueBaseStatistics(c.country);
    // Guards the loop below, which reads both collections at the same index and expects them in
    // the same order.
    ASSERT_EQ(models.size(), PanzerDataManager::pDataList->size());
    for (std::size_t k = 0; k < models.size(); ++k) {
      const PanzerData& built = *(*PanzerDataManager::pDataList)[k];
      SCOPED_TRACE("tank " + std::to_string(built.PanzerNumber));
      EXPECT_EQ(models[k].PanzerNumber, built.PanzerNumber);
      EXPECT_EQ(models[k].PanzerType, built.PanzerType);
      EXPECT_EQ(models[k].Length, built.Length);
      EXPECT_EQ(models[k].Width, built.Width);
      EXPECT_EQ(models[k].Height, built.Height);
      EXPECT_EQ(models[k].MainGun, built.MainGun);
      // The language table is loaded here, so an empty name shows that the walk leaves texts alone
      // and does not merely fail to find them. The tools can thus run without a language table.
      EXPECT_TRUE(models[k].PanzerName.empty()) << "no texts are read";
    }
  }
}
