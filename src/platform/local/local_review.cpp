#include "platform/local/local_review.h"

#include "engine/core/application.h"
#include "platform/local/local_dialog.h"

namespace pinfall {

void LocalReview::RequestReviewFlow(const Tracked& owner,
                                    std::function<void(std::optional<ReviewInfo>)> done) {
  std::optional<ReviewInfo> info;
  if (!Fails()) info = ReviewInfo{"local"};
  Answer(owner, [done, info] { done(info); });
}

void LocalReview::LaunchReviewFlow(const ReviewInfo& /*info*/, const Tracked& owner,
                                   std::function<void(std::string errorCode)> done) {
  if (Fails() || failsToLaunch) return Answer(owner, [done] { done("ErrorLaunchingFlow"); });

  const Action finish = [this, owner = Handle<const Tracked>(owner), done] {
    if (owner) Answer(*owner, [done] { done({}); });
  };
  LocalDialog::Open(*this,
                    {.title = "Enjoying " + Application::Name() + "?",
                     .text = "A rating helps other players find the game.",
                     .note = "Test review, nothing is sent",
                     .buttons = {{.name = "Rate", .label = "Rate", .onClick = finish, .isPrimary = true},
                                 {.name = "Close", .label = "Not now", .onClick = finish}},
                     .picture = "icons/star"});
}

}  // namespace pinfall
