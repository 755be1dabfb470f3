/*
 * Puts together the scene of a stage: the table, the canvases, and the GameManager that runs them.
 * The other builders receive the manager and store what they make in its fields, so it works as
 * the hub between them. Effects are given to it as templates, a name with a build function, rather
 * than as finished objects. Tutorial, warning and booster claim are built up front and stay hidden
 * until needed.
 */
#include "framework/utils/auto_disable.h"
#include "puzzle/board/board_layout.h"
#include "puzzle/board/effects_layout.h"
#include "puzzle/levels/table_layout.h"
#include "puzzle/session/game_manager.h"
#include "puzzle/session/hammer_booster.h"
#include "puzzle/session/skins.h"
#include "screens/dev/gameplay_dev_tool_layout.h"
#include "screens/ingame/game_scene.h"
#include "screens/ingame/win_panel.h"
#include "screens/kit/kit.h"

namespace pinfall {
namespace {

constexpr float kCountdown = 180;
// The hammer raises the board to 1000, and the popups begin at 2000.
constexpr int kHudOrder = 100;
constexpr int kRewardEffectOrder = 200;
// The results lie over the board even when the hammer has raised it to 1000, and still under the
// popups at 2000. The developer canvas is the highest of this scene's own canvases.
constexpr int kWinPanelOrder = 1100;
constexpr int kDevCanvasOrder = 1200;

SceneObject& AddSceneCanvas(Scene& scene, std::string name, int order) {
  return AddCanvas(scene.Add(std::move(name)), order).Object();
}

void BuildSkinnedBolt(SceneObject& root) {
  // The plain bolt has to be built first, because the skin looks up its Bolt and takes the head
  // from it.
  BoltTemplate().build(root);
  root.Add<BoltSkin>().spriteRenderers = {root.Require<Bolt>().head};
}

void BuildRewardEffect(SceneObject& root) {
  auto& stars = root.Add<ParticleSystem>(StarBurst());
  stars.sortingLayer = SortingLayer::Interface;
  stars.sortingOrder = kRewardEffectOrder;
}

void BuildDebugTouch(SceneObject& root) {
  auto& circle = root.Add<SpriteRenderer>(Sprite("board/touch_circle"), 0, SortingLayer::Effects);
  circle.drawMode = DrawMode::Sliced;
  circle.size = {1, 1};
  circle.color = Palette::kRed.WithAlpha(0.7f);
  auto& timer = root.Add<AutoDisable>();
  timer.TimeDisable = 1;
  timer.usePool = true;
}

void AddBoosterClaim(SceneObject& canvas, GameManager& manager) {
  SceneObject& claim = AddRect(canvas, "BoosterClaim", {.size = {320, 320}});
  AddSunburst(claim, {}, 640);
  manager.boosterClaimIcon = AddIcon(claim, "Icon", "", {}, 320);
  manager.boosterClaimRect = claim;
  // Starts hidden, with an empty icon. PowerUpButton passes the booster's picture when it asks the
  // manager to show the claim.
  claim.SetActive(false);
}

void Equip(GameManager& manager) {
  EquipGameplay(manager);
  manager.targetTime = kCountdown;
  manager.progressionConfigAsset = ProgressionConfigAsset::Load();
  manager.hammerTemplate = HammerTemplate();
  manager.vfxTap = TapEffect();
  manager.vfxBarImpact = BarImpactEffect();
  manager.vfxPieceDrop = PieceDropEffect();
  manager.vfxRewardTemplate = {"RewardEffect", BuildRewardEffect};
  manager.debugTouch = {"DebugTouch", BuildDebugTouch};
}

}  // namespace

void BuildGameScene(Scene& scene) {
  const Table table = BuildTable(scene);
  table.background.Object().Add<BGSkin>().bgImage = table.background;
  // Swaps the build step of the reader's bolts, so that those it makes carry a skin.
  table.reader.boltTemplate.build = BuildSkinnedBolt;
  // These roots are made empty and filled further down. Their builders need the manager, yet the
  // manager has to be added to the scene after them.
  SceneObject& tutorial = scene.Add("Tutorial");
  SceneObject& hud = AddSceneCanvas(scene, "Hud", kHudOrder);
  SceneObject& results = AddSceneCanvas(scene, "Results", kWinPanelOrder);
  SceneObject& devCanvas = AddSceneCanvas(scene, "DevCanvas", kDevCanvasOrder);

  // Last, because it builds the stage as it wakes.
  auto& manager = scene.Add("GameManager").Add<GameManager>();
  Equip(manager);
  manager.xmlLevelReader = table.reader;
  manager.devCanvas = devCanvas;
  AddGameplayDevTool(devCanvas);
  manager.WinPanel = AddWinPanel(AddRect(results, "WinPanel"), manager);
  AddTutorial(tutorial, manager);
  AddHud(hud, manager);
  // The warning and the claim are children of the canvas and not of "Controls", so the gate that
  // AddHud puts on the controls does not govern them.
  AddHardWarning(hud, manager);
  AddBoosterClaim(hud, manager);
}

}  // namespace pinfall
