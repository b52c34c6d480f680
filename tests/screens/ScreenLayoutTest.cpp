// The shared parts of the screens: the tank slot list, the detail panel,
// the scenes that are registered, and a run started at a screen directly.

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "screens/common/ScreenLayout.h"
#include "tests/screens/ScreenTestSupport.h"

namespace {

// Builds the shared screen parts in small probe scenes and looks their objects up by name, since
// the screens and their tests rely on those names. StartListScene registers a scene, prepares the
// game data, starts it and runs one frame; clicks on its slots land in `clicked` in the order they
// were made. The last tests leave the layout aside and check the scene registry and what
// PrepareDirectStart loads.
class ScreenLayoutTest : public screens_test::ScreenTest {
 protected:
  // A scene with only a slot list, whose clicks are recorded.
  void StartListScene(const ScreenLayout::SlotListOptions& options) {
    // The builder runs when the scene is loaded, so it keeps its own copy of the options. It also
    // holds `this`, which is why it must not outlive the test; the next SetUp clears the registry.
    engine::SceneManager::RegisterScene("ListProbe", [this, options] {
      engine::GameObject* canvas = ScreenLayout::CreateScreen();
      ScreenLayout::CreateTankSlotList(
          canvas, "PanzerList", ScreenLayout::ContentRect(), [this](int k) { clicked.push_back(k); }, options);
    });
    // Has to come before StartScene: the builder reads label texts, and no title screen has loaded
    // them here.
    ScreenScenes::PrepareDirectStart("ListProbe");
    ASSERT_TRUE(host->StartScene("ListProbe"));
    host->StepFrame();
  }
  std::vector<int> clicked;
};

// Returns null when the parent is missing as well as when the child is. A check that a child is
// absent therefore means something only once the parent is known to exist.
engine::GameObject* ChildOf(const std::string& parent, const std::string& child) {
  engine::GameObject* p = engine::Host::FindAny(parent);
  if (p == nullptr) return nullptr;
  engine::Transform* t = p->GetTransform()->Find(child);
  return t != nullptr ? t->GetGameObject() : nullptr;
}

TEST_F(ScreenLayoutTest, TheSlotListHasThirtySlotsWaitingToBeFilled) {
  StartListScene({});
  for (int k = 1; k <= 30; ++k) {
    const std::string slot = ScreenLayout::SlotButtonName(k);
    SCOPED_TRACE(slot);
    engine::GameObject* button = engine::Host::FindAny(slot);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->GetComponent<engine::Button>()->IsEnabled());
    for (const char* child : {"TextName", "TextSpec", "Image", "TextPrice", "CheckImage"})
      EXPECT_NE(ChildOf(slot, child), nullptr) << child;
    EXPECT_EQ(ChildOf(slot, "ImageUnlock"), nullptr);
    // The mark is hidden by switching off its Image component while the object stays active. The
    // unlock mark is hidden the other way, by an inactive object.
    EXPECT_FALSE(ChildOf(slot, "CheckImage")->GetComponent<engine::Image>()->IsEnabled());
  }
  EXPECT_EQ(engine::Host::FindAny("PanzerButton31"), nullptr);
  // Slot numbers are padded to two digits, so 7 gives 07 and 30 stays 30.
  EXPECT_EQ(ScreenLayout::SlotButtonName(7), "PanzerButton07");
}

TEST_F(ScreenLayoutTest, AFilledSlotDeepInTheListIsReachedByScrollingAndTellsItsNumber) {
  StartListScene({});
  // An empty slot takes no click (the list may still scroll under it).
  ASSERT_TRUE(host->ScrollIntoView("PanzerButton02"));
  host->Click("PanzerButton02");
  EXPECT_TRUE(clicked.empty());
  // Enabling the button is all a slot needs to take clicks; no tank data is involved.
  for (int k : {2, 30})
    engine::Host::FindAny(ScreenLayout::SlotButtonName(k))->GetComponent<engine::Button>()->SetEnabled(true);
  ASSERT_TRUE(host->ScrollIntoView("PanzerButton30"));
  ASSERT_TRUE(host->Click("PanzerButton30"));
  ASSERT_TRUE(host->ScrollIntoView("PanzerButton02"));
  ASSERT_TRUE(host->Click("PanzerButton02"));
  // Slot 30 is tapped before slot 2, so the record proves both that each handler carries its own
  // slot number and that the order is kept.
  EXPECT_EQ(clicked, (std::vector<int>{30, 2}));
}

