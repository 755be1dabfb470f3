/*
 * Runs the consent flow as a chain of steps that share `flow`. A routine settles the mode from the
 * configuration, then the service updates its consent information, the form is loaded, and the
 * game's callbacks hear the result. In mode `None` the service is not asked for an update, and all
 * three callbacks run at once. An error on the way is logged and ends the chain without
 * `onInitializeAdmob`.
 */
#include "sdk/consent/orvane_ump.h"

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "platform/consent.h"
#include "platform/direct_ads.h"
#include "platform/platform.h"
#include "sdk/core/ov_game_obj.h"

namespace pinfall::sdk {
namespace {

constexpr float kFirstOpenConfigWait = 5;

struct Flow {
  std::function<void(bool)> onSetIronSourceConsent;
  Action onInitializeAdmob;
  Action onShowPopupATT;
  ConfigResult configResult = ConfigResult::None;
  bool onRemoteConfig = false;
};
PerRun<Flow> flow;

ConsentService& Service() { return Platform::Get<ConsentService>(); }

// By value, because a callback may start the flow anew and so replace itself.
void Call(auto callback, auto... arguments) {
  if (callback) callback(arguments...);
}

// The ids that the player consented to: those after the version and before the "~dv." of the ones that
// were only disclosed.
std::string ConsentedSection(std::string_view consent) {
  // From "2~11.22~dv.33" this drops "2~", and the cut at the next '~' leaves "11.22". A text
  // without any '~' is used whole.
  if (const std::size_t version = consent.find('~'); version != std::string_view::npos) {
    consent.remove_prefix(version + 1);
  }
  return std::string(consent.substr(0, consent.find('~')));
}

// Whether the id stands among the consented ones as a whole number, not as a part of a longer one.
bool ListsProvider(std::string_view consent, std::string_view id) {
  std::string consented = ConsentedSection(consent);
  // Every character that is not a digit becomes the separator, so the split leaves only runs of
  // digits. "11.2878" then lists 2878, while "11.28781" does not.
  std::ranges::replace_if(consented, [](char letter) { return letter < '0' || letter > '9'; }, '.');
  return std::ranges::count(Split(consented, '.'), id) > 0;
}

void CallIronSourceSetConsentEvent() {
  const bool consent =
      ListsProvider(Preferences::GetString(OrvaneUMP::TCF_TL_CONSENT), OrvaneUMP::IS_CONSENT_VALUE);
  Log::Info("OrvaneUMP > CallIronSourceSetConsentEvent: {}", consent ? "True" : "False");
  Call(flow->onSetIronSourceConsent, consent);
}

// Also runs after an error, and then goes by whatever the preference holds. In the mode without
// the mediation's form, that network was already told true, so it is left out here.
void ReportAnswer() {
  if (flow->configResult == ConfigResult::MediationWithCmp) CallIronSourceSetConsentEvent();
  Call(flow->onShowPopupATT);
}

void OnFormDismissed(const std::optional<ConsentError>& error) {
  Log::Info("OrvaneUMP > LoadAndShowConsentFormIfRequired");
  // Comes before the ads start, so that the mediation network has its consent value by then.
  ReportAnswer();
  if (error) {
    Log::Error("OrvaneUMP > LoadAndShowConsentFormIfRequired ===  Error Code: {}, Message: {}", error->code,
               error->message);
  } else if (Service().CanRequestAds()) {
    Log::Info("OrvaneUMP > LoadAndShowConsentFormIfRequired === CanRequestAds");
    Call(flow->onInitializeAdmob);
  }
}

void OnConsentInfoUpdated(const std::optional<ConsentError>& error) {
  Log::Info("OrvaneUMP > OnConsentInfoUpdated === {}", static_cast<int>(flow->configResult));
  if (error) {
    Log::Error("OrvaneUMP > OnConsentInfoUpdated === Error Code: {}, Message: {}", error->code,
               error->message);
    ReportAnswer();
    return;
  }
  Log::Info("OrvaneUMP > OnConsentInfoUpdated === ConsentStatus: {}", EnumName(Service().Status()));
  Service().LoadAndShowFormIfRequired(OnFormDismissed);
}

void AfterGetRemoteConfig() {
  Log::Info("OrvaneUMP > AfterGetRemoteConfig: {}", static_cast<int>(flow->configResult));
  // No form is wanted, so consent is passed on as given, before the ads start.
  if (flow->configResult == ConfigResult::None) {
    Call(flow->onSetIronSourceConsent, true);
    Call(flow->onInitializeAdmob);
    Call(flow->onShowPopupATT);
    return;
  }
  if (flow->configResult == ConfigResult::MediationWithoutCmp) Call(flow->onSetIronSourceConsent, true);
  Log::Info("OrvaneUMP > AfterGetRemoteConfig === ConsentStatus: {}", EnumName(Service().Status()));
  Service().RequestUpdate({.tagForUnderAgeOfConsent = false}, OnConsentInfoUpdated);
}

Routine CoWaitRemoteConfig() {
  if (Preferences::GetInt(OrvaneUMP::IS_FIRST_OPEN, 1) == 1) {
    // Ends early only when a download succeeds. A failed one raises no event, so the wait then
    // lasts its full time.
    co_await Until([] { return flow->onRemoteConfig; }, kFirstOpenConfigWait);
    // Written after the wait, so a start that is cut short during it counts as the first one
    // again.
    Preferences::SetInt(OrvaneUMP::IS_FIRST_OPEN, 0);
  }
  // Read after the wait, so that a fresh reply is used. Without any stored reply the default 1
  // applies, which is `MediationWithoutCmp`.
  const auto config = OrvaneConfig::Instance<OrvaneUMPConfig>();
  flow->configResult = static_cast<ConfigResult>(config->ov_ump_consent);
  // Only the presence of the key counts, so switching the setting off and on does not reset again.
  if (config->ov_reset_cmp && !Preferences::HasKey(OrvaneUMP::RESET_CMP)) {
    Log::Info("OrvaneUMP > Reset CMP");
    Preferences::SetInt(OrvaneUMP::RESET_CMP, 1);
    // Must precede the update request, which is to start from the cleared consent.
    Service().Reset();
  }
  AfterGetRemoteConfig();
}

}  // namespace

void OrvaneUMP::ShowConsentForm(std::function<void(bool)> onSetIronSourceConsent, Action onInitializeAdmob,
                                Action onShowPopupATT) {
  Platform::Get<DirectAds>().RaiseAdEventsOnMainThread();
  // Filled before the routine starts, because the later steps take the callbacks from here. A new
  // call replaces those of the call before.
  flow->onSetIronSourceConsent = std::move(onSetIronSourceConsent);
  flow->onInitializeAdmob = std::move(onInitializeAdmob);
  flow->onShowPopupATT = std::move(onShowPopupATT);
  OrvaneConfig::OnUpdateFromNet->Add([] { flow->onRemoteConfig = true; });
  Log::Info("Start CoWaitRemoteConfig");
  OvGameObj::Instance().StartRoutine(CoWaitRemoteConfig());
}

bool OrvaneUMP::RequirePrivacyOptionsForm() { return Service().IsPrivacyOptionsFormRequired(); }

// Stands apart from the flow: it calls none of the callbacks in `flow`, and an error is only
// logged.
void OrvaneUMP::ShowPrivacyOptionsForm() {
  Log::Info("OrvaneUMP > ShowPrivacyOptionsForm");
  Service().ShowPrivacyOptionsForm([](const std::optional<ConsentError>& error) {
    if (error) Log::Error("OrvaneUMP > ShowPrivacyOptionsForm === Error: {}", error->message);
  });
}

}  // namespace pinfall::sdk
