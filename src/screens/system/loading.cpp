#include "screens/system/loading.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/gui/gui_handler_base.h"

namespace pinfall {
namespace {

constexpr float kCatchUpRate = 10;
// Closer than this, the bar is where it is going: an approach that only narrows the gap would
// show 99% forever.
constexpr float kArrived = 0.005f;

}  // namespace

bool Loading::Show(const GUIParameters& parameter) {
  fillProgression->fillAmount = 0;
  OnProgressChanged(0);
  if (!parameter.empty()) data = ParameterAs<Data>(parameter);
  isHide = false;
  currentPC = 0;
  Log::Info("Debug: start 3 {} ", static_cast<float>(Time::RealNow()));
  // The base's `Show` is passed by, so this must be cleared here for every hide to reach the view.
  selfHide = false;
  return !handler || handler->Show(parameter);
}

void Loading::Hide(const GUIParameters& parameter) {
  isHide = true;
  OnProgressChanged(1);
  data.reset();
  if (handler) GUIBase::Hide(parameter);
}

void Loading::Update() {
  const bool follows = data && data->GetProgress;
  if (!follows && isHide) return;
  const float target = follows ? Clamp01(data->GetProgress()) : 1;
  currentPC += (target - currentPC) * Clamp01(Time::Delta() * kCatchUpRate);
  if (std::abs(target - currentPC) < kArrived) currentPC = target;
  OnProgressChanged(currentPC);
}

void Loading::OnProgressChanged(float value) {
  if (value < fillProgression->fillAmount) return;
  fillProgression->fillAmount = value;
  percentText->text = fmt::format("Loading {}%", static_cast<int>(value * 100));
}

}  // namespace pinfall
