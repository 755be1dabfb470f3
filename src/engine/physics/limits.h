#pragma once

#include <cmath>
#include <string_view>

#include "engine/core/math.h"

// Box2D aborts on numbers that it can't work with, so everything is held to these limits on its way in.
namespace pinfall::limits {

// A body that gets this far from the origin stops there: a fall must end before precision does.
inline constexpr float kFarAway = 10'000;
inline constexpr float kMaxCoordinate = 100'000;
inline constexpr float kMaxAngle = 1e9f;
// How far a shape, an anchor or a centre of mass may lie from its body's origin.
inline constexpr float kMaxReach = 1'000;
inline constexpr float kMinLength = 1e-3f;
inline constexpr float kMinArea = 1e-6f;
inline constexpr float kMinMass = 1e-3f;
// For masses, velocities, forces and factors.
inline constexpr float kMaxMagnitude = 1e6f;

// False for what is not a number, too.
inline bool IsWithin(float value, float limit) { return std::abs(value) <= limit; }
inline bool IsWithin(Vec2 value, float limit) { return IsWithin(value.x, limit) && IsWithin(value.y, limit); }

// These return the value, or throw `std::invalid_argument` with a message that names it.
float Checked(std::string_view what, float value, float min, float max = kMaxMagnitude);
Vec2 Checked(std::string_view what, Vec2 value, float limit = kMaxMagnitude);
Vec2 CheckedSize(Vec2 size);

}  // namespace pinfall::limits
