/*
 * Decides what a tap on a booster slot leads to: a free gift, nothing for a locked or already
 * available booster, or an offer to get one. The tap is logged before that decision. A payment
 * made in the offer comes back through a callback, which logs it and credits one booster.
 */
#include "engine/core/log.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/config/booster_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/services/game_service.h"
#include "screens/popups/booster.h"
#include "screens/popups/select_booster_popup.h"

namespace pinfall {

// Only sees to it that the player owns the booster; the slot then selects it.
void SelectBoosterPopup::OnBoosterSelected(BoosterSelectSlot& slot) {
  const std::string& id = slot.BoosterId();
  const BoosterConfig* booster = GameService::GetBoosterConfig(id);
  // An id without a configuration ends here, before anything is logged or offered.
  if (!booster) return;
  // Counts the tap whatever follows, so locked and already owned boosters are included.
  LogImpression(id);
  Log::Info("OnBoosterSelected: {0} IsFree: {1}", id, IsFree() ? "True" : "False");

  // Tested first, so the gift depends on neither the unlock check nor on what the player owns.
  if (boosterSelectSlotTutorial == &slot) {
    GiveFreeBooster();
  } else if (!IsUnlocked(id)) {
    Log::Info("Booster {} is not unlocked", id);
  } else if (slot.CanEquippedBooster()) {
    Log::Info("Booster {} can equip", id);
  } else {
    Offer(*booster);
  }
}

void SelectBoosterPopup::GiveFreeBooster() {
  UserDataService& player = UserDataService::Instance();
  const std::string& id = boosterSelectSlotTutorial->BoosterId();
  // The slot remains the tutorial slot after the gift, so another tap comes back here; the booster
  // is claimed only while none is equipped.
  if (player.GetEquippedBoosterAmount(id) == 0) player.ClaimMechanicBooster(id, 1);
  boosterSelectSlotTutorial->SetEquippedChecked();
  CloseTutorial();
}

// The offer receives a pointer to `booster`, so the configuration must outlive this call.
void SelectBoosterPopup::Offer(const BoosterConfig& booster) {
  // Runs later, when the player has paid. It holds its own id and calls nothing on this popup, so
  // it does not depend on the popup still being there.
  const auto grant = [id = booster.id](BoostItemType payment) {
    LogEvent(id, payment);
    UserDataService::Instance().ClaimMechanicBooster(id, 1);
  };
  Gui::Show(GUIName::GUI_BoosterHandler, {Booster::Data{.booster = &booster,
                                                        .icon = booster.icon,
                                                        .title = booster.name,
                                                        .description = booster.description,
                                                        .OnUse = grant,
                                                        .boardState = Booster::kYellowBoard}});
}

void SelectBoosterPopup::LogImpression(std::string_view id) const {
  // Each of the two boosters has one event for a normal start and one for another try; any other
  // id is passed over silently.
  if (id == BoosterConfig::BOMB) {
    AnalyticService::Log(IsTryAgain() ? MivoEventNames::impression_tryagain_booster_bomb
                                      : MivoEventNames::impression_play_booster_bomb);
  } else if (id == BoosterConfig::LIGHTNING_STRIKE) {
    AnalyticService::Log(IsTryAgain() ? MivoEventNames::impression_tryagain_booster_lightning
                                      : MivoEventNames::impression_play_booster_lightning);
  }
}

// Unlike the payments inside a level, these go through the analytics service, and without a first-day copy.
void SelectBoosterPopup::LogEvent(std::string_view id, BoostItemType payment) {
  // Anything other than an ad is logged as a ticket payment.
  const bool byAd = payment == BoostItemType::Ads;
  if (id == BoosterConfig::BOMB) {
    AnalyticService::Log(MivoAnalyticsHelper::FormatForStage(byAd ? MivoEventNames::level_bomb_rv
                                                                  : MivoEventNames::level_bomb_ticket));
  } else if (id == BoosterConfig::LIGHTNING_STRIKE) {
    AnalyticService::Log(MivoAnalyticsHelper::FormatForStage(byAd ? MivoEventNames::level_lightning_rv
                                                                  : MivoEventNames::level_lightning_ticket));
  }
}

}  // namespace pinfall
