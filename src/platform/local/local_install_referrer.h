#pragma once

#include "platform/install_referrer.h"
#include "platform/local/local_service.h"

namespace pinfall {

// No link led to this build, so it is an organic installation.
class LocalInstallReferrer : public InstallReferrer, public LocalService {
 public:
  std::string referrer = "utm_source=local&utm_medium=organic";
  // What it answers when it fails.
  InstallReferrerError error{.responseCode = 1};

  void Query(std::function<void(const InstallReferrerAnswer&)> done) override {
    const InstallReferrerAnswer answer =
        Fails() ? InstallReferrerAnswer{.error = error} : InstallReferrerAnswer{.referrer = referrer};
    Answer([done = std::move(done), answer] { done(answer); });
  }
};

}  // namespace pinfall
