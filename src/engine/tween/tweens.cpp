#include "engine/tween/tweens.h"

namespace pinfall {

void Tweens::Advance() {}

}  // namespace pinfall
