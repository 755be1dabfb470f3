#pragma once

#include <optional>
#include <string>

#include "framework/utils/singleton.h"
#include "platform/review.h"

namespace pinfall {

// Runs the store's in-app review.
class RatingService : public SingletonMono<RatingService> {
 public:
  // The store's web address, from the settings. While it is empty no page is opened.
  std::string storeWebUrl;

  // With `openURL`, a prompt that fails to launch gives way to the game's page in the store. This platform
  // does not need `appId`.
  void Rating(const std::string& appId, bool openURL);

 private:
  Routine RequestReview(bool openURL);

  ReviewManager* reviewManager = nullptr;
  // Of the request under way.
  std::optional<ReviewInfo> playReviewInfo;
};

}  // namespace pinfall
