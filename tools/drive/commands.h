#pragma once

#include <string_view>

#include "drive/driver.h"
#include "engine/core/json.h"

namespace pinfall {

// Carries out one line of the driver's language, and answers {"ok": true, ...} or {"ok": false, "error":
// ...}.
Json RunCommand(Driver& driver, std::string_view line);

}  // namespace pinfall
