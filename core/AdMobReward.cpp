/*
 * Requests a rewarded video from the engine's one shared video object and passes its events to the
 * kept component. Start sends the first request. A failed load and an earned reward each start a
 * coroutine that looks at the connection once a second and then requests again, while closing the
 * video reloads at once if nothing is loaded. Show stores the caller's callback, which the reward
 * event runs later.
 */
#include "core/AdMobReward.h"

#include "core/KeptForRun.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/system/App.h"

engine::Handle<AdMobReward> AdMobReward::instance;
bool AdMobReward::rewardBasedEventHandlersSet = false;

namespace {

// The device identifier that asks the SDK for test adverts.
constexpr const char* kTestDevice = "SIMULATOR";
// Seconds between two looks at the connection while offline.
constexpr float kRetryWait = 1.0f;

// Runs fn on the kept instance, if there still is one.
template <class Fn>
void OnInstance(Fn fn) {
  // The kept instance is looked up when the event arrives, so the handlers hold no pointer to a
  // component and an event after its destruction does nothing.
  if (AdMobReward* kept = AdMobReward::instance.Get()) {
    fn(*kept);
  }
}

}  // namespace

void AdMobReward::Reset() {
  instance = nullptr;
  rewardBasedEventHandlersSet = false;
}

void AdMobReward::Awake() {
  adUnitId = ADMOB_REWARD_UNIT_ID;
  KeepForRun(*this, instance);
}

void AdMobReward::Start() {
  // A copy turned away by KeepForRun in Awake must not send a request of its own.
  if (instance.Get() != this) {
    return;
  }
  RequestRewardBasedVideo();
}

void AdMobReward::OnDestroy() { ForgetOnDestroy(*this, instance); }

void AdMobReward::RequestRewardBasedVideo() {
  rewardBasedVideo = &engine::AdRewardedVideo::Instance();
  adRequest = engine::AdRequest::Builder().AddTestDevice(kTestDevice).Build();
  // This method runs again on each retry, but the handlers stay on the shared video. Without the
  // flag, a second request would attach them twice and one earned reward would run the callback
  // twice.
  if (!rewardBasedEventHandlersSet) {
    engine::AdRewardedVideo& video = *rewardBasedVideo;
    video.OnAdLoaded.Add([] { OnInstance([](AdMobReward& r) { r.HandleRewardBasedVideoLoaded(); }); });
    video.OnAdFailedToLoad.Add([](const engine::AdFailedToLoadArgs& args) {
      OnInstance([&args](AdMobReward& r) { r.HandleRewardBasedVideoFailedToLoad(args); });
    });
    video.OnAdOpening.Add([] { OnInstance([](AdMobReward& r) { r.HandleRewardBasedVideoOpened(); }); });
    video.OnAdStarted.Add([] { OnInstance([](AdMobReward& r) { r.HandleRewardBasedVideoStarted(); }); });
    video.OnAdRewarded.Add([](const engine::AdReward& reward) {
      OnInstance([&reward](AdMobReward& r) { r.HandleRewardBasedVideoRewarded(reward); });
    });
    video.OnAdClosed.Add([] { OnInstance([](AdMobReward& r) { r.HandleRewardBasedVideoClosed(); }); });
    video.OnAdLeavingApplication.Add(
        [] { OnInstance([](AdMobReward& r) { r.HandleRewardBasedVideoLeftApplication(); }); });
    rewardBasedEventHandlersSet = true;
  }
  // Loading comes after the handlers are attached, so that an early result of the request still
  // reaches them.
  rewardBasedVideo->LoadAd(adRequest, adUnitId);
}

void AdMobReward::Show(std::function<void()> handler) {
  engine::AdRewardedVideo& video = engine::AdRewardedVideo::Instance();
  if (!video.IsLoaded()) {
    return;
  }
  // Stored only when a video is ready; a call without one leaves the earlier callback in place.
  rewardedHandler = std::move(handler);
  video.Show();
}

void AdMobReward::HandleRewardBasedVideoLoaded() {}

void AdMobReward::HandleRewardBasedVideoFailedToLoad(const engine::AdFailedToLoadArgs&) {
  StartCoroutine(_waitConnectReward());
}

void AdMobReward::HandleRewardBasedVideoOpened() {}

void AdMobReward::HandleRewardBasedVideoStarted() {}

void AdMobReward::HandleRewardBasedVideoRewarded(const engine::AdReward&) {
  if (rewardedHandler) {
    rewardedHandler();
  }
  StartCoroutine(_waitConnectReward());
}

void AdMobReward::HandleRewardBasedVideoClosed() {
  engine::AdRewardedVideo& video = engine::AdRewardedVideo::Instance();
  if (!video.IsLoaded()) {
    video.LoadAd(adRequest, adUnitId);
  }
}

void AdMobReward::HandleRewardBasedVideoLeftApplication() {}

engine::Routine AdMobReward::_waitConnectReward() {
  while (true) {
    // The wait comes before the look, so a load that fails while online is retried after a second
    // and not in a tight loop.
    co_await engine::WaitForSeconds{kRetryWait};
    if (engine::App::IsInternetReachable()) {
      RequestRewardBasedVideo();
      co_return;
    }
  }
}
