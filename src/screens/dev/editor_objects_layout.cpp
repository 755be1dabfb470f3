/*
 * Describes how each piece of the editor is put together: a picture, the matching
 * LevelEditorObject and a collider that only queries find. Each build function receives an empty
 * root and is wrapped in a template, which the editor's scene hands to its manager. The drawing
 * orders put cut-outs above holes, bolts above both, and keys on top.
 */
#include "engine/physics/collider.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/board_layout.h"
#include "screens/dev/editor_layout.h"

namespace pinfall {
namespace {

// Above every bar, so that the designer sees what the bars will hide, and bolts above their holes.
constexpr int kHoleOrder = 11;
constexpr int kCutOutOrder = 12;
constexpr int kBoltOrder = 30;
constexpr int kKeyOrder = 35;
constexpr Vec2 kBarSize{4, 0.72f};
// Wide enough to be picked up with the mouse.
constexpr float kPieceRadius = 0.3f;
// A bolt or a cut-out reaches the bars that the level's bolts pin, and no farther.
constexpr float kPinRadius = Bar::kReach;
constexpr float kKeyRadius = 0.35f;

// The renderer goes on before the component, whose OnValidate may look for one on the same object.
// The type has to be set for each kind, since it defaults to Board.
template <class Kind>
Kind& MakeObject(SceneObject& root, CurrentObjectType type, std::string_view sprite, int order) {
  root.Add<SpriteRenderer>(Sprite(sprite), order);
  auto& object = root.Add<Kind>();
  object.objectType = type;
  return object;
}

// Returns the collider so that the caller can link it, and makes it query-only so that it pushes
// nothing.
template <class Shape, class... Args>
Shape& AddFinder(SceneObject& root, Args... args) {
  auto& shape = root.Add<Shape>(args...);
  shape.SetQueryOnly(true);
  return shape;
}

void BuildBar(SceneObject& root) {
  auto& renderer = root.Add<SpriteRenderer>(Sprite("pieces/bar"));
  renderer.gloss = Sprite("pieces/gloss/bar");
  // Slicing lets the size field lengthen the bar without stretching its ends.
  renderer.drawMode = DrawMode::Sliced;
  auto& bar = root.Add<LevelEditorBarObject>();
  bar.objectType = CurrentObjectType::Bar;
  bar.barConfigAsset = BarConfigAsset::Load();
  bar.size = kBarSize;
  bar.spriteRenderer = renderer;
  // The box has to be linked here, because the bar's OnValidate looks up only the renderer, and
  // resizing skips an empty box handle. It starts at the same size as the picture.
  bar.boxCollider2D = AddFinder<BoxCollider>(root, kBarSize);
}

void BuildHole(SceneObject& root) {
  auto& hole =
      MakeObject<LevelEditorBoardHoleObject>(root, CurrentObjectType::BoardHole, "board/hole", kHoleOrder);
  // Drawn one step above the hole. The hole's OnValidate shows it only while bonusHole is set.
  hole.bonusHoleView = AddPicture(root, "Plus", "board/hole_bonus", kHoleOrder + 1).Object();
  AddFinder<CircleCollider>(root, kPieceRadius);
}

void BuildBolt(SceneObject& root) {
  auto& bolt = MakeObject<LevelEditorBoltObject>(root, CurrentObjectType::Bolt, "screws/default", kBoltOrder);
  bolt.spriteRenderer = root.Get<SpriteRenderer>();
  // This circle decides which bars the bolt reports as lying under it, so its radius matters for
  // more than picking.
  bolt.circleCollider = AddFinder<CircleCollider>(root, kPinRadius);
  bolt.lockView = AddPicture(root, "Padlock", "board/padlock", kBoltOrder + 1, {0.2f, -0.16f}).Object();
}

// Renderer and circle are left unlinked, since this kind's OnValidate finds both on the root.
void BuildBarHole(SceneObject& root) {
  MakeObject<LevelEditorBarHoleObject>(root, CurrentObjectType::HoleMask, "board/hole_rim", kCutOutOrder);
  AddFinder<CircleCollider>(root, kPinRadius);
}

void BuildKey(SceneObject& root) {
  // A key has no settings of its own, so the base class is enough, and its OnValidate does
  // nothing.
  MakeObject<LevelEditorObject>(root, CurrentObjectType::Key, "board/key", kKeyOrder);
  AddFinder<CircleCollider>(root, kKeyRadius);
}

}  // namespace

Template EditorBarTemplate() { return {"Bar", BuildBar}; }
Template EditorBoardHoleTemplate() { return {"Hole", BuildHole}; }
Template EditorBoltTemplate() { return {"Bolt", BuildBolt}; }
Template EditorBarHoleTemplate() { return {"BarHole", BuildBarHole}; }
Template EditorKeyTemplate() { return {"Key", BuildKey}; }

}  // namespace pinfall
