#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/sprite.h"

namespace pinfall::detail {

// How far each point is from a shape's edge; negative inside. A threshold gives the shape at any size, and a
// higher one gives it a round outline.
class DistanceField {
 public:
  DistanceField() = default;
  explicit DistanceField(const AlphaMap& coverage);

  Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  // In samples, at a point measured in samples from the top left. Very far outside the field.
  float At(float x, float y) const;

 private:
  int width = 0;
  int height = 0;
  std::vector<std::int16_t> distances;
};

}  // namespace pinfall::detail
