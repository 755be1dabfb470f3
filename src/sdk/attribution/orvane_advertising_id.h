#pragma once

#include "sdk/core/orvane_main.h"
#include "sdk/data/json_util.h"

namespace pinfall::sdk {

// The start-up step that refreshes the advertising id. When the device won't tell, the last known one stays.
class OrvaneAdvertisingId : public IOvInit {
 public:
  // Nothing before the step has run. Any thread.
  static NullableText AdvertisingId();

  Steps Init() override;
};

}  // namespace pinfall::sdk
