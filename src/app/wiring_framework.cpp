#include "app/wiring.h"

namespace pinfall {

void WireFramework(const AppSettings& /*settings*/) {}

}  // namespace pinfall
