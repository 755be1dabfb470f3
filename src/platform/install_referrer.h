#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pinfall {

struct InstallReferrerError {
  int responseCode = 0;
  std::optional<std::string> exceptionMessage;
};

struct InstallReferrerAnswer {
  std::string referrer;
  std::optional<InstallReferrerError> error;
};

// The store's account of the link that led to this installation. Main thread only.
class InstallReferrer {
 public:
  virtual ~InstallReferrer() = default;
  // Answers on a later frame.
  virtual void Query(std::function<void(const InstallReferrerAnswer&)> done) = 0;
};

}  // namespace pinfall
