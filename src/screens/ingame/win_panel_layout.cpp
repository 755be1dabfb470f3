/*
 * Builds the objects of the level-complete panel in code and hands them to a WinPanel, which later
 * only switches them and fills in their texts. AddWinPanel adds the component first, because the
 * builders below write its handles and bind buttons to it. The check mark, the congratulation and
 * the milestone share one dimmed body, while the reward popup hangs on the root, added after that
 * body. Texts that depend on the result start empty.
 */
#include "puzzle/session/game_manager.h"
#include "screens/ingame/win_panel.h"
#include "screens/kit/kit.h"
#include "screens/shop/shop_widgets.h"

namespace pinfall {
namespace {

// Shared by the continue buttons of both stages, so that they match in size.
constexpr Vec2 kContinueSize{560, 170};

SceneObject& AddCheck(SceneObject& body) {
  SceneObject& check = AddRect(body, "Check");
  AddSunburst(check, {0, 120}, 900, Palette::kLime);
  // AddStarBurst leaves this off; without it the stars would not fly when WinPanel::Show switches
  // the check on.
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
  // Mirrors one star to each side: -1 gives x - 310, an angle of 18 and a delay of 0.32, and 1
  // gives x + 310, an angle of -18 and a delay of 0.48, so the left star comes first.
  for (const float side : {-1.0f, 1.0f}) {
    SceneObject& star = AddIcon(parent, "Star", "icons/star", at + Vec2{310 * side, -30}, 190).Object();
    star.SetLocalAngle(-18 * side);
    AddPopIn(star, 0.4f + 0.08f * side);
    AddBob(star, 10 * side);
  }
  AddSparkles(parent, at, {900, 560}, Palette::kCream);
}

void AddResult(SceneObject& column, WinPanel& panel) {
  SceneObject& result = AddRect(column, "Result", {.size = {1000, 1000}});
  AddTrophy(result, {0, 30});
  AddPopIn(AddRibbon(result, "LEVEL COMPLETE", {0, 380}).object);
  panel.timeText = AddText(result, "Time", "", OutlinedText(58, Hue::Violet), {{0, -260}, {940, 80}});

  const IconLabelled pieces = AddCounter(result, "Puzzle", "icons/puzzle", "", {{10, -400}, {300, 110}});
  pieces.text.style = OutlinedText(76);
  AddPopIn(pieces.object, 0.55f);
  // The text has to stay a direct child of the counter: WinPanel shows and hides the whole counter
  // through the text's parent.
  panel.txtPuzzle = pieces.text;
}

IAPItem& AddHiddenOffer(SceneObject& column, std::string_view productId) {
  IAPItem& offer = AddOfferBanner(column, productId);
  // The offers have to start hidden, because CheckAndShowPromoteIap returns without touching them
  // when the remote configuration is absent or turns them off.
  offer.Object().SetActive(false);
  return offer;
}

void AddWaysOn(SceneObject& column, WinPanel& panel) {
  SceneObject& row = AddRect(column, "Buttons", {.size = {1000, 220}});
  Button& next = AddTextButton(row, "Continue", "CONTINUE", Hue::Green, {.size = kContinueSize});
  next.onClick.Add(&panel, &WinPanel::ContinueResult);
  AddPulse(next.Object(), 0.03f);
  // This spans x from -475 to -325 and the centred continue button from -280 to 280, which leaves
  // 45 between them.
  Button& shop = AddIconButton(row, "Shop", "icons/shop", Hue::Orange, {{-400, 0}, {150, 156}});
  shop.onClick.Add(&panel, &WinPanel::FocusShop);
  panel.shopBtn = shop.Object();
}

SceneObject& AddStage(SceneObject& body, std::string name) {
  SceneObject& stage = AddRect(body, std::move(name));
  AddBackdrop(stage, Color::Hex(0x8a5cf0), Color::Hex(0x2d2470));
  return stage;
}

SceneObject& AddCongrats(SceneObject& body, WinPanel& panel) {
  SceneObject& congrats = AddStage(body, "Congrats");
  // Raised by half the clearance, which centres the column in the space left above the banner. Its
  // children stack in the order they are added, so an offer stands between the result and the
  // buttons.
  SceneObject& column = AddColumn(congrats, "Column", 30, {{0, kBannerClearance / 2}});
  AddResult(column, panel);
  panel.starterPack = AddHiddenOffer(column, ProductIds::kStarterPack);
  panel.removeAd = AddHiddenOffer(column, ProductIds::kRemoveAds);
  panel.removeAdPack = AddHiddenOffer(column, ProductIds::kRemoveAdsBundle);
  panel.shopTicketConfigAsset = ShopTicketConfigAsset::Load();
  AddWaysOn(column, panel);
  AddConfetti(congrats);
  return congrats;
}

CanvasGroup& AddMilestone(SceneObject& body, WinPanel& panel, GameManager& manager) {
  SceneObject& screen = AddStage(body, "Milestone");
  SceneObject& frame = AddImage(screen, "Frame", "ui/popup_frame", {{0, 110}, {920, 940}}).Object();
  AddTitlePlate(frame, "MILESTONE", Hue::Blue, {{0, -8}, {}, Anchor::kTop});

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
  // Unlike the first continue button, this one goes straight to the manager, with the same call
  // that ContinueResult makes when no milestone is in progress. The lambda holds a reference, so
  // the manager must outlive the button.
  next.onClick.Add(&manager, [&manager] { manager.NextLevelBtn(false); });
  // It comes once the bar has filled.
  AddPopIn(next.Object(), 0.8f);
  // The group sits on the whole stage, so IShowMilestone can fade everything in it with one alpha.
  return screen.Add<CanvasGroup>();
}

SceneObject& AddRewardPopup(SceneObject& root, WinPanel& panel, GameManager& manager) {
  SceneObject& object = AddRect(root, "RewardPopup");
  // Without a close button, CLAIM is the only button here. It calls the manager; hiding the popup
  // is left to WinPanel::ClaimedReward.
  const PopupParts popup = AddPopup(
      object,
      {.title = "REWARD", .size = {920, 1000}, .hue = Hue::Orange, .closeButton = false, .at = {0, 80}});
  AddSunburst(popup.frame, {0, 140}, 620);
  AddBob(AddIcon(popup.frame, "Gift", "icons/gift_open", {0, 150}, 380).Object());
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
  // Show does not switch the root on, only parts below it, so activating the panel is up to its
  // user.
  root.SetActive(false);
  return panel;
}

}  // namespace pinfall
