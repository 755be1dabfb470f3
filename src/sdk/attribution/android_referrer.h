#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace pinfall::sdk {

class AndroidReferrer : public Component {
 public:
  using Callback = std::function<void(const std::string&)>;

  // On a later frame `success` gets the referrer, unless that is empty, or `fail` gets the reason.
  static void GetInstallReferrer(Callback success, Callback fail = {});
};

// Its counterpart on the other kind of phone, which has no referrer to ask for.
class UUIDiOS : public Component {};

}  // namespace pinfall::sdk
