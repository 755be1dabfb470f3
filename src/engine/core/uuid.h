#pragma once

#include <string>

#include "engine/core/random.h"

namespace pinfall {

// A version 4 UUID in its lower-case, hyphenated form.
std::string NewUuid(Random& random);

}  // namespace pinfall
