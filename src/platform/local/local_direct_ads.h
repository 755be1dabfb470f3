#pragma once

#include "platform/direct_ads.h"
#include "platform/local/local_service.h"

namespace pinfall {

// Serves the "Test ad" card for both formats. While it is set to fail, nothing loads and a loaded ad fails to
// open.
class LocalDirectAds : public DirectAds, public LocalService {
 public:
  static constexpr std::int64_t kMicrosPerImpression = 2500;

  // Its events never come from another thread.
  void RaiseAdEventsOnMainThread() override {}
  void Initialize(const Tracked& owner, std::function<void(std::string status)> done) override;
  void Load(DirectAdFormat format, const std::string& adUnitId, const Tracked& owner,
            LoadCallback done) override;

 private:
  class Ad;
};

}  // namespace pinfall
