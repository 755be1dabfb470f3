/*
 * Receives the notices of an ad's progress, which adapters call or override. Most only write a log
 * line, while those that end or reward an ad also run the matching stored callback. The rewarded
 * ones take down the loading panel as well.
 */
#include "engine/core/log.h"
#include "framework/services/ads_service_base.h"

namespace pinfall {
namespace {

// Callers pass __func__, so the line carries the bare method name, and renaming a method changes
// the log.
void NoteInterstitial(const char* notice) { Log::Info("[AdsService] [Interstitial] {}", notice); }
void NoteBanner(const char* notice) { Log::Info("[AdsService] [BannerAds] {}", notice); }
void NoteRewarded(const char* notice) { Log::Info("[AdsService] [RewardVideo] {}", notice); }

}  // namespace

void AdsServiceBase::OnInterstitialRequestCallback() { NoteInterstitial(__func__); }
void AdsServiceBase::OnInterstitialRequestSucceededCallback() { NoteInterstitial(__func__); }
void AdsServiceBase::OnInterstitialRequestFailedCallback() { NoteInterstitial(__func__); }
void AdsServiceBase::OnInterstitialReadyCallback() { NoteInterstitial(__func__); }
void AdsServiceBase::OnInterstitialLoadFailedCallback() { NoteInterstitial(__func__); }
void AdsServiceBase::OnInterstitialOpenedCallback() { NoteInterstitial(__func__); }
void AdsServiceBase::OnInterstitialShowSucceededCallback() { NoteInterstitial(__func__); }
void AdsServiceBase::OnInterstitialClickedCallback() { NoteInterstitial(__func__); }

// For an interstitial, success means closed: the show-succeeded notice only logs, and the game
// goes on once the ad has gone.
void AdsServiceBase::OnInterstitialClosedCallback() {
  NoteInterstitial(__func__);
  RunAndClear(onInterstitalSuccessCallback);
}

// Also called when the wait for an interstitial runs out, after the callback has been run and
// emptied there.
void AdsServiceBase::OnInterstitialShowFailedCallback() {
  NoteInterstitial(__func__);
  RunAndClear(onInterstitalFailCallback);
}

void AdsServiceBase::OnBannerRequestSucceededCallback() { NoteBanner(__func__); }
void AdsServiceBase::OnBannerRequestFailedCallback() { NoteBanner(__func__); }
void AdsServiceBase::OnBannerAdsClickCallback() { NoteBanner(__func__); }
void AdsServiceBase::OnBannerShowCallback() { NoteBanner(__func__); }

void AdsServiceBase::OnRewardedVideoRequestCallback() { NoteRewarded(__func__); }
void AdsServiceBase::OnRewardedVideoClickCallback() { NoteRewarded(__func__); }
void AdsServiceBase::OnRewardedVideoReadyCallback() { NoteRewarded(__func__); }
void AdsServiceBase::OnRewardedVideoNotReadyCallback() { NoteRewarded(__func__); }
void AdsServiceBase::OnRewardedVideoOpenedCallback() { NoteRewarded(__func__); }

// Leaves the closed callback in place, so it still runs when the video is closed afterwards.
void AdsServiceBase::OnRewardedCallback() {
  RunAndClear(onRewardedWatched);
  ActiveAdLoading(false);
  NoteRewarded(__func__);
}

// Closing does not imply a reward. The watched callback is left stored, so a reward reported after
// the close still reaches the game.
void AdsServiceBase::OnRewardedVideoClosedCallback() {
  RunAndClear(onRewardedClosed);
  ActiveAdLoading(false);
  NoteRewarded(__func__);
}

void AdsServiceBase::OnRewardedVideoShowFailedCallback() {
  RunAndClear(onRewardedFailed);
  ActiveAdLoading(false);
  NoteRewarded(__func__);
}

}  // namespace pinfall
