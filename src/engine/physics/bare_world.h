#pragma once

#include <memory>

namespace pinfall {

// A copy of the physics world as it stands, bodies, colliders and hinges, in a Box2D world that no scene
// follows: what the physics of a frame costs on its own. Layers that ignore each other still do.
class BareWorld {
 public:
  // Copies the running world. Hinges are as the last step left them. It must not outlive the world.
  BareWorld();
  ~BareWorld();
  BareWorld(const BareWorld&) = delete;
  BareWorld& operator=(const BareWorld&) = delete;

  // One fixed step, with the world's iterations.
  void Step();
  // Those that are dynamic and awake.
  int AwakeBodyCount() const;
  int JointCount() const;
  // Keeps every body from falling asleep.
  void HoldAwake();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace pinfall
