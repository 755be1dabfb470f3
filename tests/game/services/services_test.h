#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/preferences.h"
#include "framework/gui/gui_manager_base.h"
#include "game/data/user_data_service.h"
#include "game/screens/gui_name.h"
#include "platform/platform.h"
#include "support/engine_test.h"

namespace pinfall {

// The game's services on the local platform, with screens that only note what they are asked to show.
class ServicesTest : public EngineTest {
 protected:
  struct ScreenSpy : GUIHandlerBase {
    int shows = 0;
    GUIParameters parameters;

    bool Show(const GUIParameters& parameter) override;
    void Hide(const GUIParameters& /*parameter*/) override { status = GUIStatus::Hidden; }
  };

  ServicesTest() { Wire(); }
  void Relaunch();
  // The same, from what was on disk at this moment.
  void KillAndRelaunch();

  static UserDataService& Player() { return UserDataService::Instance(); }
  static ScreenSpy& Screen(int id) { return *GUIManagerBase::instance()->GetHandler<ScreenSpy>(id); }
  // Waits for the control, presses it, and lets the answers arrive.
  void Press(std::string_view name);
  static bool Shows(std::string_view text);
  // What has gone to the analytics client since the last call. A user property reads "name=value".
  std::vector<std::string> TakeEvents();

 private:
  static void Wire();

  std::size_t eventsTaken = 0;
};

}  // namespace pinfall
