// Flags, icons, bars, the UI skin, stage maps and the battle's own art.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/art/ArtSheetTestSupport.h"

using arttest::LoadSheet;

// LoadSheet returns a reference to its cached sheet, and auto takes a copy here, so nothing done
// with flags reaches the sheet other tests get.
TEST(OtherArt, FlagSheetHoldsEveryFlagTheScreensName) {
  auto flags = LoadSheet("flags");
  // Ending the test here gives one failure for a missing sheet instead of one for each of the
  // fifteen names below.
  ASSERT_TRUE(flags.found);
  for (const char* n : {"flags_Germany", "flags_Germany_new", "flags_uk", "flags_ussr", "flags_ussr_new", "flags_usa",
                        "flags_usa_new", "flags_NKA", "flags_ROK", "flags_China", "flags_EGY1952", "flags_EGY1958",
                        "flags_EGY1972", "flags_Syria1963", "flags_ISR"})
    EXPECT_TRUE(flags.Find(n)) << n;
}

// These icons are checked as PNG files on disk, not through LoadSheet: iconMap must exist as
// iconMap.png directly under GeneratedRoot().
TEST(OtherArt, SingleIconsArePicturesAtTheirOwnPaths) {
  for (const char* n : {"iconMap", "iconTank", "iconEvent1", "iconEvent2", "iconEvent3", "iconEvent1_uk",
                        "iconEvent2_uk", "iconEvent3_uk", "iconEvent1_ussr", "iconEvent2_ussr", "iconEvent3_ussr",
                        "iconEvent1_usa", "iconEvent2_usa", "iconEvent3_usa"}) {
    auto size = arttest::PngSize(arttest::GeneratedRoot() + "/" + n + ".png");
    // Must be an ASSERT, because the next lines dereference size. It also ends the loop, so icons
    // after the first missing one are not reported.
    ASSERT_TRUE(size.has_value()) << n << ".png";
    // 32 is a lower bound for each side; larger and non-square icons pass.
    EXPECT_GE(size->first, 32) << n;
    EXPECT_GE(size->second, 32) << n;
  }
}

TEST(OtherArt, StrengtheningBarsAndSkin) {
  auto bars = LoadSheet("UpDownBar");
  for (const char* n : {"UpDownBar_0", "UpDownBar_1", "UpDownBar_2", "UpDownBar_3"}) EXPECT_TRUE(bars.Find(n)) << n;
  auto skin = LoadSheet("UI/Skin");
  for (const char* n :
       {"Button",     "ButtonPressed", "Panel",      "Dialog",    "HeaderBar",   "ListSlot",     "ListSlotSelected",
        "CheckMark",  "LockMark",      "GaugeFrame", "GaugeLife", "GaugeReload", "JoystickBase", "JoystickKnob",
        "FireButton", "LockButton",    "LockOnMark", "IconMusic", "IconSound",   "IconPalette"})
    EXPECT_TRUE(skin.Find(n)) << n;
}

// Sprite numbers start at 0 for stages and events but at 1 for battlefields: stage 235 is
// Sub1_Stage_234, while battlefield 10 is Battlefield_map10. A failure prints the stage number,
// not the sprite's.
TEST(OtherArt, EveryStageHasItsMapPicture) {
  auto sub1 = LoadSheet("Sub1_Stage");
  for (int n = 1; n <= 235; ++n) EXPECT_TRUE(sub1.Find("Sub1_Stage_" + std::to_string(n - 1))) << n;
  auto ev = LoadSheet("EventSub1_Stage");
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(ev.Find("EventSub1_Stage_" + std::to_string(n - 1))) << n;
  auto bf = LoadSheet("Battlefield_map");
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(bf.Find("Battlefield_map" + std::to_string(n))) << n;
  // Lies outside the 1 to 10 run of the loop above, so it needs a check of its own.
  EXPECT_TRUE(bf.Find("Battlefield_map99"));
}

TEST(OtherArt, BattleEffectsAreCompleteAnimations) {
  auto fx = LoadSheet("Battle/Effects");
  ASSERT_TRUE(fx.found);
  // The loop variable is a std::string, not a const char*, so that a + "_0" joins text.
  for (const std::string a : {"Hit", "Smoke", "Explosion", "MineExplosion", "Fire"}) {
    EXPECT_TRUE(fx.Find(a + "_0")) << a;
    EXPECT_TRUE(fx.Find(a + "_3")) << a;  // at least four frames
    // Frames are numbered without gaps: the last found frame is followed by none.
    int last = 0;
    while (fx.Find(a + "_" + std::to_string(last + 1))) ++last;
    // The loop stopped because frame last + 1 is missing, so this looks one number further. With
    // frames 0, 1, 2, 3 and 5, last ends at 3, frame 5 is found and the test fails.
    EXPECT_FALSE(fx.Find(a + "_" + std::to_string(last + 2))) << a << " has a gap after frame " << last;
  }
}

