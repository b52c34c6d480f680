// The playing loop end to end, by touches as a player makes them: the
// first start, the country, the campaign's first stage, the squad, a
// battle, the result, the next stage unlocked, and the same progress after
// a restart with the saved profile; an event stage and a battlefield too.
//
// Most battles here are a stand-in that ends as the real one does: it
// writes the outcome into InheritData and loads the prize or result scene.
// The last tests fight real battles with a scripted player: the first
// campaign stage, the first event stage, the first defence stage, and a
// battlefield.

#include <memory>
#include <string>
#include <vector>

#include "battle/scenes/BattleScenes.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Prefs.h"
#include "screens/campaign/CampaignScene.h"
#include "screens/command/CampaignCommandScene.h"
#include "screens/commandbf/CampaignCommandBfScene.h"
#include "screens/prize/CampaignPrizeScene.h"
#include "screens/result/CampaignResultScene.h"
#include "screens/result/DispCampaignResult.h"
#include "tests/engine/PlatformTestFolder.h"
#include "tests/screens/ScreenTestSupport.h"
#include "tools/battleshots/ScriptedPlayer.h"

namespace {

using KEY = TextManager::KEY;

// What the stand-in battle hands over when it ends.
struct BattleOutcome {
  bool won = true;
  int kills = 0;
  int killPoints = 0;
  int seconds = 0;
};
BattleOutcome nextOutcome;

// A battle that ends half a second after it starts, as it was told to.
class StandInBattle : public engine::Component {
 protected:
  void Start() override {
    InheritData::GameClear = false;
    InheritData::DefeatCnt = 0;
    InheritData::DefeatPoint = 0;
    InheritData::ClearTime = 0;
  }
  void Update() override {
    if (done || engine::Time::time() - started < 0.5f) return;
    done = true;
    InheritData::GameClear = nextOutcome.won;
    InheritData::DefeatCnt = nextOutcome.kills;
    InheritData::DefeatPoint = nextOutcome.killPoints;
    InheritData::ClearTime = nextOutcome.won ? nextOutcome.seconds : 0;
    engine::SceneManager::LoadScene(InheritData::Prize && InheritData::GameClear ? "S0102Sub_CampaignPrize"
                                                                                 : CampaignResultScene::Name);
  }
  void Awake() override { started = engine::Time::time(); }
  std::string KindName() const override { return "StandInBattle"; }

