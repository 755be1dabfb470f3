/*
 * Runs the review prompt as a routine with two waits: one for the review info, one for the result
 * of the launch. The callbacks only store their answers, and the routine checks for them and goes
 * on from there.
 */
#include "game/services/rating_service.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace pinfall {

void RatingService::Rating(const std::string& /*appId*/, bool openURL) {
  Log::Info("[RatingService] Rating");
  StartRoutine(RequestReview(openURL));
}

Routine RatingService::RequestReview(bool openURL) {
  // Owns the callbacks, so that none writes to this routine's locals after it has been stopped.
  const Tracked flow;
  reviewManager = &Platform::Get<ReviewManager>();

  bool isAnswered = false;
  reviewManager->RequestReviewFlow(flow, [&](std::optional<ReviewInfo> info) {
    playReviewInfo = std::move(info);
    isAnswered = true;
  });
  co_await Until([&] { return isAnswered; });
  // Without review info the routine ends here, and the store page is not opened either.
  if (!playReviewInfo) co_return;

  // Empty optional means no answer yet; an empty string means that the launch succeeded.
  std::optional<std::string> error;
  reviewManager->LaunchReviewFlow(*playReviewInfo, flow,
                                  [&](std::string errorCode) { error = std::move(errorCode); });
  co_await Until([&] { return error.has_value(); });
  playReviewInfo.reset();
  if (error->empty()) co_return;

  Log::Info("RequestReviewFlow error: {}", *error);
  if (openURL && !storeWebUrl.empty())
    Platform::Get<Device>().OpenUrl(storeWebUrl + "/store/apps/details?id=" + Application::Identifier());
}

}  // namespace pinfall
