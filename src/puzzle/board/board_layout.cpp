/*
 * Builds bars, cut-out rims and board holes in code and hands each out as a template, along with
 * helpers that add pictures, numbers, tap circles and looping animations. The builders create the
 * child objects and components and store handles to them in the bar or hole. Those names and the
 * order of children matter, because other code finds some parts by them.
 */
#include "puzzle/board/board_layout.h"

#include "puzzle/board/bar.h"
#include "puzzle/board/board_hole.h"

namespace pinfall {
namespace {

constexpr float kBarSwingDrag = 2.3f;
constexpr float kBarAngularDamping = 1.3f;

void BuildBar(SceneObject& root) {
  root.tag = BoardTag::kBar;
  root.Add<SortingGroup>();
  auto& body = root.Add<Rigidbody>();
  body.SetAngularDamping(kBarAngularDamping);

  SceneObject& view = root.AddChild("View");
  view.tag = BoardTag::kBar;
  // `Bar::Awake` looks this child up by name, so it is added before the bar component.
  root.AddChild(Bar::kCenterOfMassName);

  auto& bar = root.Add<Bar>();
  bar.barConfigAsset = BarConfigAsset::Load();
  bar.physicBody = body;
  bar.swingDrag = kBarSwingDrag;
  bar.view = view.Add<SpriteRenderer>();
  bar.view->shadow = DropShadow{.offset = {0, -0.09f}, .color = Color::Hex(0x3a2a18, 0.32f)};
  // Has to follow the setting of `view`, whose object it writes to. No collider is made here; that
  // is left to `FitCollider`.
  bar.SetLayer(BarLayer::Bar1);

  bar.lightningMark = AddPicture(root, "LightningMark", "board/lightning_mark", 3).Object();
  bar.lightningMark->SetActive(false);
  AddLoop(*bar.lightningMark, 0.4f, [](SceneObject& mark, float phase) {
    // Sets the world angle in every pose, unlike the local angle used for the ring below, so that
    // the mark stays upright on a turning bar.
    mark.SetAngle(0);
    mark.SetLocalScale(1.05f + 0.1f * Wave(phase));
  });
}

void BuildHole(SceneObject& root) {
  auto& hole = root.Add<BoardHole>();
  // The radius is provisional: `BoardHole::Start` sets it again and may take it from the dev tool.
  hole.touchCollider = AddTapCircle(root, BoardLayer::kHole, BoardHole::DEFAULT_TOUCH_COLLIDER_SIZE);
  AddPicture(root, "Hole", "board/hole", BoardOrder::kHole);
  hole.lockedIcon = AddPicture(root, "Lock", "board/hole_lock", BoardOrder::kHole).Object();
  hole.rewardIcon = AddPicture(root, "Plus", "board/hole_bonus", BoardOrder::kHole).Object();
  hole.highlightEffect = AddPicture(root, "Ring", "board/hole_bonus_ring", BoardOrder::kHole).Object();
  AddLoop(*hole.highlightEffect, 12, [](SceneObject& ring, float phase) {
    // One full turn takes 12 seconds. At 3 seconds the phase is 0.25, so the ring stands at -90
    // degrees and `Wave` is given 2.
    ring.SetLocalAngle(-360 * phase);
    ring.SetLocalScale(1 + 0.04f * Wave(8 * phase));
  });
  // Hidden until `BoardHole::Start` shows those that the hole's state calls for.
  for (const auto& part : {hole.lockedIcon, hole.rewardIcon, hole.highlightEffect}) part->SetActive(false);
  AddDebugCircle(root);
}

}  // namespace

Template BarTemplate() { return {"Bar", BuildBar}; }

Template BoardMaskTemplate() {
  // The rim has to stay the first child, since that is the one a bar tints when it takes the mask
  // as a cut-out.
  return {"Mask", [](SceneObject& root) { AddPicture(root, "Rim", "board/hole_rim", 1); }};
}

Template BoardHoleTemplate() { return {"Hole", BuildHole}; }

SpriteRenderer& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, int order,
                           Vec2 position) {
  return parent.AddChild(std::move(name), position).Add<SpriteRenderer>(Sprite(sprite), order);
}

WorldText& AddBadgeNumber(SceneObject& parent, int order) {
  auto& number = parent.AddChild("Number").Add<WorldText>();
  number.style = {.size = 44, .outlineWidth = 3, .shrinkToFit = true};
  number.box = {46, 0};
  number.sortingOrder = order;
  return number;
}

CircleCollider& AddTapCircle(SceneObject& object, int layer, float radius) {
  object.SetLayer(layer);
  auto& circle = object.Add<CircleCollider>(radius);
  // Lets taps find the circle without making it an obstacle for the bars.
  circle.SetQueryOnly(true);
  return circle;
}

void AddDebugCircle(SceneObject& piece) {
  AddPicture(piece, DebugTouch::kChildName, "board/touch_circle", BoardOrder::kRaisedBolt)
      .Object()
      .SetActive(false);
}

void AddLoop(SceneObject& object, float period, std::function<void(SceneObject&, float phase)> pose) {
  const auto poseAt = [period, pose = std::move(pose)](SceneObject& posed, float seconds) {
    // Turns seconds into a share of the loop: 0.1 seconds into a period of 0.4 is phase 0.25. The
    // period must not be zero.
    pose(posed, seconds / period);
  };
  auto& animator = object.Add<Animator>();
  animator.defaultState = "Loop";
  animator.AddClip(animator.defaultState, {.length = period, .pose = poseAt, .loop = true});
}

}  // namespace pinfall
