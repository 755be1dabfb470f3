#pragma once

#include <string>

#include "sounds/signal.h"

namespace pinfall::sounds {

// The bytes of a 16-bit mono WAV file. Samples beyond full scale are clamped.
std::string EncodeWav(const Signal& signal);

}  // namespace pinfall::sounds
