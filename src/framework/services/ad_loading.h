#pragma once

#include "engine/scene/template.h"

namespace pinfall {

// The packaged panel that shows while a rewarded video is awaited. It can outlive a failed request by half a
// minute, so it lets the pointer through and keeps to the strip that the game leaves for the banner.
Template AdLoadingTemplate();

}  // namespace pinfall