 private:
  float started = 0.0f;
  bool done = false;
};

void RegisterBattle(const std::string& scene) {
  engine::SceneManager::RegisterScene(scene,
                                      [] { engine::GameObject::Create("GameManager")->AddComponent<StandInBattle>(); });
}

class LoopTest : public screens_test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    folder = std::make_unique<platform_test::TestFolder>();
    Restart();
  }
  void TearDown() override {
    ScreenTest::TearDown();
    folder.reset();
  }
  // Starts the program again over the same data folder; with realBattles
  // the battles are the game's own.
  void Restart(bool realBattles = false) {
    host.reset();
    engine::HostOptions options;
    options.headless = true;
    options.dataDir = folder->str();
    host = std::make_unique<engine::Host>(options);
    ResetGame();
    engine::SceneManager::ClearRegistry();
    ScreenScenes::RegisterScreenScenes();
    if (realBattles) {
      BattleScenes::Register(ScreenScenes::FirstScene());
      // The same battle every run.
      engine::Random::InitState(1);
    } else {
      for (const char* battle : {"Stage001", "Stage002", "EventStage001", "Battlefield004"}) RegisterBattle(battle);
    }
    ASSERT_TRUE(host->StartScene(ScreenScenes::FirstScene()));
    host->StepFrames(2);
  }
  void Tap(const std::string& name, float seconds = 0.0f) {
    ASSERT_TRUE(host->ScrollIntoView(name)) << name;
    ASSERT_TRUE(host->Click(name)) << name;
    if (seconds > 0) host->RunSeconds(seconds);
  }
  void ExpectScene(const std::string& scene) { ASSERT_EQ(host->ActiveScene(), scene); }
  // From the title to the stage screen of the campaign.
  void ToCampaign() {
    Tap("StartButton", 1.5f);
    ExpectScene("S01_Menu");
    Tap("ButtonMenuBattle", 0.5f);
    Tap("ButtonMenuCampaign", 0.5f);
    ExpectScene(CampaignScene::Name);
    host->RunSeconds(0.6f);
  }
  // From the stage screen through the squad into the battle and its result, then OK.
  void FightShownStage() {
    Tap("GoButton", 0.5f);
    ExpectScene(CampaignCommandScene::Name);
    Tap("CommitButton");
    if (host->IsActive("TopicDialog") == true) Tap("TopicOKButton");
    host->RunSeconds(1.2f);  // the slow fade into the battle
    host->RunSeconds(1.0f);  // the battle
    ExpectScene(CampaignResultScene::Name);
    host->RunSeconds(DispCampaignResult::OkDelay + 0.1f);
    Tap("OKButtonObj", 0.5f);
    ExpectScene(CampaignScene::Name);
    host->RunSeconds(0.6f);
  }
  // From the stage screen into its real battle, fought by a scripted player
  // until the result screen opens (at most five minutes).
  void FightRealBattle(const std::string& battle) {
    Tap("GoButton", 0.5f);
    ExpectScene(CampaignCommandScene::Name);
    Tap("CommitButton");
    if (host->IsActive("TopicDialog") == true) Tap("TopicOKButton");
    host->RunSeconds(1.2f);
    PlayRealBattle(battle);
  }
  // The same from a battlefield's stage screen, with the first owned tank.
  void FightRealBattlefield(const std::string& battle) {
    Tap("GoButton", 0.5f);
    ExpectScene(CampaignCommandBfScene::Name);
    Tap("Panzer1Button");
    Tap("PanzerButton01");
    Tap("CommitButton");
    host->RunSeconds(1.2f);
    PlayRealBattle(battle);
  }
  void PlayRealBattle(const std::string& battle, const std::string& after = CampaignResultScene::Name) {
    ExpectScene(battle);
    engine::GameObject* driver = engine::GameObject::Create("ScriptedPlayer");
    engine::DontDestroyOnLoad(driver);
    driver->AddComponent<battleshots::ScriptedPlayer>()->advances = false;
    for (int frame = 0; frame < 60 * 300 && host->ActiveScene() == battle; ++frame) host->StepFrame();
    engine::Destroy(driver);
    host->StepFrame();  // the result screen's start
    ExpectScene(after);
  }
  // OK on the result screen, pressed twice as an impatient thumb does, and
  // the stage screen set up again.
  void LeaveResultWithTwoTaps() {
    host->RunSeconds(DispCampaignResult::OkDelay + 0.1f);
    Tap("OKButtonObj");
    host->Click("OKButtonObj");
    host->RunSeconds(0.5f);
    ExpectScene(CampaignScene::Name);
    host->RunSeconds(0.6f);
  }
  // A British player at level 70 with five Centurions in the squad and
  // `cleared` stages of the first event behind them, on its stage screen.
  void BritishPlayerAtTheFirstEvent(int cleared) {
    host->SetPref("SelectCountry", 1);
    host->SetPref("UseCountryType", 1);
    host->SetPref("TutorialLevel", 5);
    host->SetPref("HideTipsControl2", 1);
    host->SetPref("TechnologyLevelUK", 70);
    host->SetPref("ClearStageEventUK1", cleared);
    for (int i = 1; i <= 5; ++i) {
      host->SetPref("CustomPanzerNumberUK" + std::to_string(i), 128);
      host->SetPref("CmdListUK" + std::to_string(i), i - 1);
    }
    ASSERT_TRUE(engine::Prefs::Save());
    Restart(true);
    Tap("StartButton", 1.5f);
    Tap("ButtonMenuBattle", 0.5f);
    Tap("ButtonMenuEvent", 0.5f);
    Tap("ButtonEvent1", 1.1f);
    ExpectScene(CampaignScene::Name);
  }
  // A German player who has cleared the first hundred stages, with this
  // squad (owned tanks in squad order), at the title.
  void GermanAtTheFirstDefenceStage(const std::vector<int>& squad) {
    host->SetPref("SelectCountry", 1);
    host->SetPref("UseCountryType", 0);
    host->SetPref("TutorialLevel", 5);
    host->SetPref("HideTipsControl2", 1);
    host->SetPref("ClearStageGermany", 100);
    host->SetPref("TechnologyLevelGermany", 110);
    for (std::size_t i = 0; i < squad.size(); ++i) {
      const std::string slot = std::to_string(i + 1);
      host->SetPref("CustomPanzerNumber" + slot, squad[i]);
      host->SetPref("CmdListGermany" + slot, static_cast<int>(i));
    }
    ASSERT_TRUE(engine::Prefs::Save());
    Restart(true);
  }
  std::string StageOption(int n) { return TextManager::Get(KEY::OPTION_STAGE) + " " + std::to_string(n); }

  std::unique_ptr<platform_test::TestFolder> folder;
};

