/*
 * Builds the scrolling ladder and the template for its rows. A row is a nut on a rod with a card
 * beside it, and its item component gets handles to the parts that change. Three named looks
 * restyle nut, card and rod together, so the component switches a row by name without knowing its
 * pictures.
 */
#include "screens/kit/kit.h"
#include "screens/popups/weekly_progression_list.h"

namespace pinfall {
namespace {

// Used for the row's own rectangle and for the list's cell size, which have to agree or rows would
// overlap or drift apart.
constexpr Vec2 kRowSize{780, 170};
constexpr float kRodX = -305;
constexpr float kRewardX = 130;

void BuildRow(SceneObject& root) {
  SetRect(root, {.size = kRowSize});
  auto& item = root.Add<WeeklyProgressionListItem>();

  // One unit higher than the row, 171 against 170, so that the rods of neighbouring rows meet
  // without a seam.
  Image& rod = AddFill(root, "Rod", kWhite, {{kRodX, 0}, {22, kRowSize.y + 1}});
  Image& nut = AddImage(root, "Nut", "ui/road_node_locked", {{kRodX, 0}, {146, 146}});
  item.levelText = AddText(nut.Object(), "Level", "", OutlinedText(50), {.size = {76, 70}});

  Image& card = AddCard(root, "Card", CardLook::Plain, {{80, -8}, {590, 164}});
  SceneObject& face = AddRect(card.Object(), "Face", {{0, 10}});
  AddIcon(face, "Points", "icons/bolt", {-220, 0}, 76);
  item.requireText =
      AddText(face, "Require", "", Aligned(PlainText(52), HorizontalAlign::Left), {{-100, 0}, {140, 70}});
  SceneObject& shine = AddSunburst(face, {kRewardX, 0}, 190);
  item.rewardIcon = AddIcon(face, "Reward", "", {kRewardX, 0}, 116);
  item.quantityText = AddText(face, "Quantity", "", OutlinedText(50), {{kRewardX + 100, -16}, {100, 70}});
  item.checkIcon = AddImage(face, "Claimed", "ui/round_green", {{kRewardX + 40, -2}, {100, 100}});
  // A child of the green disc, so hiding `checkIcon` hides the tick with it.
  AddIcon(item.checkIcon->Object(), "Check", "icons/check", {0, 4}, 62);
  SceneObject& lock = AddIcon(face, "Lock", "icons/lock", {10, 0}, 60).Object();

  const auto look = [&](std::string_view nutPicture, CardLook cardLook, Color rodColor) -> Action {
    // Runs long after this builder has returned. The references are to parts of the row, which
    // live as long as it does; the picture's name is a view that is not copied, so it has to come
    // from a literal.
    return [&nut, &card, &rod, nutPicture, cardLook, rodColor] {
      nut.sprite = Sprite(nutPicture);
      card.sprite = CardSprite(cardLook);
      rod.color = rodColor;
    };
  };
  item.contentVS = root.Add<VisualStateSwitcher>();
  // The lists hold what belongs to one look alone: the shine to "Active", the lock to "Lock".
  // Check mark and reward are switched by the item itself.
  item.contentVS->AddLook("Active", {shine}, look("ui/road_node_current", CardLook::Gold, Palette::kGreen));
  item.contentVS->AddLook("Pass", {}, look("ui/road_node_done", CardLook::Locked, Palette::kGreen));
  item.contentVS->AddLook("Lock", {lock}, look("ui/road_node_locked", CardLook::Plain, Palette::kGrey));
}

}  // namespace

WeeklyProgressionList& AddWeeklyProgressionList(SceneObject& parent, const Place& place) {
  auto& view = AddScrollView<RecyclingList>(parent, "Steps", Flow::Up, place);
  view.cellSize = [](int) { return kRowSize.y; };
  view.padding = 10;
  // Shares the scroll view's object, so the list and the view it drives live and die together.
  auto& list = view.Object().Add<WeeklyProgressionList>();
  list.loopListView = view;
  list.itemTemplate = {"WeeklyProgressionItem", BuildRow};
  return list;
}

}  // namespace pinfall
