/*
 * Offers boosters in a popup and answers for their price, use and unlock level. The Show functions
 * for boosters pass an id, an impression event and a callback to Offer, which looks the booster up
 * and gives the popup one handler for use and one for skip. Undo, hammer, unscrew and unlock hole
 * first wrap their callback in Logging, which records level events before it passes the answer on.
 * Offer itself charges nothing: UseBooster takes the tickets and counts the use, and that count
 * goes into the next price.
 */
#include "framework/gui/gui_manager_base.h"
#include "framework/services/analytic_service.h"
#include "game/analytics/mivo_analytics_helper.h"
#include "game/config/booster_config_asset.h"
#include "game/config/level_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "game/services/game_service.h"

namespace pinfall {
namespace {

using Events = MivoAnalyticsHelper;

// The level events of a booster that was taken: its use, and then how it was paid.
struct UseEvents {
  const char* used;
  const char* paidWithTickets;
  const char* paidOtherwise;
};

void Offer(std::string_view id, const char* impression, bool showOffer,
           GameService::PaidBoosterCallback callback) {
  const BoosterConfig* booster = GameService::GetBoosterConfig(id);
  // Leaves before the impression is logged, so an unknown id, or boosters that are not loaded,
  // produce no event, no popup and no callback.
  if (!booster) return;
  // Both popup handlers hold a copy of this, so it captures by value and stays usable after Offer
  // has returned. The booster is held as a bare pointer, so its asset must outlive the popup.
  const auto answer = [booster, callback = std::move(callback)](bool taken, BoostItemType type) {
    if (callback) callback(taken, *booster, type);
  };
  AnalyticService::Log(impression);
  Gui::Show(GUIName::GUI_BoosterHandler,
            {BoosterPopupData{.booster = booster,
                              .icon = booster->icon,
                              .description = booster->description,
                              .OnUse = [answer](BoostItemType type) { answer(true, type); },
                              .OnSkip = [answer] { answer(false, BoostItemType::Undefined); },
                              .showOffer = showOffer}});
}

// Turns a callback that doesn't ask how the booster was paid into one that Offer accepts. A skip
// logs nothing, but the callback still hears of it.
GameService::PaidBoosterCallback Logging(UseEvents events, GameService::BoosterCallback callback) {
  return [events, callback = std::move(callback)](bool taken, const BoosterConfig& booster,
                                                  BoostItemType type) {
    if (taken) {
      Events::LogLevelEvent(events.used);
      // Only tickets are told apart. An undo paid with Ticked logs undo and then undo_ticked; any
      // other type logs undo and then undo_rv.
      Events::LogLevelEvent(type == BoostItemType::Ticked ? events.paidWithTickets : events.paidOtherwise);
    }
    if (callback) callback(taken, booster);
  };
}

}  // namespace

void GameService::ShowRetryBooster(PaidBoosterCallback callback, bool timeup) {
  // Running out of time changes only which impression is logged, not the booster or the popup.
  Offer(BoosterConfig::RETRY,
        timeup ? Events::impression_booster_timeup_retry : Events::impression_booster_retry, ShowHardOffer(),
        std::move(callback));
}

void GameService::ShowBonusBooster(PaidBoosterCallback callback) {
  Offer(BoosterConfig::BONUS_60S, Events::impression_booster_timeup_bonus60, ShowHardOffer(),
        std::move(callback));
}

void GameService::ShowUndoBooster(BoosterCallback callback) {
  Offer(BoosterConfig::UNDO, Events::impression_booster_undo, ShowHardOffer(),
        Logging({Events::undo, Events::undo_ticked, Events::undo_rv}, std::move(callback)));
}

void GameService::ShowHammerBooster(BoosterCallback callback) {
  Offer(BoosterConfig::HAMMER, Events::impression_booster_hammer, ShowHardOffer(),
        Logging({Events::hammer, Events::hammer_ticked, Events::hammer_rv}, std::move(callback)));
}

void GameService::ShowUnscrewBooster(BoosterCallback callback) {
  Offer(BoosterConfig::UNSCREW, Events::impression_booster_unscrew, ShowHardOffer(),
        Logging({Events::unscrew, Events::unscrew_ticked, Events::unscrew_rv}, std::move(callback)));
}

void GameService::ShowUnlockHoleBooster(BoosterCallback callback) {
  // The fixed false keeps the hard-level offer out of this popup, whatever ShowHardOffer would
  // say.
  Offer(BoosterConfig::UNLOCK_HOLE, Events::impression_booster_bonushole, false,
        Logging({Events::bonushole, Events::bonushole_ticked, Events::bonushole_rv}, std::move(callback)));
}

void GameService::ShowBoosterTutorial(std::string_view id,
                                      std::function<void(const BoosterConfig&)> callback) {
  const BoosterConfig* booster = GetBoosterConfig(id);
  if (!booster) return;
  const Action onClose = [booster, callback = std::move(callback)] {
    if (callback) callback(*booster);
  };
  Gui::Show(GUIName::GUI_BoosterTutorialHandler,
            {BoosterTutorialData{.booster = booster,
                                 .icon = booster->icon,
                                 .description = booster->tutotialDescription,
                                 .OnClose = onClose}});
}

bool GameService::ShowHardOffer() {
  const FirebaseConfig* config = RemoteConfig();
  if (!config || !config->hardLevelOfferConfig) return false;
  // RemoteConfig has just found an instance, so Instance() returns that one here.
  const auto& levels = Instance().levelConfigAsset;
  const LevelConfigItem* row = levels ? levels->GetLevelConfig(CurrentLevelIndex()) : nullptr;
  // Once the offer is enabled, the row of the current stage can only switch it off: without a
  // table or a row it stays on.
  return config->hardLevelOfferConfig->enable && (!row || row->hardLevelOffer);
}

const BoosterConfig* GameService::GetBoosterConfig(std::string_view id) {
  const GameService* service = GetInstance(false);
  return service && service->boosterConfigAsset ? service->boosterConfigAsset->GetBoosterConfig(id) : nullptr;
}

int GameService::GetBoosterPrice(const BoosterConfig* booster) {
  // The price follows from the uses counted so far. The 0 for a null booster does not make it
  // free, as UseBooster refuses null before it asks for a price.
  return booster ? booster->PriceAfter(UserDataService::Instance().GetBoosterUsedTime(booster->id)) : 0;
}

bool GameService::UseBooster(const BoosterConfig* booster) {
  if (!booster) return false;
  UserDataService& profile = UserDataService::Instance();
  // The price is read before the use is counted, so the player pays what GetBoosterPrice gave
  // until now. In debug mode no ticket is taken, yet the use still counts towards the next price.
  if (!DebugMode() && !profile.UseTicket(GetBoosterPrice(booster))) return false;
  profile.AddBoosterUsedTime(booster->id);
  return true;
}

bool GameService::IsLevelUnlockBooster(std::string_view boosterId, int level) {
  const BoosterConfig* booster = GetBoosterConfig(boosterId);
  // True at one level only: with an unlockLevel of 5 it holds at level 5 and not at 6, while
  // IsBoosterUnlocked holds from 5 on.
  return booster && booster->unlockLevel == (level < 0 ? CurrentLevel() : level);
}

bool GameService::IsBoosterUnlocked(std::string_view boosterId) {
  const BoosterConfig* booster = GetBoosterConfig(boosterId);
  return booster && CurrentLevel() >= booster->unlockLevel;
}

void GameService::ClearBoosterData() { UserDataService::Instance().ClearBoosterData(); }

}  // namespace pinfall
