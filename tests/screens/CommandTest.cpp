// The squad command screen: the five slots filled from the owned tanks,
// the swap, Clear, the weight limits, the tips before a battle, what Go
// saves and where it leads, and that nothing is saved without Go.

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "screens/campaign/CampaignScene.h"
#include "screens/command/CampaignCommandScene.h"
#include "screens/command/DispCampaignCommandManager.h"
#include "screens/common/CommandLayout.h"
#include "tests/screens/ScreenTestSupport.h"

namespace {

using CountryType = InheritData::CountryType;
using ModeType = InheritData::ModeType;
using KEY = TextManager::KEY;
using screens_test::kClickClip;

// Expected when Go is refused because slot 1 is empty.
constexpr const char* kErrorClip = "Sound/se_error";
// Used both as the calling scene and as the place Go must return to when the screen was opened
// from the hub.
constexpr const char* kHub = "S0101_Troopset";

// The first number of Germany's player list whose model is (not) at least this heavy.
int GermanTank(bool heavy, float tonnes) {
  // Looks through the catalogue in its own order. The caller must have loaded it, which is why
  // tests run PrepareDirectStart before asking for a tank.
  for (const PanzerData& row : PanzerDataManager::CatalogueBaseStatistics(CountryType::Germany)) {
    // Rows above this number are not in the player's list, so they cannot be used as owned tanks.
    if (row.PanzerNumber > PanzerDataManager::MaxPanzerNumberDe) continue;
    // One comparison serves both directions. With 46 t asked, a 50 t row matches when heavy is
    // true and a 30 t row matches when it is false.
    if ((row.Weight >= tonnes) == heavy) return row.PanzerNumber;
  }
  // Zero means that no row fits; it is not a tank number, so a caller can test for it.
  return 0;
}

// Fixture for the five-slot squad. Three copies of the squad matter: cmdListWk is what the screen
// is editing, GetCommandList is the profile in memory, and the CmdListGermany keys are the saved
// state. Tests compare them to show that edits stay in the first until Go. Slots hold positions in
// the owned list counted from 0, with 999 for an empty slot.
class CommandTest : public screens_test::ScreenTest {
 protected:
  // A German player owning these tanks with this squad.
  void Profile(const std::vector<int>& tanks, const std::vector<int>& squad) {
    host->SetPref("SelectCountry", 1);
    host->SetPref("UseCountryType", 0);
    host->SetPref("TutorialLevel", 5);
    host->SetPref("ClearStageGermany", 100);
    // Keys count from 1 while squad entries count from 0, so squad value 2 means the tank stored
    // under "CustomPanzerNumber3".
    for (std::size_t i = 0; i < tanks.size(); ++i)
      host->SetPref("CustomPanzerNumber" + std::to_string(i + 1), tanks[i]);
    for (std::size_t i = 0; i < squad.size(); ++i) host->SetPref("CmdListGermany" + std::to_string(i + 1), squad[i]);
  }
  // Opens the screen as the stage screen's Go does for campaign stage s.
  void FromStage(int s) {
    InheritData::Mode = ModeType::Campaign;
    InheritData::CalledScene = CampaignScene::Name;
    InheritData::StageNumber = s;
    // Pads the number to three digits by hand: 5 gives "Stage005", 20 gives "Stage020", and from
    // 100 on nothing is added.
    InheritData::Stage = "Stage" + std::string(s < 10 ? "00" : s < 100 ? "0" : "") + std::to_string(s);
    StandIn(InheritData::Stage);
    ScreenScenes::PrepareDirectStart(CampaignCommandScene::Name);
    // The stage list of the mode, as the stage screen built it.
    StageDataManager::StageDataSet();
    ASSERT_TRUE(host->StartScene(CampaignCommandScene::Name));
    host->StepFrame();
  }
  // From the hub StageNumber carries a level and not a stage, and CalledScene tells the two apart.
  // Treating the number as a stage here would apply a limit that has nothing to do with the visit.
  void FromHub(int level) {
    InheritData::Mode = ModeType::Campaign;
    InheritData::CalledScene = kHub;
    InheritData::StageNumber = level;
    StandIn(kHub);
    StartDirect(CampaignCommandScene::Name);
  }
  // Null before the screen has started; tests that read cmdListWk through it do so after the
  // start.
  DispCampaignCommandManager* Screen() {
    engine::GameObject* holder = engine::Host::FindAny("DispCampaignCommandManager");
    return holder != nullptr ? holder->GetComponent<DispCampaignCommandManager>() : nullptr;
  }
  // Fills slot `slot` (1-5) with picker row `row` (1-30), as a player would.
  void Pick(int slot, int row) {
    ASSERT_TRUE(host->Click("Panzer" + std::to_string(slot) + "Button"));
    const std::string name = ScreenLayout::SlotButtonName(row);
    ASSERT_TRUE(host->ScrollIntoView(name)) << name;
    ASSERT_TRUE(host->Click(name)) << name;
  }
  // Reads the saved keys and not the profile in memory. A missing key comes back as -1, which
  // cannot be mistaken for an empty slot's 999.
  std::vector<int> SavedSquad() {
    std::vector<int> squad;
    for (int i = 1; i <= 5; ++i) squad.push_back(host->GetPref("CmdListGermany" + std::to_string(i), -1));
    return squad;
  }
};

// Slot 1 holds index 2, which is tank 3, and slot 3 holds index 0, which is tank 1. Slots without
// a tank show the "none" text in place of a name.
TEST_F(CommandTest, TheSlotsShowTheSavedSquadAndTheStagePathsCaptions) {
  Profile({1, 2, 3}, {2, 999, 0, 999, 999});
  FromStage(20);
  EXPECT_EQ(host->GetText("InformationOrganization"), TextManager::Get(KEY::INFORMATION_ORGANIZATION));
  EXPECT_EQ(host->GetText("TitleMessageText"), TextManager::Get(KEY::LABEL_ORGANIZATION1));
  EXPECT_EQ(host->GetText("CommitButtonText"), TextManager::Get(KEY::BUTTON_GO1));
  EXPECT_EQ(host->GetText("ResetButtonText"), TextManager::Get(KEY::BUTTON_RESET));
  const auto third = PanzerDataManager::GetPanzerData(3);
  EXPECT_EQ(host->GetText("NameText1"), third->Abbreviation);
  EXPECT_EQ(host->GetText("SpecText1"),
            PanzerDataManager::GetPanzerSpacEditString(UserStaticData::GetUserPanzerCustomData(2)));
  EXPECT_EQ(host->GetSpriteName("PanzerImage1"), "Panzer_Side3");
  EXPECT_EQ(host->IsEnabled("NoneText1"), false);
  EXPECT_EQ(host->IsEnabled("NameText2"), false);
  EXPECT_EQ(host->IsEnabled("NoneText2"), true);
  EXPECT_EQ(host->GetText("NoneText2"), TextManager::Get(KEY::LABEL_NONE));
  EXPECT_EQ(host->GetSpriteName("PanzerImage3"), "Panzer_Side1");
  EXPECT_EQ(host->IsInteractable("CommitButton"), true);
  EXPECT_EQ(host->GetColor("CommitButtonText"), CommandLayout::CommitUsable);
}

TEST_F(CommandTest, SlotOneNeverGoesEmptyIntoABattle) {
  Profile({1, 2, 3}, {0, 1, 2, 999, 999});
  FromStage(5);
  engine::Audio::ClearPlayed();
  // Clear empties the slots on the screen only; the saved squad is still unchanged when it is
  // compared further down.
  ASSERT_TRUE(host->Click("ResetButton"));
  EXPECT_EQ(Plays(kClickClip), 1);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(host->IsEnabled("NoneText" + std::to_string(i)), true) << i;
  engine::Audio::ClearPlayed();
  // Clear, then an escort alone: Go is refused.
  Pick(3, 2);
  ASSERT_TRUE(host->Click("CommitButton"));
  EXPECT_EQ(Plays(kErrorClip), 1);
  EXPECT_EQ(host->IsActive("OKDialog"), true);
  EXPECT_EQ(host->GetText("MessageText"), TextManager::Get(KEY::MSG_PLAYER));
  EXPECT_EQ(host->GetColor("MessageText"), engine::Color(1, 0, 0, 1));
  // A refused Go must save nothing, so the keys still hold the squad from before Clear.
  EXPECT_EQ(SavedSquad(), (std::vector<int>{0, 1, 2, 999, 999}));
  EXPECT_EQ(host->IsActive("TopicDialog"), false);
  ASSERT_TRUE(host->Click("OKButton"));
  // Slot 1 filled: Go saves the squad and shows the tips.
  Pick(1, 3);
  ASSERT_TRUE(host->Click("CommitButton"));
  // Rows 3 and 2 became indices 2 and 1, in slots 1 and 3. Go has to write both the saved keys and
  // the squad in memory, so the two are checked separately.
  EXPECT_EQ(SavedSquad(), (std::vector<int>{2, 999, 1, 999, 999}));
  EXPECT_EQ(UserStaticData::GetCommandList(), (std::vector<int>{2, 999, 1, 999, 999}));
  EXPECT_EQ(host->IsActive("TopicDialog"), true);
  EXPECT_EQ(host->GetText("TopicMessage1"), TextManager::Get(KEY::TU_MENU_MSG101));
  EXPECT_EQ(host->GetText("TopicMessage4"), TextManager::Get(KEY::TU_MENU_MSG104));
  EXPECT_EQ(host->GetText("TopicToggleLabel"), TextManager::Get(KEY::TOGGLE_DONOTSHOWAGAIN));
}

// Slots and rows count from 1, squad values from 0. In the first case row 3 is index 2, which sits
// in slot 4; slot 2 held index 1, so the two trade places and no tank appears twice.
TEST_F(CommandTest, PickingATankThatSitsInAnotherSlotSwapsTheTwo) {
  const struct {
    std::vector<int> squad;
    int slot;
    int row;
    std::vector<int> after;
  } cases[] = {
      // Slot 2 takes slot 4's tank; slot 4 gets slot 2's, or goes empty.
      {{0, 1, 999, 2, 999}, 2, 3, {0, 2, 999, 1, 999}},
      {{0, 999, 999, 2, 999}, 2, 3, {0, 2, 999, 999, 999}},
      // A slot given the tank it holds stays as it is.
      {{0, 1, 999, 2, 999}, 4, 3, {0, 1, 999, 2, 999}},
      // A tank not in the squad simply replaces the slot's.
      {{0, 1, 999, 2, 999}, 1, 4, {3, 1, 999, 2, 999}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " <- row " + std::to_string(c.row));
    TearDown();
    SetUp();
    Profile({1, 2, 3, 4}, c.squad);
    FromStage(5);
    Pick(c.slot, c.row);
    EXPECT_EQ(Screen()->cmdListWk, c.after);
    // Only Go changes the profile.
    EXPECT_EQ(UserStaticData::GetCommandList(), c.squad);
  }
}

TEST_F(CommandTest, ThePickerShowsTheOwnedTanksAndMarksTheSquad) {
  // The squad names indices 4 and 0, so rows 5 and 1 carry the mark, whichever slot the picker was
  // opened for.
  Profile({1, 2, 3, 4, 9, 14, 16}, {4, 0, 999, 999, 999});
  FromStage(5);
  ASSERT_TRUE(host->Click("Panzer2Button"));
  EXPECT_EQ(host->GetText("TroopsetUnitNumText"), "7 / 30");
  for (int r = 1; r <= 7; ++r) {
    SCOPED_TRACE(r);
    const std::string row = ScreenLayout::SlotButtonName(r);
    EXPECT_EQ(host->IsInteractable(row), true);
    engine::GameObject* o = engine::Host::FindAny(row);
    auto* check = o->GetTransform()->Find("CheckImage")->GetGameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(check->IsEnabled(), r == 1 || r == 5);
  }
  // Seven tanks are owned, so rows 8 to 30 must not take a tap.
  for (int r = 8; r <= 30; ++r) EXPECT_NE(host->IsInteractable(ScreenLayout::SlotButtonName(r)), true) << r;
  engine::GameObject* fifth = engine::Host::FindAny(ScreenLayout::SlotButtonName(5));
  EXPECT_EQ(fifth->GetTransform()->Find("TextName")->GetGameObject()->GetComponent<engine::Text>()->text,
            PanzerDataManager::GetPanzerData(9)->Abbreviation);
  // Closing it changes nothing, and its rows are out of reach.
  ASSERT_TRUE(host->Click("MenuExitButton"));
  EXPECT_EQ(host->IsActive("PanelSelectPanzer"), false);
  // The row was usable a moment ago; with the panel closed the tap must find nothing.
  EXPECT_FALSE(host->Click(ScreenLayout::SlotButtonName(2)));
  EXPECT_EQ(Screen()->cmdListWk, (std::vector<int>{4, 0, 999, 999, 999}));
}

TEST_F(CommandTest, ATankOverTheStagesWeightLimitStopsGoUntilItLeavesTheSquad) {
  // Loads the catalogue just to find one heavy and one light tank. The restart below then gives
  // the real test a fresh state in which the two can be written as owned.
  ScreenScenes::PrepareDirectStart(CampaignCommandScene::Name);
  const int heavy = GermanTank(true, 46.0f);
  const int light = GermanTank(false, 46.0f);
  ASSERT_NE(heavy, 0);
  ASSERT_NE(light, 0);
  TearDown();
  SetUp();
  Profile({light, heavy}, {0, 999, 999, 999, 999});
  FromStage(54);  // tanks of 46 t and more are barred
  EXPECT_EQ(host->IsInteractable("CommitButton"), true);
  EXPECT_EQ(host->GetColor("Panzer1Button"), CommandLayout::WithinLimit);
  EXPECT_EQ(host->GetColor("SpecText1"), CommandLayout::SpecWithin);
  // Row 2 is the heavy tank. One tank over the limit in any used slot is enough to block Go, even
  // though slot 1 holds a permitted one.
  Pick(2, 2);
  EXPECT_EQ(host->GetText("SpecText2"), TextManager::Get(KEY::LABEL_OVERWEIGHT));
  EXPECT_EQ(host->GetColor("SpecText2"), CommandLayout::SpecOver);
  EXPECT_EQ(host->GetColor("Panzer2Button"), CommandLayout::OverLimit);
  EXPECT_EQ(host->IsInteractable("CommitButton"), false);
  EXPECT_EQ(host->GetColor("CommitButtonText"), CommandLayout::CommitDisabled);
  host->Click("CommitButton");
  EXPECT_EQ(host->IsActive("TopicDialog"), false);
  EXPECT_EQ(SavedSquad(), (std::vector<int>{0, 999, 999, 999, 999}));
  // Clear takes it out and Go is usable again.
  ASSERT_TRUE(host->Click("ResetButton"));
  // Only weight disables the button. After Clear slot 1 is empty and Go can be tapped again, but
  // an empty slot 1 would be refused at the tap with a message.
  EXPECT_EQ(host->IsInteractable("CommitButton"), true);
  EXPECT_EQ(host->GetColor("Panzer2Button"), CommandLayout::WithinLimit);
  Pick(1, 1);
  EXPECT_EQ(host->IsInteractable("CommitButton"), true);
}

// The two limits differ at their bound: 46 t bars a tank of exactly 46.0, while 50 t still admits
// 50.0 and bars 50.1. With no limit even 188 t passes.
TEST_F(CommandTest, TheWeightLimitsTreatTheirBoundsAsTheyAreWritten) {
  const struct {
    StageData::LimitCode limit;
    float weight;
    bool over;
  } cases[] = {
      {StageData::WEIGHT_LIMIT_46TONS, 46.0f, true},  {StageData::WEIGHT_LIMIT_46TONS, 45.9f, false},
      {StageData::WEIGHT_LIMIT_50TONS, 50.0f, false}, {StageData::WEIGHT_LIMIT_50TONS, 50.1f, true},
      {StageData::LIMIT_NOTHING, 188.0f, false},
  };
  for (const auto& c : cases) EXPECT_EQ(CommandLayout::IsOverweight(c.limit, c.weight), c.over) << c.weight;
}

TEST_F(CommandTest, FromTheSquadHubThereIsNoWeightTestAndGoOnlySavesAndGoesBack) {
  ScreenScenes::PrepareDirectStart(CampaignCommandScene::Name);
  const int heavy = GermanTank(true, 46.0f);
  TearDown();
  SetUp();
  Profile({1, heavy}, {0, 1, 999, 999, 999});
  host->SetPref("TechnologyLevelGermany", 54);
  // The level is 54 on purpose: campaign stage 54 bars tanks of 46 t and more, so mistaking the
  // level for a stage would mark the heavy tank and disable Go.
  FromHub(54);
  EXPECT_EQ(host->GetText("TitleMessageText"), TextManager::Get(KEY::LABEL_ORGANIZATION2));
  EXPECT_EQ(host->GetText("CommitButtonText"), TextManager::Get(KEY::BUTTON_GO2));
  EXPECT_NE(host->GetText("SpecText2"), TextManager::Get(KEY::LABEL_OVERWEIGHT));
  EXPECT_EQ(host->IsInteractable("CommitButton"), true);
  // The music has to be running beforehand, or the later check that it goes on would prove
  // nothing.
  MainSoundScript::main->PlaySound();
  // Row 2 is index 1, which already sits in slot 2. Slot 3 takes it and slot 2 receives slot 3's
  // emptiness, giving 0, 999, 1.
  Pick(3, 2);
  ASSERT_TRUE(host->Click("CommitButton"));
  EXPECT_EQ(host->IsActive("TopicDialog"), false);
  EXPECT_EQ(SavedSquad(), (std::vector<int>{0, 999, 1, 999, 999}));
  // The music goes on: there is no battle.
  EXPECT_TRUE(MainSoundScript::IsStarted());
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), kHub);
}

