// Every tank picture that a screen looks up exists in the sheet that the
// screen loads, under the exact name it asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/PanzerDataManager.h"
#include "tests/art/ArtSheetTestSupport.h"

using arttest::LoadSheet;

namespace {

using Country = InheritData::CountryType;

// The own sets of each country: every one shows the whole player list.
std::vector<std::string> OwnSets(Country country) {
  // Each entry is the ending of a sheet name, so "UK1944" stands for Panzer_SideUK1944 and
  // Panzer_TopUK1944. A country without a case of its own gets the USA set.
  switch (country) {
    case Country::Germany:
      return {"1", "2", "3", "4"};
    case Country::UK:
      return {"UK", "UK1944"};
    case Country::USSR:
      return {"USSR"};
    default:
      return {"USA"};
  }
}

// Looks a name up in sheet A and then sheet B, the way the stage screen
// concatenates its two sheets.
bool FoundInPair(const std::string& a, const std::string& b, const std::string& name) {
  // The second sheet is loaded only when the first lacks the name, and one hit in either is
  // enough.
  return LoadSheet(a).Find(name) || LoadSheet(b).Find(name);
}

// One picture name with the two sheets that may hold it; why says who needs the picture and only
// serves the failure message.
struct Lookup {
  std::string sheetA, sheetB, name, why;
};

// The stage screen's enemy pictures of the campaign and the events.
std::vector<Lookup> CampaignAndEventLookups() {
  // Enemy rows the campaign builders draw from.
  const std::vector<int> axisEnemy = {101, 112, 115, 102, 202, 204, 227, 216, 116,
                                      122, 105, 206, 214, 218, 310, 317, 318};
  // Unlike the other rows, these models are looked up with a version suffix, so plain names such
  // as Panzer_Side1 don't satisfy the lookups.
  const std::vector<int> aliesEnemy = {1, 2, 3, 9, 14, 5, 4, 20, 6, 16, 7, 10, 23, 17, 12, 19};
  const std::vector<int> westEnemy = {228, 215, 222, 229, 237, 230, 238, 239, 231, 264};
  const std::vector<int> eastEnemy = {326, 327, 128, 328, 129, 329, 135, 330, 335, 431, 432, 331, 131, 31, 34, 361};
  std::vector<Lookup> out;
  // Adds two lookups per call, one for each view. With "Enemy", "EnemyWest", 101 and no suffix it
  // asks for Panzer_Side101 in Panzer_SideEnemy or Panzer_SideEnemyWest, and for Panzer_Top101 in
  // the matching Top sheets.
  auto both = [&](const std::string& a, const std::string& b, int n, const std::string& sfx, const std::string& why) {
    out.push_back({"Panzer_Side" + a, "Panzer_Side" + b, "Panzer_Side" + std::to_string(n) + sfx, why});
    out.push_back({"Panzer_Top" + a, "Panzer_Top" + b, "Panzer_Top" + std::to_string(n) + sfx, why});
  };
  for (int n : axisEnemy) both("Enemy", "EnemyWest", n, "", "German campaign");
  for (int n : westEnemy) both("Enemy", "EnemyWest", n, "", "German cold-war campaign");
  for (int n : {11, 13}) both("Enemy", "EnemyWest", n, "", "German events");
  // The 16 models in three versions are asked of both pairs, which makes 96 calls and 192 lookups.
  // A picture in EnemyAllies satisfies both pairs, while one kept only in EnemyWest fails with
  // EnemyEast.
  for (const std::string b : {"EnemyWest", "EnemyEast"}) {
    for (int n : aliesEnemy)
      for (const std::string sfx : {"_v1", "_v2", "_v3"}) both("EnemyAllies", b, n, sfx, "Allied campaign " + sfx);
  }
  for (int n : westEnemy) both("EnemyAllies", "EnemyWest", n, "", "UK/USA cold-war campaign");
  for (int n : eastEnemy) both("EnemyAllies", "EnemyEast", n, "", "USSR cold-war campaign");
  // The event enemies need only the first version of their pictures.
  for (int n : {110, 111, 136, 313, 322, 333}) both("EnemyAllies", "EnemyWest", n, "_v1", "UK/USA events");
  for (int n : {209, 223, 236}) both("EnemyAllies", "EnemyEast", n, "_v1", "USSR events");
  return out;
}

// The same two rows serve both views of a battlefield: one side's enemies are the other side's
// friends.
struct Battlefield {
  std::vector<int> axisOrWest, alliesOrEast;  // the two sides' tank types
};

// Battlefields: the stage screen's enemy pictures and the command screen's
// friendly units, with the suffix that each country uses there.
std::vector<Lookup> BattlefieldLookups() {
  std::vector<Lookup> out;
  // Keyed by battlefield number; the key also picks the suffix from axisSfx below.
  const std::map<int, Battlefield> war = {
      {1, {{61, 62, 28}, {201, 261, 262}}},
      {2, {{63, 2, 64}, {102, 112, 115}}},
      {3, {{66, 4, 5, 9, 67, 20}, {202, 204, 210, 263, 219}}},
      {4, {{4, 6, 10, 14, 16, 19}, {105, 116, 121, 122, 125}}},
      {5, {{68, 7, 10, 12, 17, 22}, {317, 308, 309, 311, 316, 319}}},
      {6, {{68, 7, 9, 12, 14, 17}, {204, 206, 214, 218, 221, 222}}},
  };
  // Indexed directly by battlefield number, so slot 0 is only a filler and a new key in war needs
  // an entry here too. Battlefield 3 takes "_YB", which turns model 66 into Panzer_Side66_YB.
  const char* axisSfx[7] = {"", "_DG", "_YB", "_DY", "_3C", "_3C", "_3C"};
  // Here the view comes at the end of the sheet name, as in BattlefieldAxis_Side, whereas the
  // campaign sheets have it in front. The picture names are built the same way in both.
  auto both = [&](const std::string& a, const std::string& b, int n, const std::string& sfx, const std::string& why) {
    out.push_back({a + "_Side", b + "_Side", "Panzer_Side" + std::to_string(n) + sfx, why});
    out.push_back({a + "_Top", b + "_Top", "Panzer_Top" + std::to_string(n) + sfx, why});
  };
  for (const auto& [b, bf] : war) {
    std::string why = "battlefield " + std::to_string(b);
    // Germany's enemies (Allies sheet, "_EA" on battlefield 2) and its friends (Axis sheet).
    for (int n : bf.alliesOrEast)
      both("BattlefieldAllies", "BattlefieldColdwar", n, b == 2 ? "_EA" : "", why + " German view");
    // Passing one sheet twice means the picture must be in that sheet alone, for friends are not
    // looked up in the Coldwar sheet.
    for (int n : bf.axisOrWest) both("BattlefieldAxis", "BattlefieldAxis", n, axisSfx[b], why + " German friends");
    // The Allies' enemies (Axis sheet) and their friends (Allies sheet).
    for (int n : bf.axisOrWest) both("BattlefieldAxis", "BattlefieldColdwar", n, axisSfx[b], why + " Allied view");
    for (int n : bf.alliesOrEast)
      both("BattlefieldAllies", "BattlefieldAllies", n, b == 2 ? "_EA" : "", why + " Allied friends");
  }
  // Battlefields 7 to 10 take all their pictures from the Coldwar sheets. A model can stand on
  // both sides of different battlefields, as 128 does, and then needs a picture for each suffix:
  // Panzer_Side128_UN and Panzer_Side128_EGY.
  const std::vector<int> west7 = {317, 310, 318}, east7 = {206, 263};
  const std::vector<int> west8 = {317, 310, 318, 327, 128, 319}, east8 = {206, 214, 263, 218};
  const std::vector<int> isr9 = {901, 902, 431}, egy9 = {206, 215, 218, 128, 951, 952};
  const std::vector<int> isr10 = {903, 904, 905, 906}, egy10 = {206, 230, 234, 218, 951};
  // Both halves of the pair are the same sheet, so the suffix alone tells the sides apart.
  auto cold = [&](const std::vector<int>& v, const std::string& sfx, const std::string& why) {
    for (int n : v) both("BattlefieldColdwar", "BattlefieldColdwar", n, sfx, why);
  };
  // Enemies of the stage screen (second sheet of the pair) and friends of the command screen.
  cold(east7, "_NKA", "bf7 West's enemies");
  cold(east8, "_NKA", "bf8 West's enemies");
  cold(west7, "_UN", "bf7 West's friends / USSR's enemies");
  cold(west8, "_UN", "bf8 West's friends / USSR's enemies");
  // The names are those of the West's enemies above; the separate reason shows in a failure that
  // the command screen needs them as well.
  cold(east7, "_NKA", "bf7 USSR friends");
  cold(east8, "_NKA", "bf8 USSR friends");
  cold(isr9, "_ISR", "bf9 enemies of Germany, USSR, USA; UK friends");
  cold(egy9, "_EGY", "bf9 enemies of the UK; friends of Germany, USSR, USA");
  cold(egy10, "_EGY", "bf10 enemies of Germany, UK, USA; USSR friends");
  cold(isr10, "_ISR", "bf10 enemies of the USSR; friends of Germany, UK, USA");
  return out;
}

}  // namespace

