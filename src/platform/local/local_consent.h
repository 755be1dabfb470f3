#pragma once

#include "platform/consent.h"
#include "platform/local/local_service.h"

namespace pinfall {

// Asks with a plain dialog, until the player has answered, and keeps the answer in the preferences. While it
// is set to fail, updates and forms end with an error.
class LocalConsent : public ConsentService, public LocalService {
 public:
  explicit LocalConsent(bool consentRequired = false) : consentRequired(consentRequired) {}

  // Whether the player lives where they have to be asked. An update finds it out.
  bool consentRequired;

  void RequestUpdate(const ConsentRequestParameters& parameters, Done done) override;
  ConsentStatus Status() const override;
  void LoadAndShowFormIfRequired(Done dismissed) override;
  // A player who declined has answered too, and gets ads that are not personalised.
  bool CanRequestAds() const override;
  void Reset() override;
  bool IsPrivacyOptionsFormRequired() const override { return isUpdated && consentRequired; }
  void ShowPrivacyOptionsForm(Done dismissed) override;

 private:
  void ShowForm(Done dismissed);

  bool isUpdated = false;
};

}  // namespace pinfall
