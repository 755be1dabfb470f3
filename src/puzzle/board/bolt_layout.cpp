/*
 * Builds a bolt: BuildBolt adds the body and colliders, then BuildLook the moving picture and
 * BuildLocks the hidden overlays, and each stores its parts in the Bolt's handles. The picture has
 * one input, `lift`, from which Look::Pose works out every height, scale, angle and fade. The
 * animator's clips are curves of `lift` over time. Bolt::SetSelect plays Up, which leads into
 * Hover, or Down, which leads back to Normal.
 */
#include "engine/physics/rigidbody.h"
#include "engine/tween/ease.h"
#include "puzzle/board/board_layout.h"
#include "puzzle/board/bolt.h"
#include "puzzle/board/effects_layout.h"

namespace pinfall {
namespace {

// It fills a cut-out, so a bar that rests on it slips a little under the head.
constexpr float kShankRadius = 0.2f;
// Less than the torque of a bar's off-centre weight, so that a bar standing on its bolt still tips over.
constexpr float kHingeFriction = 0.1f;

constexpr float kRaisedHeight = 0.52f;
constexpr float kShankLength = 0.7f;
constexpr float kUpTime = 0.24f;
constexpr float kDownTime = 0.3f;
constexpr float kHoverPeriod = 1.4f;
constexpr char kHoverState[] = "Hover";

// Within the bolt, from the bottom.
enum Order { kGlow, kShadow, kShank, kHead, kLock, kBadge, kNumber, kBurst };

// Handles, so that it is cheap to copy: the clips keep copies long after BuildLook has returned.
struct Look {
  Handle<SortingGroup> group;
  Handle<SpriteRenderer> glow;
  Handle<SpriteRenderer> shadow;
  Handle<SceneObject> shank;
  Handle<SceneObject> head;

