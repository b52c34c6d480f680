// The encyclopedia: the delayed fill of the 40 slots from the confirmed
// tanks, the counter, the card's figures and the paint schemes of the eras
// reached.

#include <string>

#include "data/PanzerDataManager.h"
#include "engine/base/NumberFormat.h"
#include "screens/common/PanzerPictures.h"
#include "screens/dictionary/DictionaryScene.h"
#include "screens/dictionary/DispDictionaryManager.h"
#include "tests/screens/TankScreenSupport.h"

namespace {

using CountryType = InheritData::CountryType;
using KEY = TextManager::KEY;
using screens_test::StoredProfile;
using screens_test::StoredTank;

// The tests here store a profile, open the encyclopedia through the shared host, let simulated
// time pass and then read texts, sprites and slots back by object name. Whatever is read before
// that time has passed belongs to the overlay state, not to the filled list.
class DictionaryTest : public screens_test::TankScreenTest {
 protected:
  DispDictionaryManager* Screen() { return Find<DispDictionaryManager>("DispDictionaryManager"); }
  // Opens the encyclopedia and waits for its delayed set-up.
  void OpenFilled(const StoredProfile& p) {
    // The set-up runs about half a second after opening, so 0.6 s takes the test just past it.
    // Tests that need the moment before call Open directly.
    Open(p, DictionaryScene::Name);
    host->RunSeconds(0.6f);
  }
  // The sheet a picture was taken from: the set whose sheet holds that very sprite.
  static int SetOf(engine::SpritePtr sprite, const std::string& name, bool side) {
    // A sprite keeps no record of its set, so each of the four German sets is loaded in turn and
    // the sprite of the same name is compared by identity. The result is the first matching set,
    // or 0 for a null sprite or one from no set. The country is fixed, so this suits German tanks
    // only.
    for (int set = 1; set <= 4; ++set) {
      const auto sheets = PanzerPictures::OwnSheets(CountryType::Germany, set);
      if (sprite &&
          sprite == PanzerPictures::Find(PanzerPictures::LoadSheets({side ? sheets->side : sheets->top}), name))
        return set;
    }
    return 0;
  }
  engine::SpritePtr Sprite(const std::string& object) {
    // The object must exist and carry an Image, as neither lookup is checked before use.
    return engine::Host::FindAny(object)->GetComponent<engine::Image>()->sprite;
  }
};

TEST_F(DictionaryTest, TheListWaitsBehindTheOverlayForHalfASecond) {
  StoredProfile p;
  Open(p, DictionaryScene::Name);
  EXPECT_EQ(host->IsActive("UpdateImage"), true);
  EXPECT_EQ(host->GetText("UpdateText"), TextManager::Get(KEY::LABEL_UPDATEMSG));
  EXPECT_EQ(host->GetText("TextName1"), "");
  // Click returns false when the touch does not reach the named button; the same tap succeeds
  // below once the overlay is off.
  EXPECT_FALSE(host->Click("ButtonBack")) << "the overlay takes every touch";
  host->RunSeconds(0.6f);
  EXPECT_EQ(host->IsEnabled("UpdateImage"), false);
  EXPECT_EQ(host->GetText("TextName1"), PanzerDataManager::GetPanzerData(1)->Abbreviation);
  EXPECT_TRUE(host->Click("ButtonBack"));
}

TEST_F(DictionaryTest, OnlyAcquiredTanksFillTheirSlots) {
  // The UK: tanks 101 (owned), 103 and 110 (acquired once, sold since).
  StoredProfile p;
  p.country = CountryType::UK;
  // One owned tank and two merely confirmed ones must give 3 on the counter, so ownership counts
  // although 101 is absent from the confirmed list.
  p.tanks = {{101}};
  p.confirmed = {103, 110};
  OpenFilled(p);
  EXPECT_EQ(host->GetText("TroopsetUnitNumText"), "3 / 35");
  // The loop covers the slots past the country's 35 tanks too: those still show their number but
  // stay unusable and nameless.
  for (int i = 1; i <= DispDictionaryManager::SlotCount; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(host->GetText("TextNo" + n), engine::NumberFormat::Padded(i, 3)) << i;
    // A slot position is not a tank number, so it is translated through the catalogue. Slots 36
    // and up take 0, which matches none of the three tanks.
    const int number = i <= 35 ? PanzerDataManager::GetPanzerNumberByIndex(i) : 0;
    const bool acquired = number == 101 || number == 103 || number == 110;
    EXPECT_EQ(SlotUsable(i), acquired) << i;
    EXPECT_EQ(host->GetText("TextName" + n) != "", acquired) << i;
  }
  // The literal checks the padding independently of the Padded helper used in the loop.
  EXPECT_EQ(host->GetText("TextNo40"), "040");
}

TEST_F(DictionaryTest, TheSovietListFillsAllFortySlots) {
  StoredProfile p;
  p.country = CountryType::USSR;
  p.tanks = {{201}};
  // The two ranges confirm 40 + 5 = 45 tanks, and 201 is owned as well, yet the counter must read
  // 40 / 40.
  for (int i = 201; i <= 240; ++i) p.confirmed.push_back(i);
  for (int i = 261; i <= 265; ++i) p.confirmed.push_back(i);
  OpenFilled(p);
  EXPECT_EQ(host->GetText("TroopsetUnitNumText"), "40 / 40");
  EXPECT_TRUE(SlotUsable(40));
}

TEST_F(DictionaryTest, TheCardShowsTheTanksDataSheet) {
  StoredProfile p;
  OpenFilled(p);
  ASSERT_TRUE(host->Click("PanzerButton01"));
  EXPECT_EQ(host->IsActive("PanzerDetail"), true);
  // Expected values come from the catalogue row, so data changes do not break this test; the
  // literal checks near the end pin the number format itself.
  const auto row = PanzerDataManager::GetPanzerData(1);
  using engine::NumberFormat;
  EXPECT_EQ(host->GetText("PanzerNameText"), row->PanzerName);
  EXPECT_EQ(host->GetText("LengthText"), NumberFormat::Fixed(row->Length, 2) + " m");
  EXPECT_EQ(host->GetText("HeightText"), NumberFormat::Fixed(row->Height, 2) + " m");
  EXPECT_EQ(host->GetText("WeightText"), NumberFormat::Fixed(row->Weight, 1) + " t");
  EXPECT_EQ(host->GetText("SpeedText"), NumberFormat::Fixed(row->Speed, 1) + " km/h");
  EXPECT_EQ(host->GetText("MainGunText"), row->MainGun);
  EXPECT_EQ(host->GetText("CountryText"), row->Country);
  EXPECT_EQ(host->GetText("ArmorHullSideText"), std::to_string(row->SideArmor) + " mm");
  EXPECT_EQ(host->GetText("EngineText"), row->Engine);
  EXPECT_EQ(host->GetText("CrewText"), std::to_string(row->Crew));
  EXPECT_EQ(host->GetText("LblArmorHullText"), TextManager::Get(KEY::LABEL_ARMORHULL));
  EXPECT_EQ(host->GetText("LblCrewText"), TextManager::Get(KEY::LABEL_CREW));
  // The figures as written: two decimals for 6.6 m, one for 22.3 t.
  EXPECT_EQ(NumberFormat::Fixed(6.6f, 2) + " m", "6.60 m");
  EXPECT_EQ(NumberFormat::Fixed(22.3f, 1) + " t", "22.3 t");
  ASSERT_TRUE(host->Click("DetailCloseButton"));
  EXPECT_EQ(host->IsActive("PanzerDetail"), false);
}

TEST_F(DictionaryTest, TheColourButtonStepsThroughTheErasReached) {
  // The card opens on the highest set reached, and a tap past that set wraps to 1. At level 150 it
  // opens on 3, then taps give 1, 2, 3; at level 50 only set 1 is reached, so the taps stay there.
  const struct {
    int level;
    std::vector<int> sets;  // the card's set at opening, then after each tap
  } cases[] = {
      {50, {1, 1, 1}},
      {80, {2, 1, 2}},
      {150, {3, 1, 2, 3}},
      {200, {4, 1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // The cases share one test body, so the fixture is torn down and rebuilt by hand to give each
    // a fresh start. The order matters: the framework has already run SetUp before the loop and
    // runs TearDown after it.
    TearDown();
    SetUp();
    StoredProfile p;
    p.level = c.level;
    OpenFilled(p);
    EXPECT_EQ(SetOf(Sprite("Image1"), "Panzer_Side1", true), c.sets[0]) << "the list's pictures";
    ASSERT_TRUE(host->Click("PanzerButton01"));
    for (std::size_t tap = 0; tap < c.sets.size(); ++tap) {
      // Entry 0 is the state at opening, so it is checked without a tap.
      if (tap > 0) {
        ASSERT_TRUE(host->Click("NextColorButton"));
      }
      // The counter and both pictures must agree, which catches a tap that moves the number but
      // leaves a picture behind.
      EXPECT_EQ(Screen()->changeNum, c.sets[tap]) << "tap " << tap;
      EXPECT_EQ(SetOf(Sprite("PanzerSideImage"), "Panzer_Side1", true), c.sets[tap]);
      EXPECT_EQ(SetOf(Sprite("PanzerTopImage"), "Panzer_Top1", false), c.sets[tap]);
    }
  }
}

TEST_F(DictionaryTest, ASlotThatCannotBeFilledIsLoggedAndTheOthersStillFill) {
  StoredProfile p;
  // Open is used instead of OpenFilled because the catalogue must vanish between the opening and
  // the delayed fill.
  Open(p, DictionaryScene::Name);
  // The catalogue gone before the delayed set-up: every lookup fails.
  PanzerDataManager::Reset();
  host->RunSeconds(0.6f);
  EXPECT_TRUE(host->LogContains("DispdictionaryManager Start:"));
  EXPECT_TRUE(host->LogContains("i=1"));
  // The last slot's number and the removed overlay show that the fill ran to its end despite the
  // failed lookups.
  EXPECT_EQ(host->GetText("TextNo40"), "040");
  EXPECT_EQ(host->IsEnabled("UpdateImage"), false);
}

TEST_F(DictionaryTest, BackGoesToTheMainMenu) {
  OpenFilled(StoredProfile{});
  ASSERT_TRUE(host->Click("ButtonBack"));
  // The change of scene is not immediate, so time must pass before the active scene is read.
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), "S01_Menu");
}

}  // namespace
