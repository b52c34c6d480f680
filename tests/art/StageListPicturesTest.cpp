// Walks the game's real stage lists the way the stage screen and the
// battlefield command screen do, and finds every picture they ask for.
#include <gtest/gtest.h>

#include <string>

#include "core/InheritData.h"
#include "core/TextManager.h"
#include "core/UserStaticData.h"
#include "data/StageDataManager.h"
#include "engine/base/Log.h"
#include "tests/art/ArtSheetTestSupport.h"

using arttest::LoadSheet;
using Country = InheritData::CountryType;
using Mode = InheritData::ModeType;

namespace {

// Enemy name suffix of the stage screen.
std::string EnemySuffix(Country c, Mode m, int s) {
  // Outside battlefields only Germany's enemies go without a suffix throughout. For the others the
  // stage number decides, with inclusive upper ends: 50 gives _v1, 51 gives _v2, 175 gives _v3 and
  // 176 gives none. Event modes go through the same ranges.
  if (m != Mode::Battlefield) {
    if (c == Country::Germany) return "";
    if (s <= 50) return "_v1";
    if (s <= 100) return "_v2";
    if (s <= 175) return "_v3";
    return "";
  }
  // The cases below compare this with bare numbers, so reordering the CountryType enum would
  // change the suffixes without a compile error.
  int col = static_cast<int>(c);  // Germany, UK, USSR, USA
  switch (s) {
    case 1:
      return col == 0 ? "" : "_DG";
    case 2:
      return col == 0 ? "_EA" : "_YB";
    case 3:
      return col == 0 ? "" : "_DY";
    case 4:
    case 5:
    case 6:
      return col == 0 ? "" : "_3C";
    case 7:
    case 8:
      // From here on Germany no longer stands apart; the USSR does, and in battlefield 9 the UK.
      // These answers must stay opposite to FriendSheetAndSuffix: in battlefield 9 the UK fields
      // _ISR against _EGY, and the other three the reverse.
      return col == 2 ? "_UN" : "_NKA";
    case 9:
      return col == 1 ? "_EGY" : "_ISR";
    case 10:
      return col == 2 ? "_ISR" : "_EGY";
    default:
      return "";
  }
}

// The two sheets the stage screen loads (side views; tops likewise).
std::pair<std::string, std::string> StageSheets(Country c, Mode m, bool top) {
  // An enemy may be in either sheet of the pair, so the caller tries both. For the UK's campaign
  // tops they are Panzer_TopEnemyAllies and Panzer_TopEnemyWest; only the USSR gets EnemyEast as
  // the second.
  std::string v = top ? "Top" : "Side";
  if (m == Mode::Battlefield) {
    std::string a = c == Country::Germany ? "BattlefieldAllies_" : "BattlefieldAxis_";
    return {a + v, "BattlefieldColdwar_" + v};
  }
  std::string a = c == Country::Germany ? "Panzer_" + v + "Enemy" : "Panzer_" + v + "EnemyAllies";
  std::string b = c == Country::USSR ? "Panzer_" + v + "EnemyEast" : "Panzer_" + v + "EnemyWest";
  return {a, b};
}

// Friendly sheet and suffix of the battlefield command screen.
std::pair<std::string, std::string> FriendSheetAndSuffix(Country c, int b) {
  // The sheet names end in an underscore because the caller appends "Side" or "Top".
  const std::string axis = "BattlefieldAxis_", allies = "BattlefieldAllies_", cold = "BattlefieldColdwar_";
  switch (c) {
    case Country::Germany: {
      // Indexed by the battlefield number itself, so entry 0 is only a filler and b must stay
      // within 0 to 10.
      const char* sfx[] = {"", "_DG", "_YB", "_DY", "_3C", "_3C", "_3C", "_UN", "_UN", "_EGY", "_ISR"};
      return {b <= 6 ? axis : cold, sfx[b]};
    }
    case Country::UK:
      if (b <= 6) return {allies, b == 2 ? "_EA" : ""};
      return {cold, b <= 8 ? "_UN" : "_ISR"};
    case Country::USSR:
      if (b == 2) return {allies, "_EA"};
      if (b == 7 || b == 8) return {cold, "_NKA"};
      if (b == 9 || b == 10) return {cold, "_EGY"};
      return {allies, ""};
    // Takes the USA. It differs from the USSR only in battlefields 7, 8 and 10.
    default:
      if (b == 2) return {allies, "_EA"};
      if (b == 7 || b == 8) return {cold, "_UN"};
      if (b == 9) return {cold, "_EGY"};
      if (b == 10) return {cold, "_ISR"};
      return {allies, ""};
  }
}

class StageListPictures : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override { ResetAll(); }
  // The tests write to static game state, so it is reset on both sides of each test and no country
  // or mode leaks into the next one.
  static void ResetAll() {
    InheritData::Reset();
    UserStaticData::Reset();
    TextManager::Reset();
    StageDataManager::Reset();
    engine::Log::Clear();
  }
};

}  // namespace

