#pragma once

#include <functional>
#include <string>

#include "engine/ads/Ads.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

// Prepares a rewarded video and keeps asking for one: after a failed load,
// and after a reward, it waits until the internet is reachable and asks
// again about a second later. One instance lives for the whole run; later
// copies remove themselves.
class AdMobReward : public engine::Component {
 public:
  // The instance kept for the whole run.
  static engine::Handle<AdMobReward> instance;

  // Shows the loaded video, if there is one; handler runs when the viewer
  // has earned the reward.
  void Show(std::function<void()> handler);

  // Handlers of the shared rewarded-video object.
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const engine::AdFailedToLoadArgs& args);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded(const engine::AdReward& reward);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();

  // The unit identifier of the rewarded video (a setting of the build).
  const std::string& AdUnitId() const { return adUnitId; }

  // Back to the start of the run: no kept instance, handlers not attached
  // (the shared video's own handlers are dropped by engine::Ads::Reset).
  static void Reset();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string KindName() const override { return "AdMobReward"; }

 private:
  void RequestRewardBasedVideo();
  // Waits a second at a time until the internet is reachable, then asks
  // for a new video.
  engine::Routine _waitConnectReward();

  std::string adUnitId;
  engine::AdRequest adRequest;
  engine::AdRewardedVideo* rewardBasedVideo = nullptr;
  std::function<void()> rewardedHandler;
  // The handlers are attached to the shared object once per run; they
  // reach whichever instance is kept at the time of the event.
  static bool rewardBasedEventHandlersSet;
};
