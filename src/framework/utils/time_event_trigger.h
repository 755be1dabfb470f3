#pragma once

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace pinfall {

// A countdown in game time that raises its event once for each start. Disabling it ends the count.
class TimeEventTrigger : public Component {
 public:
  float time = 0;
  // Starts whenever it is enabled.
  bool countOnStart = false;
  Event<> OnTimeOut;

  void StartTimer() { timer = time; }
  void StartTimer(float seconds) { timer = time = seconds; }

 private:
  void OnEnable() override { timer = countOnStart ? time : 0; }
  void OnDisable() override { timer = 0; }

  void Update() override {
    if (timer <= 0) return;
    timer -= Time::Delta();
    if (timer <= 0) OnTimeOut.Raise();
  }

  float timer = 0;
};

}  // namespace pinfall
