/*
 * Shows the weekly event's progress and remaining time on the home. The panel draws a
 * `ProgressSegment`: the last saved one, or the current step when none is saved. `Init` shows the
 * segment's start, and `PlayGainedPoints` then uses the segment up and animates to its end: screws
 * fly to the bar if there is an effect for them, and the bar fills. A change in the service
 * triggers both, in that order.
 */
#include "screens/home/weekly_progression_panel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/data/user_data_service.h"
#include "game/progression/weekly_progression_service.h"

namespace pinfall {
namespace {

constexpr float kFillSeconds = 1;
// The screws bounce in, rest, and shrink as they fly.
constexpr float kPopSeconds = 0.5f;
constexpr float kRestSeconds = 0.5f;
constexpr float kFlySeconds = 1;
constexpr float kPoppedScale = 0.8f;
constexpr float kArrivedScale = 0.5f;
constexpr int kPathResolution = 10;

WeeklyProgressionService& Weekly() { return WeeklyProgressionService::Instance(); }

float Fraction(int count, int total) {
  // A total of zero gives an empty bar instead of a division by zero.
  return total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0;
}

// Points on the Catmull-Rom curve through the three, without the first.
std::vector<Vec2> CurveThrough(Vec2 start, Vec2 bend, Vec2 end) {
  // The end points are doubled because each span needs a neighbour on both sides. Two spans of 10
  // steps give 20 points.
  const Vec2 knots[] = {start, start, bend, end, end};
  std::vector<Vec2> points;
  for (int span = 0; span < 2; ++span) {
    const Vec2 a = knots[span], b = knots[span + 1], c = knots[span + 2], d = knots[span + 3];
    for (int step = 1; step <= kPathResolution; ++step) {
      const float t = Fraction(step, kPathResolution);
      // At `t` = 0 this is `b` and at `t` = 1 it is `c`. Steps start at 1, so the first span ends
      // on the bend, the second on the end, and the start is left out.
      points.push_back(b + (c - a + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) * (t / 2));
    }
  }
  return points;
}

}  // namespace

void WeeklyProgressionPanel::OnEnable() {
  Weekly().OnEventStart.Add(this, &WeeklyProgressionPanel::OnEventStart);
  Weekly().OnProgressionChanged.Add(this, &WeeklyProgressionPanel::OnProgressionChanged);
}

void WeeklyProgressionPanel::OnDisable() {
  // The service may be gone before the panel, and then there is nothing to unsubscribe from.
  if (!WeeklyProgressionService::IsInstanceValid()) return;
  Weekly().OnEventStart.RemoveAll(this);
  Weekly().OnProgressionChanged.RemoveAll(this);
}

ProgressSegment WeeklyProgressionPanel::GetProgressSegment() const {
  const ProgressionSavedData& saved = *Weekly().GetProgressionSavedData();
  if (!saved.segments.empty()) return saved.segments.back();
  // Without a saved segment, the points gained are the way from `previous` to `current` within
  // this step.
  const ProgressionData& step = saved.progressionData;
  return {step.previous, step.current, step.require, step.level};
}

void WeeklyProgressionPanel::Init() {
  if (collectedFX) collectedFX->SetActive(false);
  const ProgressSegment segment = GetProgressSegment();
  ShowCount(segment.start, segment.total);
  Log::Info("Init: {}/{} -> ({})", segment.start, segment.total, Fraction(segment.start, segment.total));
  // Hidden first, because `ShowRewardOf` returns without touching the image when the level has no
  // icon.
  rewardIcon->Object().SetActive(false);
  ShowRewardOf(segment.level);
}

void WeeklyProgressionPanel::Refresh() {
  if (checkLock) contentVS->SetState(WeeklyProgressionService::IsActive() ? "Normal" : "Lock");
  Init();
}

void WeeklyProgressionPanel::ShowCount(int count, int total) {
  progressionSlider->SetValue(Fraction(count, total));
  progressionText->text = fmt::format("{0}/{1}", count, total);
}

void WeeklyProgressionPanel::ShowRewardOf(int level) {
  const Sprite icon = Weekly().GetStepIcon(level);
  if (!icon) return;
  rewardIcon->sprite = icon;
  rewardIcon->Object().SetActive(true);
}

bool WeeklyProgressionPanel::DoAnimation(int from, int to, int total, int totalScews, float duration,
                                         int level, Action callback) {
  // Nothing gained, so nothing plays and `callback` is dropped. Callers that wait for it must look
  // at the result first.
  if (from == to) return false;
  ShowRewardOf(level);
  // Copies its arguments, since with the screws it runs only after they have arrived.
  const Action fill = [=, this] { FillBar(from, to, total, duration, callback); };
  if (collectedFX) {
    FlyScrews(totalScews, fill);
  } else {
    fill();
  }
  return true;
}

void WeeklyProgressionPanel::FlyScrews(int count, Action onArrived) {
  SceneObject& screws = *collectedFX;
  screws.SetActive(true);
  // After a restart the service no longer knows how many there were.
  if (collectedText) collectedText->text = count > 0 ? fmt::format("{0}", count) : "";
  // Has to come before the path is built below, which starts from the current position.
  screws.SetLocalPosition(fxStart);
  screws.SetLocalScale(0);
  Tweens::KillAll(screws);
  // The screws take 0.5 + 0.5 + 1 = 2 seconds, with the shrinking joined to the flight. The bar's
  // fill comes on top of that.
  Tweens::Sequence(screws)
      .Append(Tweens::Scale(screws, kPoppedScale, kPopSeconds).SetEase(Ease::OutBounce))
      .AppendInterval(kRestSeconds)
      .Append(Tweens::Path(
                  screws,
                  CurveThrough(screws.Position(), screws.Parent()->ToWorld(fxBend), targetFX->Position()),
                  kFlySeconds)
                  .SetEase(Ease::InOutQuart))
      .Join(Tweens::Scale(screws, kArrivedScale, kFlySeconds))
      .AlsoOwnedBy(*this)
      .OnComplete([&screws, onArrived = std::move(onArrived)] {
        screws.SetActive(false);
        onArrived();
      });
}

void WeeklyProgressionPanel::FillBar(int from, int to, int total, float duration, Action callback) {
  Log::Info("DoAnimation: {} -> {} ({} -> {})", from, to, Fraction(from, total), Fraction(to, total));
  Tweens::KillAll(*progressionSlider);
  ShowCount(from, total);
  // The text is computed from the slider's own value, so the two agree in each frame. Rounding to
  // the nearest count matters because a fraction such as 12/30 is not exact as a float and cutting
  // it off could show 11.
  const auto showFraction = [this, total](float fraction) {
    progressionSlider->SetValue(fraction);
    progressionText->text =
        fmt::format("{0}/{1}", std::llrint(double(progressionSlider->Value()) * total), total);
  };
  Tweens::Value(*progressionSlider, Fraction(from, total), Fraction(to, total), duration, showFraction)
      .SetEase(Ease::Linear)
      .AlsoOwnedBy(*this)
      .OnComplete([=, this] {
        // Sets the exact final count, free of rounding.
        ShowCount(to, total);
        if (callback) callback();
      });
}

// Of several steps that were completed meanwhile, only the last is played.
bool WeeklyProgressionPanel::PlayGainedPoints(Action callback) {
  // A copy, taken before the segments are cleared; afterwards `GetProgressSegment` would return
  // the current step instead.
  const ProgressSegment gained = GetProgressSegment();
  ProgressionSavedData& saved = *Weekly().GetProgressionSavedData();
  saved.segments.clear();
  if (!DoAnimation(gained.start, gained.end, gained.total, Weekly().RecentCollected(), kFillSeconds,
                   gained.level, std::move(callback)))
    return false;
  // Done and saved while the animation is still running, so leaving the home halfway does not play
  // the same points again. `Refresh` then also starts from the new count.
  saved.progressionData.previous = saved.progressionData.current;
  UserDataService::Instance().Save(true);
  return true;
}

void WeeklyProgressionPanel::CheckChangeAnimation() {
  PlayGainedPoints([this] { Refresh(); });
}

void WeeklyProgressionPanel::OnProgressionChanged() {
  // Puts the bar at the start of the gained segment, from where the animation takes over.
  Refresh();
  CheckChangeAnimation();
}

void WeeklyProgressionPanel::OnShowPopup() { WeeklyProgressionService::ShowWeeklyEventProgressionPopup(); }

void WeeklyProgressionTimePanel::OnEnable() {
  // Draws the time at once, so the label is not stale until the first interval has passed.
  updateInterval = kRefreshInterval;
  UpdateTime();
}

void WeeklyProgressionTimePanel::Update() {
  updateInterval -= Time::Delta();
  if (updateInterval > 0) return;
  updateInterval = kRefreshInterval;
  UpdateTime();
}

void WeeklyProgressionTimePanel::UpdateTime() {
  using namespace std::chrono;
  // The service notices the week's end up to a second late.
  const milliseconds left = std::max(WeeklyProgressionService::RemainingTime(), milliseconds(0));
  // Each unit takes the remainder of the larger one: 100 hours and 30 minutes become 4D4H30M. Less
  // than a minute shows as 0D0H0M.
  timeText->text =
      fmt::format("{0}D{1}H{2}M", left / days(1), left % days(1) / hours(1), left % hours(1) / minutes(1));
}

}  // namespace pinfall
