/*
 * Builds both forms of the weekly bar and passes the pieces to a WeeklyProgressionPanel through
 * its handles. AddBar makes what they share: slider, texts, icons and countdown. The pressable
 * form then adds the two lock looks and the flying screws, while the plain one leaves those
 * handles unset. No progress is computed here; the texts and the reward icon start empty and wait
 * for their components.
 */
#include "game/progression/weekly_progression_service.h"
#include "screens/home/weekly_progression_panel.h"
#include "screens/kit/kit.h"

namespace pinfall {
namespace {

constexpr Vec2 kPanelSize{820, 140};
constexpr float kFaceRise = 12;
// From an end of the plate to the middle of its icon.
constexpr float kIconInset = 72;

// Fills `content`, which lies on a violet plate of that width.
void AddBar(WeeklyProgressionPanel& panel, SceneObject& content, float width) {
  const Color deep = DeepColor(Hue::Violet);
  const ProgressBarParts bar =
      AddProgressBar(content, "Bar", {{0, kFaceRise}, {width - 3.6f * kIconInset, 60}}, Palette::kLime, deep);
  // On an object without a graphic, so that it takes no presses.
  Slider& slider = AddRect(bar.object, "Progress").Add<Slider>();
  // The slider shows progress and is not for dragging, so the player cannot move it.
  slider.interactable = false;
  slider.fill = bar.fill;
  panel.progressionSlider = slider;
  panel.progressionText = bar.text;

  // Distance from the centre to either icon. At the full width of 820 it is 410 - 72 = 338, so the
  // bolt sits at -338 and the reward at 338, with 820 - 259.2 = 560.8 left for the bar between
  // them.
  const float end = width / 2 - kIconInset;
  panel.targetFX = AddIcon(content, "Points", "icons/bolt", {-end, kFaceRise}, 92).Object();
  AddImage(content, "Glow", "ui/glow", {{end, kFaceRise}, {170, 170}}, kWhite.WithAlpha(0.7f));
  panel.rewardIcon = AddIcon(content, "Reward", "", {end, kFaceRise}, 108);
  AddSway(panel.rewardIcon->Object());

  const Labelled time = AddPill(content, "Time", "", deep, {{0, -kPanelSize.y / 2 - 4}, {230, 56}});
  time.object.Add<WeeklyProgressionTimePanel>().timeText = time.text;
}

SceneObject& AddLockedLook(SceneObject& face) {
  SceneObject& locked = AddRect(face, "Lock");
  AddIconText(locked, "Notice", "icons/lock",
              "WEEKLY PRIZES AT LEVEL " + std::to_string(WeeklyProgressionService::kFirstActiveLevel),
              OutlinedText(44, Hue::Violet), {0, kFaceRise});
  return locked;
}

void AddFlyingScrews(WeeklyProgressionPanel& panel, SceneObject& parent) {
  SceneObject& screws = AddRect(parent, "Collected", {.size = {240, 240}});
  AddSunburst(screws, {}, 420);
  AddIcon(screws, "Left", "icons/bolt", {-62, -26}, 150);
  AddIcon(screws, "Right", "icons/bolt", {62, -26}, 150);
  AddIcon(screws, "Top", "icons/bolt", {0, 40}, 180);
  panel.collectedText = AddText(screws, "Count", "", OutlinedText(110), {{0, -130}, {300, 130}});
  screws.SetActive(false);
  panel.collectedFX = screws;
  panel.fxStart = {400, -800};
  panel.fxBend = {-200, -800};
}

}  // namespace

WeeklyProgressionPanel& AddWeeklyProgressionPanel(SceneObject& parent, Vec2 at) {
  Button& button = AddPictureButton(parent, "Weekly", "ui/button_violet", {at, kPanelSize});
  WeeklyProgressionPanel& panel = button.Object().Add<WeeklyProgressionPanel>();
  button.onClick.Add(&panel, &WeeklyProgressionPanel::OnShowPopup);

  SceneObject& normal = AddRect(FaceOf(button), "Normal");
  AddBar(panel, normal, kPanelSize.x);
  // The lock check needs contentVS, so the two are set together. The plain bar keeps the default
  // false and has no switcher.
  panel.checkLock = true;
  panel.contentVS = button.Object().Add<VisualStateSwitcher>();
  panel.contentVS->AddLook("Normal", {normal}, [&button] { button.interactable = true; });
  // The looks also switch the press, so a locked bar does not open the popup.
  panel.contentVS->AddLook("Lock", {AddLockedLook(FaceOf(button))},
                           [&button] { button.interactable = false; });
  // The screws hang on the button itself, not under "Normal", so they belong to neither look.
  AddFlyingScrews(panel, button.Object());
  return panel;
}

WeeklyProgressionPanel& AddWeeklyProgressionBar(SceneObject& parent, Vec2 at, float width) {
  SceneObject& plate = AddPlate(parent, "WeeklyBar", Hue::Violet, {at, {width, kPanelSize.y}}).Object();
  WeeklyProgressionPanel& panel = plate.Add<WeeklyProgressionPanel>();
  AddBar(panel, plate, width);
  return panel;
}

}  // namespace pinfall