TEST_F(StageListPictures, EveryEnemyOfEveryStageListHasItsSideAndTopView) {
  int looked = 0;
  for (Country c : {Country::Germany, Country::UK, Country::USSR, Country::USA}) {
    for (Mode m : {Mode::Campaign, Mode::Event1, Mode::Event2, Mode::Event3, Mode::Battlefield}) {
      UserStaticData::UseCountryType = c;
      InheritData::Mode = m;
      // StageDataSet takes no arguments, so country and mode have to be set before it, and it is
      // called again for each pair.
      StageDataManager::StageDataSet();
      int count = StageDataManager::GetClearStageMax();
      ASSERT_GT(count, 0) << InheritData::CountryTypeName(c) << " mode " << static_cast<int>(m);
      for (int s = 1; s <= count; ++s) {
        auto rec = StageDataManager::GetStageData(s);
        std::string sfx = EnemySuffix(c, m, s);
        for (int slot = 1; slot <= 6; ++slot) {
          int n = rec->EnemyNumber(slot);
          // 999 marks an empty slot, which has no picture to look for.
          if (n == 999) continue;
          for (bool top : {false, true}) {
            auto [a, b] = StageSheets(c, m, top);
            // For the UK's campaign stage 60, a tank numbered 4 seen from above becomes
            // Panzer_Top4_v2.
            std::string name = std::string(top ? "Panzer_Top" : "Panzer_Side") + std::to_string(n) + sfx;
            EXPECT_TRUE(LoadSheet(a).Find(name) || LoadSheet(b).Find(name))
                << InheritData::CountryTypeName(c) << " mode " << static_cast<int>(m) << " stage " << s << ": " << name
                << " in " << a << "+" << b;
            ++looked;
          }
        }
      }
    }
  }
  // If every slot were empty, no lookup would run and the test would pass; this count rules that
  // out.
  EXPECT_GT(looked, 0);
}

TEST_F(StageListPictures, EveryFriendlyUnitOfEveryBattlefieldHasItsPictures) {
  for (Country c : {Country::Germany, Country::UK, Country::USSR, Country::USA}) {
    UserStaticData::UseCountryType = c;
    InheritData::Mode = Mode::Battlefield;
    StageDataManager::StageDataSet();
    // The fixed ten matches the suffix table that b indexes in FriendSheetAndSuffix.
    for (int b = 1; b <= 10; ++b) {
      auto rec = StageDataManager::GetStageData(b);
      auto [sheet, sfx] = FriendSheetAndSuffix(c, b);
      for (int slot = 1; slot <= 6; ++slot) {
        int n = rec->FriendNumber(slot);
        if (n == 999) continue;
        for (const char* v : {"Side", "Top"}) {
          std::string name = std::string("Panzer_") + v + std::to_string(n) + sfx;
          // Friends must be in the one named sheet, with no second to fall back on. For Germany's
          // battlefield 2, number 4 is looked up as Panzer_Side4_YB in BattlefieldAxis_Side.
          EXPECT_TRUE(LoadSheet(sheet + v).Find(name))
              << InheritData::CountryTypeName(c) << " battlefield " << b << ": " << name << " in " << sheet << v;
        }
      }
    }
  }
}