// The set chooses the sheet but is no part of the picture name: model 5 is Panzer_Side5 in
// Panzer_Side1 and in Panzer_Side4 alike.
TEST(TankSheets, EveryOwnTankHasSideAndTopViewInEverySetOfItsCountry) {
  for (Country country : {Country::Germany, Country::UK, Country::USSR, Country::USA}) {
    const std::vector<int> players = PanzerDataManager::PlayerListNumbers(country);
    // With an empty player list the loops below would check nothing and the test would pass.
    ASSERT_FALSE(players.empty());
    for (const std::string& set : OwnSets(country)) {
      auto side = LoadSheet("Panzer_Side" + set);
      auto top = LoadSheet("Panzer_Top" + set);
      ASSERT_TRUE(side.found) << "Panzer_Side" << set;
      ASSERT_TRUE(top.found) << "Panzer_Top" << set;
      for (int n : players) {
        EXPECT_TRUE(side.Find("Panzer_Side" + std::to_string(n))) << "Panzer_Side" << set << " lacks " << n;
        EXPECT_TRUE(top.Find("Panzer_Top" + std::to_string(n))) << "Panzer_Top" << set << " lacks " << n;
      }
    }
  }
}

// The lookups use EXPECT, so one run reports every missing picture with its pair of sheets and its
// reason.
TEST(TankSheets, StageScreenFindsEveryCampaignAndEventEnemy) {
  for (const Lookup& l : CampaignAndEventLookups())
    EXPECT_TRUE(FoundInPair(l.sheetA, l.sheetB, l.name))
        << l.name << " in " << l.sheetA << "+" << l.sheetB << " (" << l.why << ")";
}

