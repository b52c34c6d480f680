// The stage screen: which stages it offers, what it shows of a stage in
// each mode (conditions, hazards, map, enemies and their card, best time),
// what its Go hands the command screens, and that a stage whose picture or
// enemy slot is missing shows nothing there instead of failing.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "screens/battlefield/BattlefieldScene.h"
#include "screens/battlemenu/BattleMenuScene.h"
#include "screens/campaign/CampaignScene.h"
#include "screens/campaign/DispCampaignManager.h"
#include "screens/command/CampaignCommandScene.h"
#include "screens/commandbf/CampaignCommandBfScene.h"
#include "screens/common/PanzerStatTexts.h"
#include "screens/event/EventScene.h"
#include "tests/screens/ScreenTestSupport.h"

namespace {

using CountryType = InheritData::CountryType;
using ModeType = InheritData::ModeType;
using KEY = TextManager::KEY;
using screens_test::kClickClip;

// The sound a refused Go must make. The prize test counts it with Plays, which matches on this
// exact clip name.
constexpr const char* kErrorClip = "Sound/se_error";

// Fixture for the stage screen. A test first writes saved preferences with Profile, then Open sets
// the shared InheritData fields and starts the scene, and Screen or Chooser then reach the live
// objects. Tests that loop over cases call TearDown and SetUp by hand in that order: the framework
// has already run SetUp before the body and runs TearDown after it, so the pairs stay balanced.
// Pointers taken from Screen or Chooser must not be kept across such a restart.
class CampaignTest : public screens_test::ScreenTest {
 protected:
  // Writes the progress keys that carry the country's suffix. The cleared count here is the
  // campaign's own; event modes count under other keys, so event tests pass 0 and set theirs
  // separately.
  void Profile(CountryType country, int cleared, int level = 10) {
    const std::string c = UserStaticData::CountrySuffix(country);
    host->SetPref("SelectCountry", 1);
    host->SetPref("UseCountryType", static_cast<int>(country));
    host->SetPref("TutorialLevel", 5);
    host->SetPref("ClearStage" + c, cleared);
    host->SetPref("TechnologyLevel" + c, level);
  }
  // Opens the stage screen in a mode and waits for its set-up.
  void Open(ModeType mode, int stageNumber = 0) {
    // Mode and StageNumber are static hand-over fields, so they have to be set before the scene
    // starts. With stageNumber left at 0 no stage is handed over, and a campaign opens on its
    // newest stage.
    InheritData::Mode = mode;
    InheritData::StageNumber = stageNumber;
    StartDirect(CampaignScene::Name);
    // The screen does its set-up after StartMainDelay, so a tenth of a second is added to pass
    // that moment. Without the wait a test would still find the overlay and an unfilled dropdown.
    host->RunSeconds(DispCampaignManager::StartMainDelay + 0.1f);
  }
  // Gives null when the holder or its component is absent. Most tests use the result unchecked, so
  // it should be called only after Open has brought the screen up.
  DispCampaignManager* Screen() {
    engine::GameObject* holder = engine::Host::FindAny("DispCampaignManager");
    return holder != nullptr ? holder->GetComponent<DispCampaignManager>() : nullptr;
  }
  engine::Dropdown* Chooser() {
    engine::GameObject* o = engine::Host::FindAny("dropdown");
    return o != nullptr ? o->GetComponent<engine::Dropdown>() : nullptr;
  }
  // Chooses stage n in the dropdown, as a player would.
  void Choose(int n) {
    // An ASSERT in a helper leaves only the helper, so after a failed step here the calling test
    // still runs on to its own checks.
    ASSERT_TRUE(host->Click("dropdown"));
    // The list item's name holds the option's index as well as its caption, so the index is taken
    // from the screen's indexNum. The list runs downwards: with 21 on top, stage 16 lies five
    // places below the first entry.
    const std::string item = "Item " + std::to_string(Screen()->indexNum.at(n)) + ": " +
                             TextManager::Get(KEY::OPTION_STAGE) + " " + std::to_string(n);
    // A long stage list does not fit its view, so the item is brought into reach before it is
    // tapped. The item name is printed on failure.
    ASSERT_TRUE(host->ScrollIntoView(item)) << item;
    ASSERT_TRUE(host->Click(item)) << item;
  }
  // Joins the parts with line breaks, putting a break in only once something has been collected,
  // so there is none at the start or end. The parts "a" and "b" give "a", a break, then "b"; an
  // empty first part leaves no blank line.
  static std::string Lines(std::initializer_list<std::string> parts) {
    std::string all;
    for (const std::string& p : parts) all += (all.empty() ? "" : "\n") + p;
    return all;
  }
};

// Starts the scene directly and not through Open, because Open waits past the delay and the
// overlay phase would already be over.
TEST_F(CampaignTest, AFreshCampaignOffersStageOneAloneUnderTheOverlayUntilItIsSetUp) {
  Profile(CountryType::Germany, 0);
  InheritData::Mode = ModeType::Campaign;
  StartDirect(CampaignScene::Name);
  // The overlay covers the screen until the set-up: a tap on Go finds it.
  EXPECT_EQ(host->IsEnabled("UpdateImage"), true);
  EXPECT_EQ(host->GetText("UpdateText"), TextManager::Get(KEY::LABEL_UPDATEMSG));
  EXPECT_FALSE(host->Click("GoButton"));
  EXPECT_EQ(InheritData::Stage, "");
  // Long enough for the delayed set-up to have run, after which the overlay must be gone and the
  // texts below filled in.
  host->RunSeconds(0.6f);
  EXPECT_EQ(host->IsEnabled("UpdateImage"), false);
  EXPECT_EQ(host->IsEnabled("UpdateText"), false);

  // These two assertions stop the test before a null dropdown is dereferenced or an empty option
  // list is indexed.
  ASSERT_NE(Chooser(), nullptr);
  ASSERT_EQ(Chooser()->GetOptions().size(), 1u);
  EXPECT_EQ(Chooser()->GetOptions()[0].text, TextManager::Get(KEY::OPTION_STAGE) + " 1");
  EXPECT_EQ(host->GetText("dropdown"), TextManager::Get(KEY::OPTION_STAGE) + " 1");
  EXPECT_EQ(host->GetText("InformationCampaign"), TextManager::Get(KEY::INFORMATION_CAMPAIGN));
  EXPECT_EQ(host->GetText("LabelCampaign"), TextManager::Get(KEY::LABEL_CAMPAIGN));
  EXPECT_EQ(host->GetText("WinText"), TextManager::Get(KEY::LABEL_WIN));
  EXPECT_EQ(host->GetText("LoseText"), TextManager::Get(KEY::LABEL_LOSE));
  EXPECT_EQ(host->GetText("WinConditionsText"), TextManager::Get(KEY::LABEL_WIPEOUT));
  EXPECT_EQ(host->GetText("LoseConditionsText"), TextManager::Get(KEY::LABEL_DESTROYED));
  EXPECT_EQ(host->GetText("FinalStageText"), "");
  EXPECT_EQ(host->GetText("NextButton"), TextManager::Get(KEY::BUTTON_NEXT));
  // Best times belong to battlefield mode, so a campaign keeps this panel hidden.
  EXPECT_EQ(host->IsActive("TimePanel"), false);
  EXPECT_EQ(host->IsEnabled("PrizeText"), false);
  // Campaign map pictures are numbered from zero: stage 1 uses number 0, and stage 16 further down
  // uses 15.
  EXPECT_EQ(host->GetSpriteName("ButtonMap"), "Sub1_Stage_0");
  // The map shows first, with the tank icon that switches to the enemies.
  EXPECT_EQ(host->IsActive("PanelMap"), true);
  EXPECT_EQ(host->IsActive("PanelEnemy"), false);
  EXPECT_EQ(host->GetSpriteName("ButtonMapEnemyChgImage"), "iconTank");
  EXPECT_EQ(host->IsInteractable("ButtonMap"), false);
}

// The top stage is the cleared count plus one, capped at 235. So 12 cleared gives 13 and 234 gives
// 235, while 235 and 300 both stay at 235.
TEST_F(CampaignTest, TheNewestUnlockedStageComesFirstAndTheLastStaysTopWhenAllAreCleared) {
  const struct {
    int cleared;
    // Serves both as the newest stage and as the expected number of options, because the list runs
    // from this stage down to 1 without gaps.
    int top;
    // The final-stage label depends on the selected stage being 235, not on its being cleared,
    // which is why it is already expected at 234 cleared.
    bool finalStage;
  } cases[] = {{0, 1, false},
               {12, 13, false},
               {234, 235, true},
               {235, 235, true},
               // A damaged count beyond the list offers the stages there are.
               {300, 235, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cleared);
    // Each row starts again from a fresh set-up, so the preferences written for one row do not
    // decide the outcome of the next.
    TearDown();
    SetUp();
    Profile(CountryType::USA, c.cleared);
    Open(ModeType::Campaign);
    // The size has to be asserted first, since front and back on an empty vector are undefined.
    ASSERT_EQ(Chooser()->GetOptions().size(), static_cast<std::size_t>(c.top));
    EXPECT_EQ(Chooser()->GetOptions().front().text, TextManager::Get(KEY::OPTION_STAGE) + " " + std::to_string(c.top));
    EXPECT_EQ(Chooser()->GetOptions().back().text, TextManager::Get(KEY::OPTION_STAGE) + " 1");
    EXPECT_EQ(Screen()->selectStageNum, c.top);
    EXPECT_EQ(host->GetText("FinalStageText"), c.finalStage ? TextManager::Get(KEY::LABEL_FINAL_STAGE) : "");
  }
}

// With 10 stages cleared the list starts at 11, so the dropdown index of a handed-over stage is 11
// minus its number. Stage 7 gives 4.
TEST_F(CampaignTest, BackFromABattleTheStageHandedOverIsPreselected) {
  Profile(CountryType::UK, 10);
  Open(ModeType::Campaign, 7);
  EXPECT_EQ(host->GetValue("dropdown"), 4.0f);  // 11, 10, 9, 8, 7
  EXPECT_EQ(Screen()->selectStageNum, 7);
  EXPECT_EQ(host->GetText("dropdown"), TextManager::Get(KEY::OPTION_STAGE) + " 7");
  // A stage the list does not offer leaves the newest one chosen.
  TearDown();
  SetUp();
  Profile(CountryType::UK, 10);
  // Stage 57 is far above the newest stage 11. The screen must fall back to index 0 and log the
  // mismatch instead of selecting something out of range.
  Open(ModeType::Campaign, 57);
  EXPECT_EQ(host->GetValue("dropdown"), 0.0f);
  EXPECT_EQ(Screen()->selectStageNum, 11);
  EXPECT_TRUE(host->LogContains("stage 57 is not offered"));
}

// Expected texts are built from the stage record plus the extra lines named in each row, so the
// test checks how the screen puts them together and does not repeat the record's wording. Each row
// also names the picture suffix for that country and stage.
TEST_F(CampaignTest, AStageShowsItsConditionsHazardsAndEnemiesInEveryMode) {
  // Keys, not texts: the texts load with the screen.
  const struct {
    const char* what;
    CountryType country;
    ModeType mode;
    // Has to be at least the stage number minus one, or the stage is not offered and the screen
    // falls back to the newest. Four cleared is just enough for event stage 5.
    int cleared;
    int stage;
    // Lines expected after the record's own win text, in this order; extraLose does the same for
    // the lose text.
    std::vector<KEY> extraWin;
    std::vector<KEY> extraLose;
    std::string suffix;
    bool pages;
    // No value means that the final-stage text must be blank. Both event rows expect an EVENT1 key
    // although one of them runs in Event2, so the two events share these captions.
    std::optional<KEY> finalText;
  } cases[] = {
      {"a weight limit",
       CountryType::Germany,
       ModeType::Campaign,
       60,
       54,
       {KEY::LABEL_WEIGHT_LIMIT_46TONS},
       {},
       "",
       false,
       std::nullopt},
      {"snow and a time limit",
       CountryType::Germany,
       ModeType::Campaign,
       150,
       148,
       {},
       {KEY::LABEL_SNOW_STAGE},
       "",
       false,
       std::nullopt},
      {"mines and desert, cold war",
       CountryType::UK,
       ModeType::Campaign,
       210,
       206,
       {},
       {KEY::LABEL_ANTI_TANK_MINES, KEY::LABEL_DESERT_STAGE},
       "",
       false,
       std::nullopt},
      {"a mid-war Allied stage", CountryType::USSR, ModeType::Campaign, 60, 51, {}, {}, "_v2", false, std::nullopt},
      {"a late-war Allied desert stage",
       CountryType::USA,
       ModeType::Campaign,
       110,
       101,
       {},
       {KEY::LABEL_DESERT_STAGE},
       "_v3",
       false,
       std::nullopt},
      {"an event stage",
       CountryType::UK,
       ModeType::Event1,
       4,
       3,
       {},
       {KEY::LABEL_ANTI_TANK_MINES, KEY::LABEL_DESERT_STAGE},
       "_v1",
       false,
       KEY::LABEL_EVENT1_STAGE3},
      {"an event's last stage",
       CountryType::Germany,
       ModeType::Event2,
       4,
       5,
       {},
       {KEY::LABEL_ANTI_TANK_MINES},
       "",
       false,
       KEY::LABEL_EVENT1_STAGE5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // The campaign count is first set to 0, then the count for the row's own mode is written
    // below. In the event rows the campaign progress therefore stays at nothing.
    Profile(c.country, 0);
    if (c.mode == ModeType::Campaign) {
      host->SetPref("ClearStage" + UserStaticData::CountrySuffix(c.country), c.cleared);
    } else {
      // Germany's event keys have no country part, unlike the others. For Event1 the key is
      // "ClearStageEvent1" for Germany and "ClearStageEventUK1" for the UK.
      const std::string n = std::to_string(static_cast<int>(c.mode));
      host->SetPref(c.country == CountryType::Germany
                        ? "ClearStageEvent" + n
                        : "ClearStageEvent" + UserStaticData::CountrySuffix(c.country) + n,
                    c.cleared);
    }
    Open(c.mode, c.stage);
    // If the stage had not been offered, the screen would show the newest one and each comparison
    // below would be made against the wrong record.
    ASSERT_EQ(Screen()->selectStageNum, c.stage);
    // Fetched only after Open, because the stage list depends on the mode and belongs to the one
    // the screen was opened in.
    const auto record = StageDataManager::GetStageData(c.stage);
    std::string win = record->WinConditionsText;
    for (KEY k : c.extraWin) win += "\n" + TextManager::Get(k);
    std::string lose = record->LoseConditionsText;
    for (KEY k : c.extraLose) lose += "\n" + TextManager::Get(k);
    EXPECT_EQ(host->GetText("WinConditionsText"), win);
    EXPECT_EQ(host->GetText("LoseConditionsText"), lose);
    EXPECT_EQ(host->GetText("FinalStageText"), c.finalText ? TextManager::Get(*c.finalText) : "");
    EXPECT_EQ(Screen()->sPlus, c.suffix);
    // The enemies: the filled slots of the first page with their pictures.
    const char* images[] = {"EnemyImage1", "EnemyImage2", "EnemyImage3"};
    const char* buttons[] = {"EnemyButton1", "EnemyButton2", "EnemyButton3"};
    // The map is the panel shown first, so the switch has to be tapped before the enemy pictures,
    // their buttons and the page button are examined.
    ASSERT_TRUE(host->Click("ButtonMapEnemyChg"));
    EXPECT_EQ(host->IsActive("NextButton"), c.pages);
    for (int slot = 1; slot <= 3; ++slot) {
      // Slots count from 1 while the two name arrays count from 0, hence the slot - 1 below.
      // NoPanzer marks an empty slot, which must neither draw a picture nor accept a tap.
      const int number = record->EnemyNumber(slot);
      SCOPED_TRACE(slot);
      if (number == StageData::NoPanzer) {
        EXPECT_EQ(host->IsEnabled(images[slot - 1]), false);
        EXPECT_EQ(host->IsInteractable(buttons[slot - 1]), false);
      } else {
        // The suffix goes after the tank number, so number 12 with "_v2" would be looked up as
        // "Panzer_Side12_v2".
        EXPECT_EQ(host->GetSpriteName(images[slot - 1]), "Panzer_Side" + std::to_string(number) + c.suffix);
        EXPECT_EQ(host->IsInteractable(buttons[slot - 1]), true);
      }
    }
  }
}

// With 20 cleared the newest stage is 21, so stage 20 is shown here only because Open hands it
// over. The card is compared with the catalogue row of the tank in that stage's first slot.
TEST_F(CampaignTest, TheEnemyCardShowsTheCatalogueFiguresAndClosesAgain) {
  Profile(CountryType::Germany, 20);
  Open(ModeType::Campaign, 20);
  ASSERT_TRUE(host->Click("ButtonMapEnemyChg"));
  EXPECT_EQ(host->IsActive("PanelEnemy"), true);
  EXPECT_EQ(host->IsActive("PanelMap"), false);
  EXPECT_EQ(host->GetSpriteName("ButtonMapEnemyChgImage"), "iconMap");
  const int number = StageDataManager::GetStageData(20)->PanzerNumber1;
  const auto row = PanzerDataManager::GetPanzerData(number);
  // Forgets the sounds of the taps so far, so that the count of one below belongs to the enemy
  // button alone.
  engine::Audio::ClearPlayed();
  ASSERT_TRUE(host->Click("EnemyButton1"));
  EXPECT_EQ(Plays(kClickClip), 1);
  EXPECT_EQ(host->IsActive("PanzerDetail"), true);
  EXPECT_EQ(host->GetText("EnemyDetailPzNameText"), row->PanzerName);
  EXPECT_EQ(host->GetText("EnemyDetailBulletNumText"), std::to_string(row->MaxBulletNum));
  EXPECT_EQ(host->GetText("EnemyDetailLoadTimeText"), engine::NumberFormat::General(row->LoadTime));
  // Speeds are stored small and shown multiplied by 1000 with one decimal: 0.042 reads "42.0".
  EXPECT_EQ(host->GetText("EnemyDetailFwSpeedText"), engine::NumberFormat::Fixed(row->FwSpeed * 1000.0f, 1));
  EXPECT_EQ(host->GetText("EnemyDetailFrontAngleText"), std::to_string(row->FrontArmorAngle) + "\u00B0");
  EXPECT_EQ(host->GetText("EnemyDetailPlusMaxHPText"), "");
  EXPECT_EQ(host->GetText("LblBullets"), TextManager::Get(KEY::LABEL_BULLETS));
  EXPECT_EQ(host->GetSpriteName("EnemyDetailSideImage"), "Panzer_Side" + std::to_string(number));
  EXPECT_EQ(host->GetSpriteName("EnemyDetailTopImage"), "Panzer_Top" + std::to_string(number));
  ASSERT_TRUE(host->Click("ExitButtonSub"));
  EXPECT_EQ(host->IsActive("PanzerDetail"), false);
  ASSERT_TRUE(host->Click("ButtonMapEnemyChg"));
  EXPECT_EQ(host->IsActive("PanelMap"), true);
  EXPECT_EQ(host->GetSpriteName("ButtonMapEnemyChgImage"), "iconTank");
}

// Formats a hand-made row against literal strings and needs no open screen. The order of the
// expected strings is the order in which Values returns its figures, so reordering them there
// breaks this test.
TEST_F(CampaignTest, TheCardsFiguresReadTheSameInEveryLocale) {
  PanzerData row;
  row.MaxBulletNum = 92;
  row.LoadTime = 6.5f;
  row.MaxHP = 230;
  row.PenetratingPower = 160;
  row.Damage = 150;
  row.TurretSpeed = 6.5f;
  row.FrontArmor = 100;
  row.SideArmor = 80;
  row.RearArmor = 80;
  row.FwSpeed = 0.042f;
  row.BkSpeed = 0.0183f;
  // As a float, 2.55 is stored slightly below 2.55, so rounding its exact binary value to one
  // place would give 2.5. The expected "2.6" ties Values to rounding the decimal reading instead.
  row.PivotTurnSpeed = 2.55f;
  const auto values = PanzerStatTexts::Values(row);
  const std::array<std::string, PanzerStatTexts::ValueCount> expected = {"92",  "6.5", "230", "160",  "150",  "6.5",
                                                                         "100", "80",  "80",  "42.0", "18.3", "2.6"};
  EXPECT_EQ(values, expected);
  // The load time drops a needless decimal, so 11.0 reads "11", whereas the speeds keep theirs, as
  // in "42.0".
  row.LoadTime = 11.0f;
  EXPECT_EQ(PanzerStatTexts::Values(row)[1], "11");
  EXPECT_EQ(PanzerStatTexts::Angle(73), "73\u00B0");
}

// The best time is kept in seconds and shown as minutes and seconds, two digits each: 125 is two
// minutes and five seconds, "02:05". Zero is shown as a time, while -999 gives dashes.
TEST_F(CampaignTest, BattlefieldsShowTheirBestTimeTheirSuffixAndTwoPagesOfEnemies) {
  const struct {
    CountryType country;
    int battlefield;
    int best;
    const char* shown;
    const char* suffix;
    bool pages;
  } cases[] = {
      {CountryType::USSR, 3, 59, "00:59", "_DY", true},      {CountryType::USSR, 7, -999, "--:--", "_UN", false},
      {CountryType::Germany, 2, 125, "02:05", "_EA", false}, {CountryType::UK, 9, 600, "10:00", "_EGY", true},
      {CountryType::USA, 10, 0, "00:00", "_EGY", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.battlefield);
    TearDown();
    SetUp();
    Profile(c.country, 0);
    // The key puts the battlefield number before the country suffix, for example "BestTime9UK", so
    // each country has its own time on the same battlefield.
    host->SetPref("BestTime" + std::to_string(c.battlefield) + UserStaticData::CountrySuffix(c.country), c.best);
    InheritData::EventString = "Somewhere 1944";
    Open(ModeType::Battlefield, c.battlefield);
    // A battlefield arrives through InheritData::StageNumber, so there is no stage list to choose
    // from here.
    EXPECT_EQ(host->IsActive("dropdown"), false);
    EXPECT_EQ(host->IsActive("TimePanel"), true);
    EXPECT_EQ(host->GetText("TimeLabel"), TextManager::Get(KEY::LABEL_BESTTIME));
    EXPECT_EQ(host->GetText("PlayTimeText"), c.shown);
    EXPECT_EQ(host->GetText("InformationCampaign"), "Somewhere 1944");
    EXPECT_EQ(host->GetText("LabelCampaign"), TextManager::Get(KEY::LABEL_CAMPAIGN_BF));
    EXPECT_EQ(host->GetSpriteName("ButtonMap"), "Battlefield_map" + std::to_string(c.battlefield));
    EXPECT_EQ(Screen()->sPlus, c.suffix);
    const auto record = StageDataManager::GetStageData(c.battlefield);
    ASSERT_TRUE(host->Click("ButtonMapEnemyChg"));
    EXPECT_EQ(host->IsActive("NextButton"), c.pages);
    EXPECT_EQ(host->GetSpriteName("EnemyImage1"), "Panzer_Side" + std::to_string(record->PanzerNumber1) + c.suffix);
    if (!c.pages) continue;
    ASSERT_TRUE(host->Click("NextButton"));
    // The second page reuses the same three pictures for slots 4 to 6. EnemyImage1 then shows
    // PanzerNumber4, and EnemyImage3 depends on whether PanzerNumber6 is filled.
    EXPECT_EQ(Screen()->pageNum, 2);
    EXPECT_EQ(host->GetSpriteName("EnemyImage1"), "Panzer_Side" + std::to_string(record->PanzerNumber4) + c.suffix);
    EXPECT_EQ(host->IsEnabled("EnemyImage3"), record->PanzerNumber6 != StageData::NoPanzer);
    // With two pages the button wraps round: a second tap on page 2 leads back to page 1.
    ASSERT_TRUE(host->Click("NextButton"));
    EXPECT_EQ(Screen()->pageNum, 1);
  }
}

// Go builds the scene name from a mode prefix and the stage number padded to three digits, so 7
// becomes "Stage007" in the campaign and event stage 3 becomes "EventStage003".
TEST_F(CampaignTest, GoHandsTheStageToTheSquadCommandScreen) {
  const struct {
    ModeType mode;
    int cleared;
    int stage;
    const char* scene;
  } cases[] = {
      {ModeType::Campaign, 10, 7, "Stage007"},
      {ModeType::Campaign, 235, 235, "Stage235"},
      {ModeType::Event1, 4, 3, "EventStage003"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    TearDown();
    SetUp();
    Profile(CountryType::Germany, 0);
    host->SetPref(c.mode == ModeType::Campaign ? "ClearStageGermany" : "ClearStageEvent1", c.cleared);
    // A prize left over from an earlier stage is planted here, so the checks below prove that Go
    // resets both fields for a stage that gives none.
    InheritData::Prize = true;
    InheritData::PrizePanzerNumber = 5;
    Open(c.mode, c.stage);
    ASSERT_TRUE(host->Click("GoButton"));
    EXPECT_EQ(InheritData::Stage, c.scene);
    EXPECT_EQ(InheritData::StageNumber, c.stage);
    EXPECT_EQ(InheritData::CalledScene, CampaignScene::Name);
    EXPECT_EQ(InheritData::ClearReward, StageDataManager::GetClearReward(c.stage));
    EXPECT_EQ(InheritData::SnowStage, StageDataManager::IsSnowStage(c.stage));
    EXPECT_EQ(InheritData::DesertStage, StageDataManager::IsDesertStage(c.stage));
    EXPECT_FALSE(InheritData::Prize);
    EXPECT_EQ(InheritData::PrizePanzerNumber, 999);
    // The hand-over fields are checked straight after the tap, because Go fills them at once while
    // the change of scene needs some time to finish.
    host->RunSeconds(0.5f);
    EXPECT_EQ(host->ActiveScene(), CampaignCommandScene::Name);
  }
}

// Goes through the dropdown, so the map, the condition texts and the later hand-over must all
// follow the new selection from 21 to 16 and not the stage shown at the start.
TEST_F(CampaignTest, ChoosingAnotherStageShowsIt) {
  Profile(CountryType::Germany, 20);
  Open(ModeType::Campaign);
  ASSERT_EQ(Screen()->selectStageNum, 21);
  Choose(16);
  EXPECT_EQ(Screen()->selectStageNum, 16);
  EXPECT_EQ(host->GetSpriteName("ButtonMap"), "Sub1_Stage_15");
  EXPECT_EQ(host->GetText("LoseConditionsText"),
            Lines({StageDataManager::GetStageData(16)->LoseConditionsText, TextManager::Get(KEY::LABEL_DESERT_STAGE)}));
  ASSERT_TRUE(host->Click("GoButton"));
  EXPECT_EQ(InheritData::Stage, "Stage016");
  EXPECT_TRUE(InheritData::DesertStage);
}

// Event stage 5 gives a tank as long as it is uncleared. Thirty owned tanks leave no room, so Go
// is refused; with 29 the prize is set; and once five stages are cleared the number owned no
// longer matters, because nothing is to be won.
TEST_F(CampaignTest, APrizeStageIsRefusedWithThirtyTanksAndPlaysWithoutAPrizeOnceCleared) {
  const struct {
    int owned;
    int cleared;
    bool refused;
    bool prize;
  } cases[] = {{30, 4, true, false}, {29, 4, false, true}, {30, 5, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.owned) + " tanks, " + std::to_string(c.cleared) + " cleared");
    TearDown();
    SetUp();
    Profile(CountryType::UK, 0);
    host->SetPref("ClearStageEventUK1", c.cleared);
    // The keys count from 1 and all hold the same tank number, since only how many are owned
    // matters here.
    for (int i = 1; i <= c.owned; ++i) host->SetPref("CustomPanzerNumberUK" + std::to_string(i), 101);
    Open(ModeType::Event1, 5);
    // The prize notice depends on the stage being uncleared and not on room for the tank, so it is
    // shown in the refused case too.
    EXPECT_EQ(host->IsEnabled("PrizeText"), c.cleared < 5);
    engine::Audio::ClearPlayed();
    ASSERT_TRUE(host->Click("GoButton"));
    // Time runs before the branch, so the refused case also proves that no scene change was
    // started and merely delayed.
    host->RunSeconds(0.5f);
    if (c.refused) {
      EXPECT_EQ(Plays(kErrorClip), 1);
      EXPECT_EQ(host->IsActive("OKDialog"), true);
      EXPECT_EQ(host->GetText("MessageText"), TextManager::Get(KEY::MSG_BUY_ERROR1));
      EXPECT_EQ(host->GetColor("MessageText"), engine::Color(1, 0, 0, 1));
      EXPECT_EQ(InheritData::Stage, "");
      EXPECT_EQ(host->ActiveScene(), CampaignScene::Name);
    } else {
      EXPECT_EQ(InheritData::Prize, c.prize);
      // 999 stands for no prize tank, the same value that Go leaves on ordinary stages.
      EXPECT_EQ(InheritData::PrizePanzerNumber, c.prize ? 110 : 999);
      EXPECT_EQ(host->ActiveScene(), CampaignCommandScene::Name);
    }
  }
}

// Unlike in the campaign and event modes, Go does not build the scene name here. It is already set
// before the screen opens and must come through unchanged.
TEST_F(CampaignTest, GoOnABattlefieldOpensTheBattlefieldCommandScreen) {
  Profile(CountryType::Germany, 0);
  InheritData::Stage = "Battlefield002";
  Open(ModeType::Battlefield, 2);
  ASSERT_TRUE(host->Click("GoButton"));
  EXPECT_EQ(InheritData::ClearReward, 1700);
  EXPECT_TRUE(InheritData::DesertStage);
  EXPECT_FALSE(InheritData::SnowStage);
  EXPECT_EQ(InheritData::CalledScene, CampaignScene::Name);
  EXPECT_EQ(InheritData::Stage, "Battlefield002");
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), CampaignCommandBfScene::Name);
}

