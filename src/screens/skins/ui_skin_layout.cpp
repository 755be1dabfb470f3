/*
 * Assembles the skin shop: a page and a toggle each for hats, screws and backgrounds. A page holds
 * a preview, a scrolling grid and the controls. The parts are linked by events, so a selection in
 * the list reaches the preview's Show and an unlock reaches its Celebrate. Cells are only
 * described here, by a template handed to the list.
 */
#include "screens/kit/kit.h"
#include "screens/skins/random_tab_content.h"
#include "screens/skins/skin_preview.h"

namespace pinfall {
namespace {

constexpr Vec2 kPreviewAt{0, 590};
constexpr float kTabsY = 226;
constexpr Vec2 kTabSize{326, 116};
// The tab's width of 326 and a gap of 10.
constexpr float kTabPitch = 336;
// It runs on behind the home's tab bar.
constexpr Place kPanel{{0, -290}, {1100, 1030}};
constexpr Place kGrid{{0, -168}, {1020, 660}};
constexpr Vec2 kCellSize{310, 204};
// There are fewer backgrounds, so their cells can be taller.
constexpr Vec2 kBackgroundCellSize{310, 306};
constexpr Vec2 kControlSize{440, 134};
// Unlock and equip share this place, and random mirrors it at -235. Half a button is 220 wide,
// which leaves a gap of 30 in the middle.
constexpr Vec2 kControlAt{235, -566};

// `iconScale` fits a picture at its own size into the cell.
template <class Cell>
void BuildCell(SceneObject& root, Vec2 size, float iconScale) {
  SetRect(root, {.size = size});
  root.Add<Image>().color = kClear;
  // Held as a SkinItem whatever Cell is, so Cell must derive from it.
  SkinItem& cell = root.Add<Cell>();
  cell.itemConfigAsset = ItemDataAsset::Load();
  root.Add<Button>().onClick.Add(&cell, &SkinItem::OnItemSelected);

  // What is drawn hangs from the face, so the press effect works on the whole picture and not on
  // the root, which holds the button.
  SceneObject& face = AddRect(root, "Face");
  AddPressEffect(root, face);
  // Made before the card and a little larger, so it shows as a rim around it.
  cell.selectedIcon = AddPanel(face, "Selected", Palette::kBlue, {{0, 4}, {16, 10}, Anchor::kFill}).Object();
  Image& card = AddCard(face, "Card", CardLook::Plain, kFillParent);
  SceneObject& holder = AddRect(face, "Holder", {{0, 10}});
  // The scale is on the holder and not on the icon, so resizing the icon leaves it alone.
  holder.SetLocalScale(iconScale);
  cell.iconImage = AddIcon(holder, "Icon", "", {}, 140);
  cell.nameText = AddText(face, "Name", "", PlainText(48, Palette::kSoftInk), {{0, 10}, {240, 70}});

  const IconLabelled price =
      AddCounter(face, "Price", "icons/ticket", "", {{-72, 50}, {112, 48}, Anchor::kBottomRight});
  cell.priceText = price.text;
  SceneObject& lock = AddImage(face, "Lock", "icons/lock", {{42, -44}, {56, 56}, Anchor::kTopLeft}).Object();
  SceneObject& worn =
      AddImage(face, "Worn", "ui/round_green", {{-48, 60}, {72, 72}, Anchor::kBottomRight}).Object();
  AddIcon(worn, "Check", "icons/check", {0, 3}, 46);

  // The action runs after BuildCell has returned. It refers to the card's Image in the scene, not
  // to a local, and holds its own copy of the look.
  const auto as = [&card](CardLook look) -> Action {
    return [&card, look] { card.sprite = CardSprite(look); };
  };
  cell.looks = root.Add<VisualStateSwitcher>();
  cell.looks->AddLook("Equipped", {worn}, as(CardLook::Selected));
  cell.looks->AddLook("Normal", {}, as(CardLook::Plain));
  cell.looks->AddLook("Locked", {lock, price.object}, as(CardLook::Locked));
}

// The kind is copied into the builder, which runs later, when a cell is made. A new kind needs a
// case here, or its cells would be bare roots without the SkinItem that the list needs.
Template CellTemplate(ItemType kind) {
  return {"SkinItem", [kind](SceneObject& root) {
            switch (kind) {
              case ItemType::Hat:
                return BuildCell<SkinItem>(root, kCellSize, 0.86f);
              case ItemType::Screw:
                return BuildCell<SkinScrewItem>(root, kCellSize, 1);
              case ItemType::Background:
                return BuildCell<SkinItem>(root, kBackgroundCellSize, 1.02f);
            }
          }};
}

void AddControls(RandomTabContent& content) {
  SceneObject& root = content.Object();
  Button& random = AddIconTextButton(root, "Random", "icons/video", "RANDOM", Hue::Orange,
                                     {{-kControlAt.x, kControlAt.y}, kControlSize});
  Button& unlock =
      AddIconTextButton(root, "Unlock", "icons/ticket", "", Hue::Green, {kControlAt, kControlSize});
  Button& equip = AddTextButton(root, "Equip", "EQUIP", Hue::Blue, {kControlAt, kControlSize});
  random.onClick.Add(&content, &RandomTabContent::OnRandomUnlockButtonClicked);
  unlock.onClick.Add(&content, &RandomTabContent::OnUnlockButtonClicked);
  equip.onClick.Add(&content, &RandomTabContent::OnEquipButtonClicked);
  content.randomButton = random;
  content.unlockButton = unlock;
  content.equipButton = equip;
  content.priceUnlockText = LabelOf(unlock);

  content.controls = root.Add<VisualStateSwitcher>();
  content.controls->AddLook("Locked", {unlock.Object()});
  // The label is chosen from `interactable` when this look is applied, so set `interactable`
  // before switching to "Unlocked".
  content.controls->AddLook("Unlocked", {equip.Object()},
                            [&equip] { LabelOf(equip).text = equip.interactable ? "EQUIP" : "EQUIPPED"; });
}

// Content must derive from RandomTabContent, through which the page is wired up.
template <class Content>
TabContent& AddContent(SceneObject& shop, std::string name, ItemType kind) {
  SceneObject& root = AddRect(shop, std::move(name));
  // Switched off before the preview is added, because its OnEnable uses handles that are not set
  // until the page is built. TabItem::OnToggle switches the page on.
  root.SetActive(false);
  RandomTabContent& content = root.Add<Content>();
  content.itemType = kind;
  content.itemConfigAsset = ItemConfigAsset::Load();

  SkinPreview& preview = AddSkinPreview(root, kind, kPreviewAt);
  AddImage(root, "Panel", "ui/popup_frame", kPanel);
  // Three cells of 310 take 930 of the grid's 1020, which leaves 90 for gaps.
  ScrollView& grid = AddScrollGrid(root, "Grid", 3, {14, 0}, kGrid);
  SkinList& list = grid.Object().Add<SkinList>();
  list.itemContainer = grid.content->Object();
  list.cellTemplate = CellTemplate(kind);
  content.skinList = list;
  AddControls(content);

  // Connected while the list is still empty, so that the first selection is not missed.
  list.OnItemSelected.Add(&preview, &SkinPreview::Show);
  content.OnUnlocked.Add(&preview, &SkinPreview::Celebrate);
  return content;
}

void AddTab(UISkin& shop, ToggleGroup& tabs, std::string name, std::string_view icon, std::string label,
            TabContent& content) {
  // Counts the tabs before this one is added: 0, 1 and 2 give -336, 0 and 336. The row is centred
  // for three tabs only.
  const float x = kTabPitch * (static_cast<float>(shop.tabItems.size()) - 1);
  SceneObject& root = AddFill(tabs.Object(), name, kClear, {{x, kTabsY}, kTabSize}).Object();
  SceneObject& face = AddPlate(root, "Face", Hue::Grey, kFillParent).Object();
  AddPressEffect(root, face);
  Toggle& toggle = root.Add<Toggle>();
  toggle.checkMark = AddPlate(face, "On", Hue::Violet, kFillParent).Object();
  AddIconText(face, "Title", icon, std::move(label), OutlinedText(44), {0, 10});
  tabs.Add(toggle);

  TabItem& tab = root.Add<TabItem>();
  // The name is moved only now, since the root above needed it too.
  tab.id = std::move(name);
  tab.content = content;
  tab.toggle = toggle;
  toggle.onValueChanged.Add(&tab, &TabItem::OnToggle);
  // Both lists grow together, so a tab and its content have the same index.
  shop.tabItems.emplace_back(tab);
  shop.tabContents.emplace_back(content);
}

}  // namespace

void BuildSkinShop(SceneObject& root) {
  UISkin& shop = root.Add<UISkin>();
  SceneObject& pages = AddRect(root, "Pages");
  ToggleGroup& tabs = AddRect(root, "Kinds").Add<ToggleGroup>();
  // Tabs stand from left to right in the order of these calls, and the first is the one that
  // UISkin::Init opens.
  AddTab(shop, tabs, "Hats", "icons/hat", "HATS", AddContent<HatTabContent>(pages, "HatPage", ItemType::Hat));
  AddTab(shop, tabs, "Screws", "icons/screw", "SCREWS",
         AddContent<ScrewTabContent>(pages, "ScrewPage", ItemType::Screw));
  AddTab(shop, tabs, "Backgrounds", "icons/background", "SCENES",
         AddContent<BGTabContent>(pages, "BackgroundPage", ItemType::Background));
}

}  // namespace pinfall
