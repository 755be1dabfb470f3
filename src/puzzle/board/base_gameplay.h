#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "puzzle/board/vocabulary.h"

namespace pinfall {

// Base of the controllers that play a board, and all that the pieces know of them. An override of `Awake` or
// `OnDestroy` calls the base's first.
class BaseGameplay : public Component {
 public:
  // The running controller.
  static inline Handle<BaseGameplay> baseInstance;

  // A bolt, given by its object's name, was screwed into a hole.
  static inline PerRun<Event<const std::string&>> OnScrewAny;
  // A bar left the board.
  static inline PerRun<Event<>> OnPieceRelease;
  static inline PerRun<Event<Mechanic>> MechanicBegin;
  static inline PerRun<Event<Mechanic>> MechanicEnd;
  // A bar, given by name, touched a bolt at this rotation.
  static inline PerRun<Event<const std::string&, Quaternion>> OnBarCollision;
  // No bar can have this rotation, so it serves as a marker.
  static constexpr Quaternion specialRotation{0.5f, 0.5f, 0.5f, 0.5f};

  BurnMaterial burnMaterial;
  Template lightningVfx;
  Template bombDrop;

  bool IsHardLevel = false;
  // False while a mechanic runs or the hammer is out.
  bool Interacable = true;

  // Whether a tap on the board would be handled now.
  virtual bool AcceptsTaps() const { return Interacable; }
  // The base raises `OnPieceRelease`.
  virtual void OnBarDrop(Vec2 position);
  virtual void ShowFXImpact(Vec2 /*position*/) {}
  // Where a time item flies to; null for a controller without a countdown.
  virtual SceneObject* TimerTarget() const { return nullptr; }
  virtual void AddTime(float /*seconds*/) {}

  void NotifyScrew(const std::string& boltName);
  // True while any mechanic runs.
  bool WaitforMechanic() const;
  // After that much game time.
  void CallBack(float seconds, Action action);

 protected:
  void Awake() override;
  void OnDestroy() override;

  virtual void OnMechanicBegin(Mechanic mechanic);
  virtual Routine DoDropBomb();
  virtual void OnMechanicEnd(Mechanic mechanic);

  std::map<Mechanic, int> mechanicsCount;
};

}  // namespace pinfall
