// The battlefield command screen: one owned tank for the battlefield, the
// friendly units beside it with their flags, pages and stats card, and what
// Go hands the battle (and what it leaves alone).

#include <string>
#include <vector>

#include "engine/base/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "screens/campaign/CampaignScene.h"
#include "screens/commandbf/CampaignCommandBfScene.h"
#include "screens/commandbf/DispCampaignCommandManagerBf.h"
#include "screens/common/CommandLayout.h"
#include "tests/screens/ScreenTestSupport.h"

namespace {

using CountryType = InheritData::CountryType;
using ModeType = InheritData::ModeType;
using KEY = TextManager::KEY;

// Expected once when Go is tapped before a tank has been chosen.
constexpr const char* kErrorClip = "Sound/se_error";

// Fixture for the battlefield variant, which has one tank slot where the squad screen has five.
// Profile must come before Open so that the owned tanks are in the preferences when the screen
// starts. Pick works through the picker and therefore needs the screen to be open.
class CommandBfTest : public screens_test::ScreenTest {
 protected:
  // Stores each catalogue number under a key that counts from 1, with a country part for some
  // countries: "CustomPanzerNumberUK1" for the UK. The screen refers to a tank by its position
  // from 0, so tanks[2] is picker row 3 and index 2.
  void Profile(CountryType country, const std::vector<int>& tanks) {
    const std::string c = UserStaticData::CountrySuffix(country);
    host->SetPref("SelectCountry", 1);
    host->SetPref("UseCountryType", static_cast<int>(country));
    host->SetPref("TutorialLevel", 5);
    for (std::size_t i = 0; i < tanks.size(); ++i)
      host->SetPref("CustomPanzerNumber" + UserStaticData::PanzerInfix(country) + std::to_string(i + 1), tanks[i]);
  }
  // Opens the screen as the stage screen's Go does for battlefield b.
  void Open(int b) {
    // These static fields are the screen's whole input, so they are filled before the start.
    // Battlefield 4 is padded to "Battlefield004", the name the tests later expect as the active
    // scene after Go.
    InheritData::Mode = ModeType::Battlefield;
    InheritData::StageNumber = b;
    InheritData::Stage = "Battlefield" + engine::NumberFormat::Padded(b, 3);
    InheritData::CalledScene = CampaignScene::Name;
    StandIn(InheritData::Stage);
    StartDirect(CampaignCommandBfScene::Name);
  }
  // Null when the screen is not up. The tests read fields straight through the result, so it is
  // meant for use after Open.
  DispCampaignCommandManagerBf* Screen() {
    engine::GameObject* holder = engine::Host::FindAny("DispCampaignCommandManagerBf");
    return holder != nullptr ? holder->GetComponent<DispCampaignCommandManagerBf>() : nullptr;
  }
  // Rows count from 1, and the chosen tank ends up in cmdPanzer as row minus 1. The row is
  // scrolled into reach before the tap because the picker holds up to 30.
  void Pick(int row) {
    ASSERT_TRUE(host->Click("Panzer1Button"));
    ASSERT_TRUE(host->ScrollIntoView(ScreenLayout::SlotButtonName(row)));
    ASSERT_TRUE(host->Click(ScreenLayout::SlotButtonName(row)));
  }
};

TEST_F(CommandBfTest, GoNeedsAChosenTankAndHandsItToTheBattleWithoutTouchingTheSquad) {
  Profile(CountryType::UK, {101, 102, 103});
  host->SetPref("CmdListUK1", 2);
  // A choice left from an earlier visit. It must not preselect a tank, and a refused Go must leave
  // it as it is.
  InheritData::CmdPanzer = 1;
  Open(4);
  EXPECT_EQ(host->GetText("TitleMessageText"), TextManager::Get(KEY::LABEL_ORGANIZATION3));
  EXPECT_EQ(host->GetText("CommitButtonText"), TextManager::Get(KEY::BUTTON_GO1));
  EXPECT_EQ(host->GetText("FriendliesText"), TextManager::Get(KEY::LABEL_FRIENDLIES));
  // Every visit starts with no tank chosen.
  EXPECT_EQ(Screen()->cmdPanzer, 999);
  EXPECT_EQ(host->IsEnabled("NoneText1"), true);
  engine::Audio::ClearPlayed();
  ASSERT_TRUE(host->Click("CommitButton"));
  EXPECT_EQ(Plays(kErrorClip), 1);
  EXPECT_EQ(host->GetText("MessageText"), TextManager::Get(KEY::MSG_PLAYER));
  EXPECT_EQ(host->GetColor("MessageText"), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(InheritData::CmdPanzer, 1);
  ASSERT_TRUE(host->Click("OKButton"));

  // Row 3 is tank 103 at index 2. The slot shows the tank's name and picture, while Go hands over
  // the index and not the catalogue number.
  Pick(3);
  EXPECT_EQ(host->GetText("NameText1"), PanzerDataManager::GetPanzerData(103)->Abbreviation);
  EXPECT_EQ(host->GetSpriteName("PanzerImage1"), "Panzer_Side103");
  ASSERT_TRUE(host->Click("CommitButton"));
  EXPECT_EQ(InheritData::CmdPanzer, 2);
  // The battle does not start yet: the tips are shown first and OK on them sets off the change of
  // scene.
  EXPECT_EQ(host->IsActive("TopicDialog"), true);
  EXPECT_EQ(host->GetPref("CmdListUK1"), 2);
  EXPECT_EQ(UserStaticData::GetCommandList()[0], 2);
  ASSERT_TRUE(host->Click("TopicOKButton"));
  // The tips were confirmed without touching their toggle, so no preference to hide them may be
  // written.
  EXPECT_FALSE(host->HasPref("HideTipsControl2"));
  // Entering a battle uses a slower fade than moving between menus, so more than a second has to
  // pass before the scene is checked.
  host->RunSeconds(1.2f);
  EXPECT_EQ(host->ActiveScene(), "Battlefield004");
}

TEST_F(CommandBfTest, ThePickerMarksOnlyTheChosenTank) {
  Profile(CountryType::Germany, {1, 2, 3});
  Open(1);
  Pick(2);
  // The picker closes after a choice, so it is opened again to read its marks.
  ASSERT_TRUE(host->Click("Panzer1Button"));
  // Reads the mark inside one picker row. Nothing is checked for null, so the row and its
  // CheckImage child must exist.
  auto check = [](int row) {
    engine::GameObject* o = engine::Host::FindAny(ScreenLayout::SlotButtonName(row));
    return o->GetTransform()->Find("CheckImage")->GetGameObject()->GetComponent<engine::Image>()->IsEnabled();
  };
  EXPECT_FALSE(check(1));
  EXPECT_TRUE(check(2));
  EXPECT_FALSE(check(3));
  EXPECT_EQ(host->GetText("TroopsetUnitNumText"), "3 / 30");
  // Choosing from the reopened picker replaces the earlier tank: row 3 gives index 2.
  ASSERT_TRUE(host->Click(ScreenLayout::SlotButtonName(3)));
  EXPECT_EQ(Screen()->cmdPanzer, 2);
}

// The friendly side depends on the player's country as well as the battlefield. On battlefield 9
// the UK gets "_ISR" with one page, while Germany gets "_EGY" with two.
TEST_F(CommandBfTest, TheFriendlyForcesShowTheirFlagsAndPages) {
  const struct {
    CountryType country;
    int battlefield;
    // The number of flags also says how many of the three flag pictures are in use; those beyond
    // it must be switched off.
    std::vector<std::string> flags;
    bool pages;
    const char* suffix;
  } cases[] = {
      {CountryType::USA, 7, {"flags_ROK", "flags_usa_new"}, false, "_UN"},
      {CountryType::Germany, 7, {"flags_ROK", "flags_usa_new"}, false, "_UN"},
      {CountryType::Germany, 8, {"flags_ROK", "flags_usa_new", "flags_uk"}, true, "_UN"},
      {CountryType::USSR, 10, {"flags_EGY1958"}, true, "_EGY"},
      {CountryType::UK, 9, {"flags_ISR"}, false, "_ISR"},
      {CountryType::Germany, 9, {"flags_EGY1952"}, true, "_EGY"},
      {CountryType::UK, 1, {"flags_ussr"}, false, ""},
      {CountryType::Germany, 3, {"flags_Germany"}, true, "_DY"},
  };
  const char* flagNames[] = {"FriendliesImage", "FriendliesImage2", "FriendliesImage3"};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(UserStaticData::CountrySuffix(c.country)) + " " + std::to_string(c.battlefield));
    TearDown();
    SetUp();
    // No tanks are owned here, so the friendly side has to be drawn without relying on the
    // player's own list.
    Profile(c.country, {});
    Open(c.battlefield);
    for (std::size_t i = 0; i < 3; ++i) {
      const bool used = i < c.flags.size();
      EXPECT_EQ(host->IsEnabled(flagNames[i]), used) << i;
      if (used) {
        EXPECT_EQ(host->GetSpriteName(flagNames[i]), c.flags[i]) << i;
      }
    }
    EXPECT_EQ(Screen()->subStr, c.suffix);
    EXPECT_EQ(host->IsActive("NextButton"), c.pages);
    const auto record = StageDataManager::GetStageData(c.battlefield);
    EXPECT_EQ(host->GetSpriteName("FriendImage1"),
              "Panzer_Side" + std::to_string(record->FriendPanzerNumber1) + c.suffix);
    if (!c.pages) continue;
    // Page 2 puts friends 4 to 6 into the same three places, so FriendImage1 then shows number 4.
    // A second tap wraps back to page 1.
    ASSERT_TRUE(host->Click("NextButton"));
    EXPECT_EQ(Screen()->pageNum, 2);
    EXPECT_EQ(host->GetSpriteName("FriendImage1"),
              "Panzer_Side" + std::to_string(record->FriendPanzerNumber4) + c.suffix);
    ASSERT_TRUE(host->Click("NextButton"));
    EXPECT_EQ(Screen()->pageNum, 1);
  }
}