TEST_F(LoopTest, ANewPlayerWinsTheFirstStageAndFindsTheSecondUnlockedAfterARestart) {
  Tap("StartButton", 1.5f);
  ExpectScene("S01_Menu");
  Tap("GermanyButton", 0.5f);
  Tap("tuOKButton");
  Tap("OKButton");
  Tap("ButtonMenuBattle", 0.5f);
  Tap("ButtonMenuCampaign", 1.1f);
  ExpectScene(CampaignScene::Name);
  EXPECT_EQ(host->GetText("dropdown"), StageOption(1));
  const int reward = StageDataManager::GetClearReward(1);

  nextOutcome = {true, 3, 300, 0};
  FightShownStage();
  const int points = 10000 + 4 * (reward + 300);
  EXPECT_EQ(host->GetText("dropdown"), StageOption(2));
  EXPECT_EQ(host->GetText("TextDataPoint"), engine::NumberFormat::Grouped(points));
  EXPECT_EQ(host->GetText("TextDataTecLvl"), "11");
  EXPECT_EQ(host->GetPref("ClearStageGermany"), 1);
  EXPECT_EQ(host->GetPref("TechnologyLevelGermany"), 11);
  EXPECT_EQ(host->GetPref("PointGermanySv"), points);
  EXPECT_EQ(host->GetPref("CmdListGermany1"), 0);

  Restart();
  ToCampaign();
  EXPECT_EQ(host->GetText("dropdown"), StageOption(2));
  EXPECT_EQ(host->GetText("TextDataPoint"), engine::NumberFormat::Grouped(points));
  EXPECT_EQ(host->GetSpriteName("PanelCountryImage"), "flags_Germany");
  // Lost this time: the points for the kills only, and the stage stays.
  nextOutcome = {false, 1, 100, 0};
  FightShownStage();
  EXPECT_EQ(host->GetText("dropdown"), StageOption(2));
  EXPECT_EQ(host->GetPref("PointGermanySv"), points + 400);
  EXPECT_EQ(host->GetPref("ClearStageGermany"), 1);
}

// The profiles below are stored while the title shows: the main menu reads the profile again.
TEST_F(LoopTest, AnOpenEventStageIsWonAndTheEventMovesOn) {
  host->SetPref("SelectCountry", 1);
  host->SetPref("UseCountryType", 1);
  host->SetPref("TutorialLevel", 5);
  host->SetPref("TechnologyLevelUK", 70);
  Tap("StartButton", 1.5f);
  Tap("ButtonMenuBattle", 0.5f);
  Tap("ButtonMenuEvent", 0.5f);
  Tap("ButtonEvent1", 1.1f);
  ExpectScene(CampaignScene::Name);
  EXPECT_EQ(host->GetText("InformationCampaign"),
            TextManager::Get(KEY::INFORMATION_EVENT_SUB) + TextManager::Get(KEY::BUTTON_EVENT_UK_1));
  EXPECT_EQ(host->GetText("FinalStageText"), TextManager::Get(KEY::LABEL_EVENT1_STAGE1));
  nextOutcome = {true, 6, 1500, 0};
  FightShownStage();
  EXPECT_EQ(host->GetPref("ClearStageEventUK1"), 1);
  // Events do not raise the technology level.
  EXPECT_EQ(host->GetPref("TechnologyLevelUK"), 70);
  EXPECT_EQ(host->GetPref("PointUKSv"), 10000 + 4 * (1500 + 1500));
  EXPECT_EQ(host->GetText("dropdown"), StageOption(2));
  EXPECT_EQ(host->GetText("FinalStageText"), TextManager::Get(KEY::LABEL_EVENT1_STAGE2));
}

TEST_F(LoopTest, ABattlefieldWonShowsItsBestTimeAfterwards) {
  host->SetPref("SelectCountry", 1);
  host->SetPref("UseCountryType", 3);
  host->SetPref("TutorialLevel", 5);
  host->SetPref("HideTipsControl2", 1);
  Tap("StartButton", 1.5f);
  Tap("ButtonMenuBattle", 0.5f);
  Tap("ButtonMenuBattlefield", 0.5f);
  Tap("ButtonBattlefield4", 1.1f);
  ExpectScene(CampaignScene::Name);
  EXPECT_EQ(host->GetText("PlayTimeText"), "--:--");
  Tap("GoButton", 0.5f);
  ExpectScene(CampaignCommandBfScene::Name);
  Tap("Panzer1Button");
  Tap("PanzerButton01");
  nextOutcome = {true, 12, 2400, 333};
  Tap("CommitButton", 2.2f);
  ExpectScene(CampaignResultScene::Name);
  EXPECT_EQ(host->GetText("ClearTimeText"), "05:33");
  host->RunSeconds(DispCampaignResult::OkDelay + 0.1f);
  Tap("OKButtonObj", 1.1f);
  ExpectScene(CampaignScene::Name);
  EXPECT_EQ(host->GetText("PlayTimeText"), "05:33");
  EXPECT_EQ(host->GetPref("BestTime4USA"), 333);
  EXPECT_EQ(InheritData::StageNumber, 4);
}

