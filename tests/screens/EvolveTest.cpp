// Evolution: the list's levels and "Done", the comparison and its colours,
// the level and points checks, what an evolution keeps and changes, the
// targets a model may evolve into, and that it happens once per success
// dialog.

#include <string>
#include <vector>

#include "data/PanzerDataManager.h"
#include "screens/evolve/DispEvolveManager.h"
#include "screens/evolve/EvolveScene.h"
#include "tests/screens/TankScreenSupport.h"

namespace {

using CountryType = InheritData::CountryType;
using KEY = TextManager::KEY;
using screens_test::kConfirmClip;
using screens_test::kErrorClip;
using screens_test::SameColor;
using screens_test::StoredProfile;
using screens_test::StoredTank;

const engine::Color kBlue(0, 0, 1, 1);
// Channels are eight-bit values over 255, so 150 becomes about 0.588. expectColour below wants
// this tint where the evolved value is better, kWorse where it is worse and plain white where both
// are equal.
const engine::Color kBetter(150.0f / 255, 150.0f / 255, 1, 1);
const engine::Color kWorse(1, 150.0f / 255, 150.0f / 255, 1);

// Fixture for the evolve screen. A test opens EvolveScene over a stored profile, picks a tank with
// Choose, presses buttons by name and then reads texts, colours, sounds and UserStaticData. Tank 2
// is the subject throughout: it evolves into 14 at level 50 for 6750 points.
class EvolveTest : public screens_test::TankScreenTest {
 protected:
  // Looked up afresh on each call, so no test holds a pointer across the scene load that follows a
  // successful evolution.
  DispEvolveManager* Screen() { return Find<DispEvolveManager>("DispEvolveManager"); }
  // Scrolls first because a slot may lie outside the visible part of the list. A failed ASSERT
  // here returns from Choose only; the calling test carries on with its next line.
  void Choose(int slot) {
    ASSERT_TRUE(host->ScrollIntoView(ScreenLayout::SlotButtonName(slot)));
    ASSERT_TRUE(host->Click(ScreenLayout::SlotButtonName(slot)));
  }
  // A German player with tank 1 in the squad and tank 2, strengthened, beside it.
  static StoredProfile TankTwo(int level, int points) {
    StoredProfile p;
    p.level = level;
    p.points = points;
    // Order matters: tank 2 is the second owned tank, so tests pick it with Choose(2) and read it
    // back as GetUserPanzerData()[1]. Its four further values are the upgrades that must survive
    // an evolution.
    p.tanks = {{1}, {2, 3, 1, 2, 4}};
    p.squad = {1, 0, 999, 999, 999};
    return p;
  }
};

TEST_F(EvolveTest, TheListShowsTheLevelOfEachEvolutionOrDone) {
  Open(TankTwo(10, 0), EvolveScene::Name);
  // Tank 1 never evolves; tank 2 evolves at 50.
  EXPECT_EQ(SlotText(1, "TextPrice"), "Done");
  EXPECT_FALSE(SlotUsable(1));
  EXPECT_EQ(SlotText(2, "TextPrice"), "Tech 50");
  // Level 10 is far below 50, yet the slot stays usable: the list blocks only tanks that are done,
  // and the level is checked when EvolveButton is pressed.
  EXPECT_TRUE(SlotUsable(2));
  engine::GameObject* first = engine::Host::FindAny("PanzerButton01");
  ASSERT_NE(first, nullptr);
  const engine::Color grey(200.0f / 255, 200.0f / 255, 200.0f / 255, 1);
  EXPECT_TRUE(SameColor(first->GetComponent<engine::Image>()->color, grey));
  EXPECT_EQ(host->GetText("TroopsetUnitNumText"), "2 / 30");
}

TEST_F(EvolveTest, TheComparisonColoursEachValueOfTheEvolvedModel) {
  Open(TankTwo(50, 6750), EvolveScene::Name);
  Choose(2);
  const auto a = PanzerDataManager::GetPanzerData(2);
  const auto b = PanzerDataManager::GetPanzerData(14);
  EXPECT_EQ(host->GetText("PanzerNameText1"), a->Abbreviation);
  EXPECT_EQ(host->GetText("PanzerNameText2"), b->Abbreviation);
  EXPECT_EQ(host->GetText("PanzerTechText"), "Tech 50");
  EXPECT_EQ(host->GetText("PanzerPriceText"), "6,750P");
  EXPECT_EQ(Screen()->TotalPrice, 6750);
  EXPECT_EQ(Screen()->pz1, 2);
  EXPECT_EQ(Screen()->pz2, 14);
  EXPECT_TRUE(host->LogContains("pz1=2"));
  EXPECT_TRUE(host->LogContains("pz2=14"));
  // Larger is better, except for the load time and the armour angles.
  auto expectColour = [&](const char* text, float current, float evolved, bool smallerIsBetter) {
    // The subtraction is turned round when smaller is better, so a positive result always means an
    // improvement. A load time going from 6 to 8, for instance, gives 6 - 8 = -2 and expects
    // kWorse.
    const float better = smallerIsBetter ? current - evolved : evolved - current;
    const engine::Color want = better > 0 ? kBetter : (better < 0 ? kWorse : engine::Color::White());
    EXPECT_TRUE(SameColor(*host->GetColor(text), want)) << text << ": " << current << " -> " << evolved;
  };
  expectColour("MaxBulletNumText2", a->MaxBulletNum, b->MaxBulletNum, false);
  expectColour("LoadTimeText2", a->LoadTime, b->LoadTime, true);
  expectColour("MaxHPText2", a->MaxHP, b->MaxHP, false);
  expectColour("PenetratingPowerText2", a->PenetratingPower, b->PenetratingPower, false);
  expectColour("TurretSpeedText2", a->TurretSpeed, b->TurretSpeed, false);
  expectColour("FrontArmorAngleText2", a->FrontArmorAngle, b->FrontArmorAngle, true);
  expectColour("SideArmorAngleText2", a->SideArmorAngle, b->SideArmorAngle, true);
  expectColour("RearArmorText2", a->RearArmor, b->RearArmor, false);
  expectColour("PivotTurnSpeedText2", a->PivotTurnSpeed, b->PivotTurnSpeed, false);
  // Tank 14 reloads slower (8 s), shoots harder, and carries no turret.
  EXPECT_EQ(host->GetText("LoadTimeText2"), "8");
  // The calls above work out their colours from the catalogue; these fixed expectations also pin
  // the direction, so a wrong smallerIsBetter flag cannot go unnoticed for the load time.
  EXPECT_TRUE(SameColor(*host->GetColor("LoadTimeText2"), kWorse));
  EXPECT_TRUE(SameColor(*host->GetColor("PenetratingPowerText2"), kBetter));
  EXPECT_TRUE(SameColor(*host->GetColor("FwSpeedText2"), engine::Color::White()));
  // The current model's values are not coloured.
  EXPECT_TRUE(SameColor(*host->GetColor("MaxHPText1"), engine::Color::White()));
  EXPECT_EQ(host->GetSpriteName("PanzerSideImage2"), "Panzer_Side14");
}

TEST_F(EvolveTest, TheLevelIsCheckedBeforeThePoints) {
  // Level 49 misses the limit by one and 6749 points miss the price by one. The middle case fails
  // both checks, and its level message is what proves the order.
  const struct {
    const char* what;
    int level;
    int points;
    KEY message;
  } cases[] = {
      {"level 49", 49, 100000, KEY::MSG_EVOLVE_ERROR2},
      {"level and points too low", 49, 0, KEY::MSG_EVOLVE_ERROR2},
      {"one point short", 50, 6749, KEY::MSG_EVOLVE_ERROR1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh host and profile. The framework has already run SetUp once and runs
    // TearDown after the last case, so this order keeps the pairs balanced.
    TearDown();
    SetUp();
    Open(TankTwo(c.level, c.points), EvolveScene::Name);
    Choose(2);
    // Cleared after Choose so that the count below covers the press of EvolveButton alone.
    engine::Audio::ClearPlayed();
    ASSERT_TRUE(host->Click("EvolveButton"));
    EXPECT_EQ(Plays(kErrorClip), 1);
    EXPECT_EQ(host->GetText("MessageText"), TextManager::Get(c.message));
    EXPECT_TRUE(SameColor(*host->GetColor("MessageText"), engine::Color::Red()));
    ASSERT_TRUE(host->Click("OKButton"));
    host->RunSeconds(0.5f);
    EXPECT_EQ(host->IsActive("OKDialog"), false);
    // After a refusal OK only closes the dialog; after a success it loads the scene a second time.
    EXPECT_EQ(Loads(EvolveScene::Name), 1);
    Reload();
    EXPECT_EQ(UserStaticData::GetUserPanzerData()[1].PanzerNumber, 2);
  }
}

TEST_F(EvolveTest, EvolvingKeepsPlaceSquadAndUpgradesAndChangesOnlyTheNumber) {
  // Exactly the required level and price, so this also shows that both limits are inclusive: 6750
  // - 6750 leaves 0 points.
  Open(TankTwo(50, 6750), EvolveScene::Name);
  // A copy, not a reference, so it still holds the old state after the evolution and Reload.
  const UserPanzerCustomData before = UserStaticData::GetUserPanzerData()[1];
  Choose(2);
  engine::Audio::ClearPlayed();
  ASSERT_TRUE(host->Click("EvolveButton"));
  EXPECT_EQ(Plays(kConfirmClip), 1);
  EXPECT_EQ(host->GetText("MessageText"), TextManager::Get(KEY::MSG_EVOLVE_NOMAL1));
  EXPECT_TRUE(SameColor(*host->GetColor("MessageText"), engine::Color::White()));
  EXPECT_EQ(host->GetText("TextDataPoint"), "0");
  Reload();
  // Comparing the whole record, with just the number replaced, makes the test fail if any upgrade
  // is lost or altered.
  UserPanzerCustomData after = before;
  after.PanzerNumber = 14;
  ASSERT_EQ(UserStaticData::GetUserPanzerCount(), 2);
  EXPECT_EQ(UserStaticData::GetUserPanzerData()[1], after);
  EXPECT_EQ(UserStaticData::GetCommandList(), (std::vector<int>{1, 0, 999, 999, 999}));
  EXPECT_EQ(UserStaticData::GetPoint(), 0);
  EXPECT_TRUE(UserStaticData::isPanzerConfirmed(14));
  // OK opens the list again: tank 14 evolves no further.
  ASSERT_TRUE(host->Click("OKButton"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(Loads(EvolveScene::Name), 2);
  EXPECT_EQ(SlotText(2, "TextPrice"), "Done");
  EXPECT_FALSE(SlotUsable(2));
}

TEST_F(EvolveTest, ASecondTapEvolvesNothingAndNeverIntoTankZero) {
  // Without the guard the second evolution would turn tank 14 (which never
  // evolves: its link is 0) into tank 0.
  Open(TankTwo(50, 100000), EvolveScene::Name);
  Choose(2);
  ASSERT_TRUE(host->Click("EvolveButton"));
  EXPECT_FALSE(host->Click("EvolveButton")) << "the success dialog covers the panel";
  // Calls the handler directly, because the dialog keeps a real click from reaching the button.
  Screen()->EvolveButton();
  EXPECT_EQ(UserStaticData::GetUserPanzerData()[1].PanzerNumber, 14);
  // One charge leaves 93250; a second would leave less.
  EXPECT_EQ(UserStaticData::GetPoint(), 100000 - 6750);
}

TEST_F(EvolveTest, OnlyModelsTheCountryCanOwnAreTargets) {
  // No screen is opened here, so the texts and the catalogue are set up by hand.
  TextManager::Init();
  for (CountryType country : {CountryType::Germany, CountryType::UK, CountryType::USSR, CountryType::USA}) {
    UserStaticData::UseCountryType = country;
    PanzerDataManager::PanzerDataSet();
    // Every evolution the catalogue offers leads to a player tank of the same country.
    for (const auto& [index, number] : *PanzerDataManager::dispPzList) {
      const auto row = PanzerDataManager::GetPanzerData(number);
      // Models that never evolve are skipped, since their link need not name a tank: that of tank
      // 14 is 0.
      if (row->EvolveLevel == DispEvolveManager::NeverEvolves) continue;
      EXPECT_TRUE(DispEvolveManager::CanEvolve(*row)) << number << " -> " << row->EvolvePanzerNumber;
      EXPECT_NO_THROW(PanzerDataManager::GetPanzerData(row->EvolvePanzerNumber)) << number;
    }
  }
  // The loop ends on the USA, and the refusals below are meant for a German player.
  UserStaticData::UseCountryType = CountryType::Germany;
  PanzerDataManager::PanzerDataSet();
  // A copy, so the edits below leave the catalogue untouched.
  PanzerData row = *PanzerDataManager::GetPanzerData(2);
  EXPECT_TRUE(DispEvolveManager::CanEvolve(row));
  row.EvolveLevel = DispEvolveManager::NeverEvolves;
  EXPECT_FALSE(DispEvolveManager::CanEvolve(row));
  // Starts from a fresh copy to restore EvolveLevel. Otherwise NeverEvolves would still refuse the
  // row, and the target checks below would pass without testing the target.
  row = *PanzerDataManager::GetPanzerData(2);
  row.EvolvePanzerNumber = 0;
  EXPECT_FALSE(DispEvolveManager::CanEvolve(row)) << "no tank 0";
  row.EvolvePanzerNumber = 201;
  EXPECT_FALSE(DispEvolveManager::CanEvolve(row)) << "a Soviet tank is not Germany's to own";
  row.EvolvePanzerNumber = 901;
  EXPECT_FALSE(DispEvolveManager::CanEvolve(row)) << "an enemy row is no player tank";
}

TEST_F(EvolveTest, EitherModelsSheetOpensOverTheComparison) {
  // No points at all: looking at the comparison and the sheets does not depend on being able to
  // pay.
  Open(TankTwo(50, 0), EvolveScene::Name);
  Choose(2);
  ASSERT_TRUE(host->Click("Pz2Button"));
  EXPECT_EQ(host->IsActive("PanzerDetail2"), true);
  EXPECT_TRUE(host->LogContains("num=14"));
  EXPECT_EQ(host->GetText("PanzerNameText"), PanzerDataManager::GetPanzerData(14)->PanzerName);
  EXPECT_EQ(host->GetText("LblBullets2"), TextManager::Get(KEY::LABEL_BULLETS));
  // Empty although the owned tank 2 is strengthened: the evolved model's sheet shows no addition
  // to its MaxHP.
  EXPECT_EQ(host->GetText("PlusMaxHPText"), "");
  EXPECT_EQ(host->GetSpriteName("PanzerTopImage"), "Panzer_Top14");
  EXPECT_EQ(host->IsActive("ImageEvolveUnlock"), false);
  // The sheet must be closed before the other model's button is pressed; the comparison beneath it
  // stays open until CancelButton.
  ASSERT_TRUE(host->Click("BackButton"));
  ASSERT_TRUE(host->Click("Pz1Button"));
  EXPECT_EQ(host->GetText("PanzerNameText"), PanzerDataManager::GetPanzerData(2)->PanzerName);
  ASSERT_TRUE(host->Click("BackButton"));
  ASSERT_TRUE(host->Click("CancelButton"));
  EXPECT_EQ(host->IsActive("PanzerDetail"), false);
}

}  // namespace
