/*
 * Lays out the controls around the board: pause, level, timer, hard badge, tickets and boosters.
 * They all hang under one "Controls" object, whose CanvasGroup lets HudGate switch their input
 * together. The widgets that change during play are handed to GameManager, which updates them from
 * then on.
 */
#include "game/dev/gm_ui_helper.h"
#include "puzzle/session/game_manager.h"
#include "screens/ingame/game_scene.h"
#include "screens/ingame/power_up_button.h"
#include "screens/kit/kit.h"
#include "screens/shop/shop_widgets.h"

namespace pinfall {
namespace {

constexpr float kTopRow = 862;
constexpr float kTimerRow = 756;
constexpr float kBoosterRow = -746;

// The controls answer only while the stage runs. Whatever has paused it can then rely on being the one that
// resumes it, and nothing is bought for a stage that is over.
class HudGate : public Component {
 public:
  HudGate(CanvasGroup& controls, GameManager& manager) : controls(controls), manager(manager) {}

 private:
  // Copied anew each frame, so a value that other code writes to this group's interactable does
  // not last. To block the controls, change what IsRunning answers.
  void LateUpdate() override { controls->interactable = manager->IsRunning(); }

  Handle<CanvasGroup> controls;
  Handle<GameManager> manager;
};

void AddTimer(SceneObject& hud, GameManager& manager) {
  const IconLabelled timer = AddCounter(hud, "Timer", "icons/clock", "", {{8, kTimerRow}, {290, 84}});
  manager.TimerText = timer.text;
  manager.timerImage = timer.icon;
  // The manager gets these as a plain list, so their order matters. The first is the icon that the
  // counter starts with.
  manager.timerSprites = {Sprite("icons/clock"), Sprite("icons/clock_low"), Sprite("icons/clock_added")};
}

SceneObject& AddHardBadge(SceneObject& hud) {
  // Shares the timer's row without touching it: the timer spans -137 to 153, and the badge 270 to
  // 500.
  const IconLabelled badge = AddCounter(hud, "Hard", "icons/skull", "HARD", {{385, kTimerRow}, {230, 68}});
  badge.object.Require<Image>().color = Palette::kRed;
  badge.text.style = OutlinedText(42, Hue::Red);
  AddSway(badge.icon.Object(), 8, 1.6f);
  badge.object.SetActive(false);
  return badge.object;
}

}  // namespace

void AddHud(SceneObject& canvas, GameManager& manager) {
  SceneObject& hud = AddRect(canvas, "Controls");
  hud.Add<HudGate>(hud.Add<CanvasGroup>(), manager);
  canvas.Add<GMUIHelper>().uiObjects = {hud};

  Button& pause = AddIconButton(hud, "Pause", "icons/pause", Hue::Blue, {{-436, kTopRow - 10}});
  pause.onClick.Add(&manager, &GameManager::Pause);
  manager.pauseBtn = pause.Object();

  SceneObject& level = AddRect(hud, "Level", {{0, kTopRow + 6}, {260, 90}});
  // The scale enlarges box and text alike: 260 x 90 shows as 338 x 117, and the 46 text as about
  // 60.
  level.SetLocalScale(1.3f);
  manager.levelText = AddText(level, "Text", "", OutlinedText(46));
  AddTimer(hud, manager);
  manager.hardLevelDisplay = AddHardBadge(hud);
  AddTicketPanel(hud, "ingame", {{360, kTopRow}, {270, 80}});

  const BoosterButtons boosters = AddBoosterButtons(hud, {0, kBoosterRow});
  manager.undoBtn = boosters.undo;
  manager.retryBtn = boosters.retry;
  manager.unscrewBtn = boosters.unscrew;
  manager.hammerBtn = boosters.hammer;
}

}  // namespace pinfall
