/*
 * Builds a chain as a row of hinged bodies and restores it on undo. CreateStartNode adds the
 * start, the links and the end in that order, each hinged to the one before it, and `nodes` keeps
 * that order. Snapshots pair with `nodes` by index. On undo, ApplyHistory holds each node while it
 * is posed, and OnAfterUndo must follow to let them move again.
 */
#include "puzzle/board/chain.h"

#include "engine/core/log.h"
#include "puzzle/board/bar.h"

namespace pinfall {
namespace {

constexpr float kFirstLinkDistance = 1;
// The last link stops this short of the end's centre, clear of a bolt through it.
constexpr float kEndClearance = 0.2f;

// A held node stays exactly where it is put, and can still be found by the bolt that looks for it.
void SetHeld(Rigidbody& node, bool isHeld) {
  node.SetType(isHeld ? BodyType::Kinematic : BodyType::Dynamic);
  // A link has its collider on a child, so the search goes below the node.
  if (auto* collider = node.Object().GetInChildren<Collider>()) collider->SetTrigger(isHeld);
}

}  // namespace

const Template& Chain::GetTemplate(ChainNodeType type) const {
  return type == ChainNodeType::Circle ? circleNode : fixedNode;
}

void Chain::CreateStartNode(ChainNodeType startNodeType, ChainNodeType endNodeType, Vec2 endNodePosition) {
  nodes.clear();
  const Vec2 start = Object().Position();
  startNode = AddEnd(startNodeType, start);
  // Nothing comes before the start, so its own hinge has nothing to hold.
  startNode->SetEnabled(false);

  const Vec2 reach = endNodePosition - start;
  // The division rounds down. With a distance of 0.8 and an end 4.2 away there are 5 links, at 1,
  // 1.8, 2.6, 3.4 and 4.2. A distance of zero or less gives no links, and the ends are hinged to
  // each other.
  const int count = distance > 0 ? static_cast<int>(reach.Length() / distance) : 0;
  for (int i = 0; i < count; ++i) {
    const float along = distance * static_cast<float>(i) + kFirstLinkDistance;
    const ChainLink& link = AddLink(start + reach.Normalized() * along, reach.Angle());
    if (i < count - 1) continue;
    // Only the last link is fitted to the space left. If its anchor is 0.6 behind it, at 3.6 in
    // that example, 4.2 - 3.6 - 0.2 leaves 0.4, so the span is drawn at half its length.
    const float left = Distance(link.anchor->Position(), endNodePosition) - kEndClearance;
    link.span->SetLocalScale({left / distance, 1});
  }

  // Taken before AddEnd, which appends the end and would make it the last node itself.
  Rigidbody& previous = *nodes.back();
  endNode = AddEnd(endNodeType, endNodePosition);
  endNode->SetConnectedBody(&previous);

  // A fixed end gets a second hinge, to a bar. A ring gets none here, as a bolt takes hold of it
  // in Bolt::CheckCreateChainJoint.
  if (startNodeType == ChainNodeType::Fixed) JointToBar(startNode->Object());
  if (endNodeType == ChainNodeType::Fixed) JointToBar(endNode->Object());
}

HingeJoint& Chain::AddEnd(ChainNodeType type, Vec2 position) {
  const SceneObject& node = Instantiate(GetTemplate(type), position, 0, &Object());
  nodes.emplace_back(node.Require<Rigidbody>());
  return node.Require<HingeJoint>();
}

ChainLink& Chain::AddLink(Vec2 position, float angle) {
  auto& link = Instantiate(linkNode, position, 0, &Object()).Require<ChainLink>();
  // Only the inner root is turned and the body stays at angle 0, so the world offset to the
  // anchor, read after the turn, is also the offset in the body's own frame.
  link.root->SetAngle(angle);
  Log::Info("({:.2f}, {:.2f})", position.x, position.y);
  link.joint->SetAnchor(link.anchor->Position() - position);
  // The last node is still the one before this link, so the link must be appended only afterwards.
  link.joint->SetConnectedBody(nodes.back().Get());
  nodes.emplace_back(link.joint->AttachedBody());
  return link;
}

// Where no bar lies under the end, it is left hanging free.
void Chain::JointToBar(SceneObject& obj) {
  if (const Bar* bar = Bar::TopmostAt(obj.Position()))
    obj.Add<HingeJoint>().SetConnectedBody(bar->physicBody.Get());
}

std::unique_ptr<History> Chain::CreateHistory() const {
  auto history = std::make_unique<ChainHistory>();
  for (const Rigidbody& node : Alive(nodes)) history->nodesHistory.push_back(History2::Of(node.Object()));
  return history;
}

void Chain::ApplyHistory(const History& history) {
  // A snapshot of another kind is ignored.
  const auto* snapshot = dynamic_cast<const ChainHistory*>(&history);
  if (!snapshot) return;
  for (std::size_t i = 0; i < std::min(nodes.size(), snapshot->nodesHistory.size()); ++i) {
    // Held first, so that hinges cannot drag a node that is already placed while the others are
    // still being posed.
    SetHeld(*nodes[i], true);
    snapshot->nodesHistory[i].ApplyTo(nodes[i]->Object());
  }
}

void Chain::OnAfterUndo() {
  for (Rigidbody& node : Alive(nodes)) SetHeld(node, false);
}

}  // namespace pinfall
