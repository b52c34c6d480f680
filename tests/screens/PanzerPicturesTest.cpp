// The rules that pick the menus' tank sheets, flags and sprite names.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/PanzerDataManager.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "screens/common/PanzerPictures.h"
#include "tests/screens/ScreenTestSupport.h"

namespace {

using CountryType = InheritData::CountryType;
using ModeType = InheritData::ModeType;
using Sheets = PanzerPictures::SheetPair;

// Puts the country's name into failure traces, so a failing table row can be told apart from its
// neighbours.
std::string Name(CountryType c) { return InheritData::CountryTypeName(c); }

// A set number counts up from 1 within a country, and the last valid one differs: 4 for Germany, 2
// for the UK, 1 for the USSR. One past the end gives no value instead of falling back to the last
// set. France has no set even at 1. Sheet names follow no common pattern (Germany adds the set
// number, the UK's second set adds 1944), so they are spelled out row by row.
TEST(PanzerPictures, OwnSheetSetsOfEachCountry) {
  const struct {
    CountryType country;
    int set;
    std::optional<Sheets> sheets;
  } cases[] = {
      {CountryType::Germany, 1, Sheets{"Panzer_Side1", "Panzer_Top1"}},
      {CountryType::Germany, 4, Sheets{"Panzer_Side4", "Panzer_Top4"}},
      {CountryType::Germany, 5, std::nullopt},
      {CountryType::UK, 1, Sheets{"Panzer_SideUK", "Panzer_TopUK"}},
      {CountryType::UK, 2, Sheets{"Panzer_SideUK1944", "Panzer_TopUK1944"}},
      {CountryType::UK, 3, std::nullopt},
      {CountryType::USSR, 1, Sheets{"Panzer_SideUSSR", "Panzer_TopUSSR"}},
      {CountryType::USSR, 2, std::nullopt},
      {CountryType::USA, 1, Sheets{"Panzer_SideUSA", "Panzer_TopUSA"}},
      {CountryType::France, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.country) + " set " + std::to_string(c.set));
    const auto got = PanzerPictures::OwnSheets(c.country, c.set);
    // Must be an ASSERT: if a result came back for a row that expects none, the block below would
    // read through an empty optional.
    ASSERT_EQ(got.has_value(), c.sheets.has_value());
    if (got) {
      EXPECT_EQ(got->side, c.sheets->side);
      EXPECT_EQ(got->top, c.sheets->top);
    }
  }
}

// Both rules turn a technology level into a set number for OwnSheets. Germany changes at 60, 110
// and 185, the UK only at 110, and the rows sit on both sides of each step. Countries without
// sheets of their own give 0, which is not a set number, so a caller has to test for it before
// asking for sheets.
TEST(PanzerPictures, LevelAndPrizeRules) {
  const struct {
    CountryType country;
    int level;
    int levelSet;
    // Differs from levelSet only for Germany from 185 on: level 184 gives 3 and 3, level 185 gives
    // 4 for the level rule but still 3 for the prize rule.
    int prizeSet;
  } cases[] = {
      {CountryType::Germany, 10, 1, 1},  {CountryType::Germany, 59, 1, 1},  {CountryType::Germany, 60, 2, 2},
      {CountryType::Germany, 109, 2, 2}, {CountryType::Germany, 110, 3, 3}, {CountryType::Germany, 184, 3, 3},
      {CountryType::Germany, 185, 4, 3}, {CountryType::Germany, 245, 4, 3}, {CountryType::UK, 10, 1, 1},
      {CountryType::UK, 105, 1, 1},      {CountryType::UK, 109, 1, 1},      {CountryType::UK, 110, 2, 2},
      {CountryType::UK, 245, 2, 2},      {CountryType::USSR, 10, 1, 1},     {CountryType::USSR, 245, 1, 1},
      {CountryType::USA, 200, 1, 1},     {CountryType::France, 100, 0, 0},  {CountryType::ISR, 100, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.country) + " at level " + std::to_string(c.level));
    EXPECT_EQ(PanzerPictures::LevelRuleSet(c.country, c.level), c.levelSet);
    EXPECT_EQ(PanzerPictures::PrizeRuleSet(c.country, c.level), c.prizeSet);
  }
}

