/*
 * Builds the pause popup with its menu, its two answer buttons and one warning for each possible
 * streak. The switcher gathers these into looks and changes the title along with them. Pause
 * selects looks by number, so the order in which they are added is part of the contract between
 * the two.
 */
#include "game/progression/winning_streak.h"
#include "screens/kit/kit.h"
#include "screens/popups/pause.h"
#include "screens/popups/streak_layout.h"
#include "screens/screen_templates.h"

namespace pinfall {
namespace {

// Shared by both kinds of warning, so they fill the same space and only the look decides which is
// seen.
constexpr Place kWarning{{0, 125}, {760, 520}};

SceneObject& AddMenu(SceneObject& frame, Pause& view) {
  SceneObject& menu = AddRect(frame, "Menu");
  view.Connect(AddSoundSwitches(menu, {0, 170}));
  AddIconTextButton(menu, "Restart", "icons/restore", "RESTART", Hue::Blue, {{-195, -165}, {370, 140}})
      .onClick.Add(&view, &Pause::OnRechallengeBtnlicked);
  AddIconTextButton(menu, "Home", "icons/home", "HOME", Hue::Red, {{195, -165}, {370, 140}})
      .onClick.Add(&view, &Pause::OnHomeBtnlicked);
  AddIconTextButton(menu, "Resume", "icons/play", "CONTINUE", Hue::Green, {{0, -335}, {760, 160}})
      .onClick.Add(&view, &Pause::OnContinueBtnlicked);
  return menu;
}

// Neither lies where the home button was, so a double tap on that one confirms nothing.
SceneObject& AddAnswers(SceneObject& frame, Pause& view) {
  // The menu's home button reaches down to y = -235, while these begin at -255 and extend
  // downwards.
  SceneObject& answers = AddRect(frame, "Answers");
  // Has the same handler as HOME in the menu; it confirms because the look is no longer kMenu.
  AddIconTextButton(answers, "Home", "icons/quit", "QUIT", Hue::Red, {{-225, -335}, {310, 160}})
      .onClick.Add(&view, &Pause::OnHomeBtnlicked);
  AddTextButton(answers, "Resume", "CONTINUE", Hue::Green, {{165, -335}, {430, 160}})
      .onClick.Add(&view, &Pause::OnContinueBtnlicked);
  return answers;
}

SceneObject& AddQuitWarning(SceneObject& parent) {
  SceneObject& warning = AddRect(parent, "ConfirmQuit", kWarning);
  AddWell(warning, "Well", {{0, 50}, {760, 420}});
  AddPulse(AddIcon(warning, "Heart", "icons/broken_heart", {0, 50}, 320).Object());
  AddText(warning, "Message", "Leave now, and this level\nstarts over next time.", BodyText(),
          {{0, -265}, {760, 160}});
  return warning;
}

SceneObject& AddStreakWarning(SceneObject& parent, int streak) {
  SceneObject& warning = AddRect(parent, "StreakWarning", kWarning);
  AddWell(warning, "Well", {{0, 50}, {760, 420}});
  // The track is built for a fixed length, hence one warning for each streak.
  AddStreakTrack(warning, streak, {0, 50});
  AddText(warning, "Message", "You will lose your winning streak\nand its free boosters!", BodyText(),
          {{0, -265}, {760, 160}});
  return warning;
}

void Build(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.title = "PAUSED", .size = {900, 1020}});
  Pause& view = root.Add<Pause>();
  popup.close->onClick.Add(&view, &Pause::OnCloseBtnlicked);

  SceneObject& warnings = AddRect(popup.frame, "Warnings");
  // This is the parent of all the warnings, the plain one included. Pause can therefore unfold it
  // for any streak, even 0, where the plain warning is the one selected.
  view.winningStreakPanel = warnings;
  view.confirmQuitPanel = AddQuitWarning(warnings);
  SceneObject& answers = AddAnswers(popup.frame, view);

  // Refers to the title text in the scene, not to the local `popup`, so the callbacks can run
  // after Build has returned.
  const auto titled = [&title = popup.title](const char* text) {
    return [&title, text] { title.text = text; };
  };
  VisualStateSwitcher& looks = popup.frame.Add<VisualStateSwitcher>();
  view.contentVS = looks;
  // Must come first and the plain warning second, to match kMenu = 0 and kConfirmQuit = 1.
  looks.AddLook("Menu", {AddMenu(popup.frame, view)}, titled("PAUSED"));
  looks.AddLook("ConfirmQuit", {view.confirmQuitPanel, answers}, titled("QUIT LEVEL?"));
  // Starts at 1 because a streak of 0 uses the plain warning. Streak1 becomes look 2, which is
  // kConfirmQuit + 1.
  for (int streak = 1; streak <= WinningStreak::kLongest; ++streak) {
    looks.AddLook("Streak" + std::to_string(streak), {AddStreakWarning(warnings, streak), answers},
                  titled("QUIT LEVEL?"));
  }
}

}  // namespace

Template PauseTemplate() { return {"Pause", Build}; }

}  // namespace pinfall
