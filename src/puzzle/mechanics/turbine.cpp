/*
 * Spins the rotor and pushes the bar upwards while it pulls. A switch changes the state and the
 * lamp and tells the bar, but does not start the lift: that is done by `PullOn` and `PullOff`,
 * which need the joint from `Init`.
 */
#include "puzzle/mechanics/turbine.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/services/audio_controller.h"
#include "puzzle/board/bar.h"

namespace pinfall {
namespace {

constexpr float kUsualPower = 15;

}  // namespace

void Turbine::Init(Bar& carrier, HingeJoint& mount, float power) {
  applyYForce = power > 0 ? power : kUsualPower;
  Log::Info("Power: {}", applyYForce);
  bar = carrier;
  joint = mount;
  isActive = false;
  carrier.AddTurbine(this);
}

void Turbine::ToggleActive() {
  Switch(!isActive);
  AudioController::TryPlaySFX(SoundName::turbine);
}

void Turbine::Switch(bool on) {
  isActive = on;
  if (onLight) onLight->SetActive(on);
  if (bar) bar->OnTurbineActiveChanged();
}

void Turbine::PullOn(Rigidbody& body) {
  pull = true;
  target = body;
  joint->SetEnabled(false);
  if (wind) wind->Play();
}

// The bar may have dozed off while it was held up against a bolt.
void Turbine::PullOff() {
  // Only a pull that was really on wakes the body, so repeated calls leave a resting bar asleep.
  if (std::exchange(pull, false) && target) target->WakeUp();
  joint->SetEnabled(true);
  if (wind) wind->Stop();
}

void Turbine::Update() {
  rotateTarget->SetLocalAngle(std::fmod(rotateTarget->LocalAngle() + RotateSpeed() * Time::Delta(), 360.0f));
  // The lift is upwards however the bar turns.
  if (wind) wind->Object().SetAngle(0);
}

void Turbine::FixedUpdate() {
  // The force acts where the turbine sits, so one away from the bar's centre of mass also turns
  // the bar.
  if (pull && target) target->AddForceAt({0, applyYForce}, Object().Position());
}

std::unique_ptr<History> Turbine::CreateHistory() const {
  auto history = std::make_unique<TurbineHistory>();
  history->isActive = isActive;
  return history;
}

void Turbine::ApplyHistory(const History& history) {
  // Goes through the switch so that the lamp and the bar follow the restored state, but without
  // the sound of a tap. A history of another type makes the cast throw.
  Switch(dynamic_cast<const TurbineHistory&>(history).isActive);
}

}  // namespace pinfall