TEST_F(CommandBfTest, AnEmptyFriendlyPositionShowsNothingToTap) {
  // The USSR's battlefield 7 has two kinds of friendly tank.
  Profile(CountryType::USSR, {});
  Open(7);
  EXPECT_EQ(host->IsEnabled("FriendImage2"), true);
  EXPECT_EQ(host->IsInteractable("FriendButton2"), true);
  EXPECT_EQ(host->IsEnabled("FriendImage3"), false);
  EXPECT_EQ(host->IsInteractable("FriendButton3"), false);
  // Whether the tap lands is not checked; what counts is that no card opens for an empty position.
  host->Click("FriendButton3");
  EXPECT_EQ(host->IsActive("PanzerDetail"), false);
}

TEST_F(CommandBfTest, TheFriendsCardShowsTheCatalogueFigures) {
  Profile(CountryType::Germany, {});
  Open(1);
  // The second position is used, so a card that opened the first friend regardless of the button
  // would fail.
  const int number = StageDataManager::GetStageData(1)->FriendPanzerNumber2;
  const auto row = PanzerDataManager::GetPanzerData(number);
  ASSERT_TRUE(host->Click("FriendButton2"));
  EXPECT_EQ(host->IsActive("PanzerDetail"), true);
  EXPECT_EQ(host->GetText("FriendDetailPzNameText"), row->PanzerName);
  EXPECT_EQ(host->GetText("FriendDetailMaxHPText"), std::to_string(row->MaxHP));
  EXPECT_EQ(host->GetText("FriendDetailBkSpeedText"), engine::NumberFormat::Fixed(row->BkSpeed * 1000.0f, 1));
  EXPECT_EQ(host->GetText("FriendDetailRearAngleText"), std::to_string(row->RearArmorAngle) + "\u00B0");
  EXPECT_EQ(host->GetText("FriendDetailPlusDamageText"), "");
  // Both card pictures carry the friendly side's suffix after the tank number, just as the small
  // pictures on the page do.
  EXPECT_EQ(host->GetSpriteName("FriendDetailSideImage"), "Panzer_Side" + std::to_string(number) + "_DG");
  EXPECT_EQ(host->GetSpriteName("FriendDetailTopImage"), "Panzer_Top" + std::to_string(number) + "_DG");
  ASSERT_TRUE(host->Click("ExitButtonSub"));
  EXPECT_EQ(host->IsActive("PanzerDetail"), false);
}

