/*
 * Tests how AdMobControl starts the ad SDK, requests its banner and reports failures in a dialog.
 * Each test builds the wrapper's objects, steps some frames and reads the recorded calls in
 * Ads::History or the state of dialog and banner. Game frames and ad answers alternate, so a
 * result may need more than one frame. The wrapper, the ad service and the log are shared static
 * state, which the fixture clears around each test.
 */
#include "core/AdMobControl.h"

#include <gtest/gtest.h>

#include "engine/ads/Ads.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

namespace {

using engine::Ads;

// The scene part that holds the wrapper: its object and the message dialog
// (inactive until a failure is shown) with its text.
void BuildAdsObjects() {
  // The two fields are filled right after the component is added and before any frame runs,
  // because the start-up code that may need the dialog runs with the first frame. SceneManager
  // also uses this function as the builder of two scenes.
  engine::GameObject* dialog = engine::GameObject::Create("OKDialog");
  engine::GameObject* message = engine::GameObject::Create("MessageText", dialog->GetTransform());
  auto* text = message->AddComponent<engine::Text>();
  dialog->SetActive(false);
  auto* control = engine::GameObject::Create("AdMobControl")->AddComponent<AdMobControl>();
  control->OKDialog = dialog;
  control->MessageText = text;
}

class AdMobControlTest : public ::testing::Test {
 protected:
  // Cleaning on both sides keeps a test independent of what ran before it and leaves no static
  // state for tests elsewhere.
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    engine::Runtime::Reset();
    engine::SceneManager::ClearRegistry();
    Ads::Reset();
    AdMobControl::Reset();
    engine::Log::Clear();
  }
  // Ad answers are delivered after the frame, so whatever the wrapper does on an answer follows
  // the frame that made the request.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::Runtime::StepFrame(1.0f / 60.0f);
      Ads::Pump();
    }
  }
  static bool DialogShown() {
    // Find sees active objects only.
    return engine::GameObject::Find("OKDialog") != nullptr;
  }
  // Reached through the wrapper's own field, since a search by name would miss the text while its
  // dialog is inactive.
  static engine::Text* Message() {
    return AdMobControl::Instance() ? AdMobControl::Instance()->MessageText.Get() : nullptr;
  }
};

TEST_F(AdMobControlTest, OfflineStartRequestsTheBottomBannerWithoutAnyMessage) {
  BuildAdsObjects();
  Frames(5);
  // Comparing the whole history fixes the order, initialise before create before load, and also
  // rules out any extra or repeated call.
  EXPECT_EQ(Ads::History(), (std::vector<std::string>{
                                "Initialize",
                                "BannerView.Create " + AdMobControl::BannerViewAdUnitId + " SmartBanner Bottom",
                                "BannerView.LoadAd",
                            }));
  EXPECT_FALSE(AdMobControl::BannerViewAdUnitId.empty());
  EXPECT_STRNE(AdMobControl::ApplicationId(), "");
  EXPECT_TRUE(Ads::IsInitialized());
  EXPECT_TRUE(engine::Log::Contains("Request Banner"));
  EXPECT_TRUE(engine::Log::Contains("Banner LoadAd"));
  EXPECT_FALSE(DialogShown());
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(Message()->text, "");
  ASSERT_NE(AdMobControl::Instance()->BannerView(), nullptr);
  EXPECT_FALSE(AdMobControl::Instance()->BannerView()->IsLoaded());
  EXPECT_EQ(AdMobControl::main.Get(), AdMobControl::Instance().Get());
}

TEST_F(AdMobControlTest, DebugModeRequestsNoBannerAndShowsNothing) {
  // Has to be set before the first frame, in which the wrapper starts and would otherwise request
  // its banner.
  AdMobControl::DebugMode = true;
  BuildAdsObjects();
  Frames(3);
  EXPECT_EQ(Ads::CountCalls("BannerView"), 0);
  EXPECT_FALSE(DialogShown());
  // There is no banner in this mode, so both calls have to cope with its absence and reach no ad
  // function.
  AdMobControl::Instance()->Show();
  AdMobControl::Instance()->Hide();
  EXPECT_EQ(Ads::CountCalls("BannerView"), 0);
}

TEST_F(AdMobControlTest, ShowAndHideActOnTheBanner) {
  BuildAdsObjects();
  Frames(2);
  AdMobControl::Instance()->Hide();
  EXPECT_FALSE(AdMobControl::Instance()->BannerView()->IsVisible());
  AdMobControl::Instance()->Show();
  EXPECT_TRUE(AdMobControl::Instance()->BannerView()->IsVisible());
}

TEST_F(AdMobControlTest, LaterCopyRemovesItselfAndTheFirstKeepsItsBanner) {
  engine::SceneManager::RegisterScene("Title", BuildAdsObjects);
  engine::SceneManager::RegisterScene("S01_Menu", BuildAdsObjects);
  engine::SceneManager::LoadSceneNow("Title");
  Frames(2);
  // A handle, not a raw pointer, so that it would turn empty if the scene change destroyed the
  // wrapper.
  const engine::Handle<AdMobControl> first = AdMobControl::Instance();
  ASSERT_TRUE(first);

  engine::SceneManager::LoadScene("S01_Menu");
  // LoadScene takes effect while frames run, unlike LoadSceneNow above. The frames also give the
  // second copy time to remove itself.
  Frames(3);
  EXPECT_EQ(AdMobControl::Instance().Get(), first.Get());
  EXPECT_EQ(engine::Object::FindObjectsOfType<AdMobControl>(true).size(), 1u);
  EXPECT_EQ(Ads::CountCalls("BannerView.Create"), 1);
  EXPECT_EQ(Ads::CountCalls("BannerView.Destroy"), 0);
  EXPECT_FALSE(first->BannerView()->IsDestroyed());
  EXPECT_FALSE(DialogShown());
}

TEST_F(AdMobControlTest, StartFailureIsShownInRedWithTheStepReached) {
  BuildAdsObjects();
  // The wrapper has not started yet, so the next ad call is Initialize and that is the one to
  // fail. No banner may be requested after it.
  Ads::FailNextCall("SDK missing");
  Frames(2);
  EXPECT_TRUE(DialogShown());
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(Message()->text, std::string("AdMobControl Start:SDK missing appId=") + AdMobControl::ApplicationId());
  EXPECT_EQ(Message()->color, engine::Color::Red());
  EXPECT_EQ(Ads::CountCalls("BannerView"), 0);
}

TEST_F(AdMobControlTest, BannerFailureIsShownInRed) {
  // The SDK is started here first, so the armed failure hits the banner request instead of
  // Initialize. The single Initialize counted at the end is this one.
  Ads::Initialize([](const engine::AdInitStatus&) {});
  Ads::Pump();
  BuildAdsObjects();
  Ads::FailNextCall("no banner today");
  Frames(2);
  EXPECT_TRUE(DialogShown());
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(Message()->text, "AdMobControl RequestBanner:no banner today");
  EXPECT_EQ(Message()->color, engine::Color::Red());
  EXPECT_EQ(Ads::CountCalls("Initialize"), 1) << "the SDK is started once";
}

}  // namespace