// The pick changes only the screen's working list. Leaving by Back must keep both the squad in
// memory and the saved keys as they were.
TEST_F(CommandTest, BackDropsTheChanges) {
  Profile({1, 2}, {0, 999, 999, 999, 999});
  FromStage(5);
  Pick(2, 2);
  ASSERT_TRUE(host->Click("ButtonBack"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), CampaignScene::Name);
  EXPECT_EQ(UserStaticData::GetCommandList(), (std::vector<int>{0, 999, 999, 999, 999}));
  EXPECT_EQ(SavedSquad(), (std::vector<int>{0, 999, 999, 999, 999}));
}

TEST_F(CommandTest, TheTipsCanBeSwitchedOffAndTheBattleStartsWithTheSlowFade) {
  Profile({1}, {0, 999, 999, 999, 999});
  FromStage(12);
  MainSoundScript::main->PlaySound();
  ASSERT_TRUE(host->Click("CommitButton"));
  ASSERT_EQ(host->IsActive("TopicDialog"), true);
  // The toggle alone does not start anything; the preference is checked once OK has closed the
  // tips.
  ASSERT_TRUE(host->Click("TopicToggle"));
  ASSERT_TRUE(host->Click("TopicOKButton"));
  EXPECT_EQ(host->GetPref("HideTipsControl2"), 1);
  EXPECT_EQ(host->IsActive("TopicDialog"), false);
  // Unlike the hub path, going into a battle stops the menu music, and at once, before the fade
  // ends.
  EXPECT_FALSE(MainSoundScript::IsStarted());
  // About a second into a battle, not the quarter second of the menus.
  host->RunSeconds(0.6f);
  EXPECT_EQ(host->ActiveScene(), CampaignCommandScene::Name);
  host->RunSeconds(0.6f);
  EXPECT_EQ(host->ActiveScene(), "Stage012");

  // The next time Go goes straight into the battle.
  ASSERT_TRUE(host->StartScene(CampaignCommandScene::Name));
  host->StepFrame();
  ASSERT_TRUE(host->Click("CommitButton"));
  EXPECT_EQ(host->IsActive("TopicDialog"), false);
  host->RunSeconds(1.2f);
  EXPECT_EQ(host->ActiveScene(), "Stage012");
}

