/*
 * Plays the part of a rewarded video: LoadAd queues one answer, and Show queues a chain of events
 * through Ads::Post. Each queued step carries the generation it was made in, and Reset raises the
 * number so that older steps do nothing.
 */
#include "engine/ads/AdRewardedVideo.h"

#include "engine/ads/Ads.h"

namespace engine {

namespace {
constexpr const char* kOfflineMessage = "Network Error";
}  // namespace

AdRewardedVideo& AdRewardedVideo::Instance() {
  static AdRewardedVideo video;
  return video;
}

void AdRewardedVideo::LoadAd(const AdRequest& request, const std::string& adUnitId) {
  Ads::ThrowIfAsked();
  const std::string detail = request.Describe();
  Ads::Record("RewardedVideo.LoadAd " + adUnitId + (detail.empty() ? "" : " " + detail));
  loading_ = true;
  const bool fill = Ads::CurrentBackend() == Ads::Backend::TestFill;
  // Captured by value: if Reset moves generation_ from 0 to 1, this answer still holds 0 and is
  // dropped.
  const unsigned generation = generation_;
  Ads::Post([this, fill, generation] {
    if (generation != generation_) return;
    loading_ = false;
    if (fill) {
      loaded_ = true;
      OnAdLoaded.Invoke();
    } else {
      OnAdFailedToLoad.Invoke(AdFailedToLoadArgs{kOfflineMessage});
    }
  });
}

bool AdRewardedVideo::IsLoaded() const { return loaded_; }

void AdRewardedVideo::Show() {
  if (!loaded_) return;
  Ads::Record("RewardedVideo.Show");
  // Cleared before any event, so a second Show does nothing until another load succeeds.
  loaded_ = false;  // a video plays once
  const unsigned generation = generation_;
  // One event a frame, as a real video would take its time.
  Ads::Post([this, generation] {
    if (generation != generation_) return;
    OnAdOpening.Invoke();
    // Posted from inside a running Pump, so it waits for the next one.
    Ads::Post([this, generation] {
      if (generation != generation_) return;
      OnAdStarted.Invoke();
      Ads::Post([this, generation] {
        if (generation != generation_) return;
        OnAdRewarded.Invoke(AdReward{"Reward", 1});
        Ads::Post([this, generation] {
          if (generation != generation_) return;
          OnAdClosed.Invoke();
        });
      });
    });
  });
}

void AdRewardedVideo::Reset() {
  // Needed even though Ads::Reset empties the queue: a Pump under way has already taken its tasks
  // out.
  ++generation_;
  loaded_ = false;
  loading_ = false;
  OnAdLoaded.Clear();
  OnAdFailedToLoad.Clear();
  OnAdOpening.Clear();
  OnAdStarted.Clear();
  OnAdRewarded.Clear();
  OnAdClosed.Clear();
  OnAdLeavingApplication.Clear();
}

}  // namespace engine
