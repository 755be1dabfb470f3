/*
 * Blocks the board while mechanics run, by counting their begin and end events per mechanic. It
 * also passes piece events on to their listeners, drops the bomb and runs delayed actions.
 */
#include "puzzle/board/base_gameplay.h"

#include "engine/core/random.h"

namespace pinfall {
namespace {

constexpr float kBombDropHeight = 10;
constexpr int kBombDropSpread = 3;

Routine CallAfter(float seconds, Action action) {
  co_await Seconds(seconds);
  if (action) action();
}

}  // namespace

void BaseGameplay::Awake() {
  baseInstance = this;
  MechanicBegin->Add(this, &BaseGameplay::OnMechanicBegin);
  MechanicEnd->Add(this, &BaseGameplay::OnMechanicEnd);
}

void BaseGameplay::OnDestroy() {
  // The events are static and can outlive this controller, so its handlers have to be taken off
  // here.
  MechanicBegin->RemoveAll(this);
  MechanicEnd->RemoveAll(this);
}

void BaseGameplay::OnBarDrop(Vec2 /*position*/) { OnPieceRelease->Raise(); }

void BaseGameplay::NotifyScrew(const std::string& boltName) { OnScrewAny->Raise(boltName); }

void BaseGameplay::OnMechanicBegin(Mechanic mechanic) {
  ++mechanicsCount[mechanic];
  Interacable = false;
  if (mechanic == Mechanic::Bomb) StartRoutine(DoDropBomb());
}

void BaseGameplay::OnMechanicEnd(Mechanic mechanic) {
  --mechanicsCount[mechanic];
  // With two strikes running, the first end leaves a count of 1 and the board stays blocked; the
  // second brings it to 0 and frees it.
  Interacable = !WaitforMechanic();
}

bool BaseGameplay::WaitforMechanic() const {
  return std::ranges::any_of(mechanicsCount, [](const auto& running) { return running.second > 0; });
}

Routine BaseGameplay::DoDropBomb() {
  co_await EndOfFrame();
  const auto sideways = static_cast<float>(Random::Game().Range(-kBombDropSpread, kBombDropSpread));
  Instantiate(bombDrop, Object().Position() + Vec2{sideways, kBombDropHeight});
}

void BaseGameplay::CallBack(float seconds, Action action) {
  StartRoutine(CallAfter(seconds, std::move(action)));
}

}  // namespace pinfall
