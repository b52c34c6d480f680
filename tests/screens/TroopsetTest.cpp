// The squad hub and the owned-tank list: where the hub's buttons lead and
// what they hand over, the list's rows and squad marks, and the read-only
// detail panel with its bonuses.

#include <string>

#include "data/PanzerDataManager.h"
#include "engine/base/NumberFormat.h"
#include "screens/common/PanzerPictures.h"
#include "screens/troopset/PanzerDetailScene.h"
#include "screens/troopset/PanzerSelectPanzerScene.h"
#include "screens/troopset/TroopsetScene.h"
#include "tests/screens/TankScreenSupport.h"

namespace {

using KEY = TextManager::KEY;
using screens_test::SameColor;
using screens_test::StoredProfile;
using screens_test::StoredTank;

// Adds nothing to the shared fixture and gives these tests their own suite name. They open the
// hub, the owned-tank list or the detail scene on a stored profile and read the result by object
// name.
class TroopsetTest : public screens_test::TankScreenTest {};

TEST_F(TroopsetTest, EachHubButtonOpensItsScreen) {
  const struct {
    const char* button;
    const char* scene;
    KEY caption;
  } cases[] = {
      {"ButtonPanzers", "S010101_PanzerSelectPanzer", KEY::BUTTON_PANZERS},
      {"ButtonBuy", "S010102_PanzerSelectBuy", KEY::BUTTON_BUY},
      {"ButtonSell", "S010103_PanzerSelectSale", KEY::BUTTON_SELL},
      {"ButtonReinforce", "S010104_PanzerSelectStrengthen", KEY::BUTTON_REINFORCE},
      {"ButtonEvolve", "S010105_PanzerSelectEvolve", KEY::BUTTON_EVOLVE},
      {"ButtonBack", "S01_Menu", KEY::BUTTON_BACK},
  };
  // A click leaves the hub, so each row starts over with a fresh host and the default profile.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    TearDown();
    SetUp();
    Open(StoredProfile{}, TroopsetScene::Name);
    EXPECT_EQ(host->GetText("InformationTroopset"), TextManager::Get(KEY::INFORMATION_TROOPSET));
    EXPECT_EQ(host->GetText(c.button), TextManager::Get(c.caption));
    ASSERT_TRUE(host->Click(c.button));
    // Open clears the list of played clips, so the count holds this click alone.
    EXPECT_EQ(Plays(screens_test::kClickClip), 1);
    // The change of scene is not finished when Click returns; the frames run here let it complete
    // before the active scene is read.
    host->RunSeconds(0.5f);
    EXPECT_EQ(host->ActiveScene(), c.scene);
  }
}

TEST_F(TroopsetTest, OrganisingTheSquadHandsOverTheLevelAndTheWayBack) {
  StoredProfile p;
  // Unlike the default level of 10, so the stage number checked below can only match if the hub
  // handed over this profile's level.
  p.level = 120;
  Open(p, TroopsetScene::Name);
  EXPECT_EQ(host->GetText("ButtonOrganization"), TextManager::Get(KEY::BUTTON_ORGANIZATION));
  ASSERT_TRUE(host->Click("ButtonOrganization"));
  // Read before any further frame runs: the hand-over happens in the click itself, ahead of the
  // scene change that relies on it.
  EXPECT_EQ(InheritData::StageNumber, 120);
  EXPECT_EQ(InheritData::CalledScene, "S0101_Troopset");
  host->RunSeconds(0.5f);
  // The squad command screen opens as the hub's: its Go saves and comes back.
  EXPECT_EQ(host->ActiveScene(), "S0102Sub_CampaignCommand");
  EXPECT_EQ(host->GetText("TitleMessageText"), TextManager::Get(KEY::LABEL_ORGANIZATION2));
  EXPECT_EQ(host->GetText("CommitButtonText"), TextManager::Get(KEY::BUTTON_GO2));
}

