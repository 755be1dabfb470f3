#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "game/services/audio_controller.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/base_gameplay.h"
#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"
#include "puzzle/mechanics/collectable_item.h"

namespace pinfall {
namespace {

// Real seconds from the bar's creation, and between two of its knocks.
constexpr double kItemDelay = 0.5;
constexpr double kSilentTime = 2;
constexpr double kSoundInterval = 0.25;

constexpr int kTouchSounds = 4;
constexpr float kNudge = 0.3f;
constexpr int kNudgesPerContact = 3;
constexpr float kTimeItemSeconds = 10;

// Fallen bars are spread out down there, so that they never touch one another.
constexpr int kPutAwayTop = -999;

Vec2 FarOffTheBoard() {
  Random& random = Random::Game();
  return {static_cast<float>(random.Range(-999, 999)), static_cast<float>(random.Range(-3999, kPutAwayTop))};
}

// Null when it is collected already. An object that only has the tag is put away.
template <class Item>
Item* Uncollected(SceneObject& object) {
  Item* item = object.Get<Item>();
  if (!item) object.SetActive(false);
  return item && !item->IsCollected() ? item : nullptr;
}

BoardHole* FirstLockedHole() {
  const std::vector<BoardHole*> holes = Scenes::FindAll<BoardHole>();
  const auto found = std::ranges::find_if(holes, &BoardHole::Locked);
  return found == holes.end() ? nullptr : *found;
}

template <class Lockable>
Action Unlocking(Handle<Lockable> target) {
  return [target] {
    if (target) target->Unlock();
  };
}

}  // namespace

void Bar::OnTriggerEnter(Collider& other) {
  SceneObject& object = other.Object();
  if (object.tag == BoardTag::kWall) LeaveBoard();
  if (object.tag == BoardTag::kItem) TouchItem(object);
  if (object.tag == BoardTag::kKey) TouchKey(object);
}

// It is put away still: a moving bar would drag its chain along, and a turbine could fly it back in.
bool Bar::IsPutAway() const { return Object().Position().y <= kPutAwayTop; }

void Bar::LeaveBoard() {
  if (!std::exchange(screwed, false)) return;
  if (BaseGameplay::baseInstance) BaseGameplay::baseInstance->OnBarDrop(Object().Position());
  physicBody->SetSimulated(false);
  Object().SetPosition(FarOffTheBoard());
}

void Bar::TouchItem(SceneObject& object) {
  if (Time::RealNow() - activeTime < kItemDelay) return;
  auto* item = Uncollected<CollectableItem>(object);
  if (!item) return;
  const Handle<BaseGameplay> controller = BaseGameplay::baseInstance;
  SceneObject* timer = controller && object.Get<TimeItem>() ? controller->TimerTarget() : nullptr;
  if (!timer) return item->Collect(nullptr, {});
  AudioController::TryPlaySFX(SoundName::time_item);
  item->Collect(timer, [controller] {
    if (controller) controller->AddTime(kTimeItemSeconds);
  });
}

void Bar::TouchKey(SceneObject& object) {
  AudioController::TryPlaySFX(SoundName::lock_and_key);
  auto* key = Uncollected<Key>(object);
  if (!key) return;
  if (Bolt* bolt = Bolt::ClaimKeyLocked()) {
    key->Collect(&bolt->Object(), Unlocking<Bolt>(bolt));
  } else if (BoardHole* hole = FirstLockedHole()) {
    hole->Unlock();
    key->Collect(&hole->Object(), Unlocking<BoardHole>(hole));
  }
}

void Bar::OnCollisionEnter(const Collision& collision) {
  const bool isBolt = collision.object.tag == BoardTag::kBolt;
  if (!isBolt && collision.object.tag != BoardTag::kBar) return;
  SoundContact(collision.point);
  Nudge(collision.id);
  if (isBolt && std::exchange(IsUpdateNewRotation, false))
    BaseGameplay::OnBarCollision->Raise(Object().name, RotationOf(Object()));
}

void Bar::SoundContact(Vec2 point) {
  const double now = Time::RealNow();
  if (now - lastTimePlaySound <= kSoundInterval || now - activeTime <= kSilentTime) return;
  lastTimePlaySound = now;
  AudioController::TryPlaySFX(
      fmt::format("{}{}", SoundName::piece_touch, 1 + Random::Effects().Range(0, kTouchSounds)));
  if (BaseGameplay::baseInstance) BaseGameplay::baseInstance->ShowFXImpact(point);
}

// A push away from the board's centre line, which keeps bars from piling up there.
void Bar::Nudge(ContactId contact) {
  if (std::exchange(lastCollision, contact) != contact) forceCount = 0;
  if (!centerOfMass || forceCount >= kNudgesPerContact) return;
  const float side = centerOfMass->Position().x;
  if (side == 0) return;
  ++forceCount;
  physicBody->AddImpulse({std::copysign(kNudge, side), 0});
}

}  // namespace pinfall
