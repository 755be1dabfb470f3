/*
 * Imitates an ad mediation service with test cards and a banner strip. Loading a full-screen ad
 * sets a flag; showing it clears the flag and opens a card, whose click and closing come back as
 * notices. Rewarded videos and interstitials share `openAd`, so one blocks the other. For the
 * banner, being loaded and being wanted are separate states that `RefreshBanner` brings together,
 * so loading and displaying may come in either order.
 */
#include "platform/local/local_mediation.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "platform/local/test_ad.h"
#include "platform/local/test_banner.h"

namespace pinfall {
namespace {

// Made-up earnings, in US dollars an impression.
constexpr double kRewardedRevenue = 0.012;
constexpr double kInterstitialRevenue = 0.006;
constexpr double kBannerRevenue = 0.0002;

constexpr const char* kRewardedFormat = "Rewarded video";
constexpr const char* kInterstitialFormat = "Interstitial";

}  // namespace

void LocalMediation::Init(const std::string& appKey) {
  setup.appKey = appKey;
  Notify(onInitialized);
}

void LocalMediation::ValidateIntegration() { Log::Info("[LocalMediation] Serving test ads only"); }

void LocalMediation::LaunchTestSuite() {
  const auto sample = [this](const char* name, TestAdContent content) {
    // The last two values make the button a primary one and keep the suite open, so that several
    // samples can be tried in a row. A sample touches neither `openAd` nor the load flags, so it
    // uses up no loaded ad.
    return DialogButton{name, content.format, [this, content] { TestAd::Show(*this, content); }, true, false};
  };
  LocalDialog::Open(*this, {.title = "Mediation test suite",
                            .text = fmt::format("Rewarded video: {}\nInterstitial: {}",
                                                hasRewardedVideo ? "loaded" : "not loaded",
                                                hasInterstitial ? "loaded" : "not loaded"),
                            .note = "The game does not hear of these samples",
                            .buttons = {sample("Rewarded", {.format = kRewardedFormat, .isRewarded = true}),
                                        sample("Interstitial", {.format = kInterstitialFormat}),
                                        {.name = "Close", .label = "Close"}}});
}

void LocalMediation::LoadRewardedVideo() {
  Answer([this] {
    // Checked when the answer runs, not when the load was asked for.
    if (!CanLoad()) return rewarded.onLoadFailed.Raise();
    // A flag, not a count: loading twice still gives one show.
    hasRewardedVideo = true;
    rewarded.onAvailable.Raise();
    rewarded.onReady.Raise();
  });
}

void LocalMediation::ShowRewardedVideo(const std::string& placement) {
  const auto close = [this](bool watched) {
    // A video that was not watched sends only the closing notice.
    if (watched) Notify(rewarded.onRewarded);
    Notify(rewarded.onClosed);
  };
  Answer([this, placement, close] {
    // A refused show leaves the flag alone, so a loaded ad can still be shown later.
    if (!CanShow(hasRewardedVideo)) return rewarded.onShowFailed.Raise();
    // Cleared on opening rather than on closing, so that the next video can be loaded while this
    // one is on screen.
    hasRewardedVideo = false;
    openAd = TestAd::Show(*this, {.format = kRewardedFormat,
                                  .isRewarded = true,
                                  .onClicked = [this] { Notify(rewarded.onClicked); },
                                  .onClosed = close});
    ReportImpression("rewarded_video", placement, kRewardedRevenue);
    rewarded.onOpened.Raise();
    rewarded.onUnavailable.Raise();
  });
}

void LocalMediation::LoadInterstitial() {
  Answer([this] {
    if (!CanLoad()) return interstitial.onLoadFailed.Raise();
    hasInterstitial = true;
    interstitial.onReady.Raise();
  });
}

void LocalMediation::ShowInterstitial(const std::string& placement) {
  Answer([this, placement] {
    // Fails as well while a rewarded video is open.
    if (!CanShow(hasInterstitial)) return interstitial.onShowFailed.Raise();
    hasInterstitial = false;
    openAd = TestAd::Show(*this, {.format = kInterstitialFormat,
                                  .onClicked = [this] { Notify(interstitial.onClicked); },
                                  .onClosed = [this](bool) { Notify(interstitial.onClosed); }});
    ReportImpression("interstitial", placement, kInterstitialRevenue);
    interstitial.onOpened.Raise();
    interstitial.onShowSucceeded.Raise();
  });
}

void LocalMediation::LoadBanner(BannerPosition position, const std::string& placement) {
  // The look is fixed at the call; a later change of `isBannerAdaptive` does not reach a load that
  // is under way.
  Answer([this, placement, look = TestBannerTemplate(position, setup.isBannerAdaptive)] {
    if (!CanLoad()) {
      // The delay keeps a caller that retries on failure from asking again at once.
      Tweens::DelayedCall(*this, kBannerFailureSeconds, [this] { banner.onLoadFailed.Raise("No fill"); });
      return;
    }
    // The old strip has to go before its handle is overwritten, as it is persistent and nothing
    // else here could remove it.
    if (strip) DestroyNow(*strip);
    strip = Instantiate(look);
    Scenes::MakePersistent(*strip);
    // Each new strip owes one impression, which is reported when it is first shown.
    unseenBanner = placement;
    RefreshBanner();
    banner.onLoaded.Raise("Test banner");
  });
}

void LocalMediation::DisplayBanner() {
  // Remembered even without a strip, so a banner that loads later appears by itself.
  wantsBanner = true;
  RefreshBanner();
}

void LocalMediation::HideBanner() {
  wantsBanner = false;
  RefreshBanner();
}

void LocalMediation::DestroyBanner() {
  // A banner loaded after this stays hidden until it is asked for again.
  wantsBanner = false;
  if (strip) DestroyNow(*strip);
}

void LocalMediation::RefreshBanner() {
  if (!strip) return;
  strip->SetActive(wantsBanner);
  // The exchange empties `unseenBanner`, so hiding and displaying the same strip again earns
  // nothing more.
  if (wantsBanner && unseenBanner)
    ReportImpression("banner", *std::exchange(unseenBanner, std::nullopt), kBannerRevenue);
}

bool LocalMediation::CanLoad() const { return !Fails() && Application::IsOnline(); }
bool LocalMediation::CanShow(bool isLoaded) const { return isLoaded && !Fails() && !openAd; }

// Keeps only a reference to the event, so it must be given one that lives until the answer runs,
// such as a member, and not a temporary.
void LocalMediation::Notify(const Event<>& notice) const {
  Answer([&notice] { notice.Raise(); });
}

void LocalMediation::ReportImpression(std::string adUnit, std::string placement, double revenue) {
  // Added first, so that the report includes this impression: a rewarded video and then a banner
  // give 0.012 + 0.0002 = 0.0122.
  lifetimeRevenue += revenue;
  const MediationImpression impression{.adUnit = std::move(adUnit),
                                       .placement = std::move(placement),
                                       .adNetwork = "local",
                                       .instanceName = "test",
                                       .revenue = revenue,
                                       .precision = "RATE",
                                       .country = "US",
                                       .lifetimeRevenue = lifetimeRevenue};
  Answer([this, impression] { onImpression.Raise(impression); });
}

}  // namespace pinfall
