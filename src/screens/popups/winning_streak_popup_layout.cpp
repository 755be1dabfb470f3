/*
 * Lays out the popup that explains the winning streak as a column of rungs, one for each number of
 * wins from 1 to kLongest, with the rewards beside it. The template's Build puts a
 * WinningStreakPopup on the root, and both the frame's close button and GOT IT lead to its
 * OnClose. The frame also gets a switcher whose single look is the ladder.
 */
#include "screens/kit/kit.h"
#include "screens/popups/streak_layout.h"
#include "screens/popups/winning_streak_popup.h"
#include "screens/screen_templates.h"

namespace pinfall {
namespace {

void AddRung(SceneObject& ladder, int wins) {
  SceneObject& rung = AddWell(ladder, "Rung", {.size = {760, 150}}).Object();
  AddIcon(rung, "Flame", "icons/flame", {-300, 0}, 100);
  AddText(rung, "Wins", wins == 1 ? "1 win" : std::to_string(wins) + " wins",
          Aligned(PlainText(56), HorizontalAlign::Left), {{-110, 0}, {240, 100}});
  AddIcon(rung, "Arrow", "icons/next", {50, 0}, 76);
  AddStreakRewards(rung, wins, {235, 0}, 124);
  // The delay grows with the wins, 0.1 for the first rung and 0.3 for the third, so the rungs
  // appear one after another.
  AddPopIn(rung, 0.1f * static_cast<float>(wins));
}

void Build(SceneObject& root) {
  const PopupParts popup =
      AddPopup(root, {.title = "WINNING STREAK", .size = {900, 1200}, .hue = Hue::Orange});
  WinningStreakPopup& view = root.Add<WinningStreakPopup>();
  popup.close->onClick.Add(&view, &WinningStreakPopup::OnClose);

  AddText(popup.frame, "Promise", "Win levels in a row to start\nthe next with free boosters!", BodyText(),
          {{0, 410}, {760, 150}});
  SceneObject& ladder = AddColumn(popup.frame, "Ladder", 18, {{0, 70}});
  for (int wins = 1; wins <= WinningStreak::kLongest; ++wins) AddRung(ladder, wins);
  AddText(popup.frame, "Warning", "Quitting a level ends the streak.", BodyText(44, Palette::kSoftInk),
          {{0, -250}, {760, 80}});
  AddTextButton(popup.frame, "OK", "GOT IT", Hue::Green, {{0, -415}})
      .onClick.Add(&view, &WinningStreakPopup::OnClose);

  view.state = popup.frame.Add<VisualStateSwitcher>();
  view.state->AddLook("Normal", {ladder});
}

}  // namespace

Template WinningStreakPopupTemplate() { return {"WinningStreakPopup", Build}; }

}  // namespace pinfall
