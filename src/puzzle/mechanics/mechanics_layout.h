#pragma once

#include "engine/scene/template.h"

namespace pinfall {

// The templates of the board's items and devices. Each has the component of its name on its root.

Template KeyTemplate();
Template TimeItemTemplate();
Template DrillTemplate();
// It has no body of its own, and goes below a bar.
Template TurbineTemplate();
// A `BombMechanic`, which goes below a bolt.
Template BombTemplate();
Template BombDropTemplate();

}  // namespace pinfall