// Each lookup carries its own sheet pair and suffix, so enemies and friends go through the same
// check.
TEST(TankSheets, BattlefieldScreensFindEveryEnemyAndFriend) {
  for (const Lookup& l : BattlefieldLookups())
    EXPECT_TRUE(FoundInPair(l.sheetA, l.sheetB, l.name))
        << l.name << " in " << l.sheetA << "+" << l.sheetB << " (" << l.why << ")";
}

TEST(TankSheets, EverySpriteLiesInsideItsPictureAndNamesAreUnique) {
  // A sample of the sheets across the own, enemy, battlefield and battle kinds; a sheet not listed
  // here is not checked by this test.
  const std::vector<std::string> sheets = {"Panzer_Side1",           "Panzer_Top1",
                                           "Panzer_Side4",           "Panzer_TopUK1944",
                                           "Panzer_SideUSSR",        "Panzer_TopUSA",
                                           "Panzer_SideEnemyAllies", "Panzer_TopEnemyEast",
                                           "BattlefieldAxis_Top",    "BattlefieldColdwar_Side",
                                           "Battle/Tanks_1",         "Battle/Wrecks"};
  for (const auto& path : sheets) {
    auto s = LoadSheet(path);
    ASSERT_TRUE(s.found) << path;
    ASSERT_GT(s.pngWidth, 0) << path << ".png is not a PNG";
    std::set<std::string> names;
    for (const auto& r : s.sprites) {
      // insert reports false in second when the name is already in the set, which catches a
      // repeated name within one sheet. The set starts afresh for each sheet, so different sheets
      // may share names.
      EXPECT_TRUE(names.insert(r.name).second) << path << ": " << r.name << " twice";
      EXPECT_GT(r.width, 0);
      EXPECT_GT(r.height, 0);
      for (const auto& p : r.parts) {
        // Must stop the test rather than go on, because p.page indexes pageSizes just below.
        ASSERT_LT(p.page, static_cast<int>(s.pageSizes.size())) << path << ": " << r.name;
        EXPECT_GT(p.w, 0);
        EXPECT_GT(p.h, 0);
        // x and y place the part on its page. The far edge may touch the page's edge: x 100 with w
        // 28 just fits a page 128 wide.
        EXPECT_LE(p.x + p.w, s.pageSizes[p.page].first) << path << ": " << r.name;
        EXPECT_LE(p.y + p.h, s.pageSizes[p.page].second) << path << ": " << r.name;
        // left and top place the same part inside the sprite's full picture, so the limit here is
        // the sprite's size and not the page's.
        EXPECT_LE(p.left + p.w, r.width) << path << ": " << r.name << " reaches out of its picture";
        EXPECT_LE(p.top + p.h, r.height) << path << ": " << r.name << " reaches out of its picture";
      }
      // The pivot is a fraction of the picture, from 0 at one edge to 1 at the other, and not a
      // pixel position.
      EXPECT_GE(r.pivotX, 0.0f);
      EXPECT_LE(r.pivotX, 1.0f);
      EXPECT_GE(r.pivotY, 0.0f);
      EXPECT_LE(r.pivotY, 1.0f);
    }
  }
}

