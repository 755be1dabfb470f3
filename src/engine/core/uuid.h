#pragma once

#include <string>

#include "engine/core/random.h"

namespace pinfall {

// A version 4 UUID in its lower-case, hyphenated form. In a repeatable run its random bits come from
// `random`; otherwise they are fresh from the host, since two installations may draw the same seed.
std::string NewUuid(Random& random);

}  // namespace pinfall
