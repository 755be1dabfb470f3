#include "puzzle/levels/table_layout.h"

#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "puzzle/board/board_layout.h"
#include "puzzle/board/effects_layout.h"
#include "puzzle/mechanics/mechanics_layout.h"

namespace pinfall {
namespace {

// Leaves room above the board for the level's header, and below it for the boosters.
constexpr Vec2 kCameraPosition{0, -0.3f};
constexpr Vec2 kBoardSize{10.1f, 13.5f};
// The picture's lip hangs below its face, whose middle is the origin.
constexpr Vec2 kBoardPosition{0, -0.12f};

// Beyond the reach of a bar as long as the board's diagonal that swings on a bolt in a corner.
constexpr float kWallInside = 22;
constexpr float kWallOutside = 2 * LevelLimits::kFarthest;

void BuildWall(SceneObject& wall) {
  constexpr float kMiddle = (kWallInside + kWallOutside) / 2;
  for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
    SceneObject& side = wall.AddChild("Side", Vec2{kMiddle, 0}.Rotated(angle));
    side.tag = BoardTag::kWall;
    side.SetLocalAngle(angle);
    side.Add<BoxCollider>(Vec2{kWallOutside - kWallInside, 2 * kWallOutside}).SetTrigger(true);
  }
}

SceneObject& BuildBoard(SceneObject& board) {
  board.SetPosition(kBoardPosition);
  auto& picture = board.Add<SpriteRenderer>(Sprite("board/board"), 1, SortingLayer::Background);
  picture.drawMode = DrawMode::Sliced;
  picture.size = kBoardSize;
  return board;
}

LevelXmlReader& BuildReader(SceneObject& root) {
  auto& reader = root.Add<LevelXmlReader>();
  reader.pieceConfig = BarConfigAsset::Load();
  reader.barTemplate = BarTemplate();
  reader.boltTemplate = BoltTemplate();
  reader.boardHoleTemplate = BoardHoleTemplate();
  reader.boardMaskTemplate = BoardMaskTemplate();
  reader.keyTemplate = KeyTemplate();
  reader.timeItemTemplate = TimeItemTemplate();
  reader.drillTemplates = DrillTemplate();
  reader.turbineTemplate = TurbineTemplate();
  reader.chainTemplate = ChainTemplate();
  return reader;
}

}  // namespace

Table BuildTable(Scene& scene) {
  BoardLayer::SetUp();
  auto& camera = scene.Add("Main Camera").Add<Camera>();
  camera.Object().SetPosition(kCameraPosition);

  SceneObject& backdrop = scene.Add("Background");
  AddCanvas(backdrop, 0, SortingLayer::Background);
  Image& background = AddImage(backdrop, "Picture", "backgrounds/default", kFillParent);

  BuildWall(scene.Add("Wall"));
  return {camera, background, BuildBoard(scene.Add("Board")), BuildReader(scene.Add("Level"))};
}

void EquipGameplay(BaseGameplay& controller) {
  controller.burnMaterial = {.glow = Color::Hex(0xffb02e)};
  controller.lightningVfx = LightningEffect();
  controller.bombDrop = BombDropTemplate();
}

}  // namespace pinfall
