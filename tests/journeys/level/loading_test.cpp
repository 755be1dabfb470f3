/*
 * Follows a stage from the server to the board, and what happens when that way is blocked. A
 * served answer is decrypted and built if it can be; otherwise the game turns to a packaged stage,
 * and when that fails as well it shows an error that leads home. Tests that need a packaged stage
 * launch first and replace the packaged list right after, before the game reaches for it. The last
 * two tests cover indices outside the stage table and the skins that a loaded board wears.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "framework/utils/encryption.h"
#include "game/config/level_config_asset.h"
#include "game/data/user_data_service.h"
#include "game/services/game_service.h"
#include "playing/level_test.h"
#include "puzzle/board/board_layout.h"
#include "puzzle/session/game_manager.h"
#include "puzzle/session/skins.h"
#include "support/level_xml.h"

namespace pinfall {
namespace {

class StageLoading : public LevelTest {
 protected:
  // Right after a launch.
  static void Package(std::vector<PackagedLevel> stages) {
    // This changes the asset that the game itself reads, so it must run after the launch and
    // before the served stage has failed.
    LevelConfigAsset::Load()->levels = std::move(stages);
  }
};

// A bar without a shape never leaves, so this stage is not won.
void BuildEndlessStage(SceneObject& root) {
  Instantiate(BarTemplate(), &root).Require<Bar>().xmlObjectId = "packaged";
}

TEST_F(StageLoading, PlaysAnEncryptedStageFromTheServerAndThenFromTheCache) {
  settings.Set("levelKey", "another key");
  // Encrypted with the key that the settings hold; with any other key the game could not read the
  // stage.
  ServeStages(Encryption::Encrypt(LevelXml(SimpleObjects()), "another key"));
  StartAtStage(0);
  WinStage();
  AwaitStage(1);
  EXPECT_EQ(Board().bars.size(), 2u);
  // The next stage is on the board with both bars, yet the server was asked for this file only
  // once.
  EXPECT_EQ(server.Requests("/stage_1.txt").size(), 1u);
}

TEST_F(StageLoading, ClearsAHalfBuiltBoardAndItsLightningBeforeThePackagedStage) {
  const std::string twinChainEnds = PieceXml("chain_fixed", {0, 3}) + PieceXml("chain_fixed", {1, 3});
  // The lightning bar comes first and the two fixed chain ends, which keep the stage from being
  // finished, come after it. The failure thus leaves something behind that has to be cleared.
  ServeStages(LevelXml(BarXml(1, {}, R"(id="struck" mechanic="LightningStrike")") + twinChainEnds));
  LaunchAtStage(0);
  Package({{"served_0", {"Endless", BuildEndlessStage}}});
  AwaitPlaying();
  // An assertion that stops the test, because the next line reads the first element.
  ASSERT_EQ(Board().bars.size(), 1u);
  EXPECT_EQ(Board().bars[0].id, "packaged");
  // The puzzle count must be that of the packaged stage alone, with nothing left over from the bar
  // of the failed one.
  EXPECT_EQ(*GameManager::LEVEL_EZ_PUZZLE_AMOUNT, 1);
}

TEST_F(StageLoading, ShowsAnErrorThatLeadsHomeWhenNothingCanBeBuilt) {
  const Template throwing{"Broken", [](SceneObject&) { throw std::runtime_error("broken"); }};
  // Each case blocks both ways: nothing to use on either side, a web page with a packaged entry
  // that has no template, and cut-off XML with a template that throws while it builds.
  const std::pair<std::string, std::vector<PackagedLevel>> cases[] = {
      {"", {}},
      {"<html>Sign in</html>", {{"missing"}}},
      {R"(<?xml version="1.0"?><mxfile>)", {{"served_0", throwing}}},
  };
  for (const auto& [served, packaged] : cases) {
    SCOPED_TRACE(served);
    ServeStages(served);
    LaunchAtStage(0);
    Package(packaged);
    Await("the error", [] { return Shows("Cannot load level"); });
    EXPECT_FALSE(IsPlaying());
    Click("Close");
    AwaitScene(kHomeScene);
  }
}

TEST_F(StageLoading, DoesNotKeepAnAnswerThatIsNoStage) {
  ServeStages("<html>Sign in</html>");
  LaunchAtStage(0);
  AwaitScene(kGameScene);
  // From here on the same address gives a real stage. Had the web page been kept, the second start
  // would read it again and there would be nothing to win.
  server.Serve("/stage_1.txt", {LevelXml(SimpleObjects())});
  StartAtStage(0);
  WinStage();
}

TEST_F(StageLoading, WrapsAStoredIndexOutsideTheTableAndTheDeveloperJumps) {
  ServeStages();
  // The table has 130 stages, 0 to 129. An index outside it goes to 0 and is not counted round
  // from the end: -3 does not become 127.
  for (const int index : {-3, 130}) {
    StartAtStage(index);
    EXPECT_EQ(GameService::CurrentLevelIndex(), 0);
    EXPECT_THAT(VisibleTexts(), testing::Contains("LV 1")) << index;
  }
  GameManager::PreviousLevel();
  AwaitStage(129);
  GameManager::NextLevel();
  AwaitStage(0);
  // A jump past the end stops at the last stage, 129, unlike the step forward above, which goes
  // round to 0.
  GameManager::LoadLevel(500);
  AwaitStage(129);
}

TEST_F(StageLoading, DressesTheBoardInTheEquippedSkins) {
  const auto shows = [](std::string_view picture) {
    // Only enabled renderers count. The stage has four bolts, so the equipped picture must appear
    // four times and the default not at all.
    return std::ranges::count_if(Scenes::FindAll<SpriteRenderer>(),
                                 [picture](const SpriteRenderer* renderer) {
                                   return renderer->IsEnabled() && renderer->sprite == Sprite(picture);
                                 });
  };
  const auto background = [] { return Scenes::Find<BGSkin>()->bgImage->sprite.Name(); };
  ServeStages();
  StartAtStage(0, R"({"equippedScrew": "brass", "equippedBG": "night"})");
  EXPECT_EQ(shows("screws/brass"), 4);
  EXPECT_EQ(shows("screws/default"), 0);
  EXPECT_EQ(background(), "backgrounds/night");
  // The background changes on the running stage, with no reload.
  UserDataService::Instance().SetEquippedBG("sea");
  EXPECT_EQ(background(), "backgrounds/sea");

  // An equipped name that has no skin falls back to the default for screws and background alike.
  StartAtStage(0, R"({"equippedScrew": "retired", "equippedBG": "retired"})");
  EXPECT_EQ(shows("screws/default"), 4);
  EXPECT_EQ(background(), "backgrounds/default");
}

}  // namespace
}  // namespace pinfall