// The help uses its own dialog but the same tip texts as the one before a battle, and opening it
// must not depend on Go.
TEST_F(CommandTest, TheHelpShowsTheTipsAndClosesAgain) {
  Profile({1}, {0, 999, 999, 999, 999});
  FromStage(12);
  ASSERT_TRUE(host->Click("QuestionButton"));
  EXPECT_EQ(host->IsActive("QuestionDialog"), true);
  EXPECT_EQ(host->GetText("QuestionMessage2"), TextManager::Get(KEY::TU_MENU_MSG102));
  ASSERT_TRUE(host->Click("QuestionOKButton"));
  EXPECT_EQ(host->IsActive("QuestionDialog"), false);
}

TEST_F(CommandTest, ASlotNamingNoOwnedTankShowsEmpty) {
  Profile({1, 2}, {0, 1, 999, 999, 999});
  // Prepares the start first and damages the squad afterwards, so that the screen meets the
  // damaged list when it starts. Done the other way round, preparation could replace it with the
  // saved one.
  ScreenScenes::PrepareDirectStart(CampaignCommandScene::Name);
  // A damaged squad in memory: indices past the owned list.
  UserStaticData::GetCommandList() = {0, 7, -2, 999, 999};
  ASSERT_TRUE(host->StartScene(CampaignCommandScene::Name));
  host->StepFrame();
  // Two tanks are owned, so only indices 0 and 1 are valid. Both 7 and -2 become 999 instead of
  // being used to look up a tank, and the good entry in slot 1 is kept.
  EXPECT_EQ(Screen()->cmdListWk, (std::vector<int>{0, 999, 999, 999, 999}));
  EXPECT_EQ(host->IsEnabled("NoneText2"), true);
  EXPECT_EQ(host->IsEnabled("NoneText3"), true);
  EXPECT_TRUE(host->LogContains("slot 2 names no owned tank: 7"));
}

}  // namespace
