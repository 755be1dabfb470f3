/*
 * Turns the room plans in the configuration into templates that build a room's picture and its
 * models. BuildRoom adds the background, then one RoomModelView for each planned model, with its
 * finished picture, its built part and its ghost. Models keep the plan's order for building, while
 * a separate sort decides which is drawn in front. Finishing a model, or tapping one that has a
 * chat line, makes it pop and speak.
 */
#include "screens/rooms/room_layout.h"

#include <numeric>

#include "engine/core/input.h"
#include "engine/core/resources.h"
#include "engine/tween/tweens.h"
#include "screens/kit/kit.h"
#include "screens/rooms/room_view.h"

namespace pinfall {
namespace {

constexpr Vec2 kPopSquash{1.22f, 0.82f};
constexpr float kPopSeconds = 0.7f;

void Pop(SceneObject& object) {
  // Quick taps would otherwise leave several tweens working on the same scale.
  Tweens::KillAll(object);
  object.SetLocalScale(kPopSquash);
  Tweens::Scale(object, 1, kPopSeconds).SetEase(Ease::OutElastic);
}

Image& AddRising(SceneObject& mark, std::string name, const Sprite& picture, bool fromTop) {
  Image& image = AddImage(mark, std::move(name), picture);
  image.fillMethod = FillMethod::Vertical;
  // The two parts fill from opposite ends, so a built part of 0.3 and a ghost of 0.7 meet without
  // overlapping.
  image.fillReversed = fromTop;
  return image;
}

RoomModelView& AddModel(SceneObject& room, const std::string& folder, const RoomPlan::Model& plan,
                        const Say& say) {
  const Sprite picture(folder + plan.name);
  // Plans measure from the top left with y downwards, the scene from the centre with y upwards. On
  // a canvas of 1000 by 2000, the point (700, 400) becomes (200, 600).
  const Vec2 at{plan.x - kCanvasSize.x / 2, kCanvasSize.y / 2 - plan.y};
  SceneObject& root = AddRect(room, plan.name, {at, picture.Size()});
  auto& model = root.Add<RoomModelView>();

  SceneObject& finished = AddImage(root, "Finished", picture).Object();
  model.completedObj = finished;
  SceneObject& mark = AddRect(root, "Mark");
  model.progressTf = mark.Require<UiRect>();
  model.builtPart = AddRising(mark, "Built", picture, false);
  model.progress = AddRising(mark, "Ghost", Sprite(folder + plan.name + "_ghost"), true);

  const Action showOff = [&finished, say, line = plan.chat] {
    Pop(finished);
    if (!line.empty()) say(line);
  };
  model.onBuilt.Add(&model, showOff);
  if (!plan.chat.empty()) {
    Button& chat = AddButton(root, "Chat_" + plan.name, "");
    chat.onClick.Add(&model, showOff);
    model.bubbleChatMascot = chat.Object();
  }
  return model;
}

void BuildRoom(SceneObject& root, const RoomPlan& plan, const Say& say) {
  SetRect(root, kFillParent);
  const std::string folder = "rooms/" + plan.id + "/";
  auto& room = root.Add<RoomView>();
  room.roomId = plan.id;
  room.title = ToUpper(plan.title);
  room.roomConfigAsset = RoomConfigAsset::Load();
  room.background = Sprite(folder + "background");
  AddImage(root, "Background", room.background, kFillParent);

  for (const RoomPlan::Model& model : plan.models) {
    room.models.emplace_back(AddModel(root, folder, model, say));
    // Added in step with the models, so both lists share one index.
    room.materialRequires.push_back(model.pieces);
  }

  std::vector<std::size_t> backToFront(plan.models.size());
  std::iota(backToFront.begin(), backToFront.end(), 0);
  // Orders of 2, 0 and 2 give the indices 1, 0, 2: the lowest is drawn first, and equal orders
  // keep the plan's sequence.
  std::ranges::sort(backToFront, {},
                    [&plan](std::size_t index) { return std::pair(plan.models[index].order, index); });
  for (const std::size_t index : backToFront) room.models[index]->Object().SetAsLastSibling();
}

}  // namespace

std::vector<RoomPlan> RoomPlan::LoadAll() {
  return FromJson<std::vector<RoomPlan>>(Resources::LoadJson("config/rooms.json")["rooms"]);
}

Template RoomTemplate(const RoomPlan& plan, const Say& say) {
  // Captures copies, because AddRooms drops its list of plans before any room is built.
  return {plan.id, [plan, say](SceneObject& root) { BuildRoom(root, plan, say); }};
}

}  // namespace pinfall
