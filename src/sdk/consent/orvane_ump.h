#pragma once

#include <functional>

#include "engine/core/event.h"
#include "sdk/config/orvane_config.h"

namespace pinfall::sdk {

// How consent is collected: not at all, by the form for the direct ad network only, or by the form for both.
enum class ConfigResult { None, MediationWithoutCmp, MediationWithCmp };

struct OrvaneUMPConfig : OrvaneConfig {
  // A `ConfigResult`.
  int ov_ump_consent = 1;
  // Asks for the stored consent to be forgotten, once on each installation.
  bool ov_reset_cmp = false;
  PINFALL_FIELDS(ov_ump_consent, ov_reset_cmp)
};

// Collects the player's privacy consent and tells the game when ads may start. Main thread only.
class OrvaneUMP {
 public:
  // The preference that lists the providers which the player agreed to, and the mediation network's id there.
  static constexpr const char* TCF_TL_CONSENT = "IABTCF_AddtlConsent";
  static constexpr const char* IS_CONSENT_VALUE = "2878";
  static constexpr const char* RESET_CMP = "ov_reset_cmp";
  static constexpr const char* IS_FIRST_OPEN = "ov_is_first_open";

  // Starts the flow, which on an installation's first start waits up to 5 s for the remote configuration.
  // A callback may be empty, may never be called, and may outlive the scene.
  static void ShowConsentForm(std::function<void(bool)> onSetIronSourceConsent, Action onInitializeAdmob,
                              Action onShowPopupATT);

  // For a settings screen.
  static bool RequirePrivacyOptionsForm();
  static void ShowPrivacyOptionsForm();
};

}  // namespace pinfall::sdk
