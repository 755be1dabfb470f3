#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"

namespace pinfall {

// What a player operates. It is hit through the graphic on its own object, and through any graphic below it
// that blocks the pointer.
class Control : public Component, public PointerHandler {
 public:
  // While false, no handler on the object hears of a press.
  bool interactable = true;
};

}  // namespace pinfall
