/*
 * Imitates an ad network whose ads are good for one show. A load hands out an ad, showing it opens
 * a test card, and the card's click and closing come back as the ad's events. Each of these steps
 * goes through `Answer`, with the ad itself as owner once it is loaded.
 */
#include "platform/local/local_direct_ads.h"

#include "engine/core/application.h"
#include "platform/local/test_ad.h"

namespace pinfall {

class LocalDirectAds::Ad : public DirectAd, public Tracked, public std::enable_shared_from_this<Ad> {
 public:
  Ad(LocalDirectAds& network, DirectAdFormat format) : network(network), format(format) {}

  bool CanShowAd() const override { return !isUsed; }
  std::string ResponseInfo() const override { return "Test ad"; }

  void Show() override {
    // Marked as used before the outcome is known, so an ad that fails to open is spent as well.
    if (std::exchange(isUsed, true) || network->Fails()) {
      return Later([this] { onFailedToOpen.Raise("The ad can't be shown"); });
    }
    Later([this] { Open(); });
  }

 private:
  void Open() {
    TestAd::Show(*this, {.format = format == DirectAdFormat::AppOpen ? "App open" : "Interstitial",
                         .onClicked = [this] { Later([this] { onClicked.Raise(); }); },
                         .onClosed = [this](bool) { Later([this] { onClosed.Raise(); }); }});
    onOpened.Raise();
    onImpressionRecorded.Raise();
    // 2500 millionths are 0.0025 dollars.
    onPaid.Raise({kMicrosPerImpression, "USD"});
  }

  // Keeps the ad alive through the step, since a handler usually drops it.
  void Later(Action step) {
    network->Answer(*this, [this, step = std::move(step)] {
      const auto self = shared_from_this();
      step();
    });
  }

  Handle<LocalDirectAds> network;
  DirectAdFormat format;
  bool isUsed = false;
};

void LocalDirectAds::Initialize(const Tracked& owner, std::function<void(std::string status)> done) {
  Answer(owner, [done, status = Fails() ? "NotReady" : "Ready"] { done(status); });
}

void LocalDirectAds::Load(DirectAdFormat format, const std::string& /*adUnitId*/, const Tracked& owner,
                          LoadCallback done) {
  Answer(owner, [this, format, done] {
    // Read when the answer runs, so a connection lost after the call still counts. Being offline
    // is reported ahead of a set failure.
    if (!Application::IsOnline()) return done(nullptr, "No network");
    if (Fails()) return done(nullptr, "No fill");
    // The ad has to be held by a shared pointer, or `shared_from_this` in `Later` would throw.
    done(std::make_shared<Ad>(*this, format), {});
  });
}

}  // namespace pinfall
