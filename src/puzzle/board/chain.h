#pragma once

#include <vector>

#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "puzzle/board/level_object.h"

namespace pinfall {

struct ChainLink : Component {
  // Hangs on the node before it.
  Handle<HingeJoint> joint;
  // Where it hangs, below `root`.
  Handle<SceneObject> anchor;
  // Turned along the chain.
  Handle<SceneObject> root;
  // Its picture and collider, which begin at the anchor and are as long as the chain's `distance`.
  Handle<SceneObject> span;
};

// A string of hinged links between two ends.
class Chain : public LevelObject {
 public:
  // A fixed end hangs on the topmost bar under it; a circle is a ring that a bolt can go through.
  enum class ChainNodeType { Fixed, Circle };
  struct ChainHistory : History {
    std::vector<History2> nodesHistory;
  };

  // Between links.
  float distance = 0.8f;
  // Each has a body and a hinge on its root, and a link has a `ChainLink` there too.
  Template circleNode;
  Template fixedNode;
  Template linkNode;
  Handle<HingeJoint> startNode;
  Handle<HingeJoint> endNode;
  // From the start to the end.
  std::vector<Handle<Rigidbody>> nodes;

  const Template& GetTemplate(ChainNodeType type) const;
  // Builds the whole chain, from its own position to the given one.
  void CreateStartNode(ChainNodeType startNodeType, ChainNodeType endNodeType, Vec2 endNodePosition);
  static void JointToBar(SceneObject& obj);

  std::unique_ptr<History> CreateHistory() const override;
  void ApplyHistory(const History& history) override;
  void OnAfterUndo() override;

 private:
  HingeJoint& AddEnd(ChainNodeType type, Vec2 position);
  ChainLink& AddLink(Vec2 position, float angle);
};

}  // namespace pinfall
