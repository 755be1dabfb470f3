/*
 * Turns mouse input into edits of the level, and switches between the editor objects and the level
 * generated from them. `Update` sends each frame to the current action, and adding and deleting
 * keep `gameObjects` in step with the scene. `Generate` hands that list to the creator and then
 * hides `levelRoot`, while `Back` and `Load` clear the generated pieces and show it again.
 */
#include "puzzle/tools/level_editor_manager.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"
#include "puzzle/board/level.h"

namespace pinfall {
namespace {

int SortingOrderOf(const CastHit& hit) {
  const auto* renderer = hit.collider->Object().Get<SpriteRenderer>();
  // Without a sprite renderer a collider ranks below pictures of order 0 and up, so it is chosen
  // only when nothing like that lies over the point.
  return renderer ? renderer->sortingOrder : -1;
}

}  // namespace

void LevelEditorManager::Update() {
  if (currentAction == ActionType::Free) return FreeStyle();
  // A press on the board uses up its frame in every mode that gets here, so a camera drag begins
  // with the frame after it.
  if (Input::PointerWentDown() && !Ui::IsPointerOverUi()) {
    Log::Info("Click: {}", EnumName(currentAction));
    if (currentAction == ActionType::Delete) Delete();
    if (currentAction == ActionType::Add) Add();
    return;
  }
  if (currentAction == ActionType::Move_Camera) MoveCamera();
}

// The first frame of a drag only takes the mouse's place.
void LevelEditorManager::MoveCamera() {
  if (!Input::PointerIsDown()) {
    firstDrag = true;
    return;
  }
  const Vec2 point = MouseInWorld();
  const Vec2 step = firstDrag ? Vec2{} : point - Vec2{prevMousePos.x, prevMousePos.y};
  prevMousePos = {point.x, point.y, 0};
  firstDrag = false;
  // The camera goes against the mouse: a step of 2 to the right moves it 1.5 to the left.
  if (mainCamera)
    mainCamera->Object().SetPosition(mainCamera->Object().Position() - step * kCameraDragFactor);
}

void LevelEditorManager::FreeStyle() {
  if (Input::PointerWentDown() && !Ui::IsPointerOverUi()) {
    bool hit = false;
    // On an empty place this is null, so holding the button down afterwards moves nothing.
    currentEditObject = TopmostUnderMouse(hit);
  } else if (Input::PointerIsDown()) {
    if (currentEditObject) currentEditObject->Object().SetPosition(MouseInWorld());
  } else {
    currentEditObject = nullptr;
  }
}

void LevelEditorManager::Add() {
  const Vec2 at = MouseInWorld();
  const auto place = [this, at](const Template& source) -> LevelEditorObject& {
    LevelEditorObject& made = InstantiateTemplate(source, levelRoot.Get());
    made.Object().SetPosition(at);
    return made;
  };
  LevelEditorObject* added = nullptr;
  switch (currentObjectType) {
    case CurrentObjectType::Bar:
      added = &place(barTemplate);
      if (auto* bar = dynamic_cast<LevelEditorBarObject*>(added))
        bar->SetBarType(static_cast<Bar::BarLayer>(currentBarType + 1));
      break;
    case CurrentObjectType::BoardHole:
      added = &place(boardHoleTemplate);
      break;
    // A bolt always comes with a hole at the same place, and is linked to it. The bolt enters the
    // list first, and the hole follows through `added` like any other piece.
    case CurrentObjectType::Bolt: {
      LevelEditorObject& bolt = place(boltTemplate);
      added = &place(boardHoleTemplate);
      if (auto* screw = dynamic_cast<LevelEditorBoltObject*>(&bolt))
        screw->linkedHole = dynamic_cast<LevelEditorBoardHoleObject*>(added);
      gameObjects.emplace_back(bolt);
      break;
    }
    case CurrentObjectType::HoleMask:
      added = &place(barHoleTemplate);
      break;
    case CurrentObjectType::Key:
      added = &place(keyTemplate);
      break;
    case CurrentObjectType::Board:
      break;
  }
  // `added` is still null for a board, which can't be placed.
  if (added) gameObjects.emplace_back(added);
}

void LevelEditorManager::Delete() {
  bool hit = false;
  LevelEditorObject* target = TopmostUnderMouse(hit);
  if (!hit) return;
  // Something was hit, but its object is no editor object. An empty place has returned quietly
  // above.
  if (!target) return Log::Error("Not found");
  // The handle leaves the list first, so the next generation doesn't meet a destroyed object.
  std::erase(gameObjects, Handle(target));
  Destroy(target->Object());
}

LevelEditorObject* LevelEditorManager::TopmostAt(Vec2 point, bool& hit) const {
  // A radius of 0 makes the cast a test of the single point.
  const std::vector<CastHit> hits = Physics::CircleCast(point, 0);
  hit = !hits.empty();
  if (hits.empty()) return nullptr;
  // The first of the highest, so that ties keep the order of the hits.
  return std::ranges::max_element(hits, {}, SortingOrderOf)->collider->Object().Get<LevelEditorObject>();
}

Vec2 LevelEditorManager::MouseInWorld() const { return Camera::ScreenToWorld(Input::PointerPosition()); }

LevelEditorObject& LevelEditorManager::InstantiateTemplate(const Template& source, SceneObject* /*root*/) {
  return Instantiate(source, &Object()).Require<LevelEditorObject>();
}

// The editor objects must be out while the cut-outs are found, also when a level is already shown.
Routine LevelEditorManager::Generate() {
  if (levelRoot) levelRoot->SetActive(true);
  co_await creator->Create(gameObjects);
  co_await NextFrame();
  // The `Level` is kept on the creator and used again, so repeated generations don't pile up
  // components.
  creator->Object().GetOrAdd<Level>().FindLevelObjects();
  co_await NextFrame();
  if (levelRoot) levelRoot->SetActive(false);
}

void LevelEditorManager::Back() {
  creator->Clear();
  if (levelRoot) levelRoot->SetActive(true);
  // There is no `Level` before the first generation, hence the test.
  if (auto* level = creator->Object().Get<Level>()) level->Clear();
}

void LevelEditorManager::Load(const std::string& /*level*/) {
  creator->Clear();
  if (levelRoot) levelRoot->SetActive(true);
  // The list is emptied even without a level root, which only the destroying below needs.
  gameObjects.clear();
  if (!levelRoot) return;
  // Going from the last child down keeps the remaining indices valid, whether or not a child
  // leaves its parent at once.
  for (std::size_t i = levelRoot->ChildCount(); i > 0; --i) Destroy(levelRoot->Child(i - 1));
}

Component& LevelEditorManager::Runner() const { return *creator; }

}  // namespace pinfall
