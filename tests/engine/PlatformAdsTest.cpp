/*
 * Exercises the ad layer without a network. Requests to `Ads`, to a banner or to the shared
 * rewarded video are answered only when `Ads::Pump` runs, which stands for one frame, so a typical
 * test asks, checks that nothing has happened yet, pumps and then looks at the events its handlers
 * collected. The history of calls, the pending answers and the video's handlers are static state
 * that outlives a test, so the fixture resets them on both sides. `AdEvent`, the handler list
 * behind these events, is also tested alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ads/Ads.h"
#include "tests/support/ProblemWatch.h"

using namespace engine;

namespace {

class PlatformAds : public ::testing::Test {
 protected:
  void SetUp() override { Ads::Reset(); }
  // Handlers capture a test's locals by reference. Clearing them here keeps a later Pump from
  // calling into variables that went away with the test.
  void TearDown() override { Ads::Reset(); }
  // Bound before SetUp runs and used again after resets, so Reset has to clear this one instance
  // in place.
  AdRewardedVideo& video = AdRewardedVideo::Instance();
};

TEST_F(PlatformAds, OfflineInitialisationCompletesOnALaterFrame) {
  int completions = 0;
  // Starts as true, so the check for false below also proves that the handler wrote it.
  bool reached = true;
  Ads::Initialize([&](const AdInitStatus& s) {
    ++completions;
    reached = s.networkReached;
  });
  EXPECT_EQ(completions, 0) << "the completion must not run inside Initialize";
  EXPECT_FALSE(Ads::IsInitialized());
  Ads::Pump();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(reached);
  EXPECT_TRUE(Ads::IsInitialized());
  // A second pump shows that the completion is delivered once and not kept in the queue.
  Ads::Pump();
  EXPECT_EQ(completions, 1);
}

TEST_F(PlatformAds, OfflineBannerFailsThroughItsEvent) {
  AdBannerView banner("unit-banner", AdSize::SmartBanner(), AdPosition::Bottom);
  std::vector<std::string> failures;
  int loaded = 0;
  banner.OnAdFailedToLoad.Add([&](const AdFailedToLoadArgs& e) { failures.push_back(e.Message); });
  banner.OnAdLoaded.Add([&] { ++loaded; });
  banner.LoadAd(AdRequest::Builder().Build());
  // The failure must not be raised inside LoadAd, where a caller may still be setting itself up.
  EXPECT_TRUE(failures.empty());
  Ads::Pump();
  EXPECT_EQ(failures, std::vector<std::string>{"Network Error"});
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(banner.IsLoaded());
  // Visibility is tracked apart from loading: Hide and Show change it although no ad ever arrived.
  banner.Hide();
  EXPECT_FALSE(banner.IsVisible());
  banner.Show();
  EXPECT_TRUE(banner.IsVisible());
  // The history holds the calls in the order they were made; the pump and the failure add no
  // entry.
  EXPECT_EQ(Ads::History(), (std::vector<std::string>{"BannerView.Create unit-banner SmartBanner Bottom",
                                                      "BannerView.LoadAd", "BannerView.Hide", "BannerView.Show"}));
}

TEST_F(PlatformAds, DestroyedBannerHearsNothingMore) {
  int events = 0;
  auto banner = std::make_unique<AdBannerView>("u", AdSize::SmartBanner(), AdPosition::Bottom);
  banner->OnAdFailedToLoad.Add([&](const AdFailedToLoadArgs&) { ++events; });
  banner->LoadAd(AdRequest::Builder().Build());
  banner->Destroy();
  banner->LoadAd(AdRequest::Builder().Build());  // ignored after Destroy
  // One request was pending when the banner was destroyed and one came afterwards. Neither may
  // reach the handler.
  Ads::Pump();
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(banner->IsDestroyed());
  EXPECT_FALSE(banner->IsVisible());

  auto second = std::make_unique<AdBannerView>("u", AdSize::SmartBanner(), AdPosition::Bottom);
  second->OnAdFailedToLoad.Add([&](const AdFailedToLoadArgs&) { ++events; });
  second->LoadAd(AdRequest::Builder().Build());
  second.reset();  // the view itself is gone before the answer
  Ads::Pump();
  EXPECT_EQ(events, 0);
  // Two of the three LoadAd calls count: the first banner's first one and the second banner's. The
  // call after Destroy leaves no record.
  EXPECT_EQ(Ads::CountCalls("BannerView.LoadAd"), 2);
}

TEST_F(PlatformAds, OfflineVideoFailsAndARetryIsAnsweredNextFrame) {
  const AdRequest request = AdRequest::Builder().AddTestDevice("SIMULATOR").Build();
  int failures = 0;
  // A handler that asks again at once, as a retrying wrapper might: each
  // frame answers only what was asked before it, so this cannot spin.
  video.OnAdFailedToLoad.Add([&](const AdFailedToLoadArgs& e) {
    EXPECT_EQ(e.Message, "Network Error");
    // Frame 1 makes failures 1 and asks again, frame 2 makes it 2 and asks again, frame 3 makes it
    // 3 and stops. Frames 4 and 5 have nothing to answer, hence min(frame, 3) below.
    if (++failures < 3) video.LoadAd(request, "unit-video");
  });
  video.LoadAd(request, "unit-video");
  for (int frame = 1; frame <= 5; ++frame) {
    Ads::Pump();
    EXPECT_EQ(failures, std::min(frame, 3));
  }
  EXPECT_FALSE(video.IsLoaded());
  video.Show();  // nothing is loaded: no video, no events
  Ads::Pump();
  EXPECT_EQ(Ads::CountCalls("RewardedVideo.Show"), 0);
  // The first request and two retries. The recorded text carries the unit and the test devices, so
  // a retry that lost its request data would not be counted.
  EXPECT_EQ(Ads::CountCalls("RewardedVideo.LoadAd unit-video testDevices=SIMULATOR"), 3);
}

TEST_F(PlatformAds, TestFillPlaysAVideoThroughAllItsEvents) {
  Ads::SetBackend(Ads::Backend::TestFill);
  std::vector<std::string> events;
  video.OnAdLoaded.Add([&] { events.push_back("loaded"); });
  video.OnAdOpening.Add([&] { events.push_back("opening"); });
  video.OnAdStarted.Add([&] { events.push_back("started"); });
  video.OnAdRewarded.Add([&](const AdReward& r) { events.push_back("rewarded " + r.Type); });
  video.OnAdClosed.Add([&] { events.push_back("closed"); });
  video.LoadAd(AdRequest::Builder().Build(), "u");
  Ads::Pump();
  ASSERT_TRUE(video.IsLoaded());
  video.Show();
  // The loaded state drops inside Show itself, before any pump delivers the opening event.
  EXPECT_FALSE(video.IsLoaded()) << "a video plays once";
  // Six pumps are more than the four remaining events need. The spare ones would expose a repeated
  // event, and the test does not fix which frame carries which event.
  for (int i = 0; i < 6; ++i) Ads::Pump();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "started", "rewarded Reward", "closed"}));
}

TEST_F(PlatformAds, FailNextCallThrowsOnceFromTheNextCall) {
  Ads::FailNextCall("sdk broken");
  EXPECT_THROW(Ads::Initialize(nullptr), std::runtime_error);
  // The armed failure was used up by the call above, so the same call now goes through.
  EXPECT_NO_THROW(Ads::Initialize(nullptr));
  Ads::FailNextCall("no banner");
  try {
    // The banner's constructor counts as a call too. Since it throws, no banner object exists and
    // the handler only has the message to check.
    AdBannerView banner("u", AdSize::SmartBanner(), AdPosition::Bottom);
    FAIL() << "creation should have thrown";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "no banner");
  }
  Ads::Pump();  // the initialise without handler completes harmlessly
  EXPECT_TRUE(Ads::IsInitialized());
}

TEST_F(PlatformAds, AHandlerThatThrowsIsReportedAndTheOthersStillRun) {
  Ads::SetBackend(Ads::Backend::TestFill);
  std::vector<std::string> events;
  video.OnAdLoaded.Add([] { throw std::runtime_error("no reward screen"); });
  video.OnAdOpening.Add([&] { events.push_back("opening"); });
  video.LoadAd(AdRequest::Builder().Build(), "u");
  // Has to be alive during the pump, because that is when the handler throws and the problem is
  // reported. The expected text is a fixed prefix followed by the exception's message.
  test_support::ExpectProblem expected("ad event failed: no reward screen");
  Ads::Pump();
  EXPECT_EQ(expected.Count(), 1);
  // The throwing handler must not undo the load: the video can still be shown, and the next pump
  // still reaches the opening handler.
  ASSERT_TRUE(video.IsLoaded());
  video.Show();
  Ads::Pump();
  EXPECT_EQ(events, (std::vector<std::string>{"opening"}));
}

TEST_F(PlatformAds, ResetDropsHandlersAndPendingAnswers) {
  int failures = 0;
  video.OnAdFailedToLoad.Add([&](const AdFailedToLoadArgs&) { ++failures; });
  video.LoadAd(AdRequest::Builder().Build(), "u");
  // Called while an answer is pending, so the pump below would raise the failure count if either
  // the request or the handler survived.
  Ads::Reset();
  EXPECT_EQ(video.OnAdFailedToLoad.Count(), 0u);
  Ads::Pump();
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(Ads::History().empty());
}

TEST(PlatformAdEvent, HandlersRunInOrderAndCanBeRemoved) {
  AdEvent<int> event;
  std::vector<int> seen;
  const int first = event.Add([&](int v) { seen.push_back(v); });
  event.Add([&](int v) { seen.push_back(v * 10); });
  event.Invoke(2);
  // Add returns an id that removes just that handler. Invoke(2) gave 2 and 20; with the first
  // handler gone, Invoke(3) gives only 30.
  event.Remove(first);
  event.Invoke(3);
  EXPECT_EQ(seen, (std::vector<int>{2, 20, 30}));
}

}  // namespace
