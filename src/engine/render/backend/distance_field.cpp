#include "engine/render/backend/distance_field.h"

namespace pinfall::detail {
namespace {

constexpr float kFar = 400;
constexpr float kStepsPerSample = 64;

// A sample, and the nearest point of the shape's edge that has been found for it.
struct Nearest {
  float squared = kFar * kFar;
  float x = -kFar;
  float y = -kFar;
};

// The edge crosses between two samples wherever one is less than half covered and the other is not.
std::vector<Nearest> FindEdge(const AlphaMap& map) {
  std::vector<Nearest> nearest(map.alpha.size());
  const int width = map.width;
  for (int y = 1; y < map.height - 1; ++y) {
    const std::uint8_t* at = &map.alpha[y * width + 1];
    for (int x = 1; x < width - 1; ++x, ++at) {
      const bool inside = *at >= 128;
      if (inside == (at[-1] >= 128) && inside == (at[1] >= 128) && inside == (at[-width] >= 128) &&
          inside == (at[width] >= 128)) {
        continue;
      }
      const auto column = [&](int dx) { return at[dx - width] + 2.0f * at[dx] + at[dx + width]; };
      const auto row = [&](int dy) { return at[dy - 1] + 2.0f * at[dy] + at[dy + 1]; };
      const Vec2 inwards = Vec2{column(1) - column(-1), row(width) - row(-width)}.Normalized();
      const float distance = 0.5f - *at / 255.0f;
      // A sample that is wholly in or out says only that the edge is at least half a sample away.
      const std::uint8_t across =
          at[std::abs(inwards.x) > std::abs(inwards.y) ? ((inwards.x > 0) == inside ? -1 : 1)
                                                       : ((inwards.y > 0) == inside ? -width : width)];
      if ((*at == 0 || *at == 255) && across != 0 && across != 255) continue;
      nearest[y * width + x] = {distance * distance, x + inwards.x * distance, y + inwards.y * distance};
    }
  }
  return nearest;
}

// Hands each sample's nearest point on to the neighbours that come after it in the given direction.
void Sweep(std::vector<Nearest>& nearest, int width, int height, int direction) {
  const int offsets[] = {-direction, -direction * width - 1, -direction * width, -direction * width + 1};
  for (int y = direction > 0 ? 1 : height - 2; y > 0 && y < height - 1; y += direction) {
    Nearest* const row = &nearest[y * width];
    for (int x = direction > 0 ? 1 : width - 2; x > 0 && x < width - 1; x += direction) {
      for (const int offset : offsets) {
        const Nearest& other = row[x + offset];
        const float squared = (other.x - x) * (other.x - x) + (other.y - y) * (other.y - y);
        if (squared < row[x].squared) row[x] = {squared, other.x, other.y};
      }
    }
  }
}

}  // namespace

DistanceField::DistanceField(const AlphaMap& coverage)
    : width(coverage.width), height(coverage.height), distances(coverage.alpha.size()) {
  std::vector<Nearest> nearest = FindEdge(coverage);
  for (const int direction : {1, -1, 1}) Sweep(nearest, width, height, direction);
  for (std::size_t i = 0; i < distances.size(); ++i) {
    const float distance = std::sqrt(nearest[i].squared) * kStepsPerSample;
    distances[i] = static_cast<std::int16_t>(coverage.alpha[i] >= 128 ? -distance : distance);
  }
}

float DistanceField::At(float x, float y) const {
  x -= 0.5f;
  y -= 0.5f;
  if (x < 1 || y < 1 || x >= width - 2 || y >= height - 2) return kFar;
  const int left = static_cast<int>(x);
  const int top = static_cast<int>(y);
  const std::int16_t* at = distances.data() + top * width + left;
  const float upper = at[0] + (at[1] - at[0]) * (x - left);
  const float lower = at[width] + (at[width + 1] - at[width]) * (x - left);
  return (upper + (lower - upper) * (y - top)) / kStepsPerSample;
}

}  // namespace pinfall::detail
