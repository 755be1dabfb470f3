#pragma once

namespace pinfall {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutQuart,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
  // A single flash, which is a straight run to the end.
  Flash,
};

// Maps 0 to 0 and 1 to 1; in between, some eases overshoot.
float Eased(Ease ease, float t);

}  // namespace pinfall
