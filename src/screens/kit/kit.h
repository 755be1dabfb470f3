#pragma once

// Everything that a layout is written with.

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/visual_state_switcher.h"
#include "screens/kit/buttons.h"
#include "screens/kit/effects.h"
#include "screens/kit/inputs.h"
#include "screens/kit/labels.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"
#include "screens/kit/popup.h"
#include "screens/kit/theme.h"
