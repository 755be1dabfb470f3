/*
 * Asks the platform for the install referrer and passes the answer to one of two callbacks,
 * logging the details of an error.
 */
#include "sdk/attribution/android_referrer.h"

#include "engine/core/log.h"
#include "platform/install_referrer.h"
#include "platform/platform.h"

namespace pinfall::sdk {

void AndroidReferrer::GetInstallReferrer(Callback success, Callback fail) {
  Platform::Get<InstallReferrer>().Query(
      [success = std::move(success), fail = std::move(fail)](const InstallReferrerAnswer& answer) {
        if (!answer.error) {
          // An empty referrer is no error, so then neither callback runs. The callback itself is
          // tested too, because calling an empty std::function throws.
          if (success && !answer.referrer.empty()) success(answer.referrer);
          return;
        }
        const auto& [code, message] = *answer.error;
        Log::Error("Error occurred!");
        if (message) Log::Error("Exception message: {}", *message);
        Log::Error("Response code: {}", code);
        if (fail) fail(message.value_or("Unknown"));
      });
}

}  // namespace pinfall::sdk
