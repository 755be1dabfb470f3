#include "screens/shop/free_ticket_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/culture.h"
#include "engine/core/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/services/ads_service.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_event_names.h"
#include "game/data/user_data_service.h"
#include "screens/home/ticket_flight.h"

namespace pinfall {
namespace {

using namespace std::chrono;

std::optional<LocalTime> LastClaimDate() {
  return Culture::Invariant().ParseDate(Preferences::GetString(FreeTicketController::CLAIM_FREE_TICKET_TIME));
}

// The whole seconds since the claim count, as they do on the countdown. Never more than a claim's own
// countdown, even when the clock has been turned back: a whole hour would read "00:00".
int CooldownLeft() {
  constexpr seconds kWait(FreeTicketController::cooldownTime);
  const std::optional<LocalTime> lastClaimDate = LastClaimDate();
  if (!lastClaimDate) return 0;
  const seconds left = kWait - floor<seconds>(Calendar::LocalNow() - *lastClaimDate);
  return static_cast<int>(std::clamp(left, 0s, kWait - 1s).count());
}

}  // namespace

bool FreeTicketController::IsNewDay() {
  const std::optional<LocalTime> lastClaimDate = LastClaimDate();
  return !lastClaimDate || floor<days>(Calendar::LocalNow()) > floor<days>(*lastClaimDate);
}

void FreeTicketController::OnEnable() {
  claimClick = false;
  ActiveFreeTicket(true);
  InitFreeTicket();
}

// The countdown stands still in the background, and the hour does not.
void FreeTicketController::OnApplicationPause(bool paused) {
  if (!paused && IsActiveAndEnabled() && tween.IsPlaying()) InitFreeTicket();
}

void FreeTicketController::ActiveFreeTicket(bool isActive) {
  freeTicketTitle->SetActive(isActive);
  Object().SetActive(isActive);
  if (isActive) {
    AdsService::Instance().ShowBanner();
  } else {
    AdsService::Instance().HideBanner();
  }
}

void FreeTicketController::InitFreeTicket() {
  if (IsNewDay()) {
    Preferences::SetInt(CLAIM_FREE_TICKET_AMOUT, 0);
    Preferences::Save();
  }
  claimsToday = Preferences::GetInt(CLAIM_FREE_TICKET_AMOUT);
  if (claimsToday >= maxClaimsPerDay) return ActiveFreeTicket(false);

  const int timer = claimsToday > 0 ? CooldownLeft() : 0;
  if (timer > 0) {
    StartCooldown(timer);
  } else {
    EnableButtonClaim();
  }
}

void FreeTicketController::StartCooldown(int realTime) {
  isCooldown = true;
  claimButton->SetActive(false);
  countdown->SetActive(true);
  UpdateTimerText(realTime);
  tween.Kill();
  const auto length = static_cast<float>(realTime);
  tween = Tweens::Value(*this, length, 0, length,
                        [this](float left) { UpdateTimerText(static_cast<int>(std::ceil(left))); })
              .SetEase(Ease::Linear)
              .SetRealTime()
              .OnComplete([this] { EnableButtonClaim(); });
}

void FreeTicketController::UpdateTimerText(int seconds) {
  countdownText->text = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void FreeTicketController::EnableButtonClaim() {
  tween.Kill();
  isCooldown = false;
  countdown->SetActive(false);
  claimButton->SetActive(true);
}

void FreeTicketController::OnClaimClick() {
  AdsService& ads = AdsService::Instance();
  // Before the ads have started a request gets no answer at all, which would leave the button stuck.
  if (claimsToday >= maxClaimsPerDay || isCooldown || claimClick || !ads.IsAdsInit()) return;
  claimClick = true;
  const auto watched = [self = Handle(*this)] {
    if (self) self->ClaimTicket();
  };
  const auto ended = [self = Handle(*this)] {
    if (self) self->claimClick = false;
  };
  ads.ShowRewardVideo(watched, ended, ended, {}, "freeticket");
}

// The ticket is the player's from here on, whatever becomes of its flight. A widget that is hidden before it
// lands sets itself up when it is next enabled.
void FreeTicketController::ClaimTicket() {
  isCooldown = true;
  ++claimsToday;
  AnalyticService::Instance().LogEvent(MivoEventNames::ad_rewarded_shop_free_ticket);
  if (claimsToday == maxClaimsPerDay)
    AnalyticService::Instance().LogEvent(MivoEventNames::ad_rewarded_shop_free_ticket_2nd);

  Preferences::SaveTogether([this] {
    Preferences::SetInt(CLAIM_FREE_TICKET_AMOUT, claimsToday);
    Preferences::SetString(CLAIM_FREE_TICKET_TIME, Culture::Invariant().Format(Calendar::LocalNow()));
    if (!IsActiveAndEnabled()) return UserDataService::Instance().AddTicket(1);
    TicketFlight::Grant(*iconTicket, 1, [this] { OnTicketLanded(); });
  });
}

void FreeTicketController::OnTicketLanded() {
  if (claimsToday >= maxClaimsPerDay) {
    ActiveFreeTicket(false);
  } else {
    StartCooldown(cooldownTime - 1);
  }
}

}  // namespace pinfall