// The lists are compared in order, and they have to agree with OwnSheets: each number here must
// name a set that exists there. A new set for a country therefore changes this test, the OwnSheets
// table and the picture check further down. A country without sheets gives an empty list, not an
// error.
TEST(PanzerPictures, EncyclopediaLoadsEverySetOfTheCountry) {
  EXPECT_EQ(PanzerPictures::EncyclopediaSets(CountryType::Germany), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(PanzerPictures::EncyclopediaSets(CountryType::UK), (std::vector<int>{1, 2}));
  EXPECT_EQ(PanzerPictures::EncyclopediaSets(CountryType::USSR), (std::vector<int>{1}));
  EXPECT_EQ(PanzerPictures::EncyclopediaSets(CountryType::USA), (std::vector<int>{1}));
  EXPECT_TRUE(PanzerPictures::EncyclopediaSets(CountryType::Japan).empty());
}

// In the campaign the stage decides, with steps after 50, 100 and 175 for Germany and after 100
// for the UK. In the other modes the mode alone decides: Germany's Event1 gives set 2 at stage 1
// and at stage 200. These steps are not those of LevelRuleSet: the UK at 105 gets set 2 here but
// set 1 there, so the two rules can't be merged.
TEST(PanzerPictures, CommandRuleByModeAndStage) {
  const struct {
    CountryType country;
    ModeType mode;
    int stage;
    // 0 again stands for a country without sheets, as the China row shows.
    int set;
  } cases[] = {
      {CountryType::Germany, ModeType::Campaign, 1, 1},
      {CountryType::Germany, ModeType::Campaign, 50, 1},
      {CountryType::Germany, ModeType::Campaign, 51, 2},
      {CountryType::Germany, ModeType::Campaign, 100, 2},
      // From the squad hub the stage number is the technology level: 105 > 100.
      {CountryType::Germany, ModeType::Campaign, 105, 3},
      {CountryType::Germany, ModeType::Campaign, 175, 3},
      {CountryType::Germany, ModeType::Campaign, 176, 4},
      {CountryType::Germany, ModeType::Event1, 1, 2},
      {CountryType::Germany, ModeType::Event1, 200, 2},
      {CountryType::Germany, ModeType::Event2, 1, 3},
      {CountryType::Germany, ModeType::Event3, 5, 3},
      {CountryType::Germany, ModeType::Battlefield, 9, 3},
      {CountryType::UK, ModeType::Campaign, 100, 1},
      {CountryType::UK, ModeType::Campaign, 101, 2},
      {CountryType::UK, ModeType::Campaign, 105, 2},
      {CountryType::UK, ModeType::Event1, 3, 1},
      {CountryType::UK, ModeType::Event2, 3, 2},
      {CountryType::UK, ModeType::Battlefield, 1, 2},
      {CountryType::USSR, ModeType::Campaign, 200, 1},
      {CountryType::USSR, ModeType::Event3, 2, 1},
      {CountryType::USA, ModeType::Campaign, 176, 1},
      {CountryType::China, ModeType::Campaign, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.country) + " mode " + std::to_string(static_cast<int>(c.mode)) + " stage " +
                 std::to_string(c.stage));
    EXPECT_EQ(PanzerPictures::CommandRuleSet(c.country, c.mode, c.stage), c.set);
  }
}

