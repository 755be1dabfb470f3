#pragma once

#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/board/level_object.h"

namespace pinfall {

class Bar;

// Sits on a bar, and is switched by a tap. A bar is lifted while all of its turbines are on.
class Turbine : public LevelObject {
 public:
  struct TurbineHistory : History {
    bool isActive = false;
  };

  bool isActive = false;
  // The rotor, and its degrees a second when off and on.
  Handle<SceneObject> rotateTarget;
  float normalRotateSpeed = 0;
  float activeRotateSpeed = 0;
  // Lit while it is on, and blowing while it pulls. Both may be empty.
  Handle<SceneObject> onLight;
  Handle<ParticleSystem> wind;

  using LevelObject::Init;
  // A power of 0 or less means the usual one. A bar weighs 9.81.
  void Init(Bar& carrier, HingeJoint& mount, float power);
  float RotateSpeed() const { return isActive ? activeRotateSpeed : normalRotateSpeed; }
  void ToggleActive();
  void PullOn(Rigidbody& body);
  void PullOff();

  std::unique_ptr<History> CreateHistory() const override;
  void ApplyHistory(const History& history) override;

 private:
  void Update() override;
  void FixedUpdate() override;
  void Switch(bool on);

  Handle<HingeJoint> joint;
  float applyYForce = 1.5f;
  bool pull = false;
  Handle<Rigidbody> target;
  Handle<Bar> bar;
};

}  // namespace pinfall