TEST_F(LoopTest, TheFirstStagesRealBattleIsWonAndItsPointsAreCreditedOnce) {
  Restart(true);
  Tap("StartButton", 1.5f);
  Tap("GermanyButton", 0.5f);
  Tap("tuOKButton");
  Tap("OKButton");
  Tap("ButtonMenuBattle", 0.5f);
  Tap("ButtonMenuCampaign", 1.1f);
  const int reward = StageDataManager::GetClearReward(1);
  FightRealBattle("Stage001");
  ASSERT_TRUE(InheritData::GameClear);
  EXPECT_GE(InheritData::DefeatCnt, 1);
  EXPECT_EQ(host->GetText("ResultText"), TextManager::Get(KEY::RESULT_COMPLETE));
  EXPECT_EQ(host->GetText("VehiclesDestroyedNumText"), std::to_string(InheritData::DefeatCnt));
  const int points = 10000 + 4 * (reward + InheritData::DefeatPoint);
  LeaveResultWithTwoTaps();
  EXPECT_EQ(host->GetText("dropdown"), StageOption(2));
  EXPECT_EQ(host->GetPref("PointGermanySv"), points);
  EXPECT_EQ(host->GetPref("ClearStageGermany"), 1);
  // The menu music plays again after the battle.
  EXPECT_TRUE(MainSoundScript::IsStarted());

  Restart(true);
  ToCampaign();
  EXPECT_EQ(host->GetText("dropdown"), StageOption(2));
  EXPECT_EQ(host->GetText("TextDataPoint"), engine::NumberFormat::Grouped(points));
}

TEST_F(LoopTest, AnEventsFirstRealBattleIsWonByASquad) {
  BritishPlayerAtTheFirstEvent(0);
  if (HasFatalFailure()) return;
  FightRealBattle("EventStage001");
  ASSERT_TRUE(InheritData::GameClear);
  host->RunSeconds(DispCampaignResult::OkDelay + 0.1f);
  Tap("OKButtonObj", 1.1f);
  ExpectScene(CampaignScene::Name);
  EXPECT_EQ(host->GetPref("ClearStageEventUK1"), 1);
  EXPECT_EQ(host->GetText("dropdown"), StageOption(2));
  EXPECT_EQ(host->GetText("FinalStageText"), TextManager::Get(KEY::LABEL_EVENT1_STAGE2));
}

TEST_F(LoopTest, AnEventsLastRealBattleWonGivesItsPrizeTankThenTheResult) {
  // Four stages into the Excelsior trials.
  BritishPlayerAtTheFirstEvent(4);
  if (HasFatalFailure()) return;
  EXPECT_EQ(host->GetText("dropdown"), StageOption(5));
  const int prize = StageDataManager::GetPrizePanzerNumber(5);
  ASSERT_TRUE(StageDataManager::IsPrizeStage(5));
  Tap("GoButton", 0.5f);
  Tap("CommitButton");
  host->RunSeconds(1.2f);
  PlayRealBattle("EventStage005", CampaignPrizeScene::Name);
  ASSERT_TRUE(InheritData::GameClear);
  // The prize joins the owned tanks as its screen opens, once.
  EXPECT_EQ(host->GetText("PanzerNameText"), PanzerDataManager::GetPanzerData(prize)->PanzerName);
  EXPECT_EQ(UserStaticData::GetUserPanzerCount(), 6);
  EXPECT_EQ(host->GetPref("CustomPanzerNumberUK6"), prize);
  Tap("ExitButton", 0.5f);
  ExpectScene(CampaignResultScene::Name);
  EXPECT_EQ(host->GetText("ResultText"), TextManager::Get(KEY::RESULT_COMPLETE));
  LeaveResultWithTwoTaps();
  EXPECT_EQ(host->GetPref("ClearStageEventUK1"), 5);
  EXPECT_EQ(UserStaticData::GetUserPanzerCount(), 6) << "the prize is given once";
  EXPECT_EQ(host->GetPref("CustomPanzerNumberUK6"), prize);
}

