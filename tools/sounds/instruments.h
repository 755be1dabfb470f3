#pragma once

#include "sounds/signal.h"

namespace pinfall::sounds {

// Plays one note. Tuned instruments ring on a little past `length`; knocks end with it.
using Instrument = Signal (*)(double pitch, double length);

Signal Marimba(double pitch, double length);
Signal Bell(double pitch, double length);
Signal Keys(double pitch, double length);
Signal Pluck(double pitch, double length);
Signal Bass(double pitch, double length);
Signal Pad(double pitch, double length);
Signal Horn(double pitch, double length);

Signal Wood(double pitch, double length);
Signal Metal(double pitch, double length);
Signal Thump(double pitch, double length);
Signal Bubble(double pitch, double length);

}  // namespace pinfall::sounds
