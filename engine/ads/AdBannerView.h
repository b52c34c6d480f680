#pragma once
// A banner view for one ad unit at a fixed place on the screen. Events run
// on the main thread on a later frame (see Ads.h). After Destroy, or when the
// view itself is gone, no further event arrives.

#include <memory>
#include <string>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdTypes.h"

namespace engine {

class AdBannerView {
 public:
  AdBannerView(const std::string& adUnitId, AdSize size, AdPosition position);
  ~AdBannerView();
  AdBannerView(const AdBannerView&) = delete;
  AdBannerView& operator=(const AdBannerView&) = delete;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();

  bool IsVisible() const;
  bool IsLoaded() const;
  bool IsDestroyed() const;
  const std::string& AdUnitId() const;
  AdPosition Position() const;

  AdEvent<> OnAdLoaded;
  AdEvent<const AdFailedToLoadArgs&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace engine
