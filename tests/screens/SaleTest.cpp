// The sale: the price a tank fetches, the refusal of a squad tank, what a
// sale does to the owned list and the squad, and that a sale happens once
// per success dialog.

#include <string>
#include <vector>

#include "data/PanzerDataManager.h"
#include "engine/base/NumberFormat.h"
#include "screens/sale/DispSaleManager.h"
#include "screens/sale/SaleScene.h"
#include "tests/screens/TankScreenSupport.h"

namespace {

using KEY = TextManager::KEY;
using screens_test::kConfirmClip;
using screens_test::kErrorClip;
using screens_test::SameColor;
using screens_test::StoredProfile;
using screens_test::StoredTank;

// Tests the sale from the bare price formula up to the saved profile. The price table calls
// DispSaleManager::CheckPrice directly; the other tests store a profile, open SaleScene on the
// host and tap as a player would. Slots count from 1, while squad entries are zero-based places in
// the owned list and 999 is an empty squad place, so slot 3 is index 2. A sale takes one entry out
// of that list, so the squad has to be renumbered with it. UserStaticData is read from memory, and
// a Reload beforehand shows that the value was also saved.
const engine::Color kBlue(0, 0, 1, 1);

class SaleTest : public screens_test::TankScreenTest {
 protected:
  DispSaleManager* Sale() { return Find<DispSaleManager>("DispSaleManager"); }
  // Scrolls first because a slot low in the list can lie outside the visible part. A failed ASSERT
  // leaves just this helper, not the test that called it.
  void Choose(int slot) {
    ASSERT_TRUE(host->ScrollIntoView(ScreenLayout::SlotButtonName(slot)));
    ASSERT_TRUE(host->Click(ScreenLayout::SlotButtonName(slot)));
  }
  std::vector<int> OwnedNumbers() {
    std::vector<int> numbers;
    for (const UserPanzerCustomData& t : UserStaticData::GetUserPanzerData()) numbers.push_back(t.PanzerNumber);
    return numbers;
  }
};

TEST(SalePrice, HalfTheBoughtStepsAndHalfThePriceEveryDivisionTruncating) {
  // A step costs a fifth of the price. Worked example: 7500 / 5 = 1500, steps 3 + 2 + 0 + 1 = 6,
  // so 6 * 1500 / 2 + 7500 / 2 = 4500 + 3750 = 8250. The damage value 2 adds nothing. With 7504
  // the step is 1500, not 1500.8, which gives 750 + 3752.
  const struct {
    const char* what;
    int price;
    bool lock;
    int strengthenPrice;
    int hp, at, df, sp, damage;
    int expected;
  } cases[] = {
      {"the worked example", 7500, false, 0, 3, 2, 0, 1, 2, 8250},
      {"no upgrades", 7500, false, 0, 0, 0, 0, 0, 0, 3750},
      {"an odd price", 7501, false, 0, 0, 0, 0, 0, 0, 3750},
      {"a step price that truncates", 7504, false, 0, 1, 0, 0, 0, 0, 750 + 3752},
      {"a locked tank: steps at its own price, the half at Price", 0, true, 90000, 2, 1, 0, 0, 1, 3 * 18000 / 2},
      {"a locked tank without upgrades", 0, true, 90000, 0, 0, 0, 0, 0, 0},
      {"damage alone is no standing step", 7500, false, 0, 0, 0, 0, 0, 4, 3750},
      {"all forty steps", 90000, false, 0, 10, 10, 10, 10, 10, 40 * 18000 / 2 + 45000},
  };
  for (const auto& c : cases) {
    PanzerData row;
    row.Price = c.price;
    row.Lock = c.lock;
    // Counts for the locked rows: 90000 / 5 = 18000 a step, while the half price still comes from
    // Price, which is 0 there.
    row.StrengthenPrice = c.strengthenPrice;
    UserPanzerCustomData tank;
    tank.MaxHPAdd = c.hp;
    tank.PenetratingPowerAdd = c.at;
    tank.DamageAdd = c.damage;
    tank.FrontArmorAdd = c.df;
    tank.FwSpeedAdd = c.sp;
    EXPECT_EQ(DispSaleManager::CheckPrice(tank, row), c.expected) << c.what;
  }
}

TEST_F(SaleTest, TheListShowsWhatEachTankFetches) {
  StoredProfile p;
  // Tank 24 has Price 0 and one step of 18000, so it fetches 18000 / 2 = 9000. Tank 2 fetches 8100
  // + 6750 = 14850.
  p.tanks = {{1}, {2, 3, 2, 0, 1}, {24, 1}};
  p.squad = {0, 999, 999, 999, 999};
  Open(p, SaleScene::Name);
  EXPECT_EQ(SlotText(1, "TextPrice"), "3,750P");
  // Tank 2: Price 13500, step 2700, six standing steps.
  EXPECT_EQ(SlotText(2, "TextPrice"), engine::NumberFormat::Grouped(6 * 2700 / 2 + 6750) + "P");
  EXPECT_EQ(SlotText(3, "TextPrice"), "9,000P");
  EXPECT_TRUE(SameColor(*host->GetColor("TextPrice"), kBlue));
  EXPECT_EQ(host->GetText("TroopsetUnitNumText"), "3 / 30");
  // The squad's tank carries the mark.
  EXPECT_EQ(host->IsEnabled("CheckImage"), true);
}

TEST_F(SaleTest, ASquadTankIsRefusedAndThePanelStaysShut) {
  StoredProfile p;
  p.tanks = {{1}, {2}};
  // Slot 2 is index 1, which the squad holds in its first place, so the sale of that tank must be
  // refused.
  p.squad = {1, 0, 999, 999, 999};
  Open(p, SaleScene::Name);
  Choose(2);
  EXPECT_EQ(Plays(kErrorClip), 1);
  EXPECT_EQ(host->IsActive("PanzerDetail"), false);
  EXPECT_EQ(host->GetText("MessageText"), TextManager::Get(KEY::MSG_SELL_ERROR1));
  EXPECT_TRUE(SameColor(*host->GetColor("MessageText"), engine::Color::Red()));
  ASSERT_TRUE(host->Click("OKButton"));
  // Gives a scene change time to happen, so that the load count of 1 below really shows that none
  // was started.
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->IsActive("OKDialog"), false);
  EXPECT_EQ(Loads(SaleScene::Name), 1) << "OK after a refusal only closes the dialog";
  EXPECT_EQ(UserStaticData::GetUserPanzerCount(), 2);
}

