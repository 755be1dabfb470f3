/*
 * Lets other screens use the home from outside: tickets fly to its counter, and the shop tab opens
 * at a wanted spot. A scroll request is parked in `run->scrollToShop`, where a negative value
 * means none, and is taken out when it is served.
 */
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/services/audio_controller.h"
#include "screens/home/main_menu.h"
#include "screens/ingame/coin_reward_eff.h"
#include "screens/shop/shop_ticket_manager.h"

namespace pinfall {
namespace {

constexpr float kShopFocusDelay = 0.1f;
constexpr float kSparksLifetime = 3;

}  // namespace

void MainMenu::DoAnimTicket(SceneObject& source, int amount, Action doneAll) {
  const Template flight = CoinRewardEff::Get();
  if (!flight) {
    // `TicketFlight` lands its tickets in this callback, so it has to run even when there is
    // nothing to animate.
    if (doneAll) doneAll();
    return Log::Error("vfxPrefab null");
  }
  // A handle, because the home may be gone before the coins arrive.
  const Action arrive = [self = Handle(*this)] {
    if (self) self->OnTicketArrived();
  };
  Instantiate(flight, source.Position())
      .Require<CoinRewardEff>()
      .CountCoins(amount, *ticketIconTf, arrive, std::move(doneAll));
}

void MainMenu::OnTicketArrived() {
  AudioController::TryPlaySFX(SoundName::ticket);
  SceneObject& sparks = Instantiate(vfxRewardPrefab, ticketIconTf->Position(), 0, &Object());
  for (ParticleSystem* particles : sparks.GetAllInChildren<ParticleSystem>()) particles->Play();
  Tweens::DelayedCall(sparks, kSparksLifetime, [&sparks] { Destroy(sparks); });
}

void MainMenu::FocusShopVipPass(int pack) {
  if (!instance) return;
  instance->ActiveTab(Shop);
  instance->shopTicketManager->ScrollToVipPass(pack);
}

void MainMenu::FocusShopOnEnable(float scroll) {
  if (!instance) return;
  // Stored before the check for activity, so a request made while the home is hidden is kept.
  run->scrollToShop = scroll;
  if (instance->Object().IsActiveInHierarchy()) instance->_CheckFocusShopOnEnable();
}

void MainMenu::_CheckFocusShopOnEnable() {
  // Taking the value and resetting it to -1 serves each request once. Zero is a valid position.
  const float scroll = std::exchange(run->scrollToShop, -1);
  Log::Info("__CheckFocusShopOnEnable {}", scroll);
  if (scroll < 0) return;
  // Later than `Show`, which selects the home tab.
  Tweens::DelayedCall(*this, kShopFocusDelay, [this, scroll] {
    ActiveTab(Shop);
    shopTicketManager->ScrollTo(scroll);
  });
}

}  // namespace pinfall
