#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/record.h"

namespace pinfall {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

constexpr auto EnumNames(ConsentStatus) {
  using enum ConsentStatus;
  return std::array{EnumEntry{Unknown, "Unknown"}, EnumEntry{NotRequired, "NotRequired"},
                    EnumEntry{Required, "Required"}, EnumEntry{Obtained, "Obtained"}};
}

struct ConsentError {
  int code = 0;
  std::string message;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

// The consent-management service. It keeps the providers that the player agreed to under the preference
// "IABTCF_AddtlConsent". Main thread only; answers arrive on a later frame.
class ConsentService {
 public:
  using Done = std::function<void(const std::optional<ConsentError>&)>;

  virtual ~ConsentService() = default;

  // Finds out whether this player has to be asked.
  virtual void RequestUpdate(const ConsentRequestParameters& parameters, Done done) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual void LoadAndShowFormIfRequired(Done dismissed) = 0;
  virtual bool CanRequestAds() const = 0;
  // Forgets the player's answer.
  virtual void Reset() = 0;

  // Whether the game must offer a way to change the answer.
  virtual bool IsPrivacyOptionsFormRequired() const = 0;
  virtual void ShowPrivacyOptionsForm(Done dismissed) = 0;
};

}  // namespace pinfall