TEST_F(SaleTest, TheDetailPanelShowsTheBonusesAndThePrice) {
  StoredProfile p;
  p.tanks = {{1}, {2, 10, 4, 0, 3}};
  Open(p, SaleScene::Name);
  Choose(2);
  EXPECT_EQ(host->IsActive("PanzerDetail"), true);
  EXPECT_EQ(host->GetText("PlusMaxHPText"), "+50");
  EXPECT_TRUE(SameColor(*host->GetColor("PlusMaxHPText"), ScreenLayout::BonusMaxText));
  EXPECT_EQ(host->GetText("PlusDamageText"), "+12");
  EXPECT_TRUE(SameColor(*host->GetColor("PlusDamageText"), ScreenLayout::BonusText));
  EXPECT_EQ(host->GetText("PlusFwSpeedText"), "+1.5");
  // The upgrades 10 + 4 + 0 + 3 make 17 steps: 17 * 2700 / 2 = 22950, plus 6750 is 29700.
  const int price = 17 * 2700 / 2 + 6750;
  EXPECT_EQ(Sale()->PanzerPrice, price);
  EXPECT_EQ(host->GetText("PanzerPriceText"),
            TextManager::Get(KEY::MSG_PRICE) + " " + engine::NumberFormat::Grouped(price) + "P");
  EXPECT_TRUE(SameColor(*host->GetColor("PanzerPriceText"), kBlue));
}

TEST_F(SaleTest, SellingMovesTheLaterTanksUpAndTheSquadKeepsItsTanks) {
  StoredProfile p;
  p.points = 1000;
  p.tanks = {{1}, {2}, {3}, {4}, {5}, {6}};
  // Indices 0, 3 and 5 are tanks 1, 4 and 6. Selling index 2 moves the last two down by one, so
  // the list must become 0, 2, 4 to name the same tanks.
  p.squad = {0, 3, 5, 999, 999};
  Open(p, SaleScene::Name);
  Choose(3);
  ASSERT_TRUE(host->Click("ButtonSell"));
  EXPECT_EQ(Plays(kConfirmClip), 1);
  EXPECT_EQ(host->GetText("MessageText"), TextManager::Get(KEY::MSG_SELL_NOMAL1));
  EXPECT_EQ(host->GetText("TroopsetUnitNumText"), "5 / 30");
  // Saved: the next run has the same squad tanks at their new places.
  Reload();
  EXPECT_EQ(OwnedNumbers(), (std::vector<int>{1, 2, 4, 5, 6}));
  EXPECT_EQ(UserStaticData::GetCommandList(), (std::vector<int>{0, 2, 4, 999, 999}));
  EXPECT_EQ(UserStaticData::GetPoint(), 1000 + 19500 / 2);
  // OK opens the screen again on the new list.
  ASSERT_TRUE(host->Click("OKButton"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(Loads(SaleScene::Name), 2);
  EXPECT_EQ(SlotText(3, "TextName"), PanzerDataManager::GetPanzerData(4)->Abbreviation);
  EXPECT_FALSE(SlotUsable(6));
}

TEST_F(SaleTest, ASecondTapSellsNothing) {
  // Without the guard the same index would now name the next tank, 3.
  StoredProfile p;
  p.points = 0;
  p.tanks = {{1}, {2}, {3}};
  Open(p, SaleScene::Name);
  Choose(2);
  ASSERT_TRUE(host->Click("ButtonSell"));
  EXPECT_FALSE(host->Click("ButtonSell")) << "the success dialog covers the panel";
  // Calls the handler directly, because the dialog keeps a real tap from reaching the button. The
  // chosen index 1 is still set and now belongs to tank 3.
  Sale()->SaleButton();
  EXPECT_EQ(OwnedNumbers(), (std::vector<int>{1, 3}));
  EXPECT_EQ(UserStaticData::GetPoint(), 13500 / 2);
}

TEST_F(SaleTest, NoSquadSlotPointsPastTheListAfterASale) {
  // A squad slot that already points past the list (a profile changed
  // behind the screen's back) is emptied with the sale; the player's own
  // slot keeps its tank.
  StoredProfile p;
  p.tanks = {{1}, {2}, {3}};
  Open(p, SaleScene::Name);
  // Changed in memory after the screen has opened. Selling index 1 turns 2 into 1; 7 lies beyond
  // the remaining two tanks even when lowered by one, so it becomes 999.
  UserStaticData::GetCommandList() = {0, 2, 7, 999, 999};
  Choose(2);
  ASSERT_TRUE(host->Click("ButtonSell"));
  EXPECT_EQ(UserStaticData::GetCommandList(), (std::vector<int>{0, 1, 999, 999, 999}));
}

}  // namespace
