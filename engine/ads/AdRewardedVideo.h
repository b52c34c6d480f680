#pragma once
// The SDK's single shared rewarded-video object. Events run on the main
// thread on a later frame (see Ads.h).

#include <string>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdTypes.h"

namespace engine {

class AdRewardedVideo {
 public:
  static AdRewardedVideo& Instance();

  // Ask for a video; OnAdLoaded or OnAdFailedToLoad follows.
  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  bool IsLoaded() const;
  // Show the loaded video (nothing when none is loaded): opening, started,
  // rewarded and closed follow, one a frame.
  void Show();

  AdEvent<> OnAdLoaded;
  AdEvent<const AdFailedToLoadArgs&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdStarted;
  AdEvent<const AdReward&> OnAdRewarded;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

  // Forget handlers and the loaded video (part of Ads::Reset).
  void Reset();

 private:
  AdRewardedVideo() = default;
  bool loaded_ = false;
  bool loading_ = false;
  unsigned generation_ = 0;  // answers from before a Reset are dropped
};

}  // namespace engine
