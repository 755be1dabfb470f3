#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/handle.h"

namespace pinfall {

// The store's permission to show its review prompt once.
struct ReviewInfo {
  std::string ticket;
};

// The store's in-app review. Main thread only; answers arrive on a later frame, unless their owner is gone by
// then.
class ReviewManager {
 public:
  virtual ~ReviewManager() = default;

  // Answers nothing when the request fails.
  virtual void RequestReviewFlow(const Tracked& owner,
                                 std::function<void(std::optional<ReviewInfo>)> done) = 0;
  // Answers when the prompt is gone, with an error code or an empty text. Whether the player rated the game
  // is not told.
  virtual void LaunchReviewFlow(const ReviewInfo& info, const Tracked& owner,
                                std::function<void(std::string errorCode)> done) = 0;
};

}  // namespace pinfall