// Picture and wreck of a soft vehicle share one sheet, unlike the tanks, whose wrecks have a sheet
// to themselves. A new template needs its name added here and both sprites drawn.
TEST(OtherArt, EverySoftVehicleTemplateHasAPictureAndAWreck) {
  auto veh = LoadSheet("Battle/Vehicles");
  for (const char* n : {"GmcCckw_1", "GmcCckw_2", "Blitz_e1", "Jeep", "JeepGpw", "Typ82", "Blitz_e2", "Blitz_e3",
                        "Typ82_v1", "Typ82_bf2", "Blitz_bf2", "JeepGpw_bf2", "GmcCckw_bf2", "Typ82_v3", "M35",
                        "BTR-152", "GmcCckw_bf9", "Munga", "GAZ-69"}) {
    EXPECT_TRUE(veh.Find(n)) << n;
    EXPECT_TRUE(veh.Find(std::string(n) + "_Wreck")) << n;
  }
}

TEST(OtherArt, FieldObjectsAndGround) {
  auto ob = LoadSheet("Battle/Objects");
  for (const char* n :
       {"Shell_Player", "Shell_Friend", "Shell_Enemy",    "Shell_Miss", "TreadMark",   "AntitankMine", "MineCrater",
        "Sandbag",      "Hedgerow",     "HedgerowBroken", "Fence",      "FenceBroken", "Tree1",        "TreeSnow",
        "TreePalm",     "Rock1",        "Rocks",          "House1",     "HouseRuin",   "Building",     "WatchTower",
        "WaterTower",   "Barricade",    "DefensiveWall",  "DWJoint",    "CommandBase", "Trench",       "Stream"})
    EXPECT_TRUE(ob.Find(n)) << n;
  auto ter = LoadSheet("Battle/Terrain");
  // Three grounds times two periods make six sprites, from Terrain_Ordinary_War to
  // Terrain_Desert_ColdWar.
  for (const char* k : {"Ordinary", "Snow", "Desert"})
    for (const char* p : {"_War", "_ColdWar"}) EXPECT_TRUE(ter.Find(std::string("Terrain_") + k + p)) << k << p;
}

// The placement tables name tanks by template key: a catalogue number, that
// number + 1000 for escorts and friends, or 2000 + it for special enemies.
// Every tank they field needs its battle pictures and a wreck.
TEST(OtherArt, EveryTankOfThePlacementTablesHasBattlePictures) {
  const std::vector<arttest::PlacedTank> placed = arttest::PlacedTanks();
  // PlacedTanks gives an empty list when the folder is missing. Without this stop the loops below
  // would run zero times and the test would pass with nothing checked.
  ASSERT_FALSE(placed.empty()) << "no placement tables under assets/Text/Stageenemy";
  std::vector<arttest::LoadedSheet> battleSheets;
  for (const char* s :
       {"Battle/Tanks_1", "Battle/Tanks_2", "Battle/Tanks_3", "Battle/Tanks_4", "Battle/Tanks_UK",
        "Battle/Tanks_UK1944", "Battle/Tanks_USSR", "Battle/Tanks_USA", "Battle/Tanks_Enemy",
        "Battle/Tanks_EnemyAllies", "Battle/Tanks_EnemyWest", "Battle/Tanks_EnemyEast", "Battle/Tanks_BattlefieldAxis",
        "Battle/Tanks_BattlefieldAllies", "Battle/Tanks_BattlefieldColdwar"})
    battleSheets.push_back(LoadSheet(s));
  auto wrecks = LoadSheet("Battle/Wrecks");
  std::set<int> numbers;
  // Folds each key down to its catalogue number; the set then drops repeats, so 4, 1004 and 2004
  // are checked once, as 4. The 2000 test has to come first: 2004 is also at least 1000 and would
  // otherwise become 1004.
  for (const arttest::PlacedTank& tank : placed)
    numbers.insert(tank.key >= 2000 ? tank.key - 2000 : tank.key >= 1000 ? tank.key - 1000 : tank.key);
  for (int n : numbers) {
    // The wreck's name carries no suffix, so one picture serves all variants of a number and an
    // exact lookup is enough.
    EXPECT_TRUE(wrecks.Find("Panzer_Wreck" + std::to_string(n))) << n;
    // "Panzer_Hull" + n alone or with a suffix ("_e", "_v1_f"), not another number that starts with n.
    const std::string hull = "Panzer_Hull" + std::to_string(n);
    // One match in any of the sheets is enough, so this does not prove that each army's variant is
    // drawn. The names are walked by hand because Find needs the full name: for 20,
    // Panzer_Hull20_e matches but Panzer_Hull206 does not.
    bool found = false;
    for (const auto& sheet : battleSheets)
      for (const auto& r : sheet.sprites) found = found || r.name == hull || r.name.rfind(hull + "_", 0) == 0;
    EXPECT_TRUE(found) << "no battle hull for tank " << n;
  }
}
