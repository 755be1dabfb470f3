/*
 * Checks when and in what order the consent flow calls the game back. The mode travels through the
 * served configuration, and each callback adds a word to one string, so a comparison covers order,
 * repeats and absence together. Answers are kept in the preferences and carry over to later runs.
 */
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "platform/local/local_consent.h"
#include "sdk/consent/popup_consent.h"
#include "sdk_test.h"

namespace pinfall::sdk {
namespace {

class Consent : public SdkTest {
 protected:
  static LocalConsent& Service() { return Platform::Get<ConsentService, LocalConsent>(); }

  void StartInMode(int mode) {
    ServeConfigs(R"({"ov_ump_consent":)" + std::to_string(mode) + "}");
    Start();
  }
  void Show() {
    calls.clear();
    OrvaneUMP::ShowConsentForm([this](bool consent) { calls += consent ? "yes " : "no "; },
                               [this] { calls += "ads "; }, [this] { calls += "tracking "; });
  }
  // The calls up to the form, or to the flow's end.
  std::string Run() {
    Show();
    // Outlasts the five seconds that a first open may wait for the configuration.
    RunFor(6);
    return calls;
  }

  std::string calls;
};

// Mode 0 finishes though the service stays silent, and mode 5 gives no consent answer at all. When
// the service fails, modes 1 and 2 still report the answer and tracking but start no ads.
TEST_F(Consent, EachModeCallsTheGameBackInItsOwnOrder) {
  using enum Behaviour;
  const std::tuple<int, Behaviour, const char*> cases[] = {
      {0, StaySilent, "yes ads tracking "}, {1, Succeed, "yes tracking ads "},
      {2, Succeed, "no tracking ads "},     {5, Succeed, "tracking ads "},
      {1, Fail, "yes tracking "},           {2, Fail, "no tracking "},
  };
  for (const auto& [mode, behaviour, expected] : cases) {
    StartInMode(mode);
    Service().behaviour = behaviour;
    EXPECT_EQ(Run(), expected) << "mode " << mode;
  }
}

TEST_F(Consent, AFormThatFailsStartsNoAds) {
  StartInMode(2);
  Show();
  // Stops at the frame in which the status is known, so the failure set next hits the form and not
  // the status request.
  ASSERT_TRUE(RunUntil([] { return Service().Status() == ConsentStatus::NotRequired; }));
  Service().behaviour = Behaviour::Fail;
  Step();
  EXPECT_EQ(calls, "no tracking ");
}

// 12878 and 28780 contain the digits of 2878 but are other providers. In the form that starts with
// 2, numbers after "dv." do not count as consented.
TEST_F(Consent, TheProviderMustStandAsAWholeNumberAmongTheConsented) {
  StartInMode(2);
  const std::pair<const char*, bool> cases[] = {
      {"2878", true},         {"1~2878.7", true},           {"1~12878.2878", true},
      {"1~12878", false},     {"1~28780.7", false},         {"", false},
      {"2~7~dv.2878", false}, {"2~2878.7~dv.9.2878", true}, {"2~~dv.2878", false},
  };
  for (const auto& [providers, granted] : cases) {
    Preferences::SetString("IABTCF_AddtlConsent", providers);
    EXPECT_EQ(Run().starts_with("yes"), granted) << providers;
  }
}

// Two runs end without a callback because the form still waits. Once answered it stays away, and
// closing the privacy form turns the stored yes into a no for the next run.
TEST_F(Consent, TheFormComesBackUntilItIsAnsweredAndTheAnswerCanBeChanged) {
  const auto run = [this] {
    StartInMode(2);
    Service().consentRequired = true;
    return Run();
  };
  EXPECT_EQ(run(), "");
  EXPECT_EQ(run(), "");
  ASSERT_TRUE(Click("Consent"));
  EXPECT_EQ(calls, "yes tracking ads ");
  EXPECT_EQ(run(), "yes tracking ads ");

  ASSERT_TRUE(OrvaneUMP::RequirePrivacyOptionsForm());
  OrvaneUMP::ShowPrivacyOptionsForm();
  RunFor(1);
  ASSERT_TRUE(Click("Close"));
  EXPECT_EQ(run(), "no tracking ads ");
}

// With the time scale at 0 game time stands still, yet the wait ends between 4.9 and 5.1 seconds.
// A later Show calls back without a single frame.
TEST_F(Consent, OnlyTheFirstOpenWaitsForTheConfigurationAndInRealTime) {
  StartInMode(0);
  Time::SetScale(0);
  Show();
  RunFor(4.9f);
  EXPECT_EQ(calls, "");
  RunFor(0.2f);
  EXPECT_NE(calls, "");
  Show();
  EXPECT_NE(calls, "");

  // Makes the next Show a first open again, which a finished update then releases without the five
  // seconds.
  Preferences::DeleteKey("ov_is_first_open");
  Show();
  OrvaneConfig::OvConfigInit::UpdateFromWeb();
  Step();
  EXPECT_NE(calls, "");
}

// The flag is served in both runs, but only the first may delete the answer.
TEST_F(Consent, TheStoredAnswerIsResetOnceOnly) {
  ServeConfigs(R"({"ov_reset_cmp":true})");
  for (const bool kept : {false, true}) {
    Start();
    Preferences::SetString("IABTCF_AddtlConsent", "1~2878");
    SceneObject::Create("Consent").Add<PopupConsent>();
    RunFor(6);
    EXPECT_EQ(Preferences::HasKey("IABTCF_AddtlConsent"), kept);
  }
}

}  // namespace

}  // namespace pinfall::sdk
