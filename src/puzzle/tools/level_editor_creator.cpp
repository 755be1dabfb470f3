/*
 * Builds the playable pieces from the editor's objects. `Create` first makes bars, holes, bolts
 * and keys, and notes which editor bars lie under each bolt and hole mask. One frame later it cuts
 * the holes, pins the bolts and turns the bars solid. `bars` links the two halves: it maps each
 * editor bar to the bar made from it, so the notes can be kept in terms of editor objects.
 */
#include "puzzle/tools/level_editor_creator.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "puzzle/board/bar.h"
#include "puzzle/board/board_hole.h"
#include "puzzle/board/bolt.h"
#include "puzzle/board/physics_utils.h"

namespace pinfall {
namespace {

constexpr float kCheckJointRadius = 0.3f;
// Compared with a squared length, which saves a root: it stands for a distance of 0.00001.
constexpr float kCenteredSquared = 1e-10f;

// The corners lie around the origin, starting at the positive one: a size of 4 by 2 gives (2, 1),
// (-2, 1), (-2, -1) and (2, -1).
Contour Rectangle(Vec2 size) {
  const Vec2 half = size * 0.5f;
  return {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
}

std::vector<Handle<SceneObject>> Objects(const std::vector<LevelEditorBarObject*>& editorBars) {
  std::vector<Handle<SceneObject>> objects;
  for (const LevelEditorBarObject* bar : editorBars) objects.emplace_back(bar->Object());
  return objects;
}

// Only bolts and hole masks cut into bars. Other objects get an empty list, and so no cut-outs.
std::vector<LevelEditorBarObject*> BarsUnder(const LevelEditorObject& object) {
  if (const auto* bolt = dynamic_cast<const LevelEditorBoltObject*>(&object))
    return bolt->CheckCreateMaskOnBar();
  if (const auto* mask = dynamic_cast<const LevelEditorBarHoleObject*>(&object))
    return mask->CheckCreateMaskOnBar();
  return {};
}

// The `T` on each object that is still there.
template <class T>
Alive<T> Parts(const std::vector<Handle<SceneObject>>& objects) {
  std::vector<Handle<T>> parts;
  // An object without a `T` leaves an empty handle here, which the second `Alive` skips.
  for (const SceneObject& object : Alive(objects)) parts.emplace_back(object.Get<T>());
  return Alive(std::move(parts));
}

}  // namespace

Routine LevelEditorCreator::Create(std::vector<Handle<LevelEditorObject>> gameObjects) {
  // The old pieces go at the end of this frame, so they are no longer there when the bolts look
  // for bars after the wait.
  Clear();
  listBolt.clear();
  listBar.clear();
  bars.clear();
  masks.clear();

  for (const LevelEditorObject& object : Alive(gameObjects)) {
    const Vec2 at = object.Object().Position();
    switch (object.objectType) {
      case CurrentObjectType::Bar:
        listBar.emplace_back(CreateBar(object).Object());
        break;
      case CurrentObjectType::BoardHole: {
        auto& hole = InstantiateTemplate(boardHoleTemplate, nullptr).Require<BoardHole>();
        hole.Object().SetPosition(at);
        // An object of another class still becomes a hole, just without a reward. The bolt below
        // is treated the same way and starts unlocked.
        const auto* source = dynamic_cast<const LevelEditorBoardHoleObject*>(&object);
        hole.Reward = source && source->bonusHole;
        hole.RefreshRewardView();
        break;
      }
      case CurrentObjectType::Bolt: {
        auto& bolt = InstantiateTemplate(boltTemplate, nullptr).Require<Bolt>();
        bolt.Object().SetPosition(at);
        const auto* source = dynamic_cast<const LevelEditorBoltObject*>(&object);
        source && source->isLock ? bolt.Lock() : bolt.Unlock();
        listBolt.emplace_back(bolt.Object());
        break;
      }
      case CurrentObjectType::Key:
        InstantiateTemplate(keyTemplate, nullptr).SetPosition(at);
        break;
      // A hole mask makes no piece of its own. It is picked up by the next loop and becomes
      // cut-outs after the wait.
      case CurrentObjectType::HoleMask:
      case CurrentObjectType::Board:
        break;
    }
  }
  // This has to happen before the wait, while the editor objects are still shown. What is noted
  // are editor bars, which `CreateMasks` later exchanges for the made ones.
  for (const LevelEditorObject& object : Alive(gameObjects)) {
    if (object.objectType == CurrentObjectType::Bolt || object.objectType == CurrentObjectType::HoleMask)
      masks.emplace_back(object.Object(), Objects(BarsUnder(object)));
  }
  for (Bar& bar : Parts<Bar>(listBar)) bar.UpdateCollisions();
  // The bars are still triggers here, so they can be found by physics without pushing one another.
  for (Bar& bar : Parts<Bar>(listBar)) bar.physicBody->SetSimulated(true);
  co_await NextFrame();

  // Cut-outs and pins come before the bars turn solid, so that no bar is solid where a hole still
  // has to be cut. The new holes are also why the collisions are updated a second time below.
  CreateMasks();
  PinBolts(Bar::kReach);
  for (Bolt& bolt : Parts<Bolt>(listBolt)) bolt.ActiveCollider();
  // Solid at last. Their weight stays where the editor put it.
  for (Bar& bar : Parts<Bar>(listBar)) {
    bar.UpdateCollisions();
    bar.SetTrigger(false);
  }
}

// The class is checked before anything is instantiated, so a wrong object leaves no half-made bar
// behind.
Bar& LevelEditorCreator::CreateBar(const LevelEditorObject& object) {
  const auto* source = dynamic_cast<const LevelEditorBarObject*>(&object);
  if (!source) throw std::invalid_argument(object.Object().name + " is not an editor bar");
  const SceneObject& from = source->Object();
  Bar& bar = InstantiateTemplate(barTemplate, nullptr).Require<Bar>();
  bar.Object().SetPosition(from.Position());
  bar.Object().SetAngle(from.Angle());
  // The key is the address of the editor object, the same one that the lists in `masks` lead to.
  bars[&from] = bar;

  bar.SetLayer(Bar::LayerToBarLayer(Physics::LayerName(from.Layer())));
  bar.holes.clear();
  bar.useCustomColor = source->customColor;

  SpriteRenderer& view = *bar.view;
  if (const SpriteRenderer* look = source->view()) {
    view.drawMode = look->drawMode;
    view.sprite = look->sprite;
    view.gloss = look->gloss;
    if (look->drawMode != DrawMode::Simple) view.size = look->size;
    view.color = look->color;
    bar.Object().Require<SortingGroup>().sortingLayer = look->sortingLayer;
    bar.Object().Require<SortingGroup>().sortingOrder = look->sortingOrder;
  }
  view.Object().SetLocalScale(1);
  bar.Object().SetLocalScale(from.LocalScale());

  // The first collider found decides. The outline is asked for before the box, so a bar that has
  // both takes its outline. With none of the three, the template's collider stays as it is.
  if (const auto* circle = from.Get<CircleCollider>()) {
    bar.FitCollider(ColliderType::Circle);
    bar.cicleCollider->SetRadius(circle->Radius());
    bar.cicleCollider->SetOffset(circle->Offset());
  } else if (const auto* outline = from.Get<PolygonCollider>()) {
    bar.FitCollider(ColliderType::Polygon);
    bar.polygonCollider->SetPaths(outline->Paths());
    bar.polygonCollider->SetOffset(outline->Offset());
  } else if (const auto* box = from.Get<BoxCollider>()) {
    bar.FitCollider(ColliderType::Polygon);
    // The corners come from the editor bar's `size` field. The box itself gives only its offset.
    bar.polygonCollider->SetPaths({Rectangle(source->size)});
    bar.polygonCollider->SetOffset(box->Offset());
  }
  bar.SetTrigger(true);

  const Vec2 center = source->CenterOfMass();
  // A centre this close to the origin counts as not moved, and the bar keeps its own.
  if (Dot(center, center) >= kCenteredSquared) bar.UpdateCenterOfMass(center);
  return bar;
}

// Each bar gets a mask of its own: a bolt over three bars makes three masks at the same place, one
// handed to each bar. An object that vanished during the wait is skipped.
void LevelEditorCreator::CreateMasks() {
  for (const auto& [at, editorBars] : masks) {
    if (!at) continue;
    for (const Handle<SceneObject>& editorBar : editorBars) {
      const auto made = bars.find(editorBar.Get());
      // This happens when an editor bar under a bolt or mask was not among the objects given to
      // `Create`, or when its made bar is already gone.
      if (made == bars.end() || !made->second)
        throw std::logic_error("a cut-out lies on a bar that was not made");
      SceneObject& mask = InstantiateTemplate(boardMaskTemplate, nullptr);
      mask.SetPosition(at->Position());
      made->second->AddHole(mask);
    }
  }
}

// One bolt may pin several bars, and a bolt with none in the radius stays without a pin.
void LevelEditorCreator::PinBolts(float radius) {
  for (Bolt& bolt : Parts<Bolt>(listBolt)) {
    const std::vector<Bar*> under = PhysicsUtils::GetCircleCast<Bar>(bolt.Object().Position(), radius);
    Log::Info("{} ---  {}", bolt.Object().IsActiveInHierarchy() ? "True" : "False", under.size());
    for (const Bar* bar : under) bolt.Pin(*bar);
  }
}

void LevelEditorCreator::CheckHingeJoints() { PinBolts(kCheckJointRadius); }

void LevelEditorCreator::Clear() {
  // Counts down to index 1 and so spares child 0: with four children, 3, 2 and 1 go.
  for (std::size_t i = Object().ChildCount(); i > 1; --i) Destroy(Object().Child(i - 1));
}

SceneObject& LevelEditorCreator::InstantiateTemplate(const Template& source, SceneObject* /*root*/) {
  // `Clear` finds the pieces by this parent, so a piece put elsewhere would survive the next
  // generation.
  return Instantiate(source, &Object());
}

void LevelEditorCreator::SetPathPolygon(PolygonCollider& polygon, const SpriteRenderer& sprite) {
  // The sprite's own object carries the helper collider for a moment. It is destroyed at once, so
  // that physics never meets it as a second outline.
  auto& temporary = sprite.Object().Add<PolygonCollider>();
  temporary.FitTo(sprite.sprite, sprite.drawMode, sprite.size);
  polygon.SetPaths(temporary.Paths());
  DestroyNow(temporary);
}

}  // namespace pinfall
