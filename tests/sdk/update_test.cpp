/*
 * Checks when the update popup appears, whether it can be dismissed and which address it opens.
 * Each case serves a configuration, starts a new run as version 1.0.0 and steps a frame before it
 * looks at the visible texts or taps a control.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "sdk/update/core_popup_force_update.h"
#include "sdk/update/orvane_popup_force_update.h"
#include "sdk_test.h"

namespace pinfall::sdk {
namespace {

class ForceUpdate : public SdkTest {
 protected:
  // The app's version is 1.0.0. A popup comes on a later frame.
  void StartWith(const std::string& minimum, const std::string& target, const std::string& store = "") {
    ServeConfigs(JsonUtil::ToJson(ForceUpdateConfig{.ov_core_popupUpdate_url_store_android = store,
                                                    .ov_core_popupUpdate_minVersion_android = minimum,
                                                    .ov_core_popupUpdate_targetVersion_android = target}));
    Start();
  }
};

TEST(CompareVersion, ComparesNumbersAsFarAsTheShorterVersionGoes) {
  // Only the parts both versions have are compared, so 1.2.5 equals 1.2. A part that is no number,
  // or too large for a 32-bit integer, ranks below the other side's; 2.x still wins because its
  // first part decides.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"1.10", "1.9", 1},  {"1.9", "1.10", -1}, {"1.2.5", "1.2", 0},      {"", "1.0", -1},
      {"1.5b", "1.4", -1}, {"2.x", "1.4", 1},   {"99999999999", "1", -1},
  };
  for (const auto& [v1, v2, expected] : cases)
    EXPECT_EQ(CorePopupForceUpdate::CompareVersion(v1, v2), expected) << v1;
}

TEST_F(ForceUpdate, OnlyAnAppBelowTheMinimumHasNoWayOut) {
  // The app equals this minimum as far as it goes, and without a target there is nothing to offer.
  StartWith("1.0", "");
  Step();
  EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());

  StartWith("1.0", "2.0");
  EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
  Step();
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("A new version is available!", "LATER", "UPDATE"));
  ASSERT_TRUE(Click("Close"));
  EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());

  // Now 1.0.0 is below the minimum, so the popup has no Close control and stays open even after
  // Update was tapped.
  StartWith("1.0.1", "2.0");
  Step();
  EXPECT_FALSE(Click("Close"));
  EXPECT_TRUE(Click("Update"));
  TheDevice().facts.language = "German";
  Scenes::Find<OrvanePopupForceUpdate>()->UpdateUI();
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Eine neue Version ist verfügbar!", "AKTUALISIEREN"));
}

TEST_F(ForceUpdate, OpensOnlyAWebOrMarketAddress) {
  const std::string own = "market://details?id=test.pinfall";
  const std::pair<std::string, std::string> cases[] = {
      {"", own},
      {"https://store.example/app", "https://store.example/app"},
      {"market://other", "market://other"},
      {"file:///etc/passwd", own},
      {"--help https://", own},
  };
  // Each start installs a new device, so the list of opened addresses holds this case's only. The
  // last store text contains a web scheme but does not begin with it, so the app's own market page
  // opens.
  for (const auto& [store, opened] : cases) {
    StartWith("", "2", store);
    Step();
    ASSERT_TRUE(Click("Update"));
    EXPECT_THAT(TheDevice().openedUrls, ElementsAre(opened));
  }
}

}  // namespace

}  // namespace pinfall::sdk
