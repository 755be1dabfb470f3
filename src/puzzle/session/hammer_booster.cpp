/*
 * Lets the player knock one bar off with a hammer. `Init` raises the board above the interface and
 * blocks normal taps; holding a finger aims and lights the bar beneath, and lifting it starts
 * `DelayHit`. A hit ends in `Release`, which undoes what `Init` set up, while a miss returns to
 * idle for another try. `animRunning` keeps `Update` out during a strike.
 */
#include "puzzle/session/hammer_booster.h"

#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "game/services/audio_controller.h"
#include "puzzle/session/game_manager.h"

namespace pinfall {
namespace {

// Above the level's interface and below every popup.
constexpr int kRaisedBoardOrder = 1000;
constexpr float kHighlight = 1.5f;
constexpr float kExplosionSeconds = 3;

}  // namespace

void HammerBooster::Init(SceneObject& levelRoot) {
  // Keeps `GameManager` from taking the same taps. `Release` must set it back, or the board stays
  // dead.
  BaseGameplay::baseInstance->Interacable = false;
  _camera = Camera::Main();
  board = levelRoot;
  maskBgObj->SetParent(&levelRoot);
  maskBgObj->SetSiblingIndex(0);
  boardSortingGroup = levelRoot.Add<SortingGroup>();
  boardSortingGroup->sortingLayer = SortingLayer::Interface;
  boardSortingGroup->sortingOrder = kRaisedBoardOrder;
  Object().SetParent(&levelRoot);
  Object().SetLocalPosition({});
}

void HammerBooster::Update() {
  if (animRunning) return;
  if (const GameManager* manager = GameManager::instance.Get()) {
    if (!manager->IsRunning()) {
      holding = false;
      return;
    }
    // The last bar was already falling: with nothing to hit, the hammer would keep the stage from being won.
    if (!manager->HasScrewedBars()) return Release();
  }

  if (Input::PointerWentDown()) {
    // A press that begins on the interface neither aims nor strikes, wherever it is lifted.
    holding = !Ui::IsPointerOverUi();
  } else if (holding && Input::PointerWentUp()) {
    // A quick tap has had no frame in which to aim.
    Aim();
    hammerAnim->Play(kStrikeState);
    StartRoutine(DelayHit());
  } else if (holding && Input::PointerIsDown()) {
    Aim();
  }
}

void HammerBooster::Aim() {
  hammer->SetPosition(Camera::ScreenToWorld(Input::PointerPosition()));
  Bar* bar = CheckHitBar();
  // Going on with the same bar would store its lit colour in `initColor`, and the bar would stay
  // bright.
  if (highlightingBar == bar) return;
  RevertCurBar();
  if (!bar) return;
  initColor = bar->GetColor();
  bar->SetColor(initColor.Shaded(kHighlight).WithAlpha(1));
  highlightingBar = bar;
}

Bar* HammerBooster::CheckHitBar() const {
  Bar* topmost = nullptr;
  for (const Collider* collider : Physics::OverlapCircle(targetPoint->Position(), BoardTap::Radius())) {
    Bar* bar = collider->Object().tag == BoardTag::kBar ? collider->Object().GetInParent<Bar>() : nullptr;
    // On equal layers the first one found is kept.
    if (bar && (!topmost || bar->barLayer > topmost->barLayer)) topmost = bar;
  }
  return topmost;
}

Routine HammerBooster::DelayHit() {
  animRunning = true;
  holding = false;
  // The shake moves the board, so its place is noted before the blow and restored at the end.
  const Vec2 boardPosition = board->Position();
  co_await Seconds(kHitTime);

  Shake();
  // Looked up again at the blow, 0.4 s after the finger was lifted, since bars may have moved
  // meanwhile.
  Bar* bar = CheckHitBar();
  const bool isHit = bar != nullptr;
  if (bar) Smash(*bar);
  co_await Seconds(kStrikeTime - kHitTime);

  board->SetPosition(boardPosition);
  animRunning = false;
  if (isHit) co_return Release();
  RevertCurBar();
  hammerAnim->Play(kIdleState);
}

void HammerBooster::Smash(Bar& bar) {
  AudioController::TryPlaySFX(SoundName::hammer);
  SceneObject& debris = Instantiate(explosion, targetPoint->Position(), 0, board.Get());
  // A lit bar has the highlight colour at this moment, so the debris takes the stored one. It is
  // coloured while still inactive, before the particles start.
  debris.Require<ParticleSystem>().settings.colors = {highlightingBar == &bar ? initColor : bar.GetColor()};
  debris.SetActive(true);
  Tweens::DelayedCall(debris, kExplosionSeconds, [&debris] { Destroy(debris); });
  bar.Object().SetActive(false);
  // `HasScrewedBars` goes by this flag, so clearing it lets the stage be won.
  bar.screwed = false;
}

void HammerBooster::Shake() {
  if (board) Tweens::ShakePosition(*board, s_time, s_strength, s_vibrato);
}

void HammerBooster::Release() {
  if (boardSortingGroup) Destroy(*boardSortingGroup);
  if (maskBgObj) Destroy(*maskBgObj);
  BaseGameplay::baseInstance->Interacable = true;
  RevertCurBar();
  Destroy(Object());
}

// Harmless to call with nothing lit, as `Aim`, a miss and `Release` may do.
void HammerBooster::RevertCurBar() {
  if (highlightingBar) highlightingBar->SetColor(initColor);
  highlightingBar = nullptr;
}

}  // namespace pinfall
