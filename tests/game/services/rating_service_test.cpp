/*
 * Runs the in-app review with each outcome in turn and watches the log and the opened addresses.
 */
#include "game/services/rating_service.h"

#include "game/services/services_test.h"
#include "platform/local/local_device.h"
#include "platform/local/local_review.h"

namespace pinfall {
namespace {

using Rating = ServicesTest;

TEST_F(Rating, OpensTheStorePageOnlyWhenAskedToAndTheLaunchFails) {
  auto& review = Platform::Get<ReviewManager, LocalReview>();
  const auto& opened = Platform::Get<Device, LocalDevice>().openedUrls;
  RatingService::Instance().storeWebUrl = "https://store.example";
  const auto rate = [this](bool openUrl) {
    RatingService::Instance().Rating("", openUrl);
    Step(5);
  };

  rate(true);
  Press("Rate");
  review.behaviour = Behaviour::Fail;
  rate(true);
  EXPECT_FALSE(WasLogged("RequestReviewFlow error"));

  review.behaviour = Behaviour::Succeed;
  review.failsToLaunch = true;
  rate(false);
  EXPECT_TRUE(WasLogged("RequestReviewFlow error"));
  // This covers the two earlier runs as well: a review that was shown and a request that failed
  // opened no page, although both allowed it. Only a failed launch with openUrl set does.
  EXPECT_TRUE(opened.empty());
  rate(true);
  EXPECT_THAT(opened, ::testing::ElementsAre("https://store.example/store/apps/details?id=" +
                                             Application::Identifier()));
}

}  // namespace
}  // namespace pinfall
