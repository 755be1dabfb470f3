#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace pinfall {

// How the home's screens pay tickets. They are saved at once, so nothing can lose them, but count on screen
// (`UserDataService::ShownTicket`) only when they have flown into the home's counter.
class TicketFlight : public Component {
 public:
  // Record the claim in the profile first: the same write then holds both. When `source` is hidden or
  // destroyed on the way, the tickets count at once and `onArrived` does not run.
  static void Grant(SceneObject& source, int amount, Action onArrived = {});

 private:
  void OnDisable() override { Land(); }
  void Land();

  int flying = 0;
};

}  // namespace pinfall
