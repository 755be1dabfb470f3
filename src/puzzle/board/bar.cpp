/*
 * Runs a bar's life under physics: it is set up, gets its weight when its collider goes live, is
 * slowed in each physics step and is held still during an undo. `screwed` and the struck state
 * together decide whether the body is simulated, so `Undo` switches the simulation off and
 * `OnAfterUndo` decides afresh.
 */
#include "puzzle/board/bar.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "puzzle/board/physics_utils.h"
#include "puzzle/mechanics/turbine.h"

namespace pinfall {
namespace {

constexpr float kCenteredDistance = 1e-5f;

}  // namespace

void Bar::Awake() {
  centerOfMass = Object().FindChild(kCenterOfMassName);
  lastTimePlaySound = activeTime = Time::RealNow();
}

void Bar::Init() {
  forceCount = 0;
  RefreshColor();
}

void Bar::FixedUpdate() {
  if (physicBody->IsSleeping()) return;
  // Scaled by the mass, so that heavy and light bars slow alike: at a sideways speed of 2 and a
  // drag of 2.3, both lose speed at 4.6 per second.
  physicBody->AddForce({-physicBody->Velocity().x * swingDrag * physicBody->Mass(), 0});
}

Bar* Bar::TopmostAt(Vec2 point) {
  const std::vector<Bar*> bars = PhysicsUtils::GetCircleCast<Bar>(point, kReach);
  if (bars.empty()) return nullptr;
  if (bars.size() > 1) Log::Warning("Multiple bar detected, chose the highest bar layer");
  return *std::ranges::max_element(bars, {}, &Bar::barLayer);
}

void Bar::ActiveCollider() {
  if (IsStruck()) return;
  SetTrigger(false);
  physicBody->SetSimulated(screwed);
  if (!centerOfMass) return;
  // A marker still at the bar's origin is moved 0.025 outward, to the side of x = 0 where the bar
  // stands, and to the right at exactly 0. A marker placed elsewhere is used as it is.
  if (centerOfMass->LocalPosition().Length() < kCenteredDistance) {
    Object().Position().x >= 0 ? CenterRight() : CenterLeft();
  } else {
    physicBody->SetCenterOfMass(centerOfMass->LocalPosition());
  }
}

void Bar::UpdateCenterOfMass(Vec2 offset) {
  if (!centerOfMass) centerOfMass = Object().FindChild(kCenterOfMassName);
  if (!centerOfMass) return;
  // The offset is applied in the world and read back as a local position, which is what the body
  // takes.
  centerOfMass->SetPosition(Object().Position() + offset);
  physicBody->SetCenterOfMass(centerOfMass->LocalPosition());
}

void Bar::DisableCollisionWithOtherBars() {
  for (int layer = BoardLayer::kFirstBar; layer <= BoardLayer::kLastBar; ++layer) {
    // This works on whole layers, not on single bars. The bar's own layer is skipped, so bars that
    // share a layer are not parted here.
    if (layer != Object().Layer()) Physics::IgnoreLayerCollision(Object().Layer(), layer);
  }
}

std::unique_ptr<History> Bar::CreateHistory() const {
  auto history = std::make_unique<BarHistory>(Object());
  history->screwed = screwed;
  return history;
}

void Bar::ApplyHistory(const History& history) {
  LevelObject::ApplyHistory(history);
  // A bar that the hammer took does not come back, so the level must not wait for it again.
  screwed = dynamic_cast<const BarHistory&>(history).screwed && Object().IsActive();
}

void Bar::Undo() {
  LevelObject::Undo();
  physicBody->SetSimulated(false);
}

void Bar::OnAfterUndo() { physicBody->SetSimulated(screwed && !IsStruck()); }

void Bar::AddTurbine(Turbine* other) {
  if (other) turbines.emplace_back(other);
}

void Bar::OnTurbineActiveChanged() {
  // A destroyed turbine counts as on and cannot hold up the rest, while a single one that is off
  // switches them all off.
  const bool allOn =
      std::ranges::all_of(turbines, [](const auto& turbine) { return !turbine || turbine->isActive; });
  for (Turbine& turbine : Alive(turbines)) allOn ? turbine.PullOn(*physicBody) : turbine.PullOff();
}

}  // namespace pinfall
