/*
 * Plane geometry in floats: vectors, angles in degrees, rectangles and affine transforms. The
 * transforms are built on the vector operators, with `Rotated` supplying the axes and `Cross` the
 * determinant for the inverse. Everything is a plain value, and the functions return new values
 * except for the two compound assignments.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pinfall {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// A point or a direction. Y grows upwards, in the world and on canvases alike.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  // Multiplies component by component, as for a scale: (2, 3) * (4, 5) is (8, 15). `Dot` gives the
  // sum of these products.
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

  float Length() const { return std::sqrt(x * x + y * y); }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
  // The zero vector stays zero.
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
  // Counter-clockwise from the x axis, in degrees.
  float Angle() const { return std::atan2(y, x) * kRadToDeg; }
  // Positive degrees turn counter-clockwise, matching `Angle`: (1, 0) rotated by 90 is (0, 1), up
  // to rounding.
  Vec2 Rotated(float degrees) const {
    const float cos = std::cos(degrees * kDegToRad);
    const float sin = std::sin(degrees * kDegToRad);
    return {x * cos - y * sin, x * sin + y * cos};
  }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend constexpr bool operator==(Vec3, Vec3) = default;
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The signed area that the two vectors span: positive when `b` lies counter-clockwise of `a`. (1,
// 0) and (0, 1) give 1; swapped, they give -1.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// `t` is not clamped, so eases can overshoot.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  // With finite ends, `t` = 1 gives exactly `to`. From 10 to 20 at 1.5 the sum is -5 + 30 = 25.
  return from * (1 - t) + to * t;
}

// The shortest turn from one angle to another: -180 to 180 degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

// Relies on `min` not exceeding `max` on either axis; nothing here sorts the corners, and
// `Contains` is false for every point if they are swapped.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
  friend constexpr bool operator==(Rect, Rect) = default;

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr bool Contains(Vec2 p) const {
    // Edges count as inside, so two rectangles that share an edge both contain the points on it.
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

// Maps a local point to `origin + xAxis * x + yAxis * y`.
struct Affine {
  // The defaults make the identity transform.
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{1, 0}.Rotated(degrees);
    // The y axis is the x axis turned a quarter counter-clockwise, which saves a second rotation.
    // Scale applies before the turn: with position (5, 0), 90 degrees and scale (2, 3), the axes
    // are about (0, 2) and (-3, 0), and the point (1, 1) lands near (2, 2).
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
  }

  // Leaves out the origin, so offsets and axes turn and scale without being moved.
  constexpr Vec2 Direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
  constexpr Vec2 Point(Vec2 local) const { return origin + Direction(local); }
  // Applies `inner` first: `(outer * inner).Point(p)` equals `outer.Point(inner.Point(p))`, up to
  // rounding. The order matters.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer.Point(inner.origin)};
  }

  // A transform that collapses the plane has no inverse: the result then maps everything to zero.
  constexpr Affine Inverse() const {
    const float area = Cross(xAxis, yAxis);
    if (area == 0) return {{}, {}, {}};
    // Axes (2, 0) and (0, 4) have area 8 and invert to (0.5, 0) and (0, 0.25).
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    // Uses the inverted axes, so they must be set first. It makes the old origin map back to zero:
    // with the axes above, (6, 8) gives (-3, -2).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace pinfall
