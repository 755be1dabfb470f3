/*
 * Passes the joint's settings on to a `detail::Hinge`, which holds them all. Enabling enters that
 * hinge in the world's list, and disabling takes it out. Setters that can affect the automatic
 * anchor end in `AlignAnchors`, the others in `MarkStale`.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/backend/hinge.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/limits.h"

namespace pinfall {

using detail::World;

HingeJoint::HingeJoint() : hinge(std::make_unique<detail::Hinge>(*this)) {}
// Defined here because `unique_ptr` needs the complete `Hinge` to delete it.
HingeJoint::~HingeJoint() = default;

void HingeJoint::OnEnable() {
  World::Get().hinges.push_back(hinge.get());
  hinge->AlignAnchors();
}

void HingeJoint::OnDisable() {
  // The list holds plain pointers while the joint owns the hinge, so an entry must not outlive it.
  std::erase(World::Get().hinges, hinge.get());
  hinge->OnDisable();
}

void HingeJoint::OnMoved() { hinge->OnMoved(); }

Rigidbody* HingeJoint::AttachedBody() const { return Object().GetInParent<Rigidbody>(); }
Rigidbody* HingeJoint::ConnectedBody() const {
  return hinge->connectedBody ? hinge->connectedBody->Get() : nullptr;
}

void HingeJoint::SetConnectedBody(Rigidbody* body) {
  hinge->connectedBody = body ? std::optional(Handle(*body)) : std::nullopt;
  hinge->AlignAnchors();
}

Vec2 HingeJoint::Anchor() const { return hinge->anchor; }

void HingeJoint::SetAnchor(Vec2 anchor) {
  // A throw comes before the assignment, so the old anchor stays.
  hinge->anchor = limits::Checked("anchor of a hinge", anchor, limits::kMaxReach);
  hinge->AlignAnchors();
}

Vec2 HingeJoint::ConnectedAnchor() const { return hinge->connectedAnchor; }

void HingeJoint::SetConnectedAnchor(Vec2 anchor) {
  // Has the wider limit for coordinates, as this may be a position in the world.
  hinge->connectedAnchor = limits::Checked("anchor of a hinge", anchor, limits::kMaxCoordinate);
  hinge->autoConnectedAnchor = false;
  hinge->MarkStale();
}

bool HingeJoint::IsAutoConnectedAnchor() const { return hinge->autoConnectedAnchor; }

void HingeJoint::SetAutoConnectedAnchor(bool automatic) {
  hinge->autoConnectedAnchor = automatic;
  hinge->AlignAnchors();
}

void HingeJoint::SetFriction(float torque) {
  hinge->friction = limits::Checked("friction of a hinge", torque, 0);
  hinge->MarkStale();
}

}  // namespace pinfall