// One rule gives three things: the sheet for the player's own tanks, the pair for the friendly
// tanks, and the suffix that picks the friends' paint. From battlefield 7 on the friends come from
// the cold war pair. The suffix depends on country and battlefield together: on 9 Germany gets
// _EGY but the UK gets _ISR. Germany and the UK have no rule outside 1..10.
TEST(PanzerPictures, BattlefieldCommandRule) {
  // Three friend pairs cover the whole table; the rows differ in which pair they take and in the
  // suffix.
  const Sheets axis{"BattlefieldAxis_Side", "BattlefieldAxis_Top"};
  const Sheets allies{"BattlefieldAllies_Side", "BattlefieldAllies_Top"};
  const Sheets coldwar{"BattlefieldColdwar_Side", "BattlefieldColdwar_Top"};
  const struct {
    CountryType country;
    int battlefield;
    // No value means there is no rule at all, while a rule with an empty suffix is a valid answer
    // that uses the plain sprite names.
    std::optional<PanzerPictures::BattlefieldCommandSheets> rule;
  } cases[] = {
      {CountryType::Germany, 1, {{"Panzer_Side1", axis, "_DG"}}},
      {CountryType::Germany, 2, {{"Panzer_Side1", axis, "_YB"}}},
      {CountryType::Germany, 3, {{"Panzer_Side2", axis, "_DY"}}},
      {CountryType::Germany, 6, {{"Panzer_Side3", axis, "_3C"}}},
      {CountryType::Germany, 7, {{"Panzer_Side4", coldwar, "_UN"}}},
      {CountryType::Germany, 9, {{"Panzer_Side4", coldwar, "_EGY"}}},
      {CountryType::Germany, 10, {{"Panzer_Side4", coldwar, "_ISR"}}},
      {CountryType::Germany, 0, std::nullopt},
      {CountryType::Germany, 11, std::nullopt},
      {CountryType::UK, 3, {{"Panzer_SideUK", allies, ""}}},
      {CountryType::UK, 2, {{"Panzer_SideUK", allies, "_EA"}}},
      {CountryType::UK, 5, {{"Panzer_SideUK1944", allies, ""}}},
      {CountryType::UK, 8, {{"Panzer_SideUK1944", coldwar, "_UN"}}},
      {CountryType::UK, 9, {{"Panzer_SideUK1944", coldwar, "_ISR"}}},
      {CountryType::UK, 12, std::nullopt},
      {CountryType::USSR, 2, {{"Panzer_SideUSSR", allies, "_EA"}}},
      {CountryType::USSR, 7, {{"Panzer_SideUSSR", coldwar, "_NKA"}}},
      {CountryType::USSR, 10, {{"Panzer_SideUSSR", coldwar, "_EGY"}}},
      {CountryType::USSR, 4, {{"Panzer_SideUSSR", allies, ""}}},
      // The USSR and the USA use their general row outside 1..10 too.
      {CountryType::USSR, 11, {{"Panzer_SideUSSR", allies, ""}}},
      {CountryType::USA, 2, {{"Panzer_SideUSA", allies, "_EA"}}},
      {CountryType::USA, 8, {{"Panzer_SideUSA", coldwar, "_UN"}}},
      {CountryType::USA, 9, {{"Panzer_SideUSA", coldwar, "_EGY"}}},
      {CountryType::USA, 10, {{"Panzer_SideUSA", coldwar, "_ISR"}}},
      {CountryType::USA, 0, {{"Panzer_SideUSA", allies, ""}}},
      {CountryType::France, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.country) + " battlefield " + std::to_string(c.battlefield));
    const auto got = PanzerPictures::BattlefieldCommandRule(c.country, c.battlefield);
    ASSERT_EQ(got.has_value(), c.rule.has_value());
    // After the ASSERT both sides are known to be empty here, so the row has passed and there is
    // nothing to compare.
    if (!got) continue;
    EXPECT_EQ(got->playerSide, c.rule->playerSide);
    EXPECT_EQ(got->friends.side, c.rule->friends.side);
    EXPECT_EQ(got->friends.top, c.rule->friends.top);
    EXPECT_EQ(got->suffix, c.rule->suffix);
  }
}

// The flag sprites shown for the friendly forces of a battlefield.
std::vector<std::string> FlagNames(CountryType country, int battlefield) {
  // Joins two calls the way a screen needs them: first which nations fight on the player's side,
  // then each nation's flag on that battlefield. For the UK on 8 the nations become flags_ROK,
  // flags_usa_new and flags_uk.
  std::vector<std::string> names;
  const auto nations = PanzerPictures::BattlefieldFlagCountries(country, battlefield);
  // No value tells the caller to leave the flags alone, which is not the same as an empty list.
  // The marker text keeps the two apart in the table, as it can't equal a sprite name.
  if (!nations) return {"(left as they are)"};
  for (CountryType nation : *nations) names.push_back(PanzerPictures::BattlefieldFlagName(nation, battlefield));
  return names;
}

