#pragma once

#include "engine/ui/visual_state_switcher.h"
#include "framework/gui/gui_base.h"
#include "game/progression/winning_streak.h"

namespace pinfall {

// Explains the winning streak.
class WinningStreakPopup : public GUIBase, public WinningStreak {
 public:
  // It has one look.
  Handle<VisualStateSwitcher> state;

  void OnClose() { Hide({}); }
};

}  // namespace pinfall
