#include "puzzle/session/game_manager.h"
#include "screens/ingame/win_panel.h"
#include "screens/kit/kit.h"
#include "screens/shop/shop_widgets.h"

namespace pinfall {
namespace {

constexpr Vec2 kContinueSize{560, 170};

SceneObject& AddCheck(SceneObject& body) {
  SceneObject& check = AddRect(body, "Check");
  AddSunburst(check, {0, 120}, 900, Palette::kLime);
  AddStarBurst(check, {0, 120}).settings.playOnEnable = true;
  SceneObject& disc = AddImage(check, "Disc", "ui/round_green", {{0, 110}, {360, 360}}).Object();
  AddPopIn(AddIcon(disc, "Mark", "icons/check", {0, 16}, 230).Object(), 0.15f);
  AddPopIn(
      AddText(check, "Cheer", "WELL DONE!", OutlinedText(104, Hue::Green), {{0, -190}, {900, 140}}).Object(),
      0.25f);
  return check;
}

void AddTrophy(SceneObject& parent, Vec2 at) {
  AddSunburst(parent, at, 1000);
  SceneObject& trophy = AddIcon(parent, "Trophy", "icons/trophy", at, 400).Object();
  AddPopIn(trophy, 0.1f);
  AddSway(trophy, 4);
  for (const float side : {-1.0f, 1.0f}) {
    SceneObject& star = AddIcon(parent, "Star", "icons/star", at + Vec2{310 * side, -30}, 190).Object();
    star.SetLocalAngle(-18 * side);
    AddPopIn(star, 0.4f + 0.08f * side);
    AddBob(star, 10 * side);
  }
  AddSparkles(parent, at, {900, 560}, Palette::kCream);
}

IAPItem& AddOffer(SceneObject& parent, std::string_view productId) {
  IAPItem& offer = AddOfferBanner(parent, productId, {{0, -345}, {940, 0}});
  AddPopIn(offer.Object(), 0.3f);
  offer.Object().SetActive(false);
  return offer;
}

SceneObject& AddCongrats(SceneObject& body, WinPanel& panel) {
  SceneObject& congrats = AddRect(body, "Congrats");
  AddTrophy(congrats, {0, 330});
  AddPopIn(AddRibbon(congrats, "LEVEL COMPLETE", {0, 660}).object);
  panel.timeText = AddText(congrats, "Time", "", OutlinedText(56), {{0, 50}, {940, 80}});

  const IconLabelled pieces = AddCounter(congrats, "Puzzle", "icons/puzzle", "", {{10, -80}, {300, 110}});
  pieces.object.Require<Image>().color = kWhite.WithAlpha(0.18f);
  pieces.text.style = OutlinedText(76);
  AddPopIn(pieces.object, 0.55f);
  panel.txtPuzzle = pieces.text;

  panel.starterPack = AddOffer(congrats, ProductIds::kStarterPack);
  panel.removeAd = AddOffer(congrats, ProductIds::kRemoveAds);
  panel.removeAdPack = AddOffer(congrats, ProductIds::kRemoveAdsBundle);
  Button& next = AddTextButton(congrats, "Continue", "CONTINUE", Hue::Green, {{0, -620}, kContinueSize});
  next.onClick.Add(&panel, &WinPanel::ContinueResult);
  AddPulse(next.Object(), 0.03f);
  AddIconButton(congrats, "Shop", "icons/shop", Hue::Orange, {{-400, -620}, {150, 156}})
      .onClick.Add(&panel, &WinPanel::FocusShop);
  AddConfetti(congrats);
  return congrats;
}

CanvasGroup& AddMilestone(SceneObject& body, WinPanel& panel, GameManager& manager) {
  SceneObject& screen = AddRect(body, "Milestone");
  SceneObject& frame = AddImage(screen, "Frame", "ui/popup_frame", {{0, 110}, {920, 940}}).Object();
  AddTitlePlate(frame, "MILESTONE", Hue::Violet, {{0, -8}, {}, Anchor::kTop});

  SceneObject& box = AddRect(frame, "Reward", {{0, 150}, {400, 400}});
  AddSunburst(box, {}, 520);
  AddSway(AddIcon(box, "Gift", "icons/gift", {0, 20}, 290).Object());
  panel.txtTickedAmount = AddIconText(box, "Tickets", "icons/ticket", "", OutlinedText(76), {0, -160}).text;
  AddPopIn(box);
  panel.tickedBox = box;

  const ProgressBarParts bar = AddProgressBar(frame, "Progress", {{0, -150}, {720, 92}});
  panel.progress = bar.fill;
  panel.txtTicked = bar.text;
  AddText(frame, "Hint", "Fill the bar to open the gift!", BodyText(48, Palette::kSoftInk),
          {{0, -280}, {760, 90}});

  Button& next = AddTextButton(screen, "Next", "CONTINUE", Hue::Green, {{0, -480}, kContinueSize});
  next.onClick.Add(&manager, [&manager] { manager.NextLevelBtn(false); });
  // It comes once the bar has filled.
  AddPopIn(next.Object(), 0.8f);
  return screen.Add<CanvasGroup>();
}

SceneObject& AddRewardPopup(SceneObject& root, WinPanel& panel, GameManager& manager) {
  SceneObject& object = AddRect(root, "RewardPopup");
  const PopupParts popup = AddPopup(
      object,
      {.title = "REWARD", .size = {920, 1000}, .hue = Hue::Orange, .closeButton = false, .at = {0, 80}});
  AddSunburst(popup.frame, {0, 140}, 620);
  AddIcon(popup.frame, "Gift", "icons/gift_open", {0, 90}, 320);
  AddBob(AddIcon(popup.frame, "Ticket", "icons/ticket", {0, 250}, 220).Object());
  panel.txtRewardAmount =
      AddIconText(popup.frame, "Tickets", "icons/ticket", "", OutlinedText(96), {0, -140}).text;
  AddTextButton(popup.frame, "Close", "CLAIM", Hue::Green, {{0, -320}})
      .onClick.Add(&manager, &GameManager::ClaimTicked);
  AddConfetti(popup.body);
  return object;
}

}  // namespace

WinPanel& AddWinPanel(SceneObject& root, GameManager& manager) {
  auto& panel = root.Add<WinPanel>();
  panel.gameManager = manager;
  SceneObject& body = AddDimmedScreen(root);
  panel.checkGO = AddCheck(body);
  panel.congratsGO = AddCongrats(body, panel);
  panel.LevelCompleteScreen = AddMilestone(body, panel, manager);
  panel.rewardPopup = AddRewardPopup(root, panel, manager);
  root.SetActive(false);
  return panel;
}

}  // namespace pinfall
