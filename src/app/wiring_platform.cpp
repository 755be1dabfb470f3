#include "app/wiring.h"

namespace pinfall {

void InstallPlatform(const AppSettings& /*settings*/) {}

}  // namespace pinfall
