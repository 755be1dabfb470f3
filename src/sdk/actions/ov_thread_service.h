#pragma once

#include <thread>

#include "sdk/actions/ov_action.h"
#include "sdk/core/ov_game_obj.h"

namespace pinfall::sdk {

// Knows the main thread, and runs there one waiting `MainThreadAction` each frame.
class OvThreadService : public IPioneerService {
 public:
  static inline PerRun<OvQueue<std::shared_ptr<OvAction>>> MainThreadActions;

  // After the first scene has loaded.
  static void Init();
  // Nothing before `Init`. Any thread.
  static std::optional<std::thread::id> MainThreadId();

  void OnPreContinue() override;
};

}  // namespace pinfall::sdk
