#include "app/wiring.h"

namespace pinfall {

void WireSdk(const AppSettings& /*settings*/) {}

}  // namespace pinfall
