#pragma once
// The advertising service. There is no advertising SDK on this platform, so
// the default backend behaves like the SDK on a device with no network:
// initialisation completes, and every ad request fails through its failure
// event ("Network Error"). Every answer comes asynchronously, on a later
// frame (Pump runs once per frame on the main thread, so handlers may start
// routines); nothing blocks and nothing throws unless a test asks for it.
//
// Use it as the SDK:
//   engine::Ads::Initialize([](const engine::AdInitStatus&) {});
//   banner = std::make_unique<engine::AdBannerView>(unitId, engine::AdSize::SmartBanner(),
//                                                   engine::AdPosition::Bottom);
//   banner->LoadAd(engine::AdRequest::Builder().Build());
//   engine::AdRewardedVideo& video = engine::AdRewardedVideo::Instance();
//   video.OnAdFailedToLoad.Add([](const engine::AdFailedToLoadArgs& e) { ... });
//   video.LoadAd(request, unitId);

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdBannerView.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdRewardedVideo.h"
#include "engine/ads/AdTypes.h"

namespace engine {

class Ads {
 public:
  enum class Backend {
    Offline,   // the default: every request fails as with no network
    TestFill,  // for tests: every request loads a test advert
  };

  // Start the SDK; done runs on a later frame.
  static void Initialize(std::function<void(const AdInitStatus&)> done);
  static bool IsInitialized();

  // Deliver the answers queued before this call. The loop calls it once a
  // frame; handlers that queue more are answered at the next call. A handler
  // that throws is reported as an engine problem; the other answers still come.
  static void Pump();

  static void SetBackend(Backend backend);
  static Backend CurrentBackend();

  // For tests: the next SDK call (Initialize, a banner's creation or LoadAd,
  // a video's LoadAd) throws std::runtime_error(message), as a broken SDK might.
  static void FailNextCall(const std::string& message);

  // Every SDK call so far, oldest first ("Initialize", "BannerView.Create
  // <unit> SmartBanner Bottom", "BannerView.LoadAd", "RewardedVideo.LoadAd
  // <unit> testDevices=SIMULATOR", ...).
  static std::vector<std::string> History();
  // How many history lines start with prefix.
  static int CountCalls(std::string_view prefix);

  // Back to the start state: offline, not initialised, nothing queued or
  // recorded, the shared video without handlers.
  static void Reset();

  // ---- used by the advertising objects ----
  static void Record(std::string call);
  static void Post(std::function<void()> task);
  static void ThrowIfAsked();
};

}  // namespace engine
