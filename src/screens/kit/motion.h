#pragma once

#include "engine/scene/scene_object.h"

// Motion that runs by itself, in real time, whenever its object is active. Disabling the component that is
// answered stops it and puts the object at rest.

namespace pinfall {

// Counter-clockwise for a positive speed.
Component& AddSpin(SceneObject& object, float degreesPerSecond);
// Swells by that part of its size, to invite a press.
Component& AddPulse(SceneObject& object, float amount = 0.05f, float period = 1.2f);
// Floats up and down.
Component& AddBob(SceneObject& object, float height = 12, float period = 2.4f);
// Rocks from side to side.
Component& AddSway(SceneObject& object, float degrees = 5, float period = 2.4f);
// Grows from nothing with an overshoot each time that it appears. Stagger a row by its delays.
Component& AddPopIn(SceneObject& object, float delay = 0);

// One quick swell of an object whose scale is 1, for a number that has changed.
void Bump(SceneObject& object);

}  // namespace pinfall
