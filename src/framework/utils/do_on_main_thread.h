#pragma once

#include "framework/utils/singleton.h"

namespace pinfall {

// Runs queued actions in its update, in order, with those that they queue in turn. Without an active one
// they wait.
class DoOnMainThread : public SingletonMono<DoOnMainThread> {
 public:
  // Any thread.
  static void QueueOnMainThread(Action task);
  // `Instance().Initial()` brings the component into being.
  void Initial() {}

 private:
  void Update() override;
};

}  // namespace pinfall
