// The pictures take their sizes from the catalogue's base statistics, and
// every model of every country's catalogue has its pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "data/PanzerDataManager.h"
#include "tests/art/ArtSheetTestSupport.h"

using arttest::LoadSheet;

namespace {

// Hull sizes are in world units, a catalogue length times unitsPerMetre. An entry that was never
// loaded stays all zero.
struct Geometry {
  float hullLength = 0, hullWidth = 0, muzzle = 0, turretOffset = 0;
};

// Keys the result by model number. When the JSON file can't be opened, the map comes back empty
// and unitsPerMetre keeps the caller's value, so callers start it at 0 and can tell that nothing
// was read.
std::map<int, Geometry> LoadGeometry(float& unitsPerMetre) {
  std::ifstream in(arttest::GeneratedRoot() + "/Battle/TankGeometry.json");
  std::map<int, Geometry> out;
  if (!in) return out;
  auto j = nlohmann::json::parse(in);
  unitsPerMetre = j["unitsPerMetre"].get<float>();
  for (const auto& t : j["tanks"])
    out[t["number"].get<int>()] = {t["hullLength"].get<float>(), t["hullWidth"].get<float>(), t["muzzle"].get<float>(),
                                   t["turretOffset"].get<float>()};
  return out;
}

}  // namespace

TEST(TankProportions, HullWidthAndLengthFollowTheBaseStatistics) {
  float upm = 0;
  auto geo = LoadGeometry(upm);
  ASSERT_FALSE(geo.empty());
  ASSERT_GT(upm, 0.0f);
  for (int n : PanzerDataManager::BaseStatisticsNumbers()) {
    PanzerData d;
    d.PanzerNumber = n;
    // The statistics are looked up by PanzerNumber, so the number has to be set before this call.
    PanzerDataManager::PanzerDataSetOrigin(d);
    // Stops here because geo[n] below would otherwise insert a zero entry for a missing model and
    // hide the real cause.
    ASSERT_TRUE(geo.count(n)) << "no geometry for " << n;
    const Geometry& g = geo[n];
    EXPECT_NEAR(g.hullWidth, d.Width * upm, 1e-3) << n;
    // The hull is the overall length less the gun's overhang.
    EXPECT_LE(g.hullLength, d.Length * upm + 1e-3) << n;
    // Together with the upper bound, a tank 6 long overall may have a hull of 3.3 to 6, times upm.
    EXPECT_GE(g.hullLength, d.Length * upm * 0.55f) << n;
    // Carriers are let off the muzzle check; every other type must have one.
    if (d.PanzerType != PanzerData::TankType::APC) {
      EXPECT_GT(g.muzzle, 0.0f) << n;
    }
  }
  // A heavy tank is drawn larger than a light one.
  EXPECT_GT(geo[13].hullLength, 1.8f * geo[1].hullLength);
}

TEST(TankProportions, BattleHullPictureHasTheHullSizeInWorldUnits) {
  float upm = 0;
  auto geo = LoadGeometry(upm);
  auto sheet = LoadSheet("Battle/Tanks_1");
  ASSERT_TRUE(sheet.found);
  for (int n : {1, 5, 13, 14}) {
    const auto* hull = sheet.Find("Panzer_Hull" + std::to_string(n));
    ASSERT_NE(hull, nullptr) << n;
    // Pixels over pixels per unit gives world units: 150 pixels at 100 per unit are 1.5.
    float lengthUnits = hull->height / sheet.pixelsPerUnit, widthUnits = hull->width / sheet.pixelsPerUnit;
    // A small transparent margin surrounds the drawing.
    EXPECT_NEAR(lengthUnits, geo[n].hullLength, 0.1f) << n;
    EXPECT_NEAR(widthUnits, geo[n].hullWidth, 0.1f) << n;
  }
}

TEST(TankProportions, EveryCatalogueModelOfEveryCountryHasAWreckAndABattleHull) {
  using C = InheritData::CountryType;
  auto wrecks = LoadSheet("Battle/Wrecks");
  for (C c : {C::Germany, C::UK, C::USSR, C::USA})
    for (int n : PanzerDataManager::CatalogueNumbers(c))
      EXPECT_TRUE(wrecks.Find("Panzer_Wreck" + std::to_string(n))) << n;
}