TEST_F(CampaignTest, BackLeadsToTheScreenTheModeCameFrom) {
  const struct {
    ModeType mode;
    const char* scene;
  } cases[] = {{ModeType::Campaign, BattleMenuScene::Name},
               {ModeType::Event3, EventScene::Name},
               {ModeType::Battlefield, BattlefieldScene::Name}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    TearDown();
    SetUp();
    Profile(CountryType::USA, 0);
    // Battlefield mode has no list to fall back on, so it is given a real number; the other modes
    // open on their newest stage.
    Open(c.mode, c.mode == ModeType::Battlefield ? 1 : 0);
    ASSERT_TRUE(host->Click("ButtonBack"));
    host->RunSeconds(0.5f);
    EXPECT_EQ(host->ActiveScene(), c.scene);
  }
}

TEST_F(CampaignTest, AMissingPictureOrEmptyEnemySlotShowsNothingThereAndIsLogged) {
  Profile(CountryType::Germany, 5);
  Open(ModeType::Campaign);
  // The lists are emptied only after Open, when set-up has filled them. The choices made
  // afterwards redraw the screen from the emptied lists.
  DispCampaignManager* screen = Screen();
  ASSERT_NE(screen, nullptr);
  // A stage whose first enemy slot is empty, and sheets that lack the pictures.
  (*StageDataManager::sDataList)[4]->PanzerNumber1 = StageData::NoPanzer;
  screen->spritesMap1.clear();
  screen->spritesEnemy.clear();
  // Five cleared stages open the screen on stage 6, so choosing 5 is a real change and makes the
  // screen redraw. Stage 5 is entry 4 of the list, the one altered above.
  Choose(5);
  ASSERT_TRUE(host->Click("ButtonMapEnemyChg"));
  EXPECT_EQ(host->GetSpriteName("ButtonMap"), "");
  EXPECT_EQ(host->GetColor("ButtonMap"), engine::Color::Clear());
  EXPECT_TRUE(host->LogContains("DspConditions map error: no picture \"Sub1_Stage_4\""));
  EXPECT_EQ(host->IsEnabled("EnemyImage1"), false);
  EXPECT_EQ(host->IsInteractable("EnemyButton1"), false);
  // The result of the tap is ignored on purpose: whether or not it lands, the card has to stay
  // closed.
  host->Click("EnemyButton1");
  EXPECT_EQ(host->IsActive("PanzerDetail"), false);
  // A filled slot whose picture is missing shows a clear picture, not a white box.
  Choose(4);
  // The tank in the first slot of stage 4. That slot was not altered, so only its picture is
  // lacking.
  const int second = StageDataManager::GetStageData(4)->PanzerNumber1;
  EXPECT_EQ(host->GetColor("EnemyImage1"), engine::Color::Clear());
  EXPECT_TRUE(host->LogContains("no picture \"Panzer_Side" + std::to_string(second) + "\""));
  // Its card still opens: only the picture is missing.
  ASSERT_TRUE(host->Click("EnemyButton1"));
  EXPECT_EQ(host->IsActive("PanzerDetail"), true);
}

TEST_F(CampaignTest, GoWithoutAStageListDoesNothing) {
  Profile(CountryType::Germany, 0);
  Open(ModeType::Campaign);
  DispCampaignManager* screen = Screen();
  // Empties the screen's stage list after set-up, so the tap reaches Go with nothing to look up.
  // It has to log that and stay on the screen.
  screen->stageNum.clear();
  ASSERT_TRUE(host->Click("GoButton"));
  host->RunSeconds(0.5f);
  EXPECT_EQ(host->ActiveScene(), CampaignScene::Name);
  EXPECT_EQ(InheritData::Stage, "");
  EXPECT_TRUE(host->LogContains("Go: no stage chosen"));
}

}  // namespace
