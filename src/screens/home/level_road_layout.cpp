#include <array>

#include "screens/home/home_layout.h"
#include "screens/home/level_item_view.h"
#include "screens/home/main_menu.h"
#include "screens/home/room_mascot.h"
#include "screens/kit/kit.h"

namespace pinfall {
namespace {

constexpr float kNodeSize = 220;
constexpr float kLinkWidth = 64;
// From the first, just above the play button, to the last, which leaves the mascot room below the weekly
// bar's countdown even in the tallest hat and at the top of a hop. The mascot is small enough to leave the
// number of the cell above the next one readable.
constexpr std::array kStops{Vec2{125, -365}, Vec2{-125, -210}, Vec2{125, -55}, Vec2{-125, 100},
                            Vec2{125, 255}};
constexpr float kMascotScale = 0.5f;

void BuildCell(SceneObject& root, Vec2 previous) {
  SetRect(root, {.size = {kNodeSize, kNodeSize}});
  auto& cell = root.Add<LevelItemView>();
  cell.progressionConfigAsset = ProgressionConfigAsset::Load();

  cell.line = AddImage(root, "Link", "ui/road_link", {previous / 2, {kLinkWidth, previous.Length()}});
  cell.line->drawMode = DrawMode::Tiled;
  cell.line->Object().SetLocalAngle(previous.Angle() + 90);

  SceneObject& passed = AddImage(root, "Passed", "ui/road_node_done").Object();
  SceneObject& current = AddRect(root, "Current");
  AddSunburst(current, {}, 2.2f * kNodeSize, kWhite);
  AddPulse(AddImage(current, "Nut", "ui/road_node_current").Object(), 0.06f);
  SceneObject& future = AddImage(root, "Future", "ui/road_node_locked").Object();
  cell.visualState = root.Add<VisualStateSwitcher>();
  cell.visualState->AddLook("Pass", {passed});
  cell.visualState->AddLook("Active", {current});
  cell.visualState->AddLook("Lock", {future});
  cell.levelText = AddText(root, "Level", "", OutlinedText(72), {.size = {116, 100}});

  cell.fillImage = AddImage(root, "Done", "ui/round_green", {{72, -66}, {76, 76}});
  AddIcon(cell.fillImage->Object(), "Check", "icons/check", {0, 4}, 48);

  // On the side that the links leave free.
  cell.giftGO = AddRect(root, "Gift", {{previous.x > 0 ? -140.0f : 140.0f, 30}});
  AddSunburst(*cell.giftGO, {}, 240);
  AddSway(AddIcon(*cell.giftGO, "Box", "icons/gift", {}, 124).Object(), 8, 1.4f);
}

}  // namespace

Template LevelItemTemplate(Vec2 previous) {
  return {"LevelItem", [previous](SceneObject& root) { BuildCell(root, previous); }};
}

void AddLevelRoad(SceneObject& tab, MainMenu& view) {
  SceneObject& road = AddRect(tab, "LevelContent");
  view.levelContent = road;
  AddImage(road, "Background", "rooms/road_background", kFillParent);

  for (std::size_t index = 0; index < kStops.size(); ++index) {
    const Vec2 previous = kStops[index == 0 ? 1 : index - 1];
    SceneObject& stop = Instantiate(LevelItemTemplate(previous - kStops[index]), &road);
    stop.SetLocalPosition(kStops[index]);
    stop.SetSiblingIndex(1);
    view.levelItems.emplace_back(stop.Require<LevelItemView>());
  }
  view.levelItems.front()->SetActiveFill(false);

  view.mascot = AddRect(road, "Traveller", {});
  AddMascot(*view.mascot, {0, 84}, kMascotScale);
  view.mascot->SetActive(false);

  Button& play = AddIconTextButton(road, "Play", "icons/play", "PLAY", Hue::Green,
                                   {{0, kHomeButtonsY}, {560, kHomeButtonHeight}});
  AddPulse(play.Object(), 0.03f);
  play.onClick.Add(&view, &MainMenu::OnPlayButtonClick);
  road.SetActive(false);
}

}  // namespace pinfall
