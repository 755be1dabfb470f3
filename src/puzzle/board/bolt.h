#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "engine/tween/animator.h"
#include "puzzle/board/debug_touch.h"
#include "puzzle/board/level_object.h"
#include "puzzle/board/vocabulary.h"

namespace pinfall {

class Bar;
class BoardHole;
class BombMechanic;

// Pins every bar under it, with one hinge for each. The player picks it up and screws it into a hole.
class Bolt : public LevelObject {
 public:
  // Only the pose: undo leaves selection, locks and counters as they are.
  struct BoltHistory : History {
    using History::History;
  };

  static constexpr float DEFAULT_TOUCH_COLLIDER_SIZE = DebugTouch::kRadius;
  static constexpr char ANIM_NORMAL[] = "Normal";
  static constexpr char ANIM_UP[] = "Up";
  static constexpr char ANIM_DOWN[] = "Down";

  // May be empty. It sits on a child, which glides after the bolt when that moves.
  Handle<Animator> animator;
  // What a skin replaces. Pictures added below it turn, rise and are sorted with it.
  Handle<SpriteRenderer> head;
  Handle<SceneObject> lockedIcon;
  Handle<SceneObject> lockedDrillIcon;
  Handle<SceneObject> lockedFreezeIcon;
  // The ice before and after its first crack.
  Handle<SceneObject> lockedFreeze1;
  Handle<SceneObject> lockedFreeze2;
  Handle<SceneObject> lockedActionRoot;
  Handle<WorldText> txtLockedActionCount;
  // For the ice: how each bar under it stood when last seen, by name.
  std::map<std::string, Quaternion> barConnectRotation;
  Handle<Collider> boltCollider;
  Handle<SceneObject> highlightVFX;
  Handle<CircleCollider> touchCollider;
  Handle<ParticleSystem> explosionFx;
  Handle<ParticleSystem> freezeSFX;
  Handle<BombMechanic> Bomb;
  // The torque with which its hinges resist turning.
  float hingeFriction = 0;

  // By a key lock, by its bomb, by a drill lock and by ice.
  bool Locked = false;
  bool LockByOthers = false;
  bool DrillLocked = false;
  bool FreezeLocked = false;
  // Whether anything keeps the player from picking it up.
  bool IsLocked() const;

  bool IsSelected() const { return isSelected; }
  void Select();
  void Deselect();
  void ToggleSelect();
  // Only the look.
  void SetSelect(bool select);
  void Hightlight(bool highlight);
  void ShowDebugTouch();

  // Moves into the hole, free or not, and pins what lies there.
  void Screw(const BoardHole& hole, const Action& callback = {});
  void CreateJoints(Vec2 newPosition);
  // For builders: a new hinge that holds the bar just as it lies.
  void Pin(const Bar& bar);
  // Holds a chain's ring at that point with joint `i`. Answers the index of the next unused joint.
  int CheckCreateChainJoint(Vec2 newPosition, int i, const std::vector<HingeJoint*>& joints = {});
  // A new joint when the list is too short.
  HingeJoint& GetJoint(int i, const std::vector<HingeJoint*>& joints);

  void ActiveCollider() override { boltCollider->SetTrigger(false); }
  std::unique_ptr<History> CreateHistory() const override { return std::make_unique<BoltHistory>(Object()); }
  void OnAfterUndo() override { CreateJoints(Object().Position()); }

  void Lock();
  void Unlock();
  void DrillLock();
  void DrillUnlock();
  // The active bolt that the next key or drill should open, or null. One that none is flying to comes first.
  static Bolt* ClaimKeyLocked() { return Claim(&Bolt::Locked, &Bolt::awaitsKey); }
  static Bolt* ClaimDrillLocked() { return Claim(&Bolt::DrillLocked, &Bolt::awaitsDrill); }

  // It goes off once `count` bars have left, and takes the bolts in a square of that side.
  void CreateBomb(int count, int effectSize);

  // The moves left until it can be picked up.
  int LockActionCount() const { return lockActionCount; }
  void SetLockActionCount(int count);
  void OnScrewAny(const std::string& screwName);

  void FreezeLock();
  // One crack. The second opens the ice.
  void FreezeUnlock();
  Routine CheckBarRotate();
  void OnBarCollision(const std::string& barName, Quaternion rotation);
  void AddNewBarConnectRotation(const std::string& barName, Quaternion rotation);

  // For designers: these log how many bars lie under it.
  void CheckBar() const;
  void CheckBarParent() const;

 private:
  // Within this, in each component, two rotations are the same.
  static constexpr float tolerance = 0.005f;
  // How close a bar or a ring must be for a moved bolt to hold it.
  static constexpr float kGripRadius = 0.1f;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  static Bolt* Claim(bool Bolt::* isLocked, bool Bolt::* isClaimed);
  HingeJoint& AddJoint();

  std::string gameobjectName;
  DebugTouch debugTouchArea;
  int lockFreezeCount = 0;
  int lockActionCount = 0;
  // The counter has been above zero.
  bool handleLockAction = false;
  bool isSelected = false;
  bool awaitsKey = false;
  bool awaitsDrill = false;
};

}  // namespace pinfall
