#include "platform/local/test_ad.h"

#include <memory>

#include <fmt/core.h>

namespace pinfall {
namespace {

std::string Countdown(int secondsLeft) { return fmt::format("Ends in {} s", secondsLeft); }

}  // namespace

TestAd& TestAd::Show(const Tracked& owner, TestAdContent content) {
  // The buttons are described before there is an ad for them to act on.
  const auto ad = std::make_shared<Handle<TestAd>>();
  const auto visit = [ad, onClicked = std::move(content.onClicked)] {
    (*ad)->Dialog().SetNote("The click was counted.\nA test ad leads nowhere.");
    if (onClicked) onClicked();
  };
  const auto close = [ad, onClosed = std::move(content.onClosed)] {
    if (onClosed) onClosed((*ad)->isWatched);
  };
  LocalDialog& dialog = LocalDialog::Open(
      owner,
      {.title = "Test ad",
       .text = Countdown(kSeconds),
       .note = fmt::format("{}.\n{}", content.format,
                           content.isRewarded ? "Skipped, it gives no reward." : "Skip it if you like."),
       .buttons = {{.name = "Visit", .label = "Visit", .onClick = visit, .closesDialog = false},
                   {.name = "Close", .label = "Skip", .onClick = close}},
       .picture = "ui/app_icon",
       .hidesGame = true});
  *ad = dialog.Object().Add<TestAd>();
  (*ad)->StartRoutine((*ad)->ICountDown(content.isRewarded));
  return **ad;
}

Routine TestAd::ICountDown(bool isRewarded) {
  for (int left = kSeconds; left > 0; --left) {
    Dialog().SetText(Countdown(left));
    co_await RealSeconds(1);
  }
  isWatched = true;
  Dialog().SetText(isRewarded ? "Reward earned" : "Thanks for watching");
  Dialog().SetNote(isRewarded ? "Close the ad to collect it." : "Close the ad to play on.");
  Dialog().Promote("Close", "Close");
}

}  // namespace pinfall
