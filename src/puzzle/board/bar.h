#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact_handler.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/board/level_object.h"
#include "puzzle/board/vocabulary.h"

namespace pinfall {

class Turbine;

// A flat piece that hangs on the bolts through it, and falls when none is left.
class Bar : public LevelObject, public ContactHandler {
 public:
  using BarLayer = pinfall::BarLayer;
  using BarDefine = pinfall::BarDefine;
  struct BarHistory : History {
    using History::History;
    bool screwed = true;
  };

  static constexpr char kCenterOfMassName[] = "CenterOfMass";
  // A bolt, a turbine or a chain end this close to a bar is built onto it.
  static constexpr float kReach = 0.14f;
  static constexpr float kCutOutRadius = 0.2f;
  // The weight lies this far off centre, so that a bar that stands on a bolt tips over.
  static constexpr float kOffBalance = 0.025f;

  // Still on the board, pinned or not.
  bool screwed = true;
  std::shared_ptr<BarConfigAsset> barConfigAsset;
  BarLayer barLayer = BarLayer::Bar1;
  // The cut-outs. The first child of each shows its rim.
  std::vector<Handle<SceneObject>> holes;
  Handle<Rigidbody> physicBody;
  // On a child, which also has the colliders.
  Handle<SpriteRenderer> view;
  Handle<PolygonCollider> polygonCollider;
  Handle<CircleCollider> cicleCollider;
  bool useCustomColor = false;
  Handle<SceneObject> centerOfMass;
  std::vector<Handle<Turbine>> turbines;
  // Reports its rotation at the next contact with a bolt, for the ice on one.
  bool IsUpdateNewRotation = false;
  // Slows sideways motion only, so that a swing dies down and a fall keeps its weight.
  float swingDrag = 0;
  // Shown while it waits for lightning. May be empty.
  Handle<SceneObject> lightningMark;

  // `Bar1` for any name that is not a bar layer's.
  static BarLayer LayerToBarLayer(std::string_view layer);
  // The highest bar within reach of a point, or null.
  static Bar* TopmostAt(Vec2 point);

  Mechanic GetMechanic() const { return mechanic; }
  // `LightningStrike` holds the bar still and begins the mechanic. Set it before the bar's first frame.
  void SetMechanic(Mechanic value);
  bool IsStruck() const { return mechanic == Mechanic::LightningStrike; }
  // Whether it has fallen off the board and been put away, far below, where an undo may fetch it again.
  bool IsPutAway() const;

  // Sets `barLayer`, the physics layer and the place in the stack, but not the colour.
  void SetLayer(BarLayer layer);
  // Replaces its colliders with one that fits the view as it is now.
  void FitCollider(ColliderType type);
  // Takes a copy of the mask template as its own, where it stands, and opens the picture there.
  void AddHole(SceneObject& mask);
  // The first cut-out that is closer to the point than that, or null.
  SceneObject* HoleNear(Vec2 point, float distance) const;
  // Whether its collider comes within that distance of a point. Unlike a query, it also answers while the bar
  // is out of physics, as one that waits for lightning is.
  bool Reaches(Vec2 point, float distance) const;

  void RefreshColor();
  void SetColor(Color color);
  Color GetColor() const { return view ? view->color : kWhite; }
  void SetTrigger(bool isTrigger);

  void Init() override;
  void UpdateCollisions() override { DisableCollisionWithOtherBars(); }
  void ActiveCollider() override;
  std::unique_ptr<History> CreateHistory() const override;
  void Undo() override;
  void OnAfterUndo() override;
  void ApplyHistory(const History& history) override;
  virtual void DisableCollisionWithOtherBars();

  // Burns the bar up and destroys it.
  void PlayBurnFX() { StartRoutine(IPlayBurnFX()); }
  Routine IPlayBurnFX();

  void AddTurbine(Turbine* other);
  void OnTurbineActiveChanged();

  // For designers. The offset is in the world's axes.
  void UpdateCenterOfMass(Vec2 offset);
  void Center() { UpdateCenterOfMass({}); }
  void CenterLeft() { UpdateCenterOfMass({-kOffBalance, 0}); }
  void CenterRight() { UpdateCenterOfMass({kOffBalance, 0}); }
  // Takes its layer, and with it its colour, from the view's physics layer.
  void RereadLayer();

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  void LeaveBoard();
  void TouchItem(SceneObject& object);
  void TouchKey(SceneObject& object);
  void SoundContact(Vec2 point);
  void Nudge(ContactId contact);
  Routine IStrike();

  Mechanic mechanic = Mechanic::None;
  // Real times.
  double lastTimePlaySound = 0;
  double activeTime = 0;
  int forceCount = 0;
  ContactId lastCollision = 0;
};

}  // namespace pinfall
