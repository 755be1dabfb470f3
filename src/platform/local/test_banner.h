#pragma once

#include "engine/scene/template.h"
#include "platform/mediation.h"

namespace pinfall {

// The strip that stands for a banner ad. An adaptive one spans the screen.
Template TestBannerTemplate(BannerPosition position, bool isAdaptive);

}  // namespace pinfall
