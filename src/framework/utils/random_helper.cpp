/*
 * Picks an index in proportion to its weight by visiting the weights in shuffled order and taking
 * each from a single draw until one covers the rest.
 */
#include "framework/utils/random_helper.h"

#include <numeric>
#include <stdexcept>

namespace pinfall {

int RandomHelper::WeightedChoice(const std::vector<float>& weights) {
  if (weights.empty()) throw std::logic_error("There are no weights to choose by");
  const int count = static_cast<int>(weights.size());
  if (count == 1) return 0;

  const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
  if (sum > 0) {
    float draw = XRandom::NextFloat() * sum;
    for (const int index : ShuffledIndices(count)) {
      // With weights 1 and 3, a draw of 3.5 and index 1 visited first, 3 is taken off and the
      // remaining 0.5 falls to index 0.
      if (draw < weights[index]) return index;
      draw -= weights[index];
    }
  }
  // Also reached when rounding leaves a remainder after the last weight.
  return XRandom::Range(0, count);
}

std::vector<int> RandomHelper::ShuffledIndices(int length) {
  std::vector<int> indices(length);
  std::iota(indices.begin(), indices.end(), 0);
  for (int& index : indices) std::swap(index, indices[XRandom::Range(0, length)]);
  return indices;
}

}  // namespace pinfall
