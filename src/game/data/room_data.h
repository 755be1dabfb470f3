#pragma once

#include <optional>
#include <vector>

#include "engine/core/record.h"

namespace pinfall {

// How far one room is built.
struct RoomData {
  // Pieces placed, by model index. Grows with zeros on demand.
  std::vector<int> progresses;
  bool completed = false;
  PINFALL_FIELDS(progresses, completed)

  // The pieces on a model.
  int Get(int index);
  // Places one more, and answers with the new count.
  int Add(int index);
};

struct PlayerBuildingInfo {
  int puzzleAmount = 0;
  // The last room that is fully built.
  int unlockedRoomIndex = -1;
  std::optional<RoomData> currentRoom;
  PINFALL_FIELDS(puzzleAmount, unlockedRoomIndex, currentRoom)
};

}  // namespace pinfall
