/*
 * Holds the table that ties each sound's name to its recipe and loudness, and turns an entry into
 * a finished signal. A recipe needn't care about its own level, since Render() sets the peak last.
 */
#include "sounds/clips.h"

#include "sounds/recipes.h"

namespace pinfall::sounds {
namespace {

constexpr double kTailDecibels = -54;
constexpr double kTailFade = 0.02;

// What is heard often, or several times at once, is quieter than what marks an occasion.
constexpr Clip kClips[] = {
    {.name = "bgm-menu", .recipe = MenuMusic, .peakDecibels = -18, .loops = true},
    {.name = "bgm-ingame", .recipe = InGameMusic, .peakDecibels = -21, .loops = true},

    {"select_bolt", SelectBolt, -7},
    {"place_bolt", PlaceBolt, -5},
    {"stuck", Stuck, -10},
    {"piece-touch1", [] { return PieceTouch(370, 0.062); }, -9},
    {"piece-touch2", [] { return PieceTouch(455, 0.038); }, -9},
    {"piece-touch3", [] { return PieceTouch(560, 0.075); }, -9},
    {"piece-touch4", [] { return PieceTouch(690, 0.047); }, -8},
    {"piece-drop", PieceDrop, -11},
    {"lock-and-key", LockAndKey, -8},
    {"time_item", TimeItem, -8},

    {"unscrew", Unscrew, -8},
    {"hammer", Hammer, -5},
    {"bomb", Bomb, -5},
    {"lightning_strike", LightningStrike, -6},
    {"turbine", Turbine, -9},

    {"button", Button, -10},
    {"button-hold", ButtonHold, -10},
    {"ticket", Ticket, -10},
    {"booster-item", BoosterItem, -10},
    {"booster-pop", BoosterPop, -9},
    {"model-pop", ModelPop, -10},

    {"sub-level-win", SubLevelWin, -7},
    {"level-win", LevelWin, -5},
    {"reward-claim", RewardClaim, -7},
    {"model-complete", ModelComplete, -7},
    {"room-complete", RoomComplete, -6},
    {"warning", Warning, -9},
    {"timeup", TimeUp, -8},
};

}  // namespace

Signal Clip::Render() const {
  Signal signal = recipe();
  // A loop keeps its full length and its end, because a trimmed or faded tail would be heard as a
  // gap at each repeat. For the others the fade follows the trim, so that it shapes the end that
  // is left.
  if (!loops) signal.TrimTail(FromDecibels(kTailDecibels)).FadeOut(kTailFade);
  // Scaling comes last so that the peak is measured on what remains.
  signal.ScaleToPeak(FromDecibels(peakDecibels));
  return signal;
}

// The table is static, so the span stays valid for the whole run.
std::span<const Clip> Clips() { return kClips; }

}  // namespace pinfall::sounds
