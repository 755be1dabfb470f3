/*
 * Builds the guide for tutorial stages: a hole marker, a tapping hand and two hint texts. One text
 * stands on the board and the other on a canvas, and both share a style and a box size.
 * TutorialController receives the parts, and the manager receives the controller.
 */
#include "puzzle/board/board_layout.h"
#include "puzzle/session/game_manager.h"
#include "screens/ingame/game_scene.h"
#include "screens/kit/kit.h"

namespace pinfall {
namespace {

// Over the board, and under the interface.
constexpr int kOrder = 50;
constexpr float kTapPeriod = 1.1f;
constexpr Vec2 kTextBox{890, 220};

// The fingertip stays beside the target, so that the player sees what to tap.
void BuildHand(SceneObject& hand) {
  SpriteRenderer& ripple = AddPicture(hand, "Ripple", "fx/ring");
  AddLoop(ripple.Object(), kTapPeriod, [&ripple](SceneObject& object, float phase) {
    // Over one period the ring grows from 0.6 to 1.6 while it fades from opaque to clear, so the
    // jump back to the start is hidden.
    object.SetLocalScale(0.6f + phase);
    ripple.color = Palette::kBlue.WithAlpha(1 - phase);
  });
  SceneObject& glove = AddPicture(hand, "Glove", "board/hand", 1).Object();
  glove.SetLocalAngle(24);
  AddLoop(glove, kTapPeriod, [](SceneObject& object, float phase) {
    // Rises from 0 to 1 and back within a period, so the loop closes smoothly. At the middle the
    // glove is three times as far out, at (0.3, -0.48), and its scale is 1.02. The ripple has the
    // same period, which keeps them in step.
    const float lift = std::sin(kPi * phase);
    object.SetLocalPosition(Vec2{0.1f, -0.16f} * (1 + 2 * lift));
    object.SetLocalScale(0.9f + 0.12f * lift);
  });
}

TextStyle HintStyle() {
  TextStyle style = BodyText(54);
  style.outlineColor = kWhite;
  style.outlineWidth = 7;
  return style;
}

}  // namespace

void AddTutorial(SceneObject& root, GameManager& manager) {
  SceneObject& guide = root.AddChild("Guide");
  auto& group = guide.Add<SortingGroup>();
  group.sortingLayer = SortingLayer::Interface;
  group.sortingOrder = kOrder;

  auto& tutorial = guide.Add<TutorialController>();
  tutorial.root = root;
  tutorial.vfxHole = AddPicture(guide, "HoleMarker", "board/target", -1).Object();
  AddSpin(*tutorial.vfxHole, -60);
  tutorial.hand = guide.AddChild("Hand");
  BuildHand(*tutorial.hand);

  tutorial.txtTutWorldSpace = guide.AddChild("BoardText").Add<WorldText>();
  tutorial.txtTutWorldSpace->style = HintStyle();
  tutorial.txtTutWorldSpace->box = kTextBox;
  AddPopIn(tutorial.txtTutWorldSpace->Object());
  SceneObject& canvas = AddCanvas(root.AddChild("Canvas"), kOrder).Object();
  tutorial.txtTut = AddText(canvas, "Text", "", HintStyle(), {.size = kTextBox});

  // Comes after the handles are set, so that the controller has its parts to switch off.
  tutorial.DeactiveAll();
  root.SetActive(false);
  manager.tutorialController = tutorial;
}

}  // namespace pinfall
