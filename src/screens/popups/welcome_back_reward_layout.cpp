/*
 * Builds the welcome back popup from the reward list in the config. Tickets get a wide card, and
 * other rewards get a tile in a grid plus an invisible starting point for their flying pictures.
 * `listBooster` gets one entry per reward in the gift's order, because the animation pairs the two
 * by position. The claim button and the chest share one spot, and the view shows one of them at a
 * time.
 */
#include "game/config/booster_config_asset.h"
#include "screens/kit/kit.h"
#include "screens/popups/welcome_back_reward.h"
#include "screens/screen_templates.h"

namespace pinfall {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kTileSize{236, 250};
// From centre to centre: it leaves 256 - 236 = 20 between columns and 262 - 250 = 12 between rows.
constexpr Vec2 kTilePitch{256, 262};
constexpr float kFirstRow = -10;
constexpr Vec2 kFoot{0, -510};

std::string Amount(const WelcomeBackConfigAsset::Reward& reward) {
  return "x" + std::to_string(reward.quantity);
}

// The picture is captured by value, since the template is used long after the call. It starts at
// scale 0 and tilted by 20, which the item's animation grows to 1 and turns back to 0.
Template FlyingImage(const Sprite& picture) {
  return {"Booster", [picture](SceneObject& root) {
            SetRect(root, {.size = {150, 150}});
            root.Add<Image>().sprite = picture;
            root.SetLocalScale(0);
            root.SetLocalAngle(20);
          }};
}

void BuildArrival(SceneObject& root) { AddStarBurst(root).Play(); }

// Answers the front icon, which the view uses as the start of the ticket flight.
SceneObject& AddTickets(SceneObject& frame, const WelcomeBackConfigAsset::Reward& reward) {
  SceneObject& card = AddCard(frame, "Tickets", CardLook::Gold, {{0, 262}, {748, 270}}).Object();
  AddSunburst(card, {-130, 12}, 240, kWhite);
  AddIcon(card, "Behind", "icons/ticket", {-165, 30}, 170).Object().SetLocalAngle(18);
  SceneObject& icon = AddIcon(card, "Icon", "icons/ticket", {-110, 4}, 190).Object();
  AddText(card, "Amount", Amount(reward), OutlinedText(130, Hue::Orange), {{140, 14}, {280, 160}});
  AddSparkles(card, {0, 10}, {680, 200});
  return icon;
}

// The flight is in `flights`, so that its pictures pass over every tile.
WelcomeBackRewardItem& AddBooster(SceneObject& tiles, SceneObject& flights,
                                  const WelcomeBackConfigAsset::Reward& reward) {
  // Counted before the new tile is added, so it is this tile's own index; `tiles` may therefore
  // hold nothing but tiles. Index 4 gives column 1 and row 1, which is x 0 and y -10 - 262 = -272.
  const int index = static_cast<int>(tiles.ChildCount());
  const int row = index / kColumns;
  const Vec2 at{kTilePitch.x * static_cast<float>(index % kColumns - 1),
                kFirstRow - kTilePitch.y * static_cast<float>(row)};
  const BoosterConfig* booster = BoosterConfigAsset::Load()->GetBoosterConfig(reward.name);
  const IconLabelled tile = AddRewardTile(tiles, reward.name, "", Amount(reward), {at, kTileSize});
  // A reward without a booster config still gets a tile, with the gift picture.
  tile.icon.sprite = booster ? booster->icon : Sprite("icons/gift");
  AddPopIn(tile.object, 0.15f + 0.07f * static_cast<float>(index));

  // The tile's place plus its icon's offset puts the start on the icon. This works because `tiles`
  // and `flights` are made with the same default place in the same frame.
  auto& item =
      AddRect(flights, reward.name, {at + tile.icon.Object().LocalPosition()}).Add<WelcomeBackRewardItem>();
  // Taken after the tile's picture is settled, so the copies that fly match it, the gift picture
  // included.
  item.imagePrefab = FlyingImage(tile.icon.sprite);
  item.fxReward = {"Arrival", BuildArrival};
  return item;
}

void Build(SceneObject& root) {
  const PopupParts popup = AddPopup(root, {.size = {920, 1340}, .closeButton = false, .at = {0, -40}});
  WelcomeBackReward& view = root.Add<WelcomeBackReward>();
  // The view keeps the same config that the tiles are built from, so what is granted is what is
  // shown.
  view.data = WelcomeBackConfigAsset::Load();
  AddRibbon(popup.frame, "WELCOME BACK!", {0, 640});
  AddText(popup.frame, "Hint", "We missed you!\nHere is a gift to get you going.",
          BodyText(46, Palette::kSoftInk), {{0, 480}, {780, 130}});

  SceneObject& tiles = AddRect(popup.frame, "Boosters");
  // Claiming is the only way out.
  Button& claim = AddTextButton(popup.frame, "Close", "CLAIM", Hue::Green, {kFoot});
  claim.onClick.Add(&view, &WelcomeBackReward::OnClaim);
  AddPulse(claim.Object());
  view.waiting = claim.Object();
  // The chest is both the goal of the flights and the sign that the gift is claimed. Claiming
  // turns it on before the flights read its position.
  view.targetPos = view.claimed = AddIcon(popup.frame, "Chest", "icons/chest_open", kFoot, 200).Object();
  AddPopIn(*view.claimed);

  SceneObject& flights = AddRect(popup.frame, "Flights");
  for (const auto& reward : view.data->rewardList) {
    const bool isTicket = reward.name == WelcomeBackConfigAsset::TICKET;
    if (isTicket) view.iconTicket = AddTickets(popup.frame, reward);
    // Tickets leave an empty entry to keep the positions in line: tickets and two boosters give an
    // empty entry and then two items.
    view.listBooster.emplace_back(isTicket ? nullptr : &AddBooster(tiles, flights, reward));
  }
  // The ticket card may have joined the frame after `flights`, so `flights` is moved to the end to
  // stay on top.
  flights.SetAsLastSibling();
  AddConfetti(root);
}

}  // namespace

Template WelcomeBackRewardTemplate() { return {"WelcomeBackReward", Build}; }

}  // namespace pinfall
