/*
 * Counts the pieces placed on each model of a room.
 */
#include "game/data/room_data.h"

#include "game/data/counting.h"

namespace pinfall {

int RoomData::Get(int index) {
  // Index 3 on an empty list makes four zeros.
  if (index >= std::ssize(progresses)) progresses.resize(static_cast<std::size_t>(index) + 1);
  return progresses.at(index);
}

int RoomData::Add(int index) {
  const int placed = SaturatingAdd(Get(index), 1);
  progresses[index] = placed;
  return placed;
}

}  // namespace pinfall
