#pragma once

#include <cstdint>

#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace pinfall::detail {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

// Each Box2D body, fixture and joint points back at the object of ours that made it.
template <class Definition>
void SetOwner(Definition& definition, void* owner) {
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(owner);
}
template <class Owner, class Made>
Owner& OwnerOf(Made& made) {
  return *reinterpret_cast<Owner*>(made.GetUserData().pointer);
}

}  // namespace pinfall::detail
