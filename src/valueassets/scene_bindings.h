#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact_handler.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "valueassets/variables.h"

namespace pinfall {

// Shows its targets while the asset is true, or while it is false with `invert`.
class ActiveOnEnable : public Component {
 public:
  Handle<BoolAsset> enableAsset;
  bool invert = false;
  std::vector<Handle<SceneObject>> targets;

  void OnEnableChanged(const bool& value);

 private:
  void Awake() override;
  void OnDestroy() override;
  void Apply(bool value);
};

// When a collider enters the trigger on its object: switches colliders off and objects on, and announces
// again the text asset of the first entry whose tag is the other's.
class ColliderTrigger : public Component, public ContactHandler {
 public:
  struct Info {
    std::string tag;
    std::string eventName;
    Handle<StringAsset> trigger;
  };

  // Authored with the trigger and kept with it; a hit does not raise it.
  Event<> callback;
  Action onForceHit;
  std::vector<Handle<Collider>> deactivate;
  std::vector<Handle<SceneObject>> activate;
  std::vector<Info> infos;

  void ForceHit(Collider& other);
  void OnTriggerEnter(Collider& other) override { ForceHit(other); }

 private:
  void OnEnable() override;
};

// Eases sprite colours, and the scene's fog, toward a two-colour asset: tops toward its `Top`, bottoms
// toward its `Bottom`, covering about 63% of the way each second.
class Colorize : public Component {
 public:
  Color2 current;
  Handle<Color2Asset> color2Color;
  std::vector<Handle<SpriteRenderer>> top;
  std::vector<Handle<SpriteRenderer>> bottom;

 private:
  void Update() override;
};

// Turns a one-finger drag into number assets. A drag measures the finger's offset from where it went down,
// in screen widths, times a sensitivity that grows with the screen's physical size.
class DragInput : public Component {
 public:
  enum class Phase { None, Start, Update, End };
  // The short side of the screen, in inches, that counts as the standard size.
  static constexpr float kStandardInches = 2.456332f;

  Handle<BoolAsset> isTouch;
  V::Float sensitive;
  V::Float physicSizeFactor;
  Handle<FloatAsset> outputX;
  Handle<FloatAsset> outputY;
  Handle<BoolAsset> useLimitSensitive;
  Handle<FloatAsset> limitSensitive;
  Handle<FloatAsset> limitXSpace;

  float currentSensitive() const;
  Phase dragPhase() const { return _dragPhase; }
  float ScreenFactor() const { return screenFactor; }
  // Sets the outputs to 0 and ends the drag.
  void ForceEnd();
  void OnLimitChanged(const bool& value);

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnStartDrag();
  void OnUpdateDrag();

  Vec2 startDragV;
  float screenFactor = 1;
  Vec2 startTouchPos;
  Vec2 lastTouchPos;
  Vec2 dragDelta;
  Phase _dragPhase = Phase::None;
};

// Places an object from number assets: on each axis with an asset, offset + value × multiplier. The world
// is flat, so `z` is kept but moves nothing.
class SetPosition : public Component {
 public:
  Handle<FloatAsset> x;
  Handle<FloatAsset> y;
  Handle<FloatAsset> z;
  V::Float offsetX;
  V::Float offsetY;
  V::Float offsetZ;
  V::Float multiplierX = One();
  V::Float multiplierY = One();
  V::Float multiplierZ = One();
  bool local = false;
  Handle<SceneObject> target;

  Vec3 Position() const { return pos; }

 private:
  static V::Float One() { return {.constValue = 1}; }
  void Start() override;
  void Update() override;

  Vec3 pos;
};

}  // namespace pinfall
