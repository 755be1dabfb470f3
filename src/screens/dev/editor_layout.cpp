/*
 * Builds the level editor's scene in code: the table, a gameplay controller, the manager with its
 * creator and templates, and a canvas whose controls are linked to one LevelEditorUI and one
 * inspector. The lists of choices drive the rows of buttons, and their order carries meaning,
 * because a button's index is what the UI hands to the manager. AddActions has to run before the
 * rows for adding and editing, which go into panels that it creates.
 */
#include "screens/dev/editor_layout.h"

#include <fmt/format.h>

#include "puzzle/board/board_layout.h"
#include "puzzle/levels/table_layout.h"
#include "puzzle/mechanics/mechanics_layout.h"
#include "puzzle/tools/level_editor_inspector.h"
#include "puzzle/tools/level_editor_ui.h"
#include "screens/kit/kit.h"

namespace pinfall {
namespace {

struct Choice {
  std::string name;
  std::string label;
};

// LevelEditorUI casts a button's index to the manager's ActionType, so this order must follow that
// enum. Entries 1 and 2 are also the panels that BuildEditorScene fills with controls.
const std::vector<Choice> kActions = {
    {"Free", "DRAG"}, {"Add", "ADD"}, {"Edit", "EDIT"}, {"Delete", "DELETE"}, {"Move_Camera", "PAN"}};
// The panels of adding and editing have controls; the others say what a press does.
const std::vector<std::string> kHints = {"Drag a piece to move it", "", "", "Tap a piece to remove it",
                                         "Drag to move the view"};
// In the order of CurrentObjectType, to which the index is cast: the button at index 3 selects
// Bolt.
const std::vector<Choice> kObjectTypes = {{"Board", "NONE"}, {"Bar", "BAR"},       {"BoardHole", "HOLE"},
                                          {"Bolt", "BOLT"},  {"HoleMask", "MASK"}, {"Key", "KEY"}};

constexpr float kActionsY = 880;
constexpr float kPanelY = 765;
constexpr float kLayersY = -690;
constexpr Vec2 kActionSize{200, 100};
constexpr Vec2 kObjectSize{168, 96};
constexpr Vec2 kLayerSize{92, 84};
// Added to the button's full width and height, so 7 shows on each side: a button of 200 by 100
// gets a marker of 214 by 114.
constexpr float kMarkerMargin = 14;
// Above every piece.
constexpr int kPickMarkOrder = 50;

// Unlike a choice, a change is a single act: its button calls the inspector directly, and no
// marker or index is involved.
struct Change {
  std::string name;
  std::string label;
  void (LevelEditorInspector::*act)();
};
const std::vector<Change> kChanges = {{"Turn", "TURN", &LevelEditorInspector::Turn},
                                      {"Longer", "LONGER", &LevelEditorInspector::Lengthen},
                                      {"Shorter", "SHORTER", &LevelEditorInspector::Shorten},
                                      {"Lock", "LOCK", &LevelEditorInspector::ToggleLock},
                                      {"Bonus", "BONUS", &LevelEditorInspector::ToggleBonus}};

// Centres a row on 0. Five slots with a step of 212 lie at -424, -212, 0, 212 and 424; an even
// count puts the middle between two slots. The count must be at least 1, since count - 1 is
// unsigned and would wrap.
float Slot(std::size_t index, std::size_t count, float step) {
  return step * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

// Created ahead of the row's buttons, so that it lies behind them and shows as a frame. It starts
// in the middle of the row, and LevelEditorUI moves it onto a button.
SceneObject& AddMarker(SceneObject& parent, Vec2 around, float y) {
  return AddPanel(parent, "Selected", Palette::kYellow, {{0, y}, around + Vec2{kMarkerMargin, kMarkerMargin}})
      .Object();
}

void AddActions(SceneObject& canvas, LevelEditorUI& ui) {
  // Covers y 692 to 952, which takes in both the action buttons around 880 and the panels around
  // 765.
  AddPanel(canvas, "TopBar", Palette::kShade, {{0, 822}, {1080, 260}});
  ui.selectActionTf = AddMarker(canvas, kActionSize, kActionsY);
  for (std::size_t i = 0; i < kActions.size(); ++i) {
    const Place place{{Slot(i, kActions.size(), 212), kActionsY}, kActionSize};
    ui.actionButtons.emplace_back(
        AddTextButton(canvas, kActions[i].name, kActions[i].label, Hue::Blue, place));
  }
  for (std::size_t i = 0; i < kHints.size(); ++i) {
    // The panels all share one place, since LevelEditorUI shows one at a time. Each takes its name
    // from the action at the same index, so kHints must not be longer than kActions.
    SceneObject& panel = AddRect(canvas, kActions[i].name + "Panel", {{0, kPanelY}, {1040, kObjectSize.y}});
    if (!kHints[i].empty()) AddText(panel, "Hint", kHints[i], OutlinedText(44));
    ui.actionPanels.emplace_back(panel);
  }
}

void AddObjectTypes(SceneObject& panel, LevelEditorUI& ui) {
  // Marker and buttons are children of the panel, so they appear and vanish with the action it
  // belongs to.
  ui.selectObjectTf = AddMarker(panel, kObjectSize, 0);
  for (std::size_t i = 0; i < kObjectTypes.size(); ++i) {
    const Place place{{Slot(i, kObjectTypes.size(), 176), 0}, kObjectSize};
    ui.objectTypeButtons.emplace_back(
        AddTextButton(panel, kObjectTypes[i].name, kObjectTypes[i].label, Hue::Teal, place));
  }
}

// The piece is picked on the board, and these change it.
void AddChanges(SceneObject& panel, LevelEditorInspector& inspector) {
  for (std::size_t i = 0; i < kChanges.size(); ++i) {
    // Five buttons of 196 at a step of 206 take up 1020, which fits the panel's width of 1040.
    const Place place{{Slot(i, kChanges.size(), 206), 0}, {196, kObjectSize.y}};
    AddTextButton(panel, kChanges[i].name, kChanges[i].label, Hue::Orange, place)
        .onClick.Add(&inspector, kChanges[i].act);
  }
}

LevelEditorInspector& AddInspector(Scene& scene, LevelEditorManager& manager) {
  SceneObject& root = scene.Add("Inspector");
  auto& inspector = root.Add<LevelEditorInspector>();
  inspector.manager = manager;
  SpriteRenderer& mark = AddPicture(root, "PickMark", "board/highlight", kPickMarkOrder);
  mark.Object().SetLocalScale(1.6f);
  // Hidden from the start. The inspector gets the mark's object and not its renderer, so it can
  // switch and move the mark as a whole.
  mark.Object().SetActive(false);
  inspector.pickMark = mark.Object();
  return inspector;
}

void AddBarLayers(SceneObject& canvas, LevelEditorUI& ui) {
  const std::shared_ptr<BarConfigAsset> config = BarConfigAsset::Load();
  SceneObject& group = AddRect(canvas, "BarLayers", {{0, kLayersY}, {1080, 110}});
  AddPanel(group, "Backing", Palette::kShade, kFillParent);
  // LevelEditorUI hides this group on start and shows it while the object type is Bar.
  ui.barGroup = group;
  ui.selectBarObjectTf = AddMarker(group, kLayerSize, 0);
  // The value of the last layer serves as the count, so a layer added after Bar10 gets no button
  // until this line names it.
  constexpr int kLayers = static_cast<int>(BarLayer::Bar10);
  for (int layer = 1; layer <= kLayers; ++layer) {
    // Layers count from 1 but slots and buttons from 0. Layer 1 therefore sits at index 0, and the
    // manager's currentBarType is one less than the number on the button. With ten layers the row
    // runs from -459 to 459.
    const Place place{{Slot(layer - 1, kLayers, 102), 0}, kLayerSize};
    Button& button = AddPictureButton(group, fmt::format("Layer{}", layer), "", place);
    const BarDefine* define = config->GetBarDefine(static_cast<BarLayer>(layer));
    // A layer that the config does not define still gets its button, with a white swatch. The
    // number is added after the swatch so that it is not covered.
    AddPanel(FaceOf(button), "Swatch", define ? define->color : kWhite, kFillParent);
    AddText(FaceOf(button), "Number", std::to_string(layer), OutlinedText(44));
    ui.barButtons.emplace_back(button);
  }
}

void AddFileButtons(SceneObject& canvas, LevelEditorUI& ui) {
  AddPanel(canvas, "BottomBar", Palette::kShade, {{0, -845}, {1080, 230}});
  ui.saveLevel = AddInputField(canvas, "LevelName", "Level name", {{-215, -790}, {570, 100}});
  // LevelEditorUI attaches its handlers to these four buttons without checking the handles, so
  // none of them may be left out.
  ui.btnLoad = AddTextButton(canvas, "Load", "LOAD", Hue::Orange, {{190, -790}, {200, 100}});
  ui.btnSave = AddTextButton(canvas, "Save", "SAVE", Hue::Violet, {{410, -790}, {200, 100}});
  ui.btnGenerate = AddTextButton(canvas, "Generate", "GENERATE", Hue::Green, {{-170, -900}, {640, 100}});
  ui.btnBack = AddTextButton(canvas, "Back", "BACK", Hue::Red, {{340, -900}, {300, 100}});
}

LevelEditorCreator& AddCreator(Scene& scene) {
  SceneObject& root = scene.Add("Generated");
  // The first child stays through every clearing of the generated level.
  root.AddChild("Origin");
  auto& creator = root.Add<LevelEditorCreator>();
  // These are the templates of the board itself, while the manager gets the editor's own. What is
  // generated is thus made of playable pieces and not of editor objects.
  creator.barTemplate = BarTemplate();
  creator.boltTemplate = BoltTemplate();
  creator.boardHoleTemplate = BoardHoleTemplate();
  creator.boardMaskTemplate = BoardMaskTemplate();
  creator.keyTemplate = KeyTemplate();
  return creator;
}

}  // namespace

void BuildEditorScene(Scene& scene) {
  const Table table = BuildTable(scene);
  // The generated level needs a controller to tell of bars that leave, and taps on it are the editor's.
  EquipGameplay(scene.Add("Gameplay").Add<BaseGameplay>());

  SceneObject& root = scene.Add("LevelRoot");
  auto& manager = root.Add<LevelEditorManager>();
  // The manager sits on the same object that it uses as the level's root.
  manager.levelRoot = root;
  manager.mainCamera = table.camera;
  manager.creator = AddCreator(scene);
  manager.barTemplate = EditorBarTemplate();
  manager.boardHoleTemplate = EditorBoardHoleTemplate();
  manager.boltTemplate = EditorBoltTemplate();
  manager.barHoleTemplate = EditorBarHoleTemplate();
  manager.keyTemplate = EditorKeyTemplate();

  SceneObject& canvas = scene.Add("Canvas");
  AddCanvas(canvas);
  auto& ui = canvas.Add<LevelEditorUI>();
  ui.manager = manager;
  AddActions(canvas, ui);
  // Panels 1 and 2 belong to the Add and Edit actions. If AddActions had not run yet, at() would
  // throw here.
  AddObjectTypes(*ui.actionPanels.at(1), ui);
  AddChanges(*ui.actionPanels.at(2), AddInspector(scene, manager));
  AddBarLayers(canvas, ui);
  AddFileButtons(canvas, ui);
}

}  // namespace pinfall
