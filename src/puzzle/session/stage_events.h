#pragma once

#include <string_view>

namespace pinfall {

// The analytics of a stage. Each call names the stage whose index is stored at that moment.
class StageEvents {
 public:
  static void LogStart(int stageIndex);
  // `timer` is the seconds played before any bonus time, `playTime` all of them.
  static void LogWin(float timer, float playTime, bool endsLevel);
  static void LogTimeUp(float timer);
  // One event, with the level number for its {0}.
  static void LogForLevel(std::string_view eventFormat);
};

}  // namespace pinfall