// The order of the flags is part of the result. The player's own flag need not be among them: the
// UK on battlefield 3 sees only flags_ussr, the USA on 2 only flags_uk. Outside 1..10 even the USA
// gets no list, although BattlefieldCommandRule still answers for it there.
TEST(PanzerPictures, BattlefieldFlags) {
  using V = std::vector<std::string>;
  const struct {
    CountryType country;
    int battlefield;
    V flags;
  } cases[] = {
      {CountryType::Germany, 1, V{"flags_Germany"}},
      {CountryType::UK, 3, V{"flags_ussr"}},
      {CountryType::USSR, 6, V{"flags_ussr"}},
      {CountryType::Germany, 4, V{"flags_Germany"}},
      {CountryType::USA, 2, V{"flags_uk"}},
      {CountryType::USSR, 5, V{"flags_usa"}},
      {CountryType::Germany, 7, V{"flags_ROK", "flags_usa_new"}},
      {CountryType::USA, 7, V{"flags_ROK", "flags_usa_new"}},
      {CountryType::USSR, 7, V{"flags_NKA"}},
      {CountryType::UK, 8, V{"flags_ROK", "flags_usa_new", "flags_uk"}},
      {CountryType::USSR, 8, V{"flags_NKA", "flags_China"}},
      {CountryType::Germany, 9, V{"flags_EGY1952"}},
      {CountryType::UK, 9, V{"flags_ISR"}},
      {CountryType::USSR, 9, V{"flags_EGY1952"}},
      {CountryType::USSR, 10, V{"flags_EGY1958"}},
      {CountryType::USA, 10, V{"flags_ISR"}},
      {CountryType::Germany, 0, V{"(left as they are)"}},
      {CountryType::USA, 11, V{"(left as they are)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.country) + " battlefield " + std::to_string(c.battlefield));
    EXPECT_EQ(FlagNames(c.country, c.battlefield), c.flags);
  }
}

// Germany, the USSR and the USA switch to their _new flags between battlefields 6 and 7; the UK
// keeps one flag throughout. Egypt's flag depends on the battlefield: 9 gives 1952, 10 gives 1958,
// and 8 falls to 1972. A nation without a battlefield flag, or a value outside the enum, gives an
// empty name.
TEST(PanzerPictures, BattlefieldFlagNamesOfEveryNation) {
  const struct {
    CountryType nation;
    int battlefield;
    const char* name;
  } cases[] = {
      {CountryType::Germany, 6, "flags_Germany"},
      {CountryType::Germany, 7, "flags_Germany_new"},
      {CountryType::UK, 10, "flags_uk"},
      {CountryType::USSR, 6, "flags_ussr"},
      {CountryType::USSR, 7, "flags_ussr_new"},
      {CountryType::USA, 6, "flags_usa"},
      {CountryType::USA, 7, "flags_usa_new"},
      {CountryType::NKA, 7, "flags_NKA"},
      {CountryType::ROK, 8, "flags_ROK"},
      {CountryType::China, 8, "flags_China"},
      {CountryType::EGY, 9, "flags_EGY1952"},
      {CountryType::EGY, 10, "flags_EGY1958"},
      {CountryType::EGY, 8, "flags_EGY1972"},
      {CountryType::Syria, 10, "flags_Syria1963"},
      {CountryType::ISR, 9, "flags_ISR"},
      {CountryType::France, 1, ""},
      {CountryType::Japan, 1, ""},
      {static_cast<CountryType>(99), 1, ""},
  };
  for (const auto& c : cases) {
    // The nation is printed as a number, which also works for the row built from 99.
    EXPECT_EQ(PanzerPictures::BattlefieldFlagName(c.nation, c.battlefield), c.name)
        << static_cast<int>(c.nation) << " on " << c.battlefield;
  }
}

// The sheets hold the enemies of the given country, so on battlefields Germany gets the Allies and
// the others get the Axis, each followed by the cold war pair. In the campaign only the USSR has
// the East pair in second place. The order counts, because a lookup through loaded sheets takes
// the first match.
TEST(PanzerPictures, StageScreenSheets) {
  const Sheets enemy{"Panzer_SideEnemy", "Panzer_TopEnemy"};
  const Sheets enemyAllies{"Panzer_SideEnemyAllies", "Panzer_TopEnemyAllies"};
  const Sheets west{"Panzer_SideEnemyWest", "Panzer_TopEnemyWest"};
  const Sheets east{"Panzer_SideEnemyEast", "Panzer_TopEnemyEast"};
  const Sheets axis{"BattlefieldAxis_Side", "BattlefieldAxis_Top"};
  const Sheets allies{"BattlefieldAllies_Side", "BattlefieldAllies_Top"};
  const Sheets coldwar{"BattlefieldColdwar_Side", "BattlefieldColdwar_Top"};
  const struct {
    CountryType country;
    bool battlefield;
    std::vector<Sheets> sheets;
  } cases[] = {
      {CountryType::Germany, false, {enemy, west}},
      {CountryType::UK, false, {enemyAllies, west}},
      {CountryType::USSR, false, {enemyAllies, east}},
      {CountryType::USA, false, {enemyAllies, west}},
      {CountryType::Germany, true, {allies, coldwar}},
      {CountryType::UK, true, {axis, coldwar}},
      {CountryType::USSR, true, {axis, coldwar}},
      {CountryType::USA, true, {axis, coldwar}},
      {CountryType::France, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.country) + (c.battlefield ? " battlefield" : " campaign"));
    const auto got = PanzerPictures::StageScreenSheets(c.country, c.battlefield);
    // Stops before the loop, which would otherwise index past the end of the expected list if more
    // sheets came back. For France both lists are empty and the loop does not run.
    ASSERT_EQ(got.size(), c.sheets.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].side, c.sheets[i].side);
      EXPECT_EQ(got[i].top, c.sheets[i].top);
    }
  }
}

