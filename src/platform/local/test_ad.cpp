#include "platform/local/test_ad.h"

#include <memory>

#include <fmt/core.h>

namespace pinfall {

TestAd& TestAd::Show(const Tracked& owner, TestAdContent content) {
  const auto watched = std::make_shared<bool>(false);
  const auto close = [watched, onClosed = std::move(content.onClosed)] {
    if (onClosed) onClosed(*watched);
  };
  LocalDialog& dialog = LocalDialog::Open(
      owner, {.title = "Test ad",
              .text = Countdown(kSeconds),
              .note = content.format + (content.isRewarded ? ": closed early, it gives no reward" : ""),
              .buttons = {{.name = "Visit",
                           .label = "Visit",
                           .onClick = std::move(content.onClicked),
                           .closesDialog = false},
                          {.name = "Close", .label = "Skip", .onClick = close}},
              .picture = "ui/app_icon"});
  TestAd& ad = dialog.Object().Add<TestAd>();
  ad.StartRoutine(ad.ICountDown(content.isRewarded, watched));
  return ad;
}

std::string TestAd::Countdown(int secondsLeft) { return fmt::format("Ends in {} s", secondsLeft); }

Routine TestAd::ICountDown(bool isRewarded, std::shared_ptr<bool> watched) {
  LocalDialog& dialog = Object().Require<LocalDialog>();
  for (int left = kSeconds; left > 0; --left) {
    dialog.SetText(Countdown(left));
    co_await RealSeconds(1);
  }
  *watched = true;
  dialog.SetText(isRewarded ? "Reward earned" : "Thanks for watching");
  if (isRewarded) dialog.SetNote("Close the ad to collect it");
  dialog.Promote("Close", "Close");
}

}  // namespace pinfall
