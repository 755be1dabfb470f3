#include "drive/game_state.h"

namespace pinfall {

std::optional<BoardState> BoardState::Read() { return std::nullopt; }

}  // namespace pinfall