// The usual Open is split into steps to leave a gap for changing the stage list. The mode comes
// first because the list is built for it, then the list is built and changed, and only then does
// the scene start and read it.
TEST_F(CommandBfTest, AWeightLimitOnTheBattlefieldStopsGoForAHeavyTank) {
  Profile(CountryType::Germany, {1, 9});
  ScreenScenes::PrepareDirectStart(CampaignCommandBfScene::Name);
  InheritData::Mode = ModeType::Battlefield;
  StageDataManager::StageDataSet();
  // No battlefield has a limit: this one is given one.
  (*StageDataManager::sDataList)[0]->Limit = StageData::WEIGHT_LIMIT_46TONS;
  // A tank of exactly 46 t already counts as too heavy under this limit, hence the comparison with
  // >=. The assertion guards the test's own choice of tank.
  const bool heavy = PanzerDataManager::GetPanzerData(9)->Weight >= 46.0f;
  ASSERT_TRUE(heavy);
  InheritData::StageNumber = 1;
  InheritData::Stage = "Battlefield001";
  ASSERT_TRUE(host->StartScene(CampaignCommandBfScene::Name));
  // Lets one frame pass so that the new scene can set itself up before the first tap.
  host->StepFrame();
  Pick(2);
  EXPECT_EQ(host->GetText("SpecText1"), TextManager::Get(KEY::LABEL_OVERWEIGHT));
  EXPECT_EQ(host->GetColor("Panzer1Button"), CommandLayout::OverLimit);
  EXPECT_EQ(host->IsInteractable("CommitButton"), false);
  // There is only one slot, so a lighter tank simply replaces the heavy one. The colours and Go
  // must return to normal without any Clear.
  Pick(1);
  EXPECT_EQ(host->GetColor("Panzer1Button"), CommandLayout::WithinLimit);
  EXPECT_EQ(host->GetColor("SpecText1"), CommandLayout::SpecWithin);
  EXPECT_EQ(host->IsInteractable("CommitButton"), true);
  EXPECT_EQ(host->GetColor("CommitButtonText"), CommandLayout::CommitUsable);
}

// With the preference already set, a single tap on Go both hands over index 0 for row 1 and starts
// the fade.
TEST_F(CommandBfTest, WithTheTipsSwitchedOffGoStartsTheBattleAtOnce) {
  Profile(CountryType::USA, {301});
  host->SetPref("HideTipsControl2", 1);
  Open(5);
  Pick(1);
  ASSERT_TRUE(host->Click("CommitButton"));
  EXPECT_EQ(host->IsActive("TopicDialog"), false);
  EXPECT_EQ(InheritData::CmdPanzer, 0);
  host->RunSeconds(1.2f);
  EXPECT_EQ(host->ActiveScene(), "Battlefield005");
}

TEST_F(CommandBfTest, BackReturnsToTheStageScreen) {
  Profile(CountryType::USA, {301});
  Open(5);
  Pick(1);
  // A return to a menu finishes within half a second, unlike the slower change into a battle.
  ASSERT_TRUE(host->Click("ButtonBack"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), CampaignScene::Name);
  EXPECT_EQ(InheritData::CmdPanzer, 0);
}

}  // namespace
