/*
 * Plays the consent service, with one stored preference as the player's answer and a dialog as the
 * form. Without a stored answer, an update has to succeed before the status can tell whether
 * consent is required. Both buttons of the form store a string, and the status looks only at
 * whether the key exists, not at what was chosen.
 */
#include "platform/local/local_consent.h"

#include "engine/core/preferences.h"
#include "platform/local/local_dialog.h"

namespace pinfall {
namespace {

constexpr std::string_view kProvidersKey = "IABTCF_AddtlConsent";
// The format's version, then the ids of the providers that the player agreed to.
constexpr std::string_view kAllProviders = "1~89.2878";
constexpr std::string_view kNoProviders = "1~";

ConsentError Unavailable() { return {.code = 2, .message = "The consent service is unavailable"}; }

}  // namespace

void LocalConsent::RequestUpdate(const ConsentRequestParameters& /*parameters*/, Done done) {
  Answer([this, done = std::move(done)] {
    // A failure leaves `isUpdated` as it was, so an earlier successful update still counts.
    if (Fails()) return done(Unavailable());
    isUpdated = true;
    done(std::nullopt);
  });
}

ConsentStatus LocalConsent::Status() const {
  // The stored answer comes first, so it holds in a new run even before an update.
  if (Preferences::HasKey(kProvidersKey)) return ConsentStatus::Obtained;
  if (!isUpdated) return ConsentStatus::Unknown;
  return consentRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

bool LocalConsent::CanRequestAds() const {
  return Status() == ConsentStatus::Obtained || Status() == ConsentStatus::NotRequired;
}

void LocalConsent::Reset() {
  Preferences::DeleteKey(kProvidersKey);
  isUpdated = false;
}

void LocalConsent::LoadAndShowFormIfRequired(Done dismissed) {
  Answer([this, dismissed = std::move(dismissed)] {
    if (Fails()) return dismissed(Unavailable());
    Status() == ConsentStatus::Required ? ShowForm(dismissed) : dismissed(std::nullopt);
  });
}

void LocalConsent::ShowPrivacyOptionsForm(Done dismissed) {
  Answer(
      [this, dismissed = std::move(dismissed)] { Fails() ? dismissed(Unavailable()) : ShowForm(dismissed); });
}

void LocalConsent::ShowForm(Done dismissed) {
  // The reference is used only while the buttons are built. Each action takes its own copy of
  // `dismissed`, because it runs after this method has returned.
  const auto agreeTo = [&dismissed](std::string_view providers) -> Action {
    return [dismissed, providers] {
      // Stored before `dismissed` runs, so that the caller already finds the status obtained.
      Preferences::SetString(kProvidersKey, providers);
      Preferences::Save();
      dismissed(std::nullopt);
    };
  };
  LocalDialog::Open(
      *this,
      {
          .title = "Your privacy",
          .text = "May our partners use your data to choose the ads that you see?",
          .note = "Test consent form, nothing is sent",
          .buttons =
              {{.name = "Consent", .label = "CONSENT", .onClick = agreeTo(kAllProviders), .isPrimary = true},
               {.name = "Close", .label = "DO NOT CONSENT", .onClick = agreeTo(kNoProviders)}},
      });
}

}  // namespace pinfall
