/*
 * Builds the developer popup as two sibling groups in one frame: a code prompt, and the content
 * with switches, number rows and actions. Build adds the GameConfig to the root before either
 * group, because both builders bind their clicks to it and fill its handles as they go. The
 * switches are just created and stored here, with no listener attached, and neither group is
 * hidden here.
 */
#include "screens/dev/game_config.h"
#include "screens/kit/kit.h"
#include "screens/screen_templates.h"

namespace pinfall {
namespace {

constexpr Vec2 kRowSize{840, 104};
// With rows 104 high, this leaves a gap of 10 between neighbours.
constexpr float kRowPitch = 114;
constexpr float kFirstRowY = 630;
constexpr Vec2 kActionSize{400, 104};

void BuildCodeGroup(SceneObject& frame, GameConfig& view) {
  SceneObject& group = AddRect(frame, "CodeGroup");
  view.codeGroup = group;
  AddIcon(group, "Lock", "icons/lock", {0, 390}, 220);
  AddText(group, "Prompt", "Developer code", PlainText(56), {{0, 200}, {760, 80}});
  view.codeInput = AddInputField(group, "Code", "Six digits", {{0, 70}, {560, 120}});
  view.codeInput->masked = true;
  // Ending the edit runs the same handler as the ENTER button. The lambda drops the text it is
  // given because the handler takes no argument.
  view.codeInput->onEndEdit.Add(&view, [&view](const std::string&) { view.OnPassConfirmClicked(); });
  AddTextButton(group, "Enter", "ENTER", Hue::Green, {{0, -120}})
      .onClick.Add(&view, &GameConfig::OnPassConfirmClicked);
}

// Rows count downwards from 0: row 0 lies at y 630 and row 5 at 630 - 114 * 5 = 60, above the
// first number row at -60.
Handle<Toggle> AddSwitch(SceneObject& group, std::string name, std::string label, int row) {
  return AddSwitchRow(group, std::move(name), "", std::move(label),
                      {{0, kFirstRowY - kRowPitch * static_cast<float>(row)}, kRowSize});
}

// Puts an input and its action side by side. The button passes no text to `act`, so the caller
// must store the returned input in the view, where the action can find it.
Handle<TextInput> AddNumberRow(SceneObject& group, std::string name, std::string label, float y,
                               GameConfig& view, void (GameConfig::*act)()) {
  TextInput& input = AddInputField(group, name, "Number", {{-215, y}, {410, 104}});
  AddTextButton(group, name + "Button", std::move(label), Hue::Blue, {{215, y}, kActionSize})
      .onClick.Add(&view, act);
  return input;
}

void BuildContent(SceneObject& frame, GameConfig& view) {
  SceneObject& group = AddRect(frame, "ContentGroup");
  view.contentGroup = group;
  view.logToggle = AddSwitch(group, "Log", "LOG", 0);
  view.hideGameplayUIToggle = AddSwitch(group, "HideGameplayUI", "HIDE LEVEL INTERFACE", 1);
  view.disableAdsToggle = AddSwitch(group, "DisableAds", "NO ADS", 2);
  view.gameplayDevToolToggle = AddSwitch(group, "GameplayDevTool", "LEVEL PANEL", 3);
  view.debugModeToggle = AddSwitch(group, "DebugMode", "FREE BOOSTERS", 4);
  view.debugLevelUrlToggle = AddSwitch(group, "DebugLevelUrl", "DEBUG TABLES", 5);

  view.puzzleToAdd = AddNumberRow(group, "Puzzle", "ADD PIECES", -60, view, &GameConfig::AddPuzzle);
  view.roomNumber = AddNumberRow(group, "Room", "SHOW ROOM", -175, view, &GameConfig::LoadRoom);
  view.screwNumber = AddNumberRow(group, "Screw", "ADD SCREWS", -290, view, &GameConfig::AddScrew);

  AddTextButton(group, "Tickets", "+1000 TICKETS", Hue::Yellow, {{-215, -420}, kActionSize})
      .onClick.Add(&view, &GameConfig::Add1000TicketsBtn);
  Button& update =
      AddTextButton(group, "UpdateLevels", "UPDATE LEVELS", Hue::Teal, {{215, -420}, kActionSize});
  update.onClick.Add(&view, &GameConfig::UpdateLevelClick);
  // The mark hangs on the button's face rather than on the group, so it belongs to the button
  // while the view holds a handle to it.
  view.loading = AddIcon(FaceOf(update), "Loading", "icons/spinner", {165, 0}, 56).Object();
  AddSpin(*view.loading, -360);
  AddTextButton(group, "Mediation", "AD TEST SUITE", Hue::Violet, {{-215, -540}, kActionSize})
      .onClick.Add(&view, &GameConfig::ShowMediationDebugger);
  AddTextButton(group, "ClearCache", "CLEAR ALL DATA", Hue::Red, {{215, -540}, kActionSize})
      .onClick.Add(&view, &GameConfig::ClearCacheClicked);
}

void Build(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.title = "DEVELOPER", .size = {1000, 1560}, .hue = Hue::Violet});
  GameConfig& view = root.Add<GameConfig>();
  popup.close->onClick.Add(&view, &GameConfig::OnCloseClicked);
  BuildCodeGroup(popup.frame, view);
  BuildContent(popup.frame, view);
}

}  // namespace

Template GameConfigTemplate() { return {"GameConfig", Build}; }

}  // namespace pinfall
