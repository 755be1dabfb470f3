#pragma once

#include "engine/scene/template.h"
#include "framework/gui/gui_manager_base.h"

namespace pinfall {

class GUIManager : public GUIManagerBase {};

// The manager with every screen's handler, and the "GUIRoot" that their views are made under. As a root
// object it makes itself persistent.
Template GUIManagerTemplate();

}  // namespace pinfall