TEST_F(TroopsetTest, OneOwnedTankFillsRowOneWithItsSquadMark) {
  Open(StoredProfile{}, PanzerSelectPanzerScene::Name);
  const auto row = PanzerDataManager::GetPanzerData(1);
  EXPECT_EQ(SlotText(1, "TextName"), row->Abbreviation);
  // Only the number is set, so the expected line is that of a tank without upgrades, like the one
  // in the default profile.
  UserPanzerCustomData tank;
  tank.PanzerNumber = 1;
  EXPECT_EQ(SlotText(1, "TextSpec"), PanzerDataManager::GetPanzerSpacEditString(tank));
  EXPECT_EQ(host->GetSpriteName("Image"), "Panzer_Side1");
  EXPECT_EQ(host->IsEnabled("CheckImage"), true);
  EXPECT_TRUE(SlotUsable(1));
  // The list has 30 slots, and those beyond the owned tanks take no touches.
  for (int k = 2; k <= 30; ++k) EXPECT_FALSE(SlotUsable(k)) << k;
  EXPECT_EQ(host->GetText("TroopsetUnitNumText"), "1 / 30");
  EXPECT_EQ(host->GetText("InformationPanzer"), TextManager::Get(KEY::INFORMATION_PANZER));
}

TEST_F(TroopsetTest, OnlySquadTanksCarryTheMarkAndTheSpecLineCountsUpgrades) {
  StoredProfile p;
  p.tanks = {{1}, {2, 3}, {3}};
  // Entries are positions in the owned list counted from 0, not tank numbers: 2 marks slot 3 and 1
  // marks slot 2. Position 0 is absent, so slot 1 has no mark, and 999 marks no tank.
  p.squad = {2, 999, 1, 999, 999};
  Open(p, PanzerSelectPanzerScene::Name);
  // Searches below the slot's own button, because the child's name repeats from slot to slot. It
  // reads the enabled state of the image, not whether its object is active.
  auto mark = [&](int slot) {
    engine::GameObject* button = engine::Host::FindAny(ScreenLayout::SlotButtonName(slot));
    return button->GetTransform()->Find("CheckImage")->GetGameObject()->GetComponent<engine::Image>()->IsEnabled();
  };
  EXPECT_FALSE(mark(1));
  EXPECT_TRUE(mark(2));
  EXPECT_TRUE(mark(3));
  EXPECT_FALSE(mark(4));
  EXPECT_EQ(SlotText(2, "TextSpec"),
            PanzerDataManager::GetPanzerSpacEditString(UserStaticData::GetUserPanzerData()[1]));
}

