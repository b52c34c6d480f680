// The shop: which tanks it offers at a technology level, the detail panel,
// the purchase and its refusals, and that a purchase happens once per
// success dialog.

#include <string>
#include <vector>

#include "data/PanzerDataManager.h"
#include "engine/base/NumberFormat.h"
#include "screens/shop/BuyScene.h"
#include "screens/shop/DispBuyManager.h"
#include "tests/screens/TankScreenSupport.h"

namespace {

using CountryType = InheritData::CountryType;
using KEY = TextManager::KEY;
using screens_test::kConfirmClip;
using screens_test::kErrorClip;
using screens_test::SameColor;
using screens_test::StoredProfile;
using screens_test::StoredTank;

class ShopTest : public screens_test::TankScreenTest {
 protected:
  DispBuyManager* Shop() { return Find<DispBuyManager>("DispBuyManager"); }
  // The tank numbers on offer, slot by slot.
  std::vector<int> Offered() {
    std::vector<int> numbers;
    for (const auto& [slot, number] : Shop()->buyDic) numbers.push_back(number);
    return numbers;
  }
  // The slot that offers tank `number` (0 when none does).
  int SlotOf(int number) {
    for (const auto& [slot, n] : Shop()->buyDic)
      if (n == number) return slot;
    return 0;
  }
  // Opens the panel of tank `number` through its slot, as a player would.
  void Choose(int number) {
    const int slot = SlotOf(number);
    ASSERT_NE(slot, 0) << "tank " << number << " is not on offer";
    ASSERT_TRUE(host->ScrollIntoView(ScreenLayout::SlotButtonName(slot)));
    ASSERT_TRUE(host->Click(ScreenLayout::SlotButtonName(slot)));
  }
};

TEST_F(ShopTest, OffersTheRowsWhoseWindowHoldsTheLevel) {
  // Germany at 30: tank 1 (10..30) has just left, 28 (10..30) too, 3 (30..70) has just come.
  StoredProfile p;
  p.level = 30;
  Open(p, BuyScene::Name);
  const std::vector<int> offered = Offered();
  std::vector<int> expected;
  for (const PanzerDataManager::Row& row : *PanzerDataManager::GetPanzerDataList())
    if (row->TecLvl <= 30 && 30 < row->TecLvlLow && !(row->Limited && UserStaticData::DoHavePanzer(row->PanzerNumber)))
      expected.push_back(row->PanzerNumber);
  EXPECT_EQ(offered, expected);
  EXPECT_NE(SlotOf(3), 0) << "TecLvl equal to the level is offered";
  EXPECT_EQ(SlotOf(1), 0) << "TecLvlLow equal to the level is not";
  EXPECT_EQ(SlotOf(28), 0);
  // The slot after the last offered one stays empty and unusable, its lock mark hidden.
  const int next = static_cast<int>(offered.size()) + 1;
  EXPECT_FALSE(SlotUsable(next));
  EXPECT_EQ(host->IsActive("ImageUnlock" + std::to_string(next)), false);
  EXPECT_EQ(host->GetText("TroopsetUnitNumText"), "1 / 30");
}

TEST_F(ShopTest, ASlotShowsNameSpecPictureAndPrice) {
  StoredProfile p;
  p.level = 10;
  Open(p, BuyScene::Name);
  const int slot = SlotOf(2);
  ASSERT_NE(slot, 0);
  const std::string n = std::to_string(slot);
  const auto row = PanzerDataManager::GetPanzerData(2);
  EXPECT_EQ(host->GetText("TextName" + n), row->Abbreviation);
  UserPanzerCustomData plain;
  plain.PanzerNumber = 2;
  EXPECT_EQ(host->GetText("TextSpec" + n), PanzerDataManager::GetPanzerSpacEditString(plain));
  EXPECT_EQ(host->GetText("TextPrice" + n), "13,500P");
  EXPECT_EQ(host->GetSpriteName("Image" + n), "Panzer_Side2");
  EXPECT_TRUE(SameColor(*host->GetColor("Image" + n), engine::Color::White()));
  EXPECT_TRUE(SlotUsable(slot));
  // The waiting overlay is gone once the list is built.
  EXPECT_EQ(host->IsEnabled("UpdateImage"), false);
}

TEST_F(ShopTest, TheLockedPrizeTankIsMarkedAndOfferedOnceForNothing) {
  // Tank 24 (35..135): price 0, Limited, strengthened at its own price.
  StoredProfile p;
  p.level = 40;
  p.points = 0;
  Open(p, BuyScene::Name);
  const int slot = SlotOf(24);
  ASSERT_NE(slot, 0);
  EXPECT_EQ(host->IsActive("ImageUnlock" + std::to_string(slot)), true);
  EXPECT_EQ(host->GetText("TextPrice" + std::to_string(slot)), "0P");
  Choose(24);
  EXPECT_EQ(host->IsActive("ImageBuyUnlock"), true);
  ASSERT_TRUE(host->Click("BuyButton"));
  EXPECT_EQ(host->GetText("MessageText"), TextManager::Get(KEY::MSG_BUY_NOMAL1));
  ASSERT_TRUE(host->Click("OKButton"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(Loads(BuyScene::Name), 2);
  // Owned now: a Limited row is no longer offered.
  EXPECT_EQ(SlotOf(24), 0);
  EXPECT_NE(SlotOf(9), 0) << "rows that are not Limited stay on offer";
}

TEST_F(ShopTest, TheDetailPanelShowsTheCatalogueValues) {
  StoredProfile p;
  Open(p, BuyScene::Name);
  Choose(2);
  const auto row = PanzerDataManager::GetPanzerData(2);
  EXPECT_EQ(host->IsActive("PanzerDetail"), true);
  EXPECT_EQ(host->GetText("PanzerNameText"), row->PanzerName);
  EXPECT_EQ(host->GetText("MaxHPText"), std::to_string(row->MaxHP));
  EXPECT_EQ(host->GetText("FwSpeedText"), engine::NumberFormat::Fixed(row->FwSpeed * 1000.0f, 1));
  EXPECT_EQ(host->GetText("LoadTimeText"), engine::NumberFormat::General(row->LoadTime));
  EXPECT_EQ(host->GetText("FrontAngleText"), std::to_string(row->FrontArmorAngle) + "\u00B0");
  EXPECT_EQ(host->GetText("PlusMaxHPText"), "");
  EXPECT_EQ(host->GetText("PanzerPriceText"), TextManager::Get(KEY::MSG_PRICE) + " 13,500P");
  EXPECT_EQ(host->GetSpriteName("PanzerTopImage"), "Panzer_Top2");
  EXPECT_EQ(host->IsActive("ImageBuyUnlock"), false);
  ASSERT_TRUE(host->Click("ExitButtonSub"));
  EXPECT_EQ(host->IsActive("PanzerDetail"), false);
}

TEST_F(ShopTest, BuyingWithExactlyThePriceAppendsAFreshTankAndSavesBeforeTheDialog) {
  StoredProfile p;
  p.points = 13500;
  p.tanks = {{1, 2, 0, 0, 0}};
  Open(p, BuyScene::Name);
  Choose(2);
  engine::Audio::ClearPlayed();
  ASSERT_TRUE(host->Click("BuyButton"));
  EXPECT_EQ(Plays(kConfirmClip), 1);
  EXPECT_EQ(host->IsActive("OKDialog"), true);
  EXPECT_TRUE(SameColor(*host->GetColor("MessageText"), engine::Color::White()));
  EXPECT_EQ(host->GetText("TextDataPoint"), "0");
  EXPECT_EQ(host->GetText("TroopsetUnitNumText"), "2 / 30");
  // Saved already: the next run loads the new tank at the end, without upgrades.
  Reload();
  ASSERT_EQ(UserStaticData::GetUserPanzerCount(), 2);
  EXPECT_EQ(UserStaticData::GetUserPanzerData()[0].MaxHPAdd, 2);
  UserPanzerCustomData bought;
  bought.PanzerNumber = 2;
  EXPECT_EQ(UserStaticData::GetUserPanzerData()[1], bought);
  EXPECT_EQ(UserStaticData::GetPoint(), 0);
  EXPECT_TRUE(UserStaticData::isPanzerConfirmed(2));
}

TEST_F(ShopTest, RefusalsSayWhyAndStoreNothing) {
  const struct {
    const char* what;
    int owned;
    int points;
    KEY message;
  } cases[] = {
      {"too few points", 1, 13499, KEY::MSG_BUY_ERROR2},
      {"thirty tanks, enough points", 30, 1000000, KEY::MSG_BUY_ERROR1},
      {"thirty tanks and too few points: the count first", 30, 0, KEY::MSG_BUY_ERROR1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    StoredProfile p;
    p.points = c.points;
    p.tanks.assign(static_cast<std::size_t>(c.owned), StoredTank{1});
    Open(p, BuyScene::Name);
    Choose(2);
    engine::Audio::ClearPlayed();
    ASSERT_TRUE(host->Click("BuyButton"));
    EXPECT_EQ(Plays(kErrorClip), 1);
    EXPECT_EQ(host->IsActive("OK_ERROR_Dialog"), true);
    EXPECT_EQ(host->GetText("MessageErrorText"), TextManager::Get(c.message));
    EXPECT_TRUE(SameColor(*host->GetColor("MessageErrorText"), engine::Color::Red()));
    EXPECT_EQ(UserStaticData::GetUserPanzerCount(), c.owned);
    EXPECT_EQ(UserStaticData::GetPoint(), c.points);
    // Closing the refusal goes back to the open panel.
    ASSERT_TRUE(host->Click("OKErrorButton"));
    EXPECT_EQ(host->IsActive("OK_ERROR_Dialog"), false);
    EXPECT_EQ(host->IsActive("PanzerDetail"), true);
  }
}

TEST_F(ShopTest, ASecondTapBuysNothingAndTheDialogCoversTheScreen) {
  StoredProfile p;
  p.points = 100000;
  Open(p, BuyScene::Name);
  Choose(2);
  ASSERT_TRUE(host->Click("BuyButton"));
  // The dialog lies over the panel and the list until its OK reloads the shop.
  EXPECT_FALSE(host->Click("BuyButton"));
  EXPECT_FALSE(host->Click("ButtonBack"));
  // A second tap that reaches the handler in the same moment buys nothing either.
  Shop()->BuyButton();
  EXPECT_EQ(UserStaticData::GetUserPanzerCount(), 2);
  EXPECT_EQ(UserStaticData::GetPoint(), 100000 - 13500);
  Reload();
  EXPECT_EQ(UserStaticData::GetUserPanzerCount(), 2);
}

TEST_F(ShopTest, NothingIsBoughtBeforeATankIsChosen) {
  StoredProfile p;
  Open(p, BuyScene::Name);
  Shop()->BuyButton();
  EXPECT_EQ(UserStaticData::GetUserPanzerCount(), 1);
  EXPECT_EQ(host->IsActive("OKDialog"), false);
}

TEST_F(ShopTest, TheOwnedListNeverPassesThirty) {
  // Twenty-nine tanks: the thirtieth can be bought, the thirty-first cannot.
  StoredProfile p;
  p.points = 1000000;
  p.tanks.assign(29, StoredTank{1});
  Open(p, BuyScene::Name);
  Choose(2);
  ASSERT_TRUE(host->Click("BuyButton"));
  ASSERT_TRUE(host->Click("OKButton"));
  host->RunSeconds(0.5f);
  ASSERT_EQ(UserStaticData::GetUserPanzerCount(), 30);
  Choose(2);
  ASSERT_TRUE(host->Click("BuyButton"));
  EXPECT_EQ(host->GetText("MessageErrorText"), TextManager::Get(KEY::MSG_BUY_ERROR1));
  EXPECT_EQ(UserStaticData::GetUserPanzerCount(), 30);
}

TEST_F(ShopTest, NoLevelOffersMoreRowsThanTheSlotsHold) {
  // Every level of every country: at most 11 rows at once (Germany at 130).
  TextManager::Init();
  int most = 0;
  for (CountryType country : {CountryType::Germany, CountryType::UK, CountryType::USSR, CountryType::USA}) {
    UserStaticData::UseCountryType = country;
    PanzerDataManager::PanzerDataSet();
    for (int level = 10; level <= 245; ++level) {
      int rows = 0;
      for (const PanzerDataManager::Row& row : *PanzerDataManager::GetPanzerDataList())
        if (row->TecLvl <= level && level < row->TecLvlLow) ++rows;
      most = std::max(most, rows);
      EXPECT_LE(rows, DispBuyManager::SlotCount) << static_cast<int>(country) << " at " << level;
    }
  }
  EXPECT_EQ(most, 11);
}

TEST_F(ShopTest, TheLogNamesEveryRowOnOffer) {
  StoredProfile p;
  Open(p, BuyScene::Name);
  EXPECT_TRUE(host->LogContains("Limited=False"));
  EXPECT_TRUE(host->LogContains("data.PanzerNumber=2"));
  EXPECT_TRUE(host->LogContains("DoHavePanzer=True"));
}

TEST_F(ShopTest, BackGoesToTheSquadHub) {
  StoredProfile p;
  Open(p, BuyScene::Name);
  ASSERT_TRUE(host->Click("ButtonBack"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), "S0101_Troopset");
}

}  // namespace
