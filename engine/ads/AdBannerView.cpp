/*
 * Imitates a banner advert without an SDK: calls are written to the Ads history, showing and
 * hiding take effect at once, and the answer to a load is queued through Ads::Post for a later
 * Pump. The flags live in a shared State so that a queued answer can tell whether its view still
 * exists.
 */
#include "engine/ads/AdBannerView.h"

#include "engine/ads/Ads.h"

namespace engine {

struct AdBannerView::State {
  AdBannerView* view;
  std::string unitId;
  AdSize size;
  AdPosition position;
  bool visible = true;  // a banner shows once loaded unless hidden
  bool loaded = false;
  bool destroyed = false;
};

namespace {
// The SDK's text for a request made without a network.
constexpr const char* kOfflineMessage = "Network Error";
}  // namespace

AdBannerView::AdBannerView(const std::string& adUnitId, AdSize size, AdPosition position) {
  // Runs first, so a forced failure leaves neither a state nor a history line.
  Ads::ThrowIfAsked();
  state_ = std::make_shared<State>(State{this, adUnitId, size, position});
  Ads::Record("BannerView.Create " + adUnitId + (size.fullWidth ? " SmartBanner" : " Banner") +
              (position == AdPosition::Bottom ? " Bottom" : " Top"));
}

AdBannerView::~AdBannerView() { state_->destroyed = true; }

void AdBannerView::LoadAd(const AdRequest& request) {
  if (state_->destroyed) return;
  Ads::ThrowIfAsked();
  const std::string detail = request.Describe();
  Ads::Record("BannerView.LoadAd" + (detail.empty() ? "" : " " + detail));
  // The backend is read at request time; switching it later does not alter a queued answer.
  const bool fill = Ads::CurrentBackend() == Ads::Backend::TestFill;
  // A weak pointer, so a waiting answer does not keep the state alive after the view is gone.
  std::weak_ptr<State> weak = state_;
  Ads::Post([weak, fill] {
    const std::shared_ptr<State> s = weak.lock();
    if (!s || s->destroyed) return;
    if (fill) {
      // Set before the event so handlers already see IsLoaded as true.
      s->loaded = true;
      s->view->OnAdLoaded.Invoke();
    } else {
      s->view->OnAdFailedToLoad.Invoke(AdFailedToLoadArgs{kOfflineMessage});
    }
  });
}

void AdBannerView::Show() {
  if (state_->destroyed) return;
  Ads::Record("BannerView.Show");
  state_->visible = true;
}

void AdBannerView::Hide() {
  if (state_->destroyed) return;
  Ads::Record("BannerView.Hide");
  state_->visible = false;
}

void AdBannerView::Destroy() {
  if (state_->destroyed) return;
  Ads::Record("BannerView.Destroy");
  state_->destroyed = true;
  state_->visible = false;
  state_->loaded = false;
}

// True from construction on, even before an advert has loaded.
bool AdBannerView::IsVisible() const { return state_->visible && !state_->destroyed; }
bool AdBannerView::IsLoaded() const { return state_->loaded; }
bool AdBannerView::IsDestroyed() const { return state_->destroyed; }
const std::string& AdBannerView::AdUnitId() const { return state_->unitId; }
AdPosition AdBannerView::Position() const { return state_->position; }

}  // namespace engine