TEST_F(TroopsetTest, TheDetailPanelShowsCatalogueValuesAndTheBonusOfEachGroup) {
  // The tank's fields are number, hp, at, df, sp and damage. Three HP steps at 5 give +15, three
  // SP steps give 3 x 0.5 = +1.5 in speed and 3 x 0.2 = +0.6 in turning. The damage counter of 4
  // gives 4 x 3 = +12 beside ten AT steps, yet its text has the maximum colour: the colour follows
  // the group's steps, not the damage counter.
  const struct {
    const char* what;
    StoredTank tank;
    const char* text;
    const char* shown;
    bool max;
  } cases[] = {
      {"three HP steps", {2, 3}, "PlusMaxHPText", "+15", false},
      {"ten HP steps", {2, 10}, "PlusMaxHPText", "+50", true},
      {"ten AT steps: penetration", {2, 0, 10, 0, 0, 4}, "PlusPenetratingPowerText", "+10", true},
      {"ten AT steps: damage follows its own counter", {2, 0, 10, 0, 0, 4}, "PlusDamageText", "+12", true},
      {"ten AT steps: the turret is of the group", {2, 0, 10, 0, 0, 4}, "PlusTurretSpeedText", "+2.0", true},
      {"three speed steps", {2, 0, 0, 0, 3}, "PlusFwSpeedText", "+1.5", false},
      {"three speed steps: hull turning", {2, 0, 0, 0, 3}, "PlusPivotTurnSpeedText", "+0.6", false},
      {"ten armour steps", {2, 0, 0, 10}, "PlusRearArmorText", "+50", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    StoredProfile p;
    p.tanks = {c.tank};
    Open(p, PanzerSelectPanzerScene::Name);
    ASSERT_TRUE(host->Click("PanzerButton01"));
    EXPECT_EQ(host->IsActive("PanzerDetail"), true);
    EXPECT_EQ(host->GetText(c.text), c.shown);
    EXPECT_TRUE(SameColor(*host->GetColor(c.text), c.max ? ScreenLayout::BonusMaxText : ScreenLayout::BonusText));
  }
  // Continues on the panel the last row left open. These checks hold because that row uses tank 2;
  // a new last row with another tank would break them.
  const auto row = PanzerDataManager::GetPanzerData(2);
  EXPECT_EQ(host->GetText("PanzerNameText"), row->PanzerName);
  // The strengthened values are not added in; bonuses have texts of their own.
  EXPECT_EQ(host->GetText("MaxHPText"), std::to_string(row->MaxHP)) << "catalogue values, no upgrades";
  EXPECT_EQ(host->GetText("TurretSpeedText"), engine::NumberFormat::Fixed(row->TurretSpeed, 1));
  EXPECT_EQ(host->GetText("SideAngleText"), std::to_string(row->SideArmorAngle) + "\u00B0");
  EXPECT_EQ(host->GetSpriteName("PanzerSideImage"), "Panzer_Side2");
  EXPECT_EQ(host->GetText("LblBodyTurning"), TextManager::Get(KEY::LABEL_BODY_TURNING));
  // The panel is closed first, and then the list's own back button leads to the hub.
  ASSERT_TRUE(host->Click("ExitButtonSub"));
  EXPECT_EQ(host->IsActive("PanzerDetail"), false);
  ASSERT_TRUE(host->Click("ButtonBack"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), TroopsetScene::Name);
}

TEST_F(TroopsetTest, ThePicturesFollowTheLevelRule) {
  StoredProfile p;
  p.level = 185;
  Open(p, PanzerSelectPanzerScene::Name);
  // Set 4 from 185: the same sprite name, from the cold-war sheet.
  EXPECT_EQ(host->GetSpriteName("Image"), "Panzer_Side1");
  engine::GameObject* image = engine::Host::FindAny("Image");
  // The sprite name is the same in the different sets, so the name alone cannot tell which one is
  // shown. Comparing the sprite itself with that of sheet 4 does.
  EXPECT_EQ(image->GetComponent<engine::Image>()->sprite,
            PanzerPictures::Find(PanzerPictures::LoadSheets({"Panzer_Side4"}), "Panzer_Side1"));
}

TEST_F(TroopsetTest, ATankTheCatalogueDoesNotKnowLeavesOnlyItsOwnSlotEmpty) {
  // A damaged profile: a number no catalogue has.
  StoredProfile p;
  // The unknown number sits between two known ones, to show that the slots after it are still
  // filled.
  p.tanks = {{1}, {4321}, {2}};
  Open(p, PanzerSelectPanzerScene::Name);
  EXPECT_TRUE(SlotUsable(1));
  EXPECT_FALSE(SlotUsable(2));
  // The third tank keeps slot 3 and does not move up into the gap, so a slot still matches its
  // position in the owned list.
  EXPECT_TRUE(SlotUsable(3));
  EXPECT_EQ(SlotText(3, "TextName"), PanzerDataManager::GetPanzerData(2)->Abbreviation);
  EXPECT_TRUE(host->LogContains("OwnedTankList: slot 2 left empty"));
  // The count is of owned entries, so the unknown tank is included although its slot is empty.
  EXPECT_EQ(host->GetText("TroopsetUnitNumText"), "3 / 30");
}

TEST_F(TroopsetTest, TheDetailSceneGoesBackToTheList) {
  Open(StoredProfile{}, PanzerDetailScene::Name);
  ASSERT_TRUE(host->Click("ButtonBack"));
  host->RunSeconds(0.5f);
  // Back leads to the tank list and not to the hub, even when the detail scene was opened
  // directly.
  EXPECT_EQ(host->ActiveScene(), PanzerSelectPanzerScene::Name);
}

}  // namespace
