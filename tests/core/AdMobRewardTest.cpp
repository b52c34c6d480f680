/*
 * Tests how AdMobReward keeps a rewarded video ready: it requests one at the start, retries after
 * failures, replaces a used one and runs the reward handler. Tests choose the ad backend and the
 * connection state, run game time in coarse steps and count the LoadAd calls. The video object and
 * the wrapper's instance are shared, so the fixture resets both the ad service and the wrapper
 * around each test.
 */
#include "core/AdMobReward.h"

#include <gtest/gtest.h>

#include "engine/ads/Ads.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/App.h"

namespace {

using engine::AdRewardedVideo;
using engine::Ads;

// Ten frames make a second, so waits of about a second end on a frame boundary that is easy to
// count.
constexpr float kFrame = 0.1f;

class AdMobRewardTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    engine::Runtime::Reset();
    engine::SceneManager::ClearRegistry();
    Ads::Reset();
    AdMobReward::Reset();
    engine::App::Reset();
    // Tests begin without a connection, so a retry happens only where a test switches it on.
    engine::App::SetInternetReachable(false);
  }
  // Runs frames of game time, answering the advertising calls each frame
  // as the host loop does.
  static void Run(float seconds) {
    // The small margin absorbs float rounding in t. Run(0.3f) makes exactly three frames even if
    // the sum of three steps falls just short of 0.3.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
      engine::Runtime::StepFrame(kFrame);
      Ads::Pump();
    }
  }
  static int VideoLoads() { return Ads::CountCalls("RewardedVideo.LoadAd"); }
  static AdMobReward* Make(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<AdMobReward>();
  }
};

TEST_F(AdMobRewardTest, StartAsksForATestVideoOfTheBuildsUnit) {
  AdMobReward* reward = Make("AdMobReward");
  EXPECT_EQ(VideoLoads(), 0) << "the first request waits for the start";
  Run(kFrame);
  ASSERT_EQ(VideoLoads(), 1);
  EXPECT_FALSE(reward->AdUnitId().empty());
  EXPECT_EQ(Ads::History().back(), "RewardedVideo.LoadAd " + reward->AdUnitId() + " testDevices=SIMULATOR");
  EXPECT_EQ(AdMobReward::instance.Get(), reward);
}

TEST_F(AdMobRewardTest, FailedLoadWaitsForTheConnectionThenRetriesASecondLater) {
  Make("AdMobReward");
  Run(0.3f);  // start, request, failure
  ASSERT_EQ(VideoLoads(), 1);

  Run(5.0f);  // offline: looks every second, asks for nothing
  EXPECT_EQ(VideoLoads(), 1);

  engine::App::SetInternetReachable(true);
  // Makes eleven frames, 1.1 seconds of game time, because t is still about 1.0 and below 1.05 at
  // the eleventh check. One look at the connection surely falls within it.
  Run(1.05f);
  EXPECT_EQ(VideoLoads(), 2) << "about a second after the connection returns";

  // Each failure leads to exactly one new request a second later, without limit.
  Run(3.0f);
  // Two requests are already counted. The answer to each one takes a little time on top of the
  // one-second wait, so three seconds hold two or three more.
  EXPECT_GE(VideoLoads(), 4);
  EXPECT_LE(VideoLoads(), 5);
}

TEST_F(AdMobRewardTest, LaterCopiesRemoveThemselvesAndHandlersAreAttachedOnce) {
  AdMobReward* first = Make("AdMobReward");
  Run(kFrame);
  // The handle turns empty when the object is destroyed, which a raw pointer could not show.
  engine::ObjectHandle copy(Make("AdMobReward2")->GetGameObject());
  Run(kFrame);
  EXPECT_FALSE(copy) << "a later copy destroys itself";
  EXPECT_EQ(AdMobReward::instance.Get(), first);
  EXPECT_EQ(VideoLoads(), 1) << "the copy asks for nothing";

  AdRewardedVideo& video = AdRewardedVideo::Instance();
  // There is one video object for all wrappers, so handlers added again by a copy would run twice
  // for one event, and a reward could be given twice.
  EXPECT_EQ(video.OnAdLoaded.Count(), 1u);
  EXPECT_EQ(video.OnAdFailedToLoad.Count(), 1u);
  EXPECT_EQ(video.OnAdOpening.Count(), 1u);
  EXPECT_EQ(video.OnAdStarted.Count(), 1u);
  EXPECT_EQ(video.OnAdRewarded.Count(), 1u);
  EXPECT_EQ(video.OnAdClosed.Count(), 1u);
  EXPECT_EQ(video.OnAdLeavingApplication.Count(), 1u);

  // The kept instance survives a scene load.
  engine::SceneManager::RegisterScene("S01_Menu", [] {});
  engine::SceneManager::LoadSceneNow("S01_Menu");
  EXPECT_EQ(AdMobReward::instance.Get(), first);
}

TEST_F(AdMobRewardTest, ClosedVideoLoadsANewOneOnlyWhenNoneIsLoaded) {
  Ads::SetBackend(Ads::Backend::TestFill);
  Make("AdMobReward");
  Run(0.3f);
  AdRewardedVideo& video = AdRewardedVideo::Instance();
  ASSERT_TRUE(video.IsLoaded());
  ASSERT_EQ(VideoLoads(), 1);

  // Raised by hand while the video is still loaded, a state that a real showing would not leave
  // behind.
  video.OnAdClosed.Invoke();
  EXPECT_EQ(VideoLoads(), 1) << "a video is still loaded";

  // The video already loaded can still be shown, but the replacement requested at its close fails.
  // That is why IsLoaded is false afterwards although a second request was made.
  Ads::SetBackend(Ads::Backend::Offline);
  AdMobReward::instance->Show([] {});
  Run(1.0f);  // the video plays to its close
  EXPECT_FALSE(video.IsLoaded());
  EXPECT_EQ(VideoLoads(), 2) << "the close asked for one new video";
}

TEST_F(AdMobRewardTest, RewardRunsTheHandlerThenAsksAgainOnceOnline) {
  Ads::SetBackend(Ads::Backend::TestFill);
  AdMobReward* reward = Make("AdMobReward");
  Run(0.3f);
  int rewards = 0;
  reward->Show([&rewards] { ++rewards; });
  engine::App::SetInternetReachable(true);
  Run(2.0f);
  EXPECT_EQ(rewards, 1);
  // One request at the close, one from the wait after the reward.
  EXPECT_EQ(VideoLoads(), 3);
}

TEST_F(AdMobRewardTest, ShowWithoutALoadedVideoDoesNothing) {
  AdMobReward* reward = Make("AdMobReward");
  Run(0.3f);  // offline: the video failed to load
  int rewards = 0;
  reward->Show([&rewards] { ++rewards; });
  Run(1.0f);
  // The wrapper must hold back the call itself, not merely let the ad service ignore it.
  EXPECT_EQ(Ads::CountCalls("RewardedVideo.Show"), 0);
  EXPECT_EQ(rewards, 0);
}

}  // namespace
