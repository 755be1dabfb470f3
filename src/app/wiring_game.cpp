#include "app/wiring.h"

namespace pinfall {

void WireGame(const AppSettings& /*settings*/) {}

}  // namespace pinfall