TEST_F(LoopTest, TheFirstDefenceStagesRealWavesAreWonAndCreditedOnce) {
  // A Tiger and four Panthers against the three waves of stage 101.
  GermanAtTheFirstDefenceStage({9, 6, 6, 6, 6});
  ToCampaign();
  ASSERT_EQ(host->GetText("dropdown"), StageOption(101));
  const int reward = StageDataManager::GetClearReward(101);
  // The defence controller keeps no clock: what an earlier battle left here stays.
  InheritData::ClearTime = 77;
  FightRealBattle("Stage101");
  ASSERT_TRUE(InheritData::GameClear);
  EXPECT_EQ(InheritData::ClearTime, 77);
  EXPECT_EQ(host->IsActive("ClearTimeText"), false);
  EXPECT_EQ(host->GetText("ResultText"), TextManager::Get(KEY::RESULT_COMPLETE));
  EXPECT_EQ(host->GetText("VehiclesDestroyedNumText"), std::to_string(InheritData::DefeatCnt));
  const int points = 10000 + 4 * (reward + InheritData::DefeatPoint);
  LeaveResultWithTwoTaps();
  EXPECT_EQ(host->GetText("dropdown"), StageOption(102));
  EXPECT_EQ(host->GetPref("PointGermanySv"), points);
  EXPECT_EQ(host->GetPref("ClearStageGermany"), 101);
  EXPECT_EQ(host->GetPref("TechnologyLevelGermany"), 111);

  Restart(true);
  ToCampaign();
  EXPECT_EQ(host->GetText("dropdown"), StageOption(102));
  EXPECT_EQ(host->GetText("TextDataPoint"), engine::NumberFormat::Grouped(points));
}

TEST_F(LoopTest, ALostDefenceBattleLeavesTheStageOpenAndCreditsOnlyItsKills) {
  // Five Pz.IV G: a few Cromwells fall before the player's tank does.
  GermanAtTheFirstDefenceStage({3, 3, 3, 3, 3});
  ToCampaign();
  FightRealBattle("Stage101");
  ASSERT_FALSE(InheritData::GameClear);
  EXPECT_EQ(host->GetText("ResultText"), TextManager::Get(KEY::RESULT_FAILED));
  EXPECT_EQ(host->GetText("RewardMoneyText"), "0");
  EXPECT_GE(InheritData::DefeatCnt, 1);
  const int points = 10000 + 4 * InheritData::DefeatPoint;
  LeaveResultWithTwoTaps();
  EXPECT_EQ(host->GetText("dropdown"), StageOption(101));
  EXPECT_EQ(InheritData::StageNumber, 101);
  EXPECT_EQ(host->GetPref("PointGermanySv"), points);
  EXPECT_EQ(host->GetPref("ClearStageGermany"), 100);
  EXPECT_EQ(host->GetPref("TechnologyLevelGermany"), 110);
}

TEST_F(LoopTest, ALostRealBattlefieldKeepsTheBestTimeAndCreditsOnlyItsKills) {
  // An American player with the starting Stuart and the best time of an
  // earlier win on Naktong River.
  host->SetPref("SelectCountry", 1);
  host->SetPref("UseCountryType", 3);
  host->SetPref("TutorialLevel", 5);
  host->SetPref("HideTipsControl2", 1);
  host->SetPref("BestTime7USA", 480);
  ASSERT_TRUE(engine::Prefs::Save());
  Restart(true);
  Tap("StartButton", 1.5f);
  Tap("ButtonMenuBattle", 0.5f);
  Tap("ButtonMenuBattlefield", 0.5f);
  Tap("ButtonBattlefield7", 1.1f);
  ExpectScene(CampaignScene::Name);
  EXPECT_EQ(host->GetText("PlayTimeText"), "08:00");
  // The failure writes its own time over what an earlier battle left.
  InheritData::ClearTime = 77;
  FightRealBattlefield("Battlefield007");
  ASSERT_FALSE(InheritData::GameClear);
  EXPECT_EQ(InheritData::ClearTime, 0);
  EXPECT_EQ(host->GetText("ResultText"), TextManager::Get(KEY::RESULT_FAILED));
  EXPECT_EQ(host->GetText("ClearTimeText"), "00:00");
  const int points = 10000 + 4 * InheritData::DefeatPoint;
  LeaveResultWithTwoTaps();
  EXPECT_EQ(host->GetText("PlayTimeText"), "08:00");
  EXPECT_EQ(host->GetPref("BestTime7USA"), 480);
  EXPECT_EQ(host->GetPref("PointUSASv"), points);
  EXPECT_EQ(InheritData::StageNumber, 7);
  EXPECT_EQ(host->GetPref("ClearStageUSA"), 0);
}

}  // namespace
