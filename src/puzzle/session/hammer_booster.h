#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/template.h"
#include "engine/tween/animator.h"
#include "puzzle/board/bar.h"

namespace pinfall {

// The hammer in the player's hand: it follows the finger and strikes where that is lifted. It stays out, and
// keeps taps from the board, until it has knocked a bar off.
class HammerBooster : public Component {
 public:
  static constexpr char kStrikeState[] = "Hammer";
  static constexpr char kIdleState[] = "Hammer_Idle";
  // Seconds from the start of a strike to the blow, and to its end.
  static constexpr float kHitTime = 0.4f;
  static constexpr float kStrikeTime = 1;

  // Darkens all but the level's pieces.
  Handle<SceneObject> maskBgObj;
  // Follows the finger, and carries the point that strikes.
  Handle<SceneObject> hammer;
  Handle<SceneObject> targetPoint;
  Handle<Animator> hammerAnim;
  // A copy starts inactive, with the particles to colour on its root.
  Template explosion;
  // The shake's seconds, strength and swings a second.
  float s_time = 0.3f;
  float s_strength = 0.3f;
  int s_vibrato = 10;

  // Takes the level's root.
  void Init(SceneObject& board);
  // Puts the hammer away.
  void Release();
  void RevertCurBar();
  // The topmost bar under the striking point, or null.
  Bar* CheckHitBar() const;
  Routine DelayHit();
  void Shake();
  static bool HitHammer() { return true; }

 private:
  void Update() override;
  void Aim();
  void Smash(Bar& bar);

  Handle<SceneObject> board;
  Handle<SortingGroup> boardSortingGroup;
  Handle<Camera> _camera;
  Handle<Bar> highlightingBar;
  // Of that bar, before it was lit.
  Color initColor;
  // The finger went down on the board.
  bool holding = false;
  bool animRunning = false;
};

Template HammerTemplate();

}  // namespace pinfall
