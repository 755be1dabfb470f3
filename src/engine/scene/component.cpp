/*
 * Routines started here carry a test that fails once their component is gone or its epoch, raised
 * by StopAllRoutines, has moved on; changes of the enabled flag are passed to Lifecycle.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"

namespace pinfall {

void Component::SetEnabled(bool value) {
  enabled = value;
  Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !object->IsActiveInHierarchy()) {
    Log::Warning("A routine can't start on the inactive object '{}'", object->name);
    return {};
  }
  return Routines::Start(std::move(routine), [self = Handle(*this), epoch = routineEpoch] {
    return self && self->routineEpoch == epoch;
  });
}

}  // namespace pinfall
