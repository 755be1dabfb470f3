/*
 * Turns what the player has earned or chosen into mechanics when a level starts. Strikes from
 * losses, equipment and the winning streak are added up and dealt to bars picked at random from
 * `levelObjects`, so the pieces must be gathered first. Bombs are not dealt to bars here but
 * raised as events, those of the winning streak apart from the rest.
 */
#include "framework/utils/utils.h"
#include "game/config/booster_config_asset.h"
#include "game/data/entries.h"
#include "game/data/user_data_service.h"
#include "game/progression/winning_streak.h"
#include "game/services/game_service.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/base_gameplay.h"
#include "puzzle/board/level.h"

namespace pinfall {
namespace {

// What a run of losses has earned.
int BonusAmount(const FirebaseConfig& config, std::string_view boosterId) {
  const auto& difficulty = config.dynamicDifficultyConfig;
  if (!difficulty || !difficulty->enable || !GameService::IsBoosterUnlocked(boosterId)) return 0;
  const auto* bonus = difficulty->GetBonusBooster(UserDataService::Instance().LoseCount());
  // An id listed twice grants two.
  return bonus ? static_cast<int>(std::ranges::count(bonus->boosterIds, boosterId)) : 0;
}

// What the player chose for this level.
int EquippedAmount(std::string_view boosterId) {
  const BoosterData* chosen =
      FindEntry(UserDataService::Instance().UseBoosters(), &BoosterData::id, boosterId);
  return chosen ? chosen->amount : 0;
}

std::vector<Bar*> BarsAmong(const std::vector<Handle<LevelObject>>& pieces) {
  std::vector<Bar*> bars;
  for (LevelObject& piece : Alive(pieces)) {
    if (auto* bar = dynamic_cast<Bar*>(&piece)) bars.push_back(bar);
  }
  return bars;
}

}  // namespace

void Level::InvokeMechanic(Mechanic mechanic, int count) {
  for (int i = 0; i < count; ++i) BaseGameplay::MechanicBegin->Raise(mechanic);
}

void Level::CheckLightningStrikeBooster() {
  const FirebaseConfig* config = GameService::RemoteConfig();
  if (!config) return;
  constexpr std::string_view kId = BoosterConfig::LIGHTNING_STRIKE;
  // Clamped so that a negative amount can't eat into the other sources: a bonus of 2 with -1
  // equipped still gives 2.
  const int strikes = BonusAmount(*config, kId) + std::max(0, EquippedAmount(kId)) +
                      WinningStreak::GetWinningStreakReward(kId);
  if (strikes < 1) return;

  // A bar is struck once, so marking it again would begin a mechanic that never ends.
  std::vector<Bar*> bars = BarsAmong(levelObjects);
  std::erase_if(bars, [](const Bar* bar) { return bar->IsStruck(); });
  Utils::Shuffle(bars);
  // Cutting a shuffled list picks bars at random without repeats. With 5 strikes and 3 bars, 3 are
  // struck and the other strikes lapse; without the `min`, `resize` would append null bars.
  bars.resize(std::min(bars.size(), static_cast<std::size_t>(strikes)));
  for (Bar* bar : bars) bar->SetMechanic(Mechanic::LightningStrike);
}

void Level::CheckBombBooster() {
  const FirebaseConfig* config = GameService::RemoteConfig();
  const auto isFree = [](const Bar* bar) { return bar->GetMechanic() == Mechanic::None; };
  // Also true when there are no bars at all, so such a level gets none of these bombs.
  if (!config || std::ranges::none_of(BarsAmong(levelObjects), isFree)) return;
  InvokeMechanic(Mechanic::Bomb,
                 BonusAmount(*config, BoosterConfig::BOMB) + EquippedAmount(BoosterConfig::BOMB));
}

void Level::CheckWinningStreakBooster() {
  if (GameService::CurrentLevel() >= WinningStreak::kFirstLevel)
    InvokeMechanic(Mechanic::Bomb, WinningStreak::GetWinningStreakReward(BoosterConfig::BOMB));
}

}  // namespace pinfall
