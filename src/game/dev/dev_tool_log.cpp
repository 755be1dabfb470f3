/*
 * Passes the log switch to the engine, and opens the viewer only while the game service exists.
 */
#include "engine/core/log.h"
#include "game/dev/dev_tool.h"
#include "game/services/game_service.h"

namespace pinfall {

void DevTool::SetEnableLog(bool isOn) { Log::SetEnabled(isOn); }

void DevTool::ShowReporter() {
  if (GameService::IsInstanceValid()) GameService::Instance().ShowReporter();
}

}  // namespace pinfall