TEST_F(ScreenLayoutTest, TheShopAndTheEncyclopediaNameTheirSlotPartsBySlot) {
  ScreenLayout::SlotListOptions options;
  options.slots = 40;
  // Adds the slot number to the child names, so TextName becomes TextName12 in slot 12. A text can
  // then be found by name alone, without going through its slot.
  options.numberedChildren = true;
  options.check = false;
  options.unlock = true;
  options.number = true;
  StartListScene(options);
  EXPECT_NE(ChildOf("PanzerButton12", "TextName12"), nullptr);
  EXPECT_NE(ChildOf("PanzerButton12", "TextPrice12"), nullptr);
  EXPECT_NE(ChildOf("PanzerButton12", "ImageUnlock12"), nullptr);
  // The object exists from the start but is inactive until a screen shows it for a locked tank.
  EXPECT_EQ(host->IsActive("ImageUnlock12"), false);
  EXPECT_NE(ChildOf("PanzerButton40", "TextNo40"), nullptr);
  EXPECT_EQ(ChildOf("PanzerButton12", "CheckImage12"), nullptr);
  EXPECT_NE(engine::Host::FindAny("PanzerButton40"), nullptr);
}

TEST_F(ScreenLayoutTest, TheDetailPanelNamesEveryValueAndTakesThePrefix) {
  engine::SceneManager::RegisterScene("DetailProbe", [] {
    engine::GameObject* canvas = ScreenLayout::CreateScreen();
    // The prefix goes in front of the text names; the panel itself, the two pictures and the exit
    // button keep their plain names, as the checks below show.
    ScreenLayout::CreateTankDetailPanel(canvas, {}, "EnemyDetail");
  });
  ScreenScenes::PrepareDirectStart("DetailProbe");
  ASSERT_TRUE(host->StartScene("DetailProbe"));
  // The panel starts closed, so the lookups below also depend on FindAny reaching objects under an
  // inactive parent.
  EXPECT_EQ(host->IsActive("PanzerDetail"), false);
  for (const char* name : {"EnemyDetailPanzerNameText", "EnemyDetailMaxBulletNumText", "EnemyDetailPivotTurnSpeedText",
                           "EnemyDetailPlusMaxHPText", "EnemyDetailPlusPivotTurnSpeedText", "EnemyDetailFrontAngleText",
                           "EnemyDetailRearAngleText", "PanzerSideImage", "PanzerTopImage", "ExitButtonSub"})
    EXPECT_NE(engine::Host::FindAny(name), nullptr) << name;
  // Rounds and reload time have no bonus column.
  EXPECT_EQ(engine::Host::FindAny("EnemyDetailPlusMaxBulletNumText"), nullptr);
  EXPECT_EQ(host->GetText("EnemyDetailLblHP"), TextManager::Get(TextManager::KEY::LABEL_HP));
  EXPECT_EQ(host->GetText("EnemyDetailLblBodyTurning"), TextManager::Get(TextManager::KEY::LABEL_BODY_TURNING));
}

TEST_F(ScreenLayoutTest, OnlyScreensThatAreBuiltAreRegistered) {
  EXPECT_TRUE(engine::SceneManager::HasScene("S00_Title"));
  EXPECT_TRUE(engine::SceneManager::HasScene("S01_Menu"));
  // SetUp empties the registry and registers the game's own scenes again, so probe scenes from
  // other tests cannot influence these answers.
  EXPECT_FALSE(engine::SceneManager::HasScene("S0199_NoSuchScreen"));
  EXPECT_STREQ(ScreenScenes::FirstScene(), "S00_Title");
}

TEST_F(ScreenLayoutTest, ADirectStartLoadsWhatTheTitleAndTheMenuWouldHave) {
  // Both prefs are written first because PrepareDirectStart reads the country from them. No scene
  // is started: the texts, the tank rows and the stage data must be there from that call alone.
  host->SetPref("SelectCountry", 1);
  host->SetPref("UseCountryType", static_cast<int>(InheritData::CountryType::UK));
  ScreenScenes::PrepareDirectStart("S0106_Data");
  EXPECT_EQ(UserStaticData::UseCountryType, InheritData::CountryType::UK);
  EXPECT_EQ(TextManager::Get(TextManager::KEY::BUTTON_BACK), "Back");
  EXPECT_NO_THROW(PanzerDataManager::GetPanzerData(101));
  EXPECT_EQ(StageDataManager::GetClearStageMax(), 235);
}

TEST_F(ScreenLayoutTest, TheTitleLoadsForItselfSoADirectStartThereDoesNothing) {
  ScreenScenes::PrepareDirectStart("S00_Title");
  // Null here means the tank catalogue was not loaded. This holds because SetUp puts the static
  // classes back to their start.
  EXPECT_EQ(PanzerDataManager::pDataDic, nullptr);
  EXPECT_FALSE(UserStaticData::GetSelectCountry());
}

}  // namespace
