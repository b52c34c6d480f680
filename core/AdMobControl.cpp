/*
 * Keeps one advertising object for the run and puts a banner at the bottom of the screen through
 * it. Awake settles which copy holds `instance`; Start, which relies on that, starts the SDK if
 * needed and requests the banner that Show and Hide then act on. Exceptions derived from
 * std::exception in these steps end in ShowError instead of reaching the caller.
 */
#include "core/AdMobControl.h"

#include <exception>

#include "core/KeptForRun.h"

#include "engine/base/Color.h"
#include "engine/base/Log.h"

engine::Handle<AdMobControl> AdMobControl::instance;
engine::Handle<AdMobControl> AdMobControl::main;
bool AdMobControl::DebugMode = false;
std::string AdMobControl::BannerViewAdUnitId = ADMOB_BANNER_UNIT_ID;

namespace {

// The advertising application identifier (a setting of the build).
constexpr const char* kAppId = ADMOB_APP_ID;

// Colour of an error message.
constexpr engine::Color kErrorColor = engine::Color::Red();

}  // namespace

const char* AdMobControl::ApplicationId() { return kAppId; }

void AdMobControl::Reset() {
  instance = nullptr;
  main = nullptr;
  DebugMode = false;
  BannerViewAdUnitId = ADMOB_BANNER_UNIT_ID;
}

// The log is written first, so the message is kept even when the label or the dialog is absent;
// each of them is optional.
void AdMobControl::ShowError(const std::string& text) {
  engine::Log::Write(text);
  if (engine::Text* label = MessageText.Get()) {
    label->text = text;
    label->color = kErrorColor;
  }
  if (engine::GameObject* dialog = OKDialog.Get()) {
    dialog->SetActive(true);
  }
}

void AdMobControl::Awake() {
  try {
    if (!KeepForRun(*this, instance) && bannerView) {
      // A removed copy lets go of its banner, should it have one.
      bannerView->Destroy();
      bannerView.reset();
    }
  } catch (const std::exception& e) {
    ShowError(std::string("AdMobControl Awake:") + e.what());
  }
}

void AdMobControl::Start() {
  // A copy that did not become `instance` must not take over `main` or request a second banner.
  if (instance.Get() != this) {
    return;
  }
  try {
    main = this;
    // `dbg` holds the last step reached: if Initialize throws, the message ends with "appId=" and
    // the identifier.
    dbg = std::string("appId=") + kAppId;
    // The SDK is started once per run.
    if (!engine::Ads::IsInitialized()) {
      engine::Ads::Initialize([](const engine::AdInitStatus&) {});
    }
    dbg = "MobileAds.Initialize";
    RequestBanner();
  } catch (const std::exception& e) {
    ShowError(std::string("AdMobControl Start:") + e.what() + " " + dbg);
  }
}

void AdMobControl::OnDestroy() {
  ForgetOnDestroy(*this, instance);
  ForgetOnDestroy(*this, main);
}

void AdMobControl::RequestBanner() {
  if (DebugMode) {
    return;
  }
  try {
    engine::Log::Write("Request Banner");
    bannerView = std::make_unique<engine::AdBannerView>(BannerViewAdUnitId, engine::AdSize::SmartBanner(),
                                                        engine::AdPosition::Bottom);
    request = engine::AdRequest::Builder().Build();
    bannerView->LoadAd(*request);
    engine::Log::Write("Banner LoadAd");
  } catch (const std::exception& e) {
    ShowError(std::string("AdMobControl RequestBanner:") + e.what());
  }
}

// Does nothing until RequestBanner has made a banner, or while DebugMode is on.
void AdMobControl::Show() {
  if (!DebugMode && bannerView) {
    bannerView->Show();
  }
}

void AdMobControl::Hide() {
  if (!DebugMode && bannerView) {
    bannerView->Hide();
  }
}
