#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/geometry/contour.h"
#include "stages/design.h"

namespace pinfall::stages {

// One of the pictures that are scaled whole. assets/art/pieces/README.md lists the same figures.
struct OutlineShape {
  std::string_view name;
  // The angle of its axis of symmetry.
  float axis;
  // In picture units from the top left.
  std::vector<Vec2> places;
  // Which of them, from 1, have a bolt unless the design says otherwise.
  std::vector<int> usualPins;

  // Null for any other name.
  static const OutlineShape* Find(std::string_view name);
  // In world units, at its natural size.
  Vec2 Size() const;
  Vec2 Place(int number) const;
};

// Where a piece lies on the board, with the edge that its collider will have.
class Footprint {
 public:
  explicit Footprint(const Design::Piece& piece);
  explicit Footprint(Contour outline);

  // How far inside the edge a point is; negative outside.
  float Depth(Vec2 point) const;
  // Whether the point is inside, or less than that far outside.
  bool Reaches(Vec2 point, float distance) const;
  // Also when they come close enough to push each other.
  bool Touches(const Footprint& other) const;
  const Contour& Edge() const { return edge; }

 private:
  Contour edge;
  Rect bounds;
};

}  // namespace pinfall::stages
