/*
 * Builds the object trees behind the templates of the key, the time item, the drill and the
 * turbine. The three items share one base of sorting group, component and trigger circle on the
 * root, while their pictures move on objects of their own, so that no animation shifts the
 * collider. Each builder also fills the handles that its component later uses.
 */
#include "puzzle/board/board_layout.h"
#include "puzzle/board/effects_layout.h"
#include "puzzle/board/vocabulary.h"
#include "puzzle/mechanics/collectable_item.h"
#include "puzzle/mechanics/drill.h"
#include "puzzle/mechanics/mechanics_layout.h"
#include "puzzle/mechanics/turbine.h"

namespace pinfall {
namespace {

// Has to stay above the drill's `colliderSize`, 0.3 by default. A bar that leaves the trigger at
// 0.35 is then already outside the circle that the drill searches.
constexpr float kItemRadius = 0.35f;
constexpr float kTurbineTapRadius = 0.55f;
// From the middle of the drill's picture, which lies on its position.
constexpr Vec2 kDrillTip{-0.65f, 0.24f};

// `Item` needs an `itemCollider`, which is set here because its `Start` enables that collider
// without checking the handle. The sorting group made here is also the one that a later flight
// brings to the front.
template <class Item>
Item& MakeItem(SceneObject& root, int order) {
  root.Add<SortingGroup>().sortingOrder = order;
  auto& item = root.Add<Item>();
  item.itemCollider = root.Add<CircleCollider>(kItemRadius);
  item.itemCollider->SetTrigger(true);
  return item;
}

void AddFloatingPicture(SceneObject& root, std::string_view sprite) {
  AddPicture(root, "Glow", "board/highlight").color.a = 0.6f;
  SpriteRenderer& picture = AddPicture(root, "Picture", sprite);
  // The bob runs at twice the rate of the tilt, so the picture rises and falls twice in each
  // swing.
  AddLoop(picture.Object(), 2.4f, [](SceneObject& object, float phase) {
    object.SetLocalPosition({0, 0.04f * Wave(2 * phase)});
    object.SetLocalAngle(6 * Wave(phase));
  });
}

void BuildKey(SceneObject& root) {
  root.tag = BoardTag::kKey;
  MakeItem<Key>(root, BoardOrder::kItem);
  AddFloatingPicture(root, "board/key");
}

void BuildTimeItem(SceneObject& root) {
  root.tag = BoardTag::kItem;
  MakeItem<TimeItem>(root, BoardOrder::kItem);
  AddFloatingPicture(root, "board/time_item");
}

// It has no tag: a bar frees it by leaving, not by touching.
void BuildDrill(SceneObject& root) {
  auto& drill = MakeItem<Drill>(root, BoardOrder::kBuriedItem);
  drill.sortingGroup = root.Get<SortingGroup>();
  drill.animPos = root.AddChild("Tip", kDrillTip);
  // The picture hangs below the tip, so shaking it leaves `animPos`, by which the flight is aimed,
  // where it was.
  SceneObject& picture = AddPicture(*drill.animPos, "Picture", "board/drill").Object();
  ParticleSettings spray = Sparks();
  spray.rate = 90;
  spray.speed = {2, 5};
  SceneObject& sparks = drill.animPos->AddChild("Sparks").Add<ParticleSystem>(spray).Object();

  // Resets everything that the shake changes, so no offset, tilt or spray is left when the
  // drilling ends. Both poses refer to the sparks after this function has returned, which works
  // because the sparks belong to the same tree.
  const auto rest = [&sparks](SceneObject& object, float) {
    sparks.SetActive(false);
    object.SetLocalPosition({});
    object.SetLocalAngle(0);
  };
  constexpr float kShakePeriod = 0.14f;
  const auto shake = [&sparks](SceneObject& object, float seconds) {
    sparks.SetActive(true);
    // Over one clip of 0.14 seconds the two wave arguments run from 0 to 2 and from 0 to 1. Both
    // end on whole numbers, so the loop joins its own start.
    object.SetLocalPosition({0.03f * Wave(2 * seconds / kShakePeriod), 0});
    object.SetLocalAngle(3 * Wave(seconds / kShakePeriod));
  };
  sparks.SetActive(false);
  drill.animator = picture.Add<Animator>();
  drill.animator->AddClip("Idle", {.pose = rest});
  drill.animator->AddClip("Drilling", {.length = kShakePeriod, .pose = shake, .loop = true});
  // The names must match the clips added above, and the flag is the one that the drill sets on
  // arrival.
  drill.animator->AddBool(Drill::kDrillingFlag, "Drilling", "Idle");
}

void BuildTurbine(SceneObject& root) {
  constexpr Vec2 kLamp{0, 0.44f};
  root.Add<SortingGroup>().sortingOrder = 2;
  AddTapCircle(root, BoardLayer::kBolt, kTurbineTapRadius);

  auto& turbine = root.Add<Turbine>();
  turbine.normalRotateSpeed = -40;
  // The same sign as the idle speed, so the rotor speeds up without reversing: from 40 degrees a
  // second to about three turns a second.
  turbine.activeRotateSpeed = -1100;
  turbine.wind = root.AddChild("Wind").Add<ParticleSystem>(Downdraught());
  turbine.wind->sortingLayer = SortingLayer::Default;
  AddPicture(root, "Housing", "board/turbine_body");
  turbine.rotateTarget = AddPicture(root, "Rotor", "board/turbine_blades").Object();
  AddPicture(root, "Off", "board/turbine_light", 0, kLamp).color = Color::Hex(0xff5d5d);
  SpriteRenderer& lit = AddPicture(root, "On", "board/turbine_light", 0, kLamp);
  lit.color = Color::Hex(0x4dff88);
  // Hidden to match a turbine that starts switched off, since `Init` does not touch the lamp. The
  // red lamp stays on at the same spot and is never switched.
  lit.Object().SetActive(false);
  turbine.onLight = lit.Object();
}

}  // namespace

Template KeyTemplate() { return {"Key", BuildKey}; }
Template TimeItemTemplate() { return {"TimeItem", BuildTimeItem}; }
Template DrillTemplate() { return {"Drill", BuildDrill}; }
Template TurbineTemplate() { return {"Turbine", BuildTurbine}; }

}  // namespace pinfall
