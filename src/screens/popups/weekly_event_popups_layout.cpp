/*
 * Builds the three weekly event popups: the ladder, the explanation and the prize. Each builder
 * adds its popup component to the root, ties the buttons to it and fills its handles. Changing
 * content, such as rows, icon and amount, is left empty here and set when the popup is shown. The
 * templates at the end pair a name with its builder.
 */
#include "screens/home/weekly_progression_panel.h"
#include "screens/kit/kit.h"
#include "screens/popups/weekly_event_popups.h"
#include "screens/popups/weekly_progression_list.h"
#include "screens/screen_templates.h"

namespace pinfall {
namespace {

constexpr char kEventTitle[] = "WEEKLY PRIZES";

void BuildProgression(SceneObject& root) {
  const PopupParts popup =
      AddPopup(root, {.title = kEventTitle, .size = {960, 1540}, .hue = Hue::Violet, .at = {0, 0}});
  auto& view = root.Add<WeeklyEventProgressionPopup>();
  popup.close->onClick.Add(&view, &WeeklyEventProgressionPopup::OnCloseButtonClicked);
  AddRoundButton(popup.frame, "Info", "icons/info", Hue::Blue, {{36, -24}, {120, 120}, Anchor::kTopLeft})
      .onClick.Add(&view, &WeeklyEventProgressionPopup::OnInfoButtonClicked);

  // The well reaches up to -110 + 570 = 460, which leaves the strip above it for the bar at 590.
  SceneObject& well = AddWell(popup.frame, "Well", {{0, -110}, {840, 1140}}).Object();
  view.weeklyProgressionList = AddWeeklyProgressionList(well, Inset(14, 12));
  view.weeklyProgressionPanel = AddWeeklyProgressionBar(popup.frame, {0, 590}, 840);
}

// A card with room for pictures on its left, around the origin of the object that is answered.
SceneObject& AddInfoStep(SceneObject& frame, int index, std::string words) {
  // Cards 0, 1 and 2 sit at 350, 80 and -190. They are 240 high with a step of 270, so 30 stays
  // free between them.
  const float y = 350 - 270 * static_cast<float>(index);
  SceneObject& card = AddCard(frame, "Step", CardLook::Plain, {{0, y}, {780, 240}}).Object();
  // The cards pop in one after another, after 0.1, 0.22 and 0.34 seconds.
  AddPopIn(card, 0.1f + 0.12f * static_cast<float>(index));
  AddText(card, "Words", std::move(words), BodyText(46), {{150, 10}, {410, 190}});
  // The arrow bridges the gap to the card above, so the first card has none. It spans 100 to 184
  // from this card's centre, while the gap runs from 120 to 150.
  if (index > 0) AddImage(card, "Arrow", "icons/arrow_down", {{-215, 142}, {84, 84}}, Palette::kYellow);
  // The words begin at 150 - 205 = -55, so pictures around -215 have about 160 to their right
  // before they meet the text.
  return AddRect(card, "Pictures", {{-215, 10}});
}

void BuildInfo(SceneObject& root) {
  const PopupParts popup =
      AddPopup(root, {.title = kEventTitle, .size = {960, 1300}, .hue = Hue::Violet, .at = {0, 120}});
  auto& view = root.Add<WeeklyEventInfoPopup>();
  popup.close->onClick.Add(&view, &WeeklyEventInfoPopup::OnCloseButtonClicked);
  const Labelled time = AddPill(popup.frame, "Time", "", DeepColor(Hue::Violet), {{0, 520}, {250, 60}});
  // The pill is built without words; its text is handed to the time panel.
  time.object.Add<WeeklyProgressionTimePanel>().timeText = time.text;

  SceneObject& win = AddInfoStep(popup.frame, 0, "Win levels to collect their screws");
  AddIcon(win, "Trophy", "icons/trophy", {-30, 4}, 170);
  AddIcon(win, "Screw", "icons/bolt", {70, -36}, 100);

  SceneObject& fill = AddInfoStep(popup.frame, 1, "Fill the bar to climb the ladder");
  // A fixed picture of a bar that is partly full. It does not follow the player's progress.
  AddProgressBar(fill, "Bar", {{22, -4}, {240, 56}}, Palette::kLime, DeepColor(Hue::Violet)).fill.fillAmount =
      0.7f;
  AddIcon(fill, "Screw", "icons/bolt", {-96, -4}, 100);

  SceneObject& prizes = AddInfoStep(popup.frame, 2, "Win a prize on every step!");
  AddIcon(prizes, "Ticket", "icons/ticket", {-88, 20}, 110).Object().SetLocalAngle(20);
  AddIcon(prizes, "Hammer", "icons/booster_hammer", {92, 20}, 120);
  AddIcon(prizes, "Chest", "icons/chest_open", {0, -10}, 160);

  // The day is plain text and is not read from the event's schedule, so the two have to be kept in
  // step by hand.
  AddText(popup.frame, "Hint", "A new ladder starts every Monday", PlainText(40, Palette::kSoftInk),
          {{0, -350}, {780, 56}});
  Button& play = AddTextButton(popup.frame, "Play", "PLAY", Hue::Green, {{0, -478}});
  play.onClick.Add(&view, &WeeklyEventInfoPopup::OnPlayButtonClicked);
  AddPulse(play.Object());
}

void BuildCollect(SceneObject& root) {
  SceneObject& body = AddDimmedScreen(root);
  auto& view = root.Add<CollectRewardPopup>();
  AddSunburst(body, {0, 60}, 1000);
  AddRibbon(body, "WEEKLY PRIZE!", {0, 540});

  // Icon and amount share this parent, so they pop in together, while the bobbing below moves the
  // icon alone.
  SceneObject& prize = AddRect(body, "Prize", {{0, 80}});
  AddPopIn(prize, 0.1f);
  view.rewardIcon = AddIcon(prize, "Icon", "", {}, 400);
  AddBob(view.rewardIcon->Object());
  // Show puts this picture in when a reward comes without an icon.
  view.fallbackIcon = Sprite("icons/gift");
  view.rewardAmountText = AddText(prize, "Amount", "", OutlinedText(130), {{0, -270}, {500, 160}});
  AddSparkles(body, {0, 80}, {700, 600});

  // Claiming is the only way out.
  Button& claim = AddTextButton(body, "Close", "CLAIM", Hue::Green, {{0, -480}});
  // The view, not the button, closes the popup: its handler pays first and then hides.
  claim.onClick.Add(&view, &CollectRewardPopup::OnClaimButtonClicked);
  AddPulse(claim.Object());
  AddConfetti(root);
}

}  // namespace

Template WeeklyEventProgressionPopupTemplate() { return {"WeeklyEventProgressionPopup", BuildProgression}; }
Template WeeklyEventInfoPopupTemplate() { return {"WeeklyEventInfoPopup", BuildInfo}; }
Template CollectRewardPopupTemplate() { return {"CollectRewardPopup", BuildCollect}; }

}  // namespace pinfall
