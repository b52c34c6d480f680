// Every tank template of the battle has its hull, turret and wreck in the
// battle sheet its family paints it from.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "tests/art/ArtSheetTestSupport.h"

using arttest::LoadSheet;

namespace {

nlohmann::json Templates() {
  std::ifstream in(arttest::GeneratedRoot() + "/Battle/TankTemplates.json");
  if (!in) return nlohmann::json::object();
  return nlohmann::json::parse(in);
}

}  // namespace

TEST(TankTemplatePictures, EveryTemplateFindsItsSprites) {
  auto j = Templates();
  ASSERT_TRUE(j.contains("templates"));
  std::set<std::string> names;
  std::set<std::pair<std::string, int>> rows;
  for (const auto& t : j["templates"]) {
    std::string name = t["name"];
    names.insert(name);
    EXPECT_TRUE(rows.insert({t["family"].get<std::string>(), t["key"].get<int>()}).second)
        << name << ": a family adds its key twice";
    int key = t["key"], number = t["number"];
    // The key selects the template; the model is the key less 1000 or 2000.
    EXPECT_EQ(number, key >= 2000 ? key - 2000 : key >= 1000 ? key - 1000 : key) << name;
    auto sheet = LoadSheet(t["sheet"].get<std::string>());
    ASSERT_TRUE(sheet.found) << name << ": " << t["sheet"];
    EXPECT_TRUE(sheet.Find(t["hull"].get<std::string>())) << name << " " << t["hull"] << " in " << t["sheet"];
    EXPECT_TRUE(sheet.Find(t["turret"].get<std::string>())) << name << " " << t["turret"] << " in " << t["sheet"];
    EXPECT_TRUE(LoadSheet("Battle/Wrecks").Find(t["wreck"].get<std::string>())) << name;
  }
  // Names from several kinds of family, as the battle set-up loads them.
  for (const char* n : {"PzKpfw38t_v1", "PzKpfw38t_v4_f", "PzKpfw6E_mw1_p", "PzKpfw6E_mw1_f", "M47G_V3_f",
                        "Crusader3OD_f", "T-34-85_1945_e", "KJPz.4-5_v4_e", "Conway_OD_p", "ShotMeteor_e", "OQF25pdr_e",
                        "Flak18_e", "BTR-50_e", "M113_e"})
    EXPECT_TRUE(names.count(n)) << n;
}

// The placement tables field tanks by template key; every key must belong
// to some template family, or the battle cannot create the unit.
TEST(TankTemplatePictures, PlacementTablesNameOnlyKnownTemplateKeys) {
  const std::vector<arttest::PlacedTank> placed = arttest::PlacedTanks();
  ASSERT_FALSE(placed.empty()) << "no placement tables under assets/Text/Stageenemy";
  std::set<int> keys;
  const auto all = Templates();
  ASSERT_TRUE(all.contains("templates"));
  for (const auto& t : all["templates"]) keys.insert(t["key"].get<int>());
  for (const arttest::PlacedTank& tank : placed) {
    // Friends of a battlefield table are named by model number; the battle adds 1000.
    const int key = tank.friendTable && tank.key < 1000 ? tank.key + 1000 : tank.key;
    EXPECT_TRUE(keys.count(key)) << tank.table << ": " << tank.line;
  }
}
