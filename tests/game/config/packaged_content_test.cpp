/*
 * Checks the packaged configuration for gaps and for entries that do not fit together: boosters,
 * skins, milestones, rewards, rooms and stages. Several loops run over the assets themselves, so
 * an entry added to those is covered without a change here. CanBeOwned is shared by the tests that
 * deal with unlocks and gifts. SCOPED_TRACE and the streamed values name the failing entry, which
 * a bare failure inside a loop would not.
 */
#include <set>

#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/config/booster_config_asset.h"
#include "game/config/item_data_asset.h"
#include "game/config/level_config_asset.h"
#include "game/config/progression_config_asset.h"
#include "game/config/room_config_asset.h"
#include "game/config/welcome_back_config_asset.h"
#include "game/progression/weekly_progression_config.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

using PackagedContent = EngineTest;

// Only the width is looked at, so a picture without one counts as missing.
bool Exists(const Sprite& picture) { return picture.Size().x > 0; }

// The other two are bought at each use, so a gift of them would be lost.
bool CanBeOwned(std::string_view id) {
  // An unknown id gives a null config and so counts as not ownable, which also catches a misspelt
  // gift.
  return BoosterConfigAsset::Load()->GetBoosterConfig(id) && id != BoosterConfig::UNLOCK_HOLE &&
         id != BoosterConfig::BONUS_60S;
}

TEST_F(PackagedContent, EveryBoosterIsCompleteAndItsLastPriceRepeats) {
  for (const std::string_view id : BoosterConfig::BoosterIds) {
    SCOPED_TRACE(id);
    const BoosterConfig* booster = BoosterConfigAsset::Load()->GetBoosterConfig(id);
    ASSERT_NE(booster, nullptr);
    EXPECT_TRUE(Exists(booster->icon) && Exists(booster->iconInGame));
    EXPECT_TRUE(std::ranges::is_sorted(booster->prices));
    EXPECT_EQ(booster->PriceAfter(0), booster->prices.front());
    // 50 stands for a count beyond the end of the list, where the last price must go on applying.
    EXPECT_EQ(booster->PriceAfter(50), booster->prices.back());
  }
  EXPECT_EQ(BoosterConfigAsset::Load()->GetBoosterConfig("undo"), nullptr);
}

// Two on one level would open two tutorials at once, or leave one of them out.
TEST_F(PackagedContent, BoostersWithATutorialUnlockOnLevelsOfTheirOwn) {
  std::set<int> levels;
  for (const BoosterConfig& booster : BoosterConfigAsset::Load()->configs) {
    // The second member of the result is false if the level is already taken. Boosters bought at
    // each use are left out.
    if (CanBeOwned(booster.id)) EXPECT_TRUE(levels.insert(booster.unlockLevel).second) << booster.id;
  }
}

TEST_F(PackagedContent, EverySkinHasItsLook) {
  const auto shop = ItemConfigAsset::Load();
  for (const auto& [type, skins] : {std::pair{ItemType::Hat, shop->hats},
                                    {ItemType::Screw, shop->screws},
                                    {ItemType::Background, shop->backgrounds}}) {
    for (const ShopData& skin : skins) {
      SCOPED_TRACE(skin.id);
      EXPECT_EQ(skin.itemType, type);
      // The shop's id is turned to upper case for this lookup, so a look must be listed under the
      // upper-case form.
      const ItemData* look = ItemDataAsset::Load()->GetItem(ToUpper(skin.id), type);
      ASSERT_NE(look, nullptr);
      EXPECT_TRUE(Exists(look->icon) && Exists(look->thumbnail));
      // The hat that is worn must show the same picture as the icon in the shop.
      if (type == ItemType::Hat) EXPECT_EQ(Instantiate(look->prefab).Require<Image>().sprite, look->icon);
    }
  }
  // An id is only found under its own type, so a hat's id gives no screw.
  EXPECT_EQ(shop->GetItem(shop->hats.at(0).id, ItemType::Screw), nullptr);
}

TEST_F(PackagedContent, AScrewSkinIsSortedLikeTheHeadThatItReplaces) {
  SceneObject& bolt = SceneObject::Create("Bolt");
  bolt.Add<SpriteRenderer>(Sprite("screws/default"), 40);
  const Template& skin = ItemDataAsset::Load()->screws.back().prefab;
  // The new head takes the sorting order of the bolt it is put under. With one of its own it could
  // be drawn on the wrong side of its neighbours.
  EXPECT_EQ(Instantiate(skin, &bolt).Require<SpriteRenderer>().sortingOrder, 40);
}

TEST_F(PackagedContent, MilestonesCoverEveryLevelWithoutAGap) {
  const auto road = ProgressionConfigAsset::Load();
  for (int level = 1; level <= 65; ++level) {
    const ProgressionConfig* milestone = road->GetProgressionAt(level);
    ASSERT_NE(milestone, nullptr) << level;
    // Only the level that completes a milestone has a reward: if clear is 10, level 9 has none and
    // level 10 has one.
    EXPECT_EQ(road->HasReward(level), level == milestone->clear) << level;
  }
}

TEST_F(PackagedContent, EveryRewardCanBeGranted) {
  const auto ladder = WeeklyProgressionConfig::Load();
  // Without this an empty ladder would pass, since the loop would check nothing.
  ASSERT_GT(ladder->Count(), 0);
  for (int index = 0; index < ladder->Count(); ++index) {
    const WeeklyProgression& step = ladder->progressions[index];
    EXPECT_EQ(step.level, index + 1);
    // A step that is no ticket needs at least one reward, since at throws on an empty list and
    // fails the test.
    EXPECT_TRUE(step.HasRewardType("ticket") || CanBeOwned(step.rewards.at(0).value)) << step.level;
  }
  for (const auto& gift : WelcomeBackConfigAsset::Load()->rewardList)
    EXPECT_TRUE(gift.name == "TICKET" || CanBeOwned(gift.name)) << gift.name;
}

TEST_F(PackagedContent, TheRoomTableNamesEveryModelOfEveryRoom) {
  const Json scenery = Resources::LoadJson("config/rooms.json");
  for (const Json& room : scenery["rooms"].AsArray()) {
    // The check runs from the scenery to the table, so a table row without scenery goes unnoticed.
    const RoomConfig* row = RoomConfigAsset::Load()->GetRoomConfig(room["id"].AsString());
    ASSERT_NE(row, nullptr) << room["id"].Dump();
    for (const Json& model : room["models"].AsArray())
      EXPECT_NE(row->GetModelConfig(model["name"].AsString()), nullptr) << model["name"].Dump();
  }
}

TEST_F(PackagedContent, EveryListedStageLoadsWhateverTheKeyOfDownloadsIs) {
  *LevelConfigAsset::ENCRYPT_KEY = "other#1";
  // The key was changed above, so equal texts show that packaged stages are read without it.
  for (const PackagedLevel& stage : LevelConfigAsset::Load()->levels)
    EXPECT_EQ(LevelConfigAsset::ReadPackagedLevel(stage.name),
              Resources::LoadText("levels/" + stage.name + ".xml"))
        << stage.name;
  EXPECT_EQ(LevelConfigAsset::ReadPackagedLevel("no_such_stage"), "");
}

}  // namespace
}  // namespace pinfall
