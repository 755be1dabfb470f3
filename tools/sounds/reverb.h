#pragma once

#include "sounds/signal.h"

namespace pinfall::sounds {

// Places a sound in a small, warm room. `wet` is the room's share: 0.1 is a hint, 0.4 is spacious.
// The result is longer than `dry` by the room's tail.
Signal WithReverb(Signal dry, double wet);

}  // namespace pinfall::sounds
