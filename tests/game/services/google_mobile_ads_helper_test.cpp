/*
 * Leaves and re-enters the game to see when an ad opens on return. An ad must have loaded
 * beforehand, and a return is skipped once after another ad or an explicit request; simulated time
 * between the steps lets loads and dialogs finish.
 */
#include "game/services/google_mobile_ads_helper.h"

#include "framework/services/ads_service.h"
#include "game/services/services_test.h"
#include "platform/local/local_direct_ads.h"
#include "support/analytics_lines.h"

namespace pinfall {
namespace {

class DirectAdClient : public ServicesTest {
 protected:
  DirectAdClient() { GoogleMobileAdsHelper::Init(); }

  // Leaves the game, comes back, and closes the ad if there is one.
  bool ReturnShowsAd() {
    engine->SetPaused(true);
    engine->SetPaused(false);
    RunFor(0.5f);
    if (!Shows("Test ad")) return false;
    Press("Close");
    return true;
  }

  GoogleMobileAdsHelper& client = SceneObject::Create("Ads").Add<GoogleMobileAdsHelper>();
};

TEST_F(DirectAdClient, ShowsAnAdOnEveryReturnOnceOneIsLoadedAndReportsItsRevenue) {
  // Nothing has loaded at the first return, but the half second that passes in it is enough for
  // the next one.
  EXPECT_FALSE(ReturnShowsAd());
  EXPECT_TRUE(ReturnShowsAd());
  EXPECT_TRUE(ReturnShowsAd());
  const std::vector<Json> revenues = AnalyticsLines("adjust");
  ASSERT_EQ(revenues.size(), 2u);
  EXPECT_EQ(revenues[0]["params"]["revenue"], Json(0.0025));
}

TEST_F(DirectAdClient, SkipsOneReturnFromAnotherAdOrFromTheStore) {
  Step(3);
  GoogleMobileAdsHelper::DontShowNextCall();
  EXPECT_FALSE(ReturnShowsAd());
  EXPECT_TRUE(ReturnShowsAd());

  // Two reasons to skip before the same return do not add up: one return is skipped and the next
  // shows an ad.
  GoogleMobileAdsHelper::DontShowNextCall();
  AdsService::OnShowAd->Raise();
  EXPECT_FALSE(ReturnShowsAd());
  EXPECT_TRUE(ReturnShowsAd());

  // The client's own interstitial also costs the following return its ad.
  client.ShowInterstitialAd("win");
  Press("Close");
  EXPECT_THAT(TakeEvents(), ::testing::ElementsAre("ad_interstitial_win"));
  EXPECT_FALSE(ReturnShowsAd());
  EXPECT_TRUE(ReturnShowsAd());

  *GoogleMobileAdsHelper::IsNoAds = [] { return true; };
  EXPECT_FALSE(ReturnShowsAd());
}

TEST_F(DirectAdClient, LoadsTheNextAdWhenOneFailsToOpen) {
  Step(3);
  Behaviour& behaviour = Platform::Get<DirectAds, LocalDirectAds>().behaviour;
  behaviour = Behaviour::Fail;
  client.ShowAOA();
  // The failure must cover the opening alone, so the store of behaviour is reset before the steps
  // in which the next ad loads.
  behaviour = Behaviour::Succeed;
  Step(3);
  EXPECT_TRUE(WasLogged("appOpenAd ad failed to open"));
  EXPECT_TRUE(ReturnShowsAd());
}

}  // namespace
}  // namespace pinfall