  // `lift` runs from 0, seated, to 1, raised. The head turns once on the way, as on a thread.
  void Pose(float lift) const {
    const float height = kRaisedHeight * lift;
    // The whole bolt sorts at 40, above items at 35, for as long as it is off its seat, and goes
    // back to 30 only when `lift` is 0 again.
    group->sortingOrder = lift > 0 ? BoardOrder::kRaisedBolt : BoardOrder::kBolt;
    glow->SetEnabled(lift > 0);
    // OutBack overshoots and Hover swings `lift` up to 1.05, so the fades are clamped, while
    // height, size and angle follow it past 1.
    glow->color.a = Clamp01(lift);
    shadow->color.a = 1 - 0.6f * Clamp01(lift);
    shank->SetActive(lift > 0);
    shank->SetLocalPosition({0, height});
    // The shank stretches to stay under the rising head. At full lift its scale is (0.52 + 0.14) /
    // 0.7, about 0.94; just off the seat it is about 0.2.
    shank->SetLocalScale({1, (height + 0.14f) / kShankLength});
    head->SetLocalPosition({0, height});
    // In Hover `lift` runs between 0.95 and 1.05, so the head also rocks by 18 degrees to each
    // side.
    head->SetLocalScale(1 + 0.16f * lift);
    head->SetLocalAngle(360 * lift);
  }
};

void AddClips(Animator& animator, const Look& look) {
  // Makes a clip from a curve that takes a phase from 0 to 1. At 0.12 seconds into Up, which lasts
  // 0.24, the curve gets 0.5.
  const auto clip = [&look](float length, float (*lift)(float phase), std::string next = {}) {
    // The helper borrows `look`, but the pose must copy it, since BuildLook's local is gone when
    // the clip plays.
    const auto pose = [=](SceneObject&, float seconds) { look.Pose(lift(seconds / length)); };
    return AnimationClip{.length = length, .pose = pose, .next = std::move(next)};
  };
  animator.defaultState = Bolt::ANIM_NORMAL;
  animator.AddClip(Bolt::ANIM_NORMAL, {.pose = [look](SceneObject&, float) { look.Pose(0); }});
  animator.AddClip(Bolt::ANIM_UP,
                   clip(kUpTime, [](float t) { return Eased(Ease::OutBack, t); }, kHoverState));
  // Hover names itself as the next state, so it repeats until another is played. Wave is 0 at both
  // ends of a period, so `lift` is 1 there and joins the end of Up, and each repeat, without a
  // jump.
  animator.AddClip(kHoverState, clip(kHoverPeriod, [](float t) { return 1 + 0.05f * Wave(t); }, kHoverState));
  animator.AddClip(Bolt::ANIM_DOWN,
                   clip(kDownTime, [](float t) { return 1 - Eased(Ease::InOutQuad, t); }, Bolt::ANIM_NORMAL));
}

// The group is the root's, so a change of its order lifts the whole bolt, locks and badges
// included, over its neighbours.
void BuildLook(Bolt& bolt, SortingGroup& group) {
  SceneObject& root = bolt.Object().AddChild("Look");
  const Look look{.group = group,
                  .glow = AddPicture(root, "Glow", "board/highlight", kGlow),
                  .shadow = AddPicture(root, "Shadow", "board/bolt_shadow", kShadow, {0, -0.05f}),
                  .shank = AddPicture(root, "Shank", "board/bolt_shank", kShank).Object(),
                  .head = root.AddChild("Head")};
  // A group of its own keeps pictures that are added below the head together at kHead, whatever
  // orders they have among themselves.
  look.head->Add<SortingGroup>().sortingOrder = kHead;
  // The picture is a child of the part that Pose moves, so a skin can change it without disturbing
  // the motion.
  bolt.head = AddPicture(*look.head, "Picture", "screws/default");
  bolt.animator = root.Add<Animator>();
  AddClips(*bolt.animator, look);

  // This one hangs on the bolt and not on the look, so it neither rises nor glides. Its loop
  // swings the scale between 0.95 and 1.25.
  bolt.highlightVFX = AddPicture(bolt.Object(), "Highlight", "board/highlight", kGlow).Object();
  AddLoop(*bolt.highlightVFX, 0.9f,
          [](SceneObject& glow, float phase) { glow.SetLocalScale(1.1f + 0.15f * Wave(phase)); });
}

ParticleSystem& AddBurst(SceneObject& parent, ParticleSettings settings) {
  // A burst has to be played by a call; otherwise it would go off whenever its object is switched
  // on.
  settings.playOnEnable = false;
  auto& burst = parent.AddChild("Burst").Add<ParticleSystem>(std::move(settings));
  burst.sortingLayer = SortingLayer::Default;
  burst.sortingOrder = kBurst;
  return burst;
}

void BuildLocks(Bolt& bolt) {
  SceneObject& root = bolt.Object();
  bolt.lockedIcon = AddPicture(root, "Padlock", "board/padlock", kBadge, {0.2f, -0.16f}).Object();
  bolt.lockedDrillIcon = AddPicture(root, "Clamp", "board/drill_lock", kLock).Object();

  // Both stages of the ice and its shards hang below one object, so that one switch shows or hides
  // them all.
  bolt.lockedFreezeIcon = root.AddChild("Ice");
  bolt.lockedFreeze1 = AddPicture(*bolt.lockedFreezeIcon, "Whole", "board/ice", kLock).Object();
  bolt.lockedFreeze2 = AddPicture(*bolt.lockedFreezeIcon, "Cracked", "board/ice", kLock).Object();
  AddPicture(*bolt.lockedFreeze1, "Flaw", "board/ice_crack_1", kLock).color.a = 0.25f;
  AddPicture(*bolt.lockedFreeze2, "Cracks", "board/ice_crack_2", kLock);
  bolt.freezeSFX = AddBurst(*bolt.lockedFreezeIcon, IceShards());

  bolt.lockedActionRoot = AddPicture(root, "Counter", "board/counter", kBadge).Object();
  bolt.txtLockedActionCount = AddBadgeNumber(*bolt.lockedActionRoot, kNumber);
  bolt.explosionFx = AddBurst(root, StarBurst());

  // The whole ice is not in this list: it stays active under its hidden parent, so switching on
  // `lockedFreezeIcon` shows the uncracked stage. Bolt::Start switches on the padlock and the
  // clamp if their flags are set.
  for (const auto& part : {bolt.lockedIcon, bolt.lockedDrillIcon, bolt.lockedFreezeIcon, bolt.lockedFreeze2,
                           bolt.lockedActionRoot, bolt.highlightVFX, Handle(bolt.explosionFx->Object())})
    part->SetActive(false);
}

void BuildBolt(SceneObject& root) {
  root.tag = BoardTag::kBolt;
  root.SetLayer(BoardLayer::kBolt);
  // Physics never moves a static body, so the bolt can carry bars and stays put until code moves
  // it.
  root.Add<Rigidbody>(BodyType::Static);

  auto& bolt = root.Add<Bolt>();
  bolt.hingeFriction = kHingeFriction;
  bolt.boltCollider = root.Add<CircleCollider>(kShankRadius);
  // The shank blocks nothing until ActiveCollider makes it solid.
  bolt.boltCollider->SetTrigger(true);
  // On a child, so that a blast, which looks for bolts by their own colliders, does not reach as far as a
  // tap.
  bolt.touchCollider =
      AddTapCircle(root.AddChild("Touch"), BoardLayer::kBolt, Bolt::DEFAULT_TOUCH_COLLIDER_SIZE);

  BuildLook(bolt, root.Add<SortingGroup>());
  BuildLocks(bolt);
  AddDebugCircle(root);
}

}  // namespace

Template BoltTemplate() { return {"Bolt", BuildBolt}; }

}  // namespace pinfall
