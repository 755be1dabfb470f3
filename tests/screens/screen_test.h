#pragma once

#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/ui/ui.h"
#include "game/screens/gui_name.h"
#include "platform/local/local_store.h"
#include "platform/platform.h"
#include "screens/screen_registry.h"
#include "support/engine_test.h"

namespace pinfall {

// The screen manager on a bare engine, without start-up: a test opens the screen that it wants.
class ScreenTest : public EngineTest {
 protected:
  // The shop's views ask the store for prices as they wake.
  ScreenTest() { Platform::Install<Store, LocalStore>(); }

  // Long enough for a transition.
  void Settle() { RunFor(0.5f); }

  void Open(int id, const GUIParameters& parameter = {}) {
    Gui::Show(id, parameter);
    Settle();
  }

  // By name or label. Throws when a player could not hit it.
  void Click(std::string_view name) {
    for (const ReachableControl& control : Ui::ReachableControls()) {
      if (control.object->name == name || control.label == name) return Tap(control.screenPoint);
    }
    throw std::runtime_error("Nothing to click is called " + std::string(name));
  }

  static bool Shows(const std::string& text) { return std::ranges::count(Ui::VisibleTexts(), text) > 0; }

  GUIManager& manager = Instantiate(GUIManagerTemplate()).Require<GUIManager>();
};

}  // namespace pinfall
