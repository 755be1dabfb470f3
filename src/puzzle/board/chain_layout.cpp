#include "engine/physics/collider.h"
#include "puzzle/board/board_layout.h"
#include "puzzle/board/chain.h"
#include "puzzle/board/vocabulary.h"

namespace pinfall {
namespace {

// Light beside a bar, yet heavy enough for the hinges to carry one without stretching.
constexpr float kNodeMass = 0.12f;
constexpr float kNodeLinearDamping = 0.8f;
constexpr float kNodeAngularDamping = 4;
constexpr float kEndRadius = 0.2f;
// A link hangs this far behind its own position: the first one on the rim of the chain's start.
constexpr float kAnchorSetback = 0.6f;

// Within the chain, from the bottom.
enum Order { kFaceLink, kSideLink, kEnd };

HingeJoint& MakeNode(SceneObject& root) {
  root.SetLayer(BoardLayer::kChain);
  auto& body = root.Add<Rigidbody>();
  body.SetMass(kNodeMass);
  body.SetLinearDamping(kNodeLinearDamping);
  body.SetAngularDamping(kNodeAngularDamping);
  return root.Add<HingeJoint>();
}

void AddMetal(SceneObject& parent, std::string_view sprite, Order order, Vec2 position = {}) {
  AddPicture(parent, "Picture", sprite, order, position).shadow = DropShadow{.offset = {0, -0.05f}};
}

Template EndTemplate(std::string name, std::string tag, std::string sprite) {
  return {std::move(name), [tag, sprite](SceneObject& root) {
            root.tag = tag;
            MakeNode(root);
            root.Add<CircleCollider>(kEndRadius);
            AddMetal(root, sprite, kEnd);
          }};
}

void BuildLink(SceneObject& root) {
  auto& link = root.Add<ChainLink>();
  link.joint = MakeNode(root);
  link.root = root.AddChild("Root");
  link.anchor = link.root->AddChild("Anchor", {-kAnchorSetback, 0});
  AddMetal(*link.anchor, "board/chain_link_side", kSideLink);

  link.span = link.anchor->AddChild("Span");
  link.span->SetLayer(BoardLayer::kChain);
  link.span->Add<BoxCollider>(Vec2{0.56f, 0.24f}).SetOffset({0.32f, 0});
  AddMetal(*link.span, "board/chain_link", kFaceLink, {0.4f, 0});
}

void BuildChain(SceneObject& root) {
  root.Add<SortingGroup>().sortingOrder = BoardOrder::kChain;
  auto& chain = root.Add<Chain>();
  chain.circleNode = EndTemplate("Ring", BoardTag::kChainCircle, "board/chain_ring");
  chain.fixedNode = EndTemplate("Anchor", "", "board/chain_anchor");
  chain.linkNode = {"Link", BuildLink};
}

}  // namespace

Template ChainTemplate() { return {"Chain", BuildChain}; }

}  // namespace pinfall