// The campaign steps are the same 50, 100 and 175 as in the command rule: the UK gets _v1 at 50,
// _v2 at 51, and no suffix from 176. On battlefields this mirrors the friends' suffix: on 9 the
// UK's friends carry _ISR and its enemies _EGY. When one of the two tables changes, check the
// other.
TEST(PanzerPictures, EnemySuffixByCountryModeAndStage) {
  const struct {
    CountryType country;
    ModeType mode;
    int stage;
    // An empty string means the plain sprite name, no value means the country has no enemy
    // pictures. Comparing the optionals directly keeps these two apart.
    std::optional<std::string> suffix;
  } cases[] = {
      {CountryType::Germany, ModeType::Campaign, 30, ""},    {CountryType::Germany, ModeType::Campaign, 200, ""},
      {CountryType::UK, ModeType::Campaign, 50, "_v1"},      {CountryType::UK, ModeType::Campaign, 51, "_v2"},
      {CountryType::USSR, ModeType::Campaign, 100, "_v2"},   {CountryType::USA, ModeType::Campaign, 101, "_v3"},
      {CountryType::USA, ModeType::Campaign, 175, "_v3"},    {CountryType::UK, ModeType::Campaign, 176, ""},
      {CountryType::USSR, ModeType::Event2, 5, "_v1"},       {CountryType::Germany, ModeType::Battlefield, 1, ""},
      {CountryType::UK, ModeType::Battlefield, 1, "_DG"},    {CountryType::Germany, ModeType::Battlefield, 2, "_EA"},
      {CountryType::USA, ModeType::Battlefield, 2, "_YB"},   {CountryType::USSR, ModeType::Battlefield, 3, "_DY"},
      {CountryType::Germany, ModeType::Battlefield, 5, ""},  {CountryType::UK, ModeType::Battlefield, 6, "_3C"},
      {CountryType::USSR, ModeType::Battlefield, 7, "_UN"},  {CountryType::Germany, ModeType::Battlefield, 8, "_NKA"},
      {CountryType::UK, ModeType::Battlefield, 9, "_EGY"},   {CountryType::USSR, ModeType::Battlefield, 9, "_ISR"},
      {CountryType::USA, ModeType::Battlefield, 10, "_EGY"}, {CountryType::USSR, ModeType::Battlefield, 10, "_ISR"},
      {CountryType::UK, ModeType::Battlefield, 12, ""},      {CountryType::France, ModeType::Campaign, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.country) + " mode " + std::to_string(static_cast<int>(c.mode)) + " stage " +
                 std::to_string(c.stage));
    EXPECT_EQ(PanzerPictures::EnemySuffix(c.country, c.mode, c.stage), c.suffix);
  }
}

