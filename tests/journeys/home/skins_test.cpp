/*
 * Plays the skins screen, where hats, screws and backgrounds are bought with tickets or won by
 * watching an ad. One test takes all three kinds through buying, winning and equipping and looks
 * again after a restart; the other tries to buy with too few tickets. The screen is worked by
 * clicks, and the results are read from the profile.
 */
#include "journeys/home/home_test.h"
#include "screens/skins/character.h"

namespace pinfall {
namespace {

using namespace std::chrono_literals;

constexpr int kTicketsAtFirst = 20;

class SkinsTest : public HomeTest {
 protected:
  SkinsTest() { profile.ticket = kTicketsAtFirst; }

  void Pick(std::string_view tab, std::string_view skin) {
    Click(tab);
    Click(skin);
    game->Wait(0.3);
  }
  // Returns a copy, so a list taken before an ad can be compared with the one after it. Every type
  // other than Hat and Screw is taken as a background.
  std::vector<std::string> Unlocked(ItemType type) const {
    const UserData& player = Player().Profile();
    return type == ItemType::Hat     ? player.unlockedHats
           : type == ItemType::Screw ? player.unlockedScrews
                                     : player.unlockedBGs;
  }
};

TEST_F(SkinsTest, EachKindIsBoughtWonByAnAdAndEquippedAndAllOfItSurvivesARestart) {
  Arrive();
  game->Wait(kAdsStartSeconds);
  Click("Skins");
  const struct {
    std::string_view tab;
    ItemType type;
    std::string_view bought;
    int price;
  } kinds[] = {
      {"Hats", ItemType::Hat, "hard_hat", 3},
      {"Screws", ItemType::Screw, "brass", 2},
      {"Backgrounds", ItemType::Background, "meadow", 3},
  };
  int tickets = kTicketsAtFirst;
  for (const auto& [tab, type, bought, price] : kinds) {
    Pick(tab, bought);
    Click("Unlock");
    // The running total goes from 20 to 17, 15 and 12 over the three kinds, and the ads between
    // them must not change it.
    tickets -= price;
    EXPECT_EQ(Player().Ticket(), tickets) << bought;
    EXPECT_TRUE(Player().IsEquipped(type, bought)) << bought;
    EXPECT_FALSE(CanClick("Unlock")) << bought;

    const std::vector<std::string> before = Unlocked(type);
    Click("Random");
    game->Wait(kWatchSeconds);
    Click("Close");
    game->Wait(1);
    const std::vector<std::string> after = Unlocked(type);
    ASSERT_EQ(after.size(), before.size() + 1) << tab << " won by an ad";
    // The skin won at random is known only as the newest entry, at the back of the list.
    EXPECT_TRUE(Player().IsEquipped(type, after.back())) << tab;
    EXPECT_EQ(Player().Ticket(), tickets) << tab;

    // Winning has equipped the other skin, so the bought one is equipped again for the check after
    // the restart.
    Click(bought);
    Click("Equip");
    EXPECT_TRUE(Player().IsEquipped(type, bought)) << bought;
  }

  Quit();
  Restart();
  for (const auto& [tab, type, bought, price] : kinds) {
    EXPECT_TRUE(Player().IsEquipped(type, bought)) << bought;
    // One bought and one won: a skin that the player has from the start isn't in the list.
    EXPECT_EQ(Unlocked(type).size(), 2u) << tab;
  }
  EXPECT_EQ(Scenes::Find<Character>()->hatParent->Child(0).name, "hard_hat");
}

TEST_F(SkinsTest, ASkinThatCostsMoreThanThePurseStaysLockedAndSaysWhy) {
  // Replaces the fixture's 20 tickets, and has to come before Arrive.
  profile.ticket = 2;
  Arrive();
  Click("Skins");
  Pick("Hats", "crown");
  Click("Unlock");
  AwaitScreen("MessagePopup");
  EXPECT_TRUE(Shows("Not enough tickets"));
  EXPECT_EQ(Player().Ticket(), 2);
  EXPECT_FALSE(Player().IsUnlocked(ItemType::Hat, "crown"));
}

}  // namespace
}  // namespace pinfall
