#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ads/Ads.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

// Starts the advertising SDK once and shows a banner at the bottom of the
// screen for the whole run. A failure of its start is shown in red in its
// own message dialog, and the game goes on without a banner; an offline
// device simply gets no advert, without any message. One instance lives
// for the whole run; later copies remove themselves.
class AdMobControl : public engine::Component {
 public:
  // Set in the scene; nothing reads them.
  std::string Android_Banner;
  std::string ios_Banner;

  // The instance kept for the whole run.
  static engine::Handle<AdMobControl> Instance() { return instance; }
  // Set at start; nothing reads it.
  static engine::Handle<AdMobControl> main;

  // When true no banner is requested and Show and Hide do nothing.
  static bool DebugMode;
  // The banner's ad unit identifier (a setting of the build).
  static std::string BannerViewAdUnitId;
  // The advertising application identifier (a setting of the build).
  static const char* ApplicationId();

  // The message dialog and its text, set in the scene.
  engine::ObjectHandle OKDialog;
  engine::Handle<engine::Text> MessageText;

  // Show or hide the banner, unless DebugMode.
  void Show();
  void Hide();

  // The banner, once requested.
  const engine::AdBannerView* BannerView() const { return bannerView.get(); }

  // Back to the start of the run: no kept instance, DebugMode off, the
  // build's unit identifier.
  static void Reset();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string KindName() const override { return "AdMobControl"; }

 private:
  void RequestBanner();
  // Shows text in red in the message dialog.
  void ShowError(const std::string& text);

  std::unique_ptr<engine::AdBannerView> bannerView;
  std::optional<engine::AdRequest> request;
  // Label of the starting step reached, added to a starting error.
  std::string dbg;

  static engine::Handle<AdMobControl> instance;
};
