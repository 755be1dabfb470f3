/*
 * These components let value assets drive a scene, and let a finger drive value assets.
 * ActiveOnEnable listens to its asset from Awake until OnDestroy, while Colorize and SetPosition
 * read theirs afresh in Update. DragInput goes the other way: its Update turns touches into a
 * phase and an offset, and OnUpdateDrag adds that offset to the values the outputs had when the
 * drag began. ColliderTrigger passes a contact on through an asset chosen by tag.
 */
#include "valueassets/scene_bindings.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "engine/render/fog.h"

namespace pinfall {
namespace {

Color TowardTarget(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// The tint of each sprite, keeping the sprite's own alpha.
void Paint(const std::vector<Handle<SpriteRenderer>>& sprites, Color color) {
  for (SpriteRenderer& sprite : Alive(sprites)) sprite.color = color.WithAlpha(sprite.color.a);
}

// The clamp keeps a frame longer than a second from overshooting the target. A frame of 0.02 s
// closes 2% of the gap that remains.
float FrameShare() { return std::clamp(Time::Delta(), 0.0f, 1.0f); }

}  // namespace

void ActiveOnEnable::Awake() {
  if (!enableAsset) {
    Log::Warning("{}: no asset to follow", Object().name);
    return;
  }
  Apply(enableAsset->Value());
  enableAsset->AddListener(this, &ActiveOnEnable::OnEnableChanged);
}

void ActiveOnEnable::OnDestroy() {
  if (enableAsset) enableAsset->RemoveListener(this, &ActiveOnEnable::OnEnableChanged);
}

void ActiveOnEnable::OnEnableChanged(const bool& /*value*/) { Apply(ValueOf(enableAsset)); }

void ActiveOnEnable::Apply(bool value) {
  for (SceneObject& target : Alive(targets)) target.SetActive(value != invert);
}

void ColliderTrigger::ForceHit(Collider& other) {
  if (onForceHit) onForceHit();
  for (Collider& collider : Alive(deactivate)) collider.SetEnabled(false);
  for (SceneObject& object : Alive(activate)) object.SetActive(true);
  // A matching entry without an asset only logs, and the search goes on to the next one with that
  // tag; the first that has an asset ends it.
  for (const Info& info : infos) {
    if (info.tag != other.Object().tag) continue;
    if (!info.trigger) {
      Log::Warning("No trigger for tag <{}>", info.tag);
      continue;
    }
    info.trigger->TriggerChange();
    return;
  }
}

// Takes back only part of a hit: the colliders return, but the objects that the hit switched on
// stay on.
void ColliderTrigger::OnEnable() {
  for (Collider& collider : Alive(deactivate)) {
    if (!collider.IsEnabled()) collider.SetEnabled(true);
  }
}

void Colorize::Update() {
  const std::shared_ptr<Color2> target = ValueOf(color2Color);
  // Without a colour pair the fog is left alone too.
  if (!target) return;
  current.Top = TowardTarget(current.Top, target->Top, FrameShare());
  Paint(top, current.Top);
  Fog& fog = Fog::Current();
  fog.color = current.Top.WithAlpha(1);
  fog.enabled = true;
  current.Bottom = TowardTarget(current.Bottom, target->Bottom, FrameShare());
  Paint(bottom, current.Bottom);
}

void DragInput::Start() {
  const Display& display = Display::Current();
  if (display.size.width != 0 && display.size.height != 0 && display.dotsPerInch != 0) {
    const float shortSide = static_cast<float>(std::min(display.size.width, display.size.height));
    // For example, 1080 pixels at 220 per inch make 4.91 inches, a factor of about 2.
    screenFactor = shortSide / display.dotsPerInch / kStandardInches;
  } else {
    Log::Warning("Unsupported screen - not enough info!");
    screenFactor = 1;
  }
  if (useLimitSensitive) useLimitSensitive->AddListener(this, &DragInput::OnLimitChanged);
}

void DragInput::OnDestroy() {
  if (useLimitSensitive) useLimitSensitive->RemoveListener(this, &DragInput::OnLimitChanged);
}

// `physicSizeFactor` sets how much the screen's size counts: 0 leaves `sensitive` unchanged and 1
// applies the whole factor. With a factor of 2 and a setting of 0.5, the result is 1.5 times
// `sensitive`.
float DragInput::currentSensitive() const {
  return sensitive * ((screenFactor - 1) * std::clamp(physicSizeFactor.Value(), 0.0f, 1.0f) + 1);
}

// Touch points are screen points, whose y grows downwards, and the screen is the canvas's width across.
void DragInput::Update() {
  const bool touching = Input::TouchCount() > 0;
  if (touching) {
    const Vec2 p = Input::TouchPosition(0);
    // The first touched frame only records where the drag starts; the outputs move from the next
    // frame on.
    if (_dragPhase == Phase::None) {
      startTouchPos = p;
      _dragPhase = Phase::Start;
      OnStartDrag();
    } else {
      _dragPhase = Phase::Update;
    }
    lastTouchPos = p;
    // Both axes are divided by the width, so one unit is the same length either way.
    dragDelta = Vec2{p.x - startTouchPos.x, startTouchPos.y - p.y} / kCanvasSize.x;
    if (_dragPhase == Phase::Update) OnUpdateDrag();
  } else if (_dragPhase == Phase::Start || _dragPhase == Phase::Update) {
    _dragPhase = Phase::None;
    dragDelta = {};
  }
  if (isTouch) isTouch->Set(touching);
}

void DragInput::OnStartDrag() { startDragV = {ValueOf(outputX), ValueOf(outputY)}; }

void DragInput::OnUpdateDrag() {
  const bool limited = ValueOf(useLimitSensitive);
  if (limited && !limitSensitive) Log::Warning("{}: the limit of sensitivity has no asset", Object().name);
  const float s = limited ? ValueOf(limitSensitive) : currentSensitive();
  // The absolute value keeps the low end of the clamp from passing the high end. A limit of 0
  // holds x at 0, and y has no limit.
  const float bound = std::abs(ValueOf(limitXSpace));
  if (outputX) outputX->Set(std::clamp(startDragV.x + dragDelta.x * s, -bound, bound));
  if (outputY) outputY->Set(startDragV.y + dragDelta.y * s);
}

// If the finger is still down, the next Update starts a new drag from the present touch and
// outputs, so the change of sensitivity does not make them jump.
void DragInput::OnLimitChanged(const bool& /*value*/) {
  _dragPhase = Phase::None;
  dragDelta = {};
}

void DragInput::ForceEnd() {
  if (outputX) outputX->Set(0);
  if (outputY) outputY->Set(0);
  _dragPhase = Phase::None;
  dragDelta = {};
}

void SetPosition::Start() {
  if (!target) target = Object();
  // An axis without an asset keeps this starting coordinate, since Update writes x and y together.
  const Vec2 start = local ? target->LocalPosition() : target->Position();
  pos = {start.x, start.y, pos.z};
}

void SetPosition::Update() {
  if (!target) return;
  if (x) pos.x = offsetX + x->Value() * multiplierX;
  if (y) pos.y = offsetY + y->Value() * multiplierY;
  if (z) pos.z = offsetZ + z->Value() * multiplierZ;
  if (local) {
    target->SetLocalPosition({pos.x, pos.y});
  } else {
    target->SetPosition({pos.x, pos.y});
  }
}

}  // namespace pinfall
