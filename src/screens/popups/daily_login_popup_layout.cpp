/*
 * Builds the login calendar as a grid of day cards above two buttons. AddDay gives each card the
 * parts that DailyBonusItem::Init later fills, colours and switches, so the texts start empty. The
 * claim buttons are only stored here; DailyLoginPopup::Start connects them.
 */
#include "screens/kit/kit.h"
#include "screens/popups/daily_login_popup.h"
#include "screens/screen_templates.h"

namespace pinfall {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kCellSize{256, 280};
constexpr Vec2 kCellPitch{272, 288};
constexpr float kFirstRow = 330;

// The last day is a wide golden card with a chest.
DailyBonusItem& AddDay(SceneObject& frame, int day) {
  const bool isLast = day == DailyLoginPopup::kDays;
  // Columns run from -1 to 1 around the centre. Day 5 gets column 0 and row 1, so it lies at (0,
  // 42); day 7 is centred in row 2 at (0, -246).
  const int column = isLast ? 0 : (day - 1) % kColumns - 1;
  const int row = (day - 1) / kColumns;
  const Vec2 at{kCellPitch.x * static_cast<float>(column),
                kFirstRow - kCellPitch.y * static_cast<float>(row)};
  // The last card spans three columns: 256 + 2 * 272 = 800, the outer edges of the rows above.
  const Vec2 size{kCellSize.x + (isLast ? 2 * kCellPitch.x : 0), kCellSize.y};
  const CardLook coming = isLast ? CardLook::Gold : CardLook::Plain;

  Image& card = AddCard(frame, "Day" + std::to_string(day), coming, {at, size});
  SceneObject& cell = card.Object();
  DailyBonusItem& item = cell.Add<DailyBonusItem>();
  item.backgroundImage = card;
  // The order must match the index picked in Init: coming, today, past.
  item.backgroundSprites = {CardSprite(coming), CardSprite(CardLook::Selected), CardSprite(CardLook::Locked)};
  item.shine = AddSunburst(cell, {0, 4}, 230);
  // Children of the shine, so Init switches both with one call.
  AddSparkles(*item.shine, {}, size * 0.7f);
  item.txtDay = AddText(cell, "Day", "", PlainText(44, kWhite), {{0, 94}, {220, 56}});

  if (isLast) {
    AddSway(AddIcon(cell, "Chest", "icons/chest_open", {-250, 12}, 210).Object(), 3);
    AddSway(AddIcon(cell, "Gift", "icons/gift", {250, 12}, 190).Object(), -3);
    AddIcon(cell, "Second", "icons/ticket", {-26, 16}, 130).Object().SetLocalAngle(14);
  }
  // Moved aside on the last day to make room for the second ticket, which stands for the doubled
  // reward.
  AddIcon(cell, "Ticket", "icons/ticket", {isLast ? 22.0f : 0, 6}, 140);
  item.txtRewardAmount = AddText(cell, "Amount", "", OutlinedText(52), {{0, -74}, {200, 64}});

  item.checkTicket = AddImage(cell, "Claimed", "ui/round_green", {{66, -30}, {92, 92}}).Object();
  // A child of the green disc, so the two appear together.
  AddIcon(*item.checkTicket, "Check", "icons/check", {0, 4}, 58);
  AddPopIn(*item.checkTicket);
  return item;
}

void Build(SceneObject& root) {
  const PopupParts popup =
      AddPopup(root, {.title = "DAILY BONUS", .size = {960, 1320}, .hue = Hue::Orange, .at = {0, -10}});
  DailyLoginPopup& view = root.Add<DailyLoginPopup>();
  popup.close->onClick.Add(&view, &DailyLoginPopup::OnCloseBtnClicked);

  AddText(popup.frame, "Hint", "Come back every day for tickets!", PlainText(44, Palette::kSoftInk),
          {{0, 522}, {800, 60}});
  // Must go in calendar order, since the popup finds a day's card at `day - 1`.
  for (int day = 1; day <= DailyLoginPopup::kDays; ++day) view.items.emplace_back(AddDay(popup.frame, day));

  view.claim = AddTextButton(popup.frame, "Claim", "CLAIM", Hue::Green, {{-208, -490}, kHalfButtonSize});
  view.claimBonus = AddIconTextButton(popup.frame, "ClaimBonus", "icons/video", "+1", Hue::Orange,
                                      {{208, -490}, kHalfButtonSize});
  AddIcon(*LabelOf(*view.claimBonus).Object().Parent(), "Ticket", "icons/ticket", {}, 92);
}

}  // namespace

Template DailyLoginPopupTemplate() { return {"DailyLoginPopup", Build}; }

}  // namespace pinfall
