#include "engine/physics/physics.h"

namespace pinfall {

void Physics::Step() {}
void Physics::Interpolate(float) {}

}  // namespace pinfall
