// Scene changes asked for by UI handlers, and handlers whose owners are gone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// The menu: a start button that changes the scene in the way `change` says,
// a shop button under it and a kept canvas with a sound button.
std::function<void()>& ChangeScene() {
  static std::function<void()> change;
  return change;
}

void BuildMenu() {
  GameObject::Create("MenuMarker");
  GameObject* canvas = UiFactory::CreateCanvas();
  UiFactory::CreateButton(canvas, "StartButton", UiRect::Centered(0, 200, 300, 100), "Start", [] {
    Heard().push_back("start");
    ChangeScene()();
  });
  // A second listener of the same click, run after the one that changed the scene.
  GameObject::Find("StartButton")->GetComponent<Button>()->onClick.AddListener([] {
    Heard().push_back(GameObject::Find("MenuMarker") ? "menu still there" : "menu gone");
  });
  UiFactory::CreateButton(canvas, "ShopButton", UiRect::Centered(0, -200, 300, 100), "Shop",
                          [] { Heard().push_back("shop"); });
  UiFactory::CreateToggle(canvas, "BgmMuteToggle", UiRect::Centered(0, -400, 300, 60), "Music")
      ->onValueChanged.AddListener([](bool) {
        Heard().push_back("mute");
        ChangeScene()();
      });
}

class UiSceneChange : public uitest::UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    SceneManager::ClearRegistry();
    SceneManager::RegisterScene("S01_Menu", BuildMenu);
    SceneManager::RegisterScene("S0100_BattleMenu", [] { GameObject::Create("BattleMarker"); });
    ChangeScene() = [] { SceneManager::LoadScene("S0100_BattleMenu"); };
    Heard().clear();
    ASSERT_TRUE(SceneManager::LoadSceneNow("S01_Menu"));
  }
  void TearDown() override {
    UiTest::TearDown();
    SceneManager::ClearRegistry();
    ChangeScene() = nullptr;
    Heard().clear();
  }
  static void Frame() { Runtime::StepFrame(1.0f / 60); }
  // Canvas points of the buttons (the canvas centre is 360, 720).
  static constexpr float kX = 360, kStartY = 920, kShopY = 520, kToggleY = 320;
};

TEST_F(UiSceneChange, ALoadAtOnceFromAHandlerWaitsForTheEndOfTheFrame) {
  struct Case {
    const char* handler;
    std::function<void()> run;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"a click", [] { Tap(kX, kStartY); }, {"start", "menu still there"}},
      {"a toggle's listener, set from outside",
       [] { GameObject::Find("BgmMuteToggle")->GetComponent<Toggle>()->SetIsOn(true); },
       {"mute"}},
      {"a component's Awake, made from outside",
       [] {
         struct SwitchesScene : Component {
           void Awake() override { SceneManager::LoadSceneNow("S0100_BattleMenu"); }
         };
         GameObject::Create("Switcher")->AddComponent<SwitchesScene>();
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    TearDown();
    SetUp();
    ChangeScene() = [] { EXPECT_TRUE(SceneManager::LoadSceneNow("S0100_BattleMenu")); };
    c.run();
    EXPECT_EQ(Heard(), c.heard);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "S01_Menu");
    EXPECT_EQ(SceneManager::GetPendingScene(), "S0100_BattleMenu");
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "S0100_BattleMenu");
    EXPECT_NE(GameObject::Find("BattleMarker"), nullptr);
    EXPECT_EQ(GameObject::Find("MenuMarker"), nullptr);
  }
}

TEST_F(UiSceneChange, ResettingTheEngineFromAHandlerIsRefused) {
  ChangeScene() = [] { Runtime::Reset(); };
  test_support::ExpectProblem expected("Runtime::Reset called inside a frame, a scene builder or a handler");
  Tap(kX, kStartY);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"start", "menu still there"}));
}

TEST_F(UiSceneChange, OnceAChangeIsAskedForTheOldSceneTakesNoMoreTouches) {
  Down(kX, kShopY, 1);  // a second finger already on the shop button
  Tap(kX, kStartY);     // asks for the battle menu
  Tap(kX, kShopY);      // the same input batch: before the next frame
  Up(kX, kShopY, 1);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"start", "menu still there"}));
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "S0100_BattleMenu");
}

TEST_F(UiSceneChange, KeptControlsStillTakeTouchesWhileAChangeIsPending) {
  GameObject* kept = UiFactory::CreateCanvas("SoundCanvas", 1);
  Object::DontDestroyOnLoad(kept);
  UiFactory::CreateButton(kept, "SoundButton", UiRect::AnchoredAt({1, 1}, {-20, -20}, {100, 100}), "",
                          [] { Heard().push_back("sound"); });
  Tap(kX, kStartY);
  Tap(650, 1370);  // the kept button, top right
  EXPECT_EQ(Heard(), (std::vector<std::string>{"start", "menu still there", "sound"}));
}

// A screen that listens to a button it does not own, as a manager wires the
// buttons of its screen in Start.
class ShopScreen : public Component {
 public:
  static int clicks;
  void Start() override {
    GameObject::Find("ShopButton")->GetComponent<Button>()->onClick.AddListener([this] { OnShop(); });
  }
  void OnShop() { ++clicks; }
};
int ShopScreen::clicks = 0;

TEST_F(UiSceneChange, AListenerWhoseOwnerIsGoneIsNotCalled) {
  ShopScreen::clicks = 0;
  Button* shop = GameObject::Find("ShopButton")->GetComponent<Button>();
  GameObject* screen = GameObject::Create("ShopScreen");
  screen->AddComponent<ShopScreen>();
  // Given its owner outright: an object that goes with the screen.
  GameObject* panel = GameObject::Create("ShopPanel", screen->GetTransform());
  shop->onClick.AddListener(panel, [] { Heard().push_back("panel"); });
  Frame();  // ShopScreen starts and adds its listener
  Tap(kX, kShopY);
  EXPECT_EQ(ShopScreen::clicks, 1);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"shop", "panel"}));
  EXPECT_EQ(shop->onClick.ListenerCount(), 3);

  Object::Destroy(screen);
  Frame();
  Heard().clear();
  Tap(kX, kShopY);
  EXPECT_EQ(ShopScreen::clicks, 1) << "the screen is gone: its listener must not run";
  EXPECT_EQ(Heard(), (std::vector<std::string>{"shop"})) << "a listener that belongs to nobody still runs";
  EXPECT_EQ(shop->onClick.ListenerCount(), 1);
}

}  // namespace
