/*
 * Lays out a card for each streak length above a progress bar, and the booster icons that a length
 * brings. The bar is made first and the steps after it, so the knobs lie over it. Bar and knobs
 * both take their x from StepX, which keeps the lit end of the bar under the knob of the current
 * streak.
 */
#include "screens/popups/streak_layout.h"

#include "game/config/booster_config_asset.h"
#include "game/progression/winning_streak.h"
#include "screens/kit/kit.h"

namespace pinfall {
namespace {

constexpr float kStepWidth = 220;
constexpr float kBarLeft = -300;
constexpr float kBarWidth = 560;
constexpr float kBarY = -105;

// Steps count from 1: step 1 is at -180, step 2 at 40 and step 3 at 260, which is also the bar's
// right end, -300 + 560.
float StepX(int step) { return -180 + kStepWidth * static_cast<float>(step - 1); }

void AddStep(SceneObject& track, int step, int streak) {
  const float x = StepX(step);
  SceneObject& card =
      AddCard(track, "Step", step == streak ? CardLook::Gold : CardLook::Plain, {{x, 45}, {200, 190}})
          .Object();
  AddStreakRewards(card, step, {0, 10}, step == WinningStreak::kLongest ? 100 : 124);
  if (step == streak) AddPulse(card);

  // With a streak of 2, knobs 1 and 2 are orange; with 0 they are all grey and no card is gold.
  const Hue hue = step <= streak ? Hue::Orange : Hue::Grey;
  SceneObject& knob = AddCapsule(track, "Knob", DeepColor(hue), {{x, kBarY}, {80, 80}}).Object();
  AddCapsule(knob, "Face", BrightColor(hue), {.size = {68, 68}});
  AddText(knob, "Wins", std::to_string(step), OutlinedText(46, hue));
}

}  // namespace

SceneObject& AddStreakRewards(SceneObject& parent, int streak, Vec2 at, float iconSize) {
  SceneObject& row = AddRow(parent, "Rewards", -iconSize / 4, {at});
  if (WinningStreak::RewardOf(streak, BoosterConfig::LIGHTNING_STRIKE) > 0)
    AddIcon(row, "Lightning", "icons/booster_lightning_strike", {}, iconSize);
  if (WinningStreak::RewardOf(streak, BoosterConfig::BOMB) > 0)
    AddIcon(row, "Bomb", "icons/booster_bomb", {}, iconSize);
  return row;
}

SceneObject& AddStreakTrack(SceneObject& parent, int streak, Vec2 at) {
  SceneObject& track = AddRect(parent, "StreakTrack", {at, {720, 300}});
  const Place bar{{kBarLeft + kBarWidth / 2, kBarY}, {kBarWidth, 48}};
  // A streak of 2 fills (40 + 300) / 560, about 0.61. Zero is handled apart, since StepX(0) is
  // -400, left of the bar, and would give a negative fill.
  AddProgressBar(track, "Bar", bar, Palette::kOrange).fill.fillAmount =
      streak > 0 ? (StepX(streak) - kBarLeft) / kBarWidth : 0;
  AddSway(AddIcon(track, "Flame", "icons/flame", {kBarLeft - 5, kBarY + 12}, 110).Object());
  for (int step = 1; step <= WinningStreak::kLongest; ++step) AddStep(track, step, streak);
  return track;
}

}  // namespace pinfall
