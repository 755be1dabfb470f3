#pragma once

#include "engine/physics/contact_handler.h"
#include "engine/scene/template.h"

namespace pinfall {

// The bomb booster's falling bomb, which burns the first bar that it hits. However its fall ends, it ends
// the bomb mechanic once.
class BombDrop : public Component, public ContactHandler {
 public:
  // Copies start inactive, so that they can be given the bar's colour.
  Template explosionFx;
  // In real seconds.
  float timeout = 5;

 private:
  void Start() override;
  void OnCollisionEnter(const Collision& collision) override { Touch(collision.object); }
  void OnTriggerEnter(Collider& other) override;

  void Touch(SceneObject& other);
  void Explode(const SceneObject& struck);
  void Fizzle();

  // Also set when it leaves or times out.
  bool hasExploded = false;
};

}  // namespace pinfall
