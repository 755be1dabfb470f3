/*
 * Moves a bolt's hinges from the bars it leaves to whatever lies at its new place. Screw lets go
 * of the old bodies, moves the bolt and calls CreateJoints, which hands out hinges by index, first
 * to bars and then to a chain's ring. Existing hinges are used again before new ones are added,
 * and surplus ones are destroyed at the end. Undo also comes in through CreateJoints, once the
 * bolt is back in its old pose.
 */
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"
#include "puzzle/board/physics_utils.h"

namespace pinfall {
namespace {

constexpr float kGlideTime = 0.14f;

// The bolt itself is in its new hole at once; its picture catches up.
void Glide(SceneObject& look, Vec2 from) {
  // An earlier glide may still be running, and two tweens would pull the look to different places.
  Tweens::KillAll(look);
  // The look is a child and has already moved with the bolt, so it is put back in world space and
  // then eased to local zero, over the bolt.
  look.SetPosition(from);
  Tweens::LocalMove(look, {}, kGlideTime).SetEase(Ease::OutCubic);
}

void LogBarCount(Vec2 point, bool checkParent) {
  Log::Error("CheckBar {}", PhysicsUtils::GetCircleCast<Bar>(point, Bar::kReach, checkParent).size());
}

}  // namespace

void Bolt::Screw(const BoardHole& hole, const Action& callback) {
  const Vec2 from = Object().Position();
  const Vec2 to = hole.Object().Position();
  // The bars are let go before the jump, so that no hinge ties them to the bolt while it changes
  // place.
  for (HingeJoint* joint : Object().GetAll<HingeJoint>()) joint->SetConnectedBody(nullptr);
  Object().SetPosition(to);
  CreateJoints(to);
  if (animator) Glide(animator->Object(), from);
  Deselect();
  // By now the hinges are made and the bolt is deselected, but the glide may still be running.
  if (callback) callback();
}

void Bolt::CreateJoints(Vec2 newPosition) {
  // The list is taken once. Hinges that GetJoint adds later are not in it, so the clean-up below
  // cannot destroy them.
  const std::vector<HingeJoint*> joints = Object().GetAll<HingeJoint>();
  for (HingeJoint* joint : joints) joint->SetConnectedBody(nullptr);

  int used = 0;
  for (const Bar* bar : PhysicsUtils::GetCircleCast<Bar>(newPosition, kGripRadius)) {
    HingeJoint& joint = GetJoint(used++, joints);
    // The bar's end of the hinge is set by hand to the centre of its cut-out, so the bar is drawn
    // into line with the bolt even if it lay slightly off.
    joint.SetAutoConnectedAnchor(false);
    joint.SetConnectedBody(bar->physicBody.Get());
    if (const SceneObject* cutOut = bar->HoleNear(newPosition, Bar::kReach))
      joint.SetConnectedAnchor(cutOut->LocalPosition());
  }
  // Counting goes on from the bars. With five old hinges, two bars and a ring, `used` becomes 3:
  // hinges 0 to 2 hold, 3 is the spare and 4 is destroyed.
  used = CheckCreateChainJoint(newPosition, used, joints);

  // One spare joint stays for the next move.
  for (int i = static_cast<int>(joints.size()) - 1; i > used; --i) DestroyNow(*joints[i]);
}

int Bolt::CheckCreateChainJoint(Vec2 newPosition, int i, const std::vector<HingeJoint*>& joints) {
  for (const Collider* node : Physics::OverlapCircle(newPosition, kGripRadius, MaskOf(BoardLayer::kChain))) {
    // Links and fixed ends are on this layer too, and a bolt can go through neither.
    if (node->Object().tag != BoardTag::kChainCircle) continue;
    Log::Info("Hit chain circle");
    HingeJoint& joint = GetJoint(i, joints);
    // Zero is the ring's own centre, where the bolt goes through. One ring is enough, so the
    // search ends here.
    joint.SetConnectedAnchor({});
    joint.SetConnectedBody(node->AttachedBody());
    return i + 1;
  }
  return i;
}

HingeJoint& Bolt::GetJoint(int i, const std::vector<HingeJoint*>& joints) {
  // With the default empty list this adds a hinge for any index from 0 up.
  return std::cmp_less(i, joints.size()) ? *joints[i] : AddJoint();
}

void Bolt::Pin(const Bar& bar) { AddJoint().SetConnectedBody(bar.physicBody.Get()); }

HingeJoint& Bolt::AddJoint() {
  auto& joint = Object().Add<HingeJoint>();
  joint.SetFriction(hingeFriction);
  return joint;
}

void Bolt::CheckBar() const { LogBarCount(Object().Position(), false); }

void Bolt::CheckBarParent() const { LogBarCount(Object().Position(), true); }

}  // namespace pinfall