// Works from the top views to the battle sheet, so a model added to a top sheet fails here until
// its hull and turret are drawn too.
TEST(TankSheets, EveryTopViewHasHullAndTurretForTheBattle) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"Panzer_Top1", "Battle/Tanks_1"},
      {"Panzer_TopUK", "Battle/Tanks_UK"},
      {"Panzer_TopUSSR", "Battle/Tanks_USSR"},
      {"Panzer_TopEnemyAllies", "Battle/Tanks_EnemyAllies"},
      {"BattlefieldColdwar_Top", "Battle/Tanks_BattlefieldColdwar"}};
  for (const auto& [top, battle] : pairs) {
    auto t = LoadSheet(top);
    auto b = LoadSheet(battle);
    ASSERT_TRUE(b.found) << battle;
    for (const auto& r : t.sprites) {
      // Keeps everything after the prefix, suffix included: Panzer_Top206_NKA gives 206_NKA, and
      // the battle sheet must hold Panzer_Hull206_NKA and Panzer_Turret206_NKA.
      std::string id = r.name.substr(std::string("Panzer_Top").size());
      EXPECT_TRUE(b.Find("Panzer_Hull" + id)) << battle << " lacks hull " << id;
      EXPECT_TRUE(b.Find("Panzer_Turret" + id)) << battle << " lacks turret " << id;
    }
  }
}
