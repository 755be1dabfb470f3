#pragma once

#include "platform/local/local_service.h"
#include "platform/review.h"

namespace pinfall {

// A review prompt whose answer goes nowhere.
class LocalReview : public ReviewManager, public LocalService {
 public:
  void RequestReviewFlow(const Tracked& owner, std::function<void(std::optional<ReviewInfo>)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info, const Tracked& owner,
                        std::function<void(std::string errorCode)> done) override;

  // For tests: the request succeeds, and the launch fails.
  bool failsToLaunch = false;
};

}  // namespace pinfall
