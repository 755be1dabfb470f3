/*
 * Builds the panel that is laid over a level, together with the button that opens it. The
 * GameplayDevToolPanel component sits on the outer root and the controls sit in a group below it,
 * so hiding the group leaves both the component and the DEV button in place. The row builders bind
 * clicks to the panel and return or store the inputs and texts. The range texts and the AB text
 * are created empty, and the panel's Start fills them.
 */
#include "screens/dev/gameplay_dev_tool_layout.h"

#include "screens/dev/gameplay_dev_tool_panel.h"
#include "screens/kit/kit.h"

namespace pinfall {
namespace {

// The rows are placed from the middle of the panel.
constexpr float kStageRow = 420;
constexpr float kTouchRow = 295;
constexpr float kFirstSizeRow = 170;
constexpr float kSizePitch = 120;
constexpr Vec2 kRowButton{200, 100};
// A size's name, and its range below it, share the height of its row.
constexpr float kNameRise = 21;
constexpr float kRangeDrop = 29;

struct SizeRow {
  Handle<TextInput> input;
  Handle<Text> range;
};

// Red, with a swell, for each refusal.
void AddRangeLooks(Text& range) {
  // The looks hold the text by reference. The switcher sits on the text's own object, so the two
  // share one owner. The panel picks a look by these exact names.
  auto& looks = range.Object().Add<VisualStateSwitcher>();
  looks.AddLook("Normal", {}, [&range] { range.color = kWhite; });
  looks.AddLook("Refused", {}, [&range] {
    range.color = Palette::kRed;
    Bump(range.Object());
  });
}

// Row 1, for example, has y = 170 - 120 = 50, which puts its name at 71 and its range at 21.
// `store` takes no value: it reads the input through the panel's handle.
SizeRow AddSizeRow(SceneObject& group, std::string name, std::string label, int row,
                   GameplayDevToolPanel& panel, void (GameplayDevToolPanel::*store)()) {
  const float y = kFirstSizeRow - kSizePitch * static_cast<float>(row);
  AddText(group, name + "Label", std::move(label), Aligned(OutlinedText(44), HorizontalAlign::Left),
          {{-270, y + kNameRise}, {360, 54}});
  Text& range = AddText(group, name + "Range", "", Aligned(PlainText(32, kWhite), HorizontalAlign::Left),
                        {{-270, y - kRangeDrop}, {360, 40}});
  AddRangeLooks(range);
  TextInput& input = AddInputField(group, name, "Size", {{90, y}, {280, 100}});
  AddTextButton(group, name + "Set", "SET", Hue::Blue, {{345, y}, kRowButton}).onClick.Add(&panel, store);
  return {input, range};
}

// The widths differ but the gaps are all 10: the buttons and the input span -450 to -250, -240 to
// -10, 0 to 200 and 210 to 450.
void AddStageRow(SceneObject& group, GameplayDevToolPanel& panel) {
  AddTextButton(group, "PreviousStage", "PREV", Hue::Blue, {{-350, kStageRow}, kRowButton})
      .onClick.Add(&panel, &GameplayDevToolPanel::PreviousLevelBtnClicked);
  panel.levelInput = AddInputField(group, "Stage", "Stage", {{-125, kStageRow}, {230, 100}});
  AddTextButton(group, "SetStage", "GO", Hue::Green, {{100, kStageRow}, {200, 100}})
      .onClick.Add(&panel, &GameplayDevToolPanel::SetLevelBtnClicked);
  AddTextButton(group, "NextStage", "NEXT", Hue::Blue, {{330, kStageRow}, {240, 100}})
      .onClick.Add(&panel, &GameplayDevToolPanel::NextLevelBtnClicked);
}

}  // namespace

void AddGameplayDevTool(SceneObject& canvas) {
  SceneObject& root = AddRect(canvas, "GameplayDevTool");
  auto& panel = root.Add<GameplayDevToolPanel>();
  AddTextButton(root, "DevTool", "DEV", Hue::Violet, {{-462, 640}, {130, 84}})
      .onClick.Add(&panel, &GameplayDevToolPanel::ToggleShowDevTool);

  SceneObject& group = AddPanel(root, "Panel", Palette::kDimmer, {{0, 60}, {1020, 1060}}).Object();
  // Requires the image that the panel background brings along, and makes it stop presses on the
  // panel's empty parts too.
  group.Require<Image>().blocksPointer = true;
  panel.panelGroup = group;
  AddStageRow(group, panel);
  panel.debugTouchToggle =
      AddSwitchRow(group, "DebugTouch", "", "SHOW TOUCH AREAS", {{0, kTouchRow}, {900, 110}});
  const SizeRow hole =
      AddSizeRow(group, "HoleSize", "HOLE SIZE", 0, panel, &GameplayDevToolPanel::SetHoleTouchColliderSize);
  const SizeRow bolt =
      AddSizeRow(group, "BoltSize", "BOLT SIZE", 1, panel, &GameplayDevToolPanel::SetBoltTouchColliderSize);
  const SizeRow touch =
      AddSizeRow(group, "TouchSize", "TAP SIZE", 2, panel, &GameplayDevToolPanel::SetTouchSize);
  // These handles must be set before the panel's Start, which dereferences them.
  panel.holeSizeInput = hole.input;
  panel.holeSizeRange = hole.range;
  panel.boltSizeInput = bolt.input;
  panel.boltSizeRange = bolt.range;
  panel.touchSizeInput = touch.input;
  panel.touchSizeRange = touch.range;
  panel.abTestText = AddText(group, "ABTest", "", BodyText(34, kWhite), {{0, -330}, {920, 300}});
}

}  // namespace pinfall
