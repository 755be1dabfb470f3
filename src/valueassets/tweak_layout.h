#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/template.h"

namespace pinfall {

inline constexpr Vec2 kTweakRowSize{960, 100};
inline constexpr Color kTweakInk = Color::Hex(0x22303f);
inline constexpr Color kTweakRowColor = Color::Hex(0xfff8e8);
inline constexpr Color kTweakAccent = Color::Hex(0x3d9df2);

// A group's header: a wide button whose first text shows the group's name.
Template TweakGroupHeaderTemplate();

}  // namespace pinfall