// Campaign and event maps count from 0 while stages count from 1, so stage 235 uses
// Sub1_Stage_234. Battlefield maps keep the number unchanged: 10 gives Battlefield_map10. The
// country flag also depends on the technology level; at 185 the USSR already has its new flag,
// while the UK keeps the old one at 245.
TEST(PanzerPictures, SpriteNames) {
  EXPECT_EQ(PanzerPictures::SideName(101), "Panzer_Side101");
  EXPECT_EQ(PanzerPictures::TopName(7), "Panzer_Top7");
  EXPECT_EQ(PanzerPictures::SideName(5, "_v2"), "Panzer_Side5_v2");
  EXPECT_EQ(PanzerPictures::TopName(1031, "_UN"), "Panzer_Top1031_UN");
  EXPECT_EQ(PanzerPictures::CampaignMapName(1), "Sub1_Stage_0");
  EXPECT_EQ(PanzerPictures::CampaignMapName(235), "Sub1_Stage_234");
  EXPECT_EQ(PanzerPictures::EventMapName(5), "EventSub1_Stage_4");
  EXPECT_EQ(PanzerPictures::BattlefieldMapName(10), "Battlefield_map10");
  EXPECT_EQ(PanzerPictures::CountryFlagName(CountryType::UK, 245), "flags_uk");
  EXPECT_EQ(PanzerPictures::CountryFlagName(CountryType::USSR, 185), "flags_ussr_new");
  EXPECT_EQ(PanzerPictures::CountryFlagName(CountryType::ROK, 10), "");
}

// Every set each rule can pick holds the pictures of the whole player list
// of its country, in both views.
TEST(PanzerPictures, EverySetTheRulesPickShowsEveryOwnTank) {
  // Only the countries with sheets of their own are listed; for others EncyclopediaSets is empty
  // and the check would pass without looking at anything.
  for (CountryType country : {CountryType::Germany, CountryType::UK, CountryType::USSR, CountryType::USA}) {
    for (int set : PanzerPictures::EncyclopediaSets(country)) {
      SCOPED_TRACE(Name(country) + " set " + std::to_string(set));
      const auto sheets = PanzerPictures::OwnSheets(country, set);
      // Ties the two rules together: a set the encyclopedia lists but OwnSheets does not know
      // would fail here, before the pair is read.
      ASSERT_TRUE(sheets.has_value());
      const auto sides = engine::SpriteSheet::LoadAll(sheets->side);
      const auto tops = engine::SpriteSheet::LoadAll(sheets->top);
      for (int number : PanzerDataManager::PlayerListNumbers(country)) {
        // EXPECT lets the loop go on, so one run names each tank number without a picture instead
        // of stopping at the first.
        EXPECT_NE(PanzerPictures::Find(sides, PanzerPictures::SideName(number)), nullptr) << number;
        EXPECT_NE(PanzerPictures::Find(tops, PanzerPictures::TopName(number)), nullptr) << number;
      }
    }
  }
}

using PanzerPicturesShow = screens_test::ScreenTest;

// Covers the path from sheet names to a picture on screen: LoadSheets joins the sheets in the
// order given, and Show looks a name up in that list and sets the image.
TEST_F(PanzerPicturesShow, TakesTheFirstExactMatchOrNone) {
  const auto sides = engine::SpriteSheet::LoadAll("Panzer_SideEnemyAllies");
  const auto sprites = PanzerPictures::LoadSheets({"Panzer_SideEnemyAllies", "Panzer_SideEnemyWest"});
  ASSERT_FALSE(sides.empty());
  // Strictly more sprites than the first sheet alone proves that the second sheet was added too.
  ASSERT_GT(sprites.size(), sides.size());
  EXPECT_EQ(sprites.front(), sides.front());  // the first sheet's sprites come first
  engine::Image* image =
      engine::UiFactory::CreateImage(engine::UiFactory::CreateCanvas(), "Picture", engine::UiRect::Fill());
  // The last sprite belongs to the second sheet, so the search has to run past the whole first one
  // to find it.
  EXPECT_TRUE(PanzerPictures::Show(image, sprites, sprites.back()->Name()));
  EXPECT_EQ(image->sprite, sprites.back());
  // A missing name leaves the image without a sprite; no match by prefix or case.
  EXPECT_FALSE(PanzerPictures::Show(image, sprites, "panzer_side1_v1"));
  // The image held a sprite from the step before, so this shows that a failed lookup clears the
  // old picture instead of leaving a wrong tank on screen.
  EXPECT_EQ(image->sprite, nullptr);
  // A null image is tolerated and reported as not shown, even though the name exists.
  EXPECT_FALSE(PanzerPictures::Show(nullptr, sprites, sprites.front()->Name()));
  // An unknown sheet adds no sprites and does not throw, so a wrong sheet name shows up only as an
  // empty list.
  EXPECT_TRUE(PanzerPictures::LoadSheets({"NoSuchSheet"}).empty());
}

}  // namespace
