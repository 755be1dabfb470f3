#include "puzzle/mechanics/bomb_mechanic.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "game/services/audio_controller.h"
#include "puzzle/board/base_gameplay.h"

namespace pinfall {
namespace {

constexpr int kLowestCalmCount = 4;
constexpr float kBlastInterval = 0.15f;
constexpr float kExplosionLifetime = 2;

std::vector<Handle<Bolt>> BoltsInSquare(Vec2 center, float side) {
  std::vector<Handle<Bolt>> bolts;
  if (side <= 0) return bolts;
  for (const Collider* collider : Physics::OverlapBox(center, {side, side}, 0, MaskOf(BoardLayer::kBolt))) {
    if (auto* bolt = collider->Object().Get<Bolt>()) bolts.emplace_back(bolt);
  }
  return bolts;
}

}  // namespace

void BombMechanic::Init(Bolt& bolt, int bombCount, int blastSize) {
  boltRoot = bolt;
  boomMechanicCount = bombCount;
  effectSize = blastSize;
  bolt.LockByOthers = true;
  size->size = Vec2{1, 1} * static_cast<float>(effectSize);
  size->SetEnabled(effectSize > 0);
  RefreshView();
}

void BombMechanic::OnEnable() {
  hasGoneOff = false;
  BaseGameplay::OnPieceRelease->Add(this, &BombMechanic::OnPieceRelease);
}

void BombMechanic::OnDisable() { BaseGameplay::OnPieceRelease->Remove(this, &BombMechanic::OnPieceRelease); }

void BombMechanic::RefreshView() {
  txtCount->text = std::to_string(boomMechanicCount);
  animator->Play(boomMechanicCount < kLowestCalmCount ? kUrgentState : kCalmState);
}

void BombMechanic::OnPieceRelease() {
  Log::Info("OnPieceRelease");
  if (--boomMechanicCount == 0) Explose();
  RefreshView();
}

void BombMechanic::Explose() {
  if (std::exchange(hasGoneOff, true)) return;
  // Also when another blast set it off, or undoing any later move would take this one back.
  boomMechanicCount = 0;
  Log::Info("do destroy vfx");
  CreateExplosion(explosion, Object().Position());
  boltRoot->Object().SetActive(false);
  disableZarov = BoltsInSquare(Object().Position(), static_cast<float>(effectSize));
  // Its own object is inactive now, and can't run a routine.
  IEProcess = BaseGameplay::baseInstance->StartRoutine(IBlast(disableZarov, othersExplosion));
}

Routine BombMechanic::IBlast(std::vector<Handle<Bolt>> bolts, Template effect) {
  for (const Handle<Bolt>& bolt : bolts) {
    co_await Seconds(kBlastInterval);
    if (!bolt || !bolt->Object().IsActive()) continue;
    bolt->Object().SetActive(false);
    CreateExplosion(effect, bolt->Object().Position());
    if (bolt->Bomb) bolt->Bomb->Explose();
  }
}

void BombMechanic::CreateExplosion(const Template& effect, Vec2 position) {
  AudioController::TryPlaySFX(SoundName::bomb);
  SceneObject& copy = Instantiate(effect, position);
  Tweens::DelayedCall(copy, kExplosionLifetime, [&copy] { Destroy(copy); });
}

std::unique_ptr<History> BombMechanic::CreateHistory() const {
  auto history = std::make_unique<BombHistory>();
  history->count = boomMechanicCount;
  return history;
}

void BombMechanic::ApplyHistory(const History& history) {
  boomMechanicCount = dynamic_cast<const BombHistory&>(history).count;
  // A blast that reached no other bolt still took the bomb's own, and the bars on it. One that an earlier
  // bomb's undo has just brought back counts as armed, but its own blast is still to be taken back.
  if (boomMechanicCount > 0 && (hasGoneOff || !disableZarov.empty())) {
    IEProcess.Stop();
    boltRoot->Object().SetActive(true);
    for (const Bolt& bolt : Alive(std::exchange(disableZarov, {}))) bolt.Object().SetActive(true);
  }
  RefreshView();
}

void BombMechanic::OnAfterUndo() { Log::Info("OnAfterUndo"); }

}  // namespace pinfall
