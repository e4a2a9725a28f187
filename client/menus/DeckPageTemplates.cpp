/*
 * Builds the object trees of the deck page and of the collection's unit item, and links the views'
 * fields to objects in them by path. Fill adds a scroll view with the cells, a header and the unit
 * list to a given page, then the item menu beside that scroll view, and puts the menu's and the
 * page's view data on the page itself. AddTemplates registers the unit item under the name the
 * list uses as its prefab. Paths are strings put together from object names, so renaming or moving
 * an object means changing its paths too.
 */
#include "menus/DeckPageTemplates.h"

#include <array>

#include "match_hud/TemplateKit.h"
#include "menus/DeckViewController.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_ui/LayoutAudit.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
namespace D = Menu::Deck::Data;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;
using Core::Adapters::DeckItemMenuType;

constexpr Color kClear{0, 0, 0, 0};
constexpr Color kBar{0.08f, 0.1f, 0.15f, 1};
// Fill gives this name to the list and AddTemplates registers the item under it, so both have to
// use the one constant.
constexpr char kItemTemplate[] = "Templates/UI/Menu/DeckUnitListItem";
// Offsets from the top of the content. The cells' centre lands at -120 - 40 = -160, the collection
// header's at -300 + 40 = -260 and the top of the unit list at -300 + 10 = -290.
constexpr float kCellsTop = -120;
constexpr float kCollectionTop = -300;

// A tap area over the whole element, the last child so it takes the taps.
TemplateObject& TapArea(TemplateObject& parent) {
  auto& button = Kit::Stretch(parent, "Button");
  Kit::Fill(button, kClear, true);
  button.With<T::ButtonData>();
  return button;
}

// The shard bar: its back, the filled part and the count over it.
void ShardsBar(TemplateObject& parent) {
  auto& progress = Kit::Rect(parent, "Progress", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {132, 24}, {0, 8});
  auto& bar = Kit::Rect(progress, "Bar", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {104, 22});
  Kit::Fill(bar, kBar);
  auto& fill = Kit::Stretch(bar, "Fill");
  auto& image = Kit::Fill(fill, Kit::kToken);
  // The fill spans the whole bar and shows only the share FillAmount gives, so progress changes
  // that number and not the width.
  image.Type = Platform::UI::ImageType::Filled;
  image.Fill = Platform::UI::FillMethod::Horizontal;
  image.FillAmount = 0;
  Kit::Text(Kit::Stretch(bar, "Shards"), "0/0", 16, Kit::kText);
  auto& mark = Kit::Rect(progress, "UpgradeMark", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {24, 24});
  Kit::Text(mark, "\u25B2", 20, Kit::kGreen);
  mark.Active = false;
}

TemplateObject Item() {
  auto root = Kit::Root("DeckUnitListItem", {0, 1}, {0, 1}, {0, 1}, {148, 214});
  auto& selection = Kit::Stretch(root, "Selection", {-4, -4});
  Kit::Fill(selection, Kit::kAmber);
  selection.Active = false;
  Kit::Fill(Kit::Stretch(root, "Card"), Kit::kPanelLight);
  Kit::Picture(Kit::Stretch(root, "Frame"), "icons/tierOneFrame");  // the frame of a unit not opened yet
  Kit::Picture(Kit::Centered(root, "Icon", {100, 100}, {0, 38}));
  Kit::ShrinkToFit(Kit::Label(root, "Name", "", 18, Kit::kText, {140, 26}, {0, -30}), 12);
  auto& leader = Kit::Rect(root, "Leader", {0, 1}, {0, 1}, {0, 1}, {30, 30}, {4, -4});
  Kit::Text(leader, "\u265B", 24, Kit::kAmber);
  leader.Active = false;
  auto& summoned = Kit::Rect(root, "InDeck", {0, 1}, {0, 1}, {0, 1}, {30, 30}, {4, -36});
  Kit::Text(summoned, "\u2714", 22, Kit::kGreen);
  summoned.Active = false;
  auto& badge = Kit::Rect(root, "ClassBadge", {1, 1}, {1, 1}, {1, 1}, {36, 36}, {-4, -4});
  Kit::Fill(badge, Kit::kPanel);
  Kit::Picture(Kit::Centered(badge, "Icon", {30, 30}));
  auto& level = Kit::Rect(root, "LevelInfo", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {140, 26}, {0, 36});
  Kit::ShrinkToFit(Kit::Label(level, "Level", "Level 1", 18, Kit::kAmber, {140, 26}), 12);
  ShardsBar(root);
  TapArea(root);
  // The item is a template of its own, so its paths start below its root. Icon is the portrait,
  // while ClassBadge/Icon is the class picture inside the badge.
  auto& v = root.With<D::DeckUnitListItemViewData>();
  v.itemButton = At("Button");
  v.itemBackground = At("Selection");
  v.icon = At("Icon");
  v.nameOfUnit = At("Name");
  v.leaderIcon = At("Leader");
  v.unitClassBadge = At("ClassBadge");
  v.unitClassIcon = At("ClassBadge/Icon");
  v.cardFrame = At("Frame");
  v.summonedIcon = At("InDeck");
  v.unitLevel = At("LevelInfo/Level");
  v.shardsNumber = At("Progress/Bar/Shards");
  v.shardsProgressIndicator = At("Progress/Bar");
  v.shardsProgressIndicatorFill = At("Progress/Bar/Fill");
  v.upgradeAvailableIcon = At("Progress/UpgradeMark");
  v.unitLevelInfoContainer = At("LevelInfo");
  v.unitLevelProgressContainer = At("Progress");
  return root;
}

// A cell of the deck: the selection back, the card, the unit's frame, portrait, class and
// level, the icon of the cell's kind, the tap area.
void Cell(TemplateObject& cells, const std::string& at, int index) {
  const std::string name = "Cell" + std::to_string(index);
  // The row is centred on index 2: 0 to 4 give x of -344, -172, 0, 172 and 344. At 150 wide the
  // cells leave gaps of 22 and span 838 of the row's 860.
  auto& cell = Kit::Rect(cells, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 180}, {(index - 2) * 172.0f, 0});
  auto& back = Kit::Stretch(cell, "MenuBackground", {-5, -5});
  Kit::Fill(back, Kit::kAmber);
  back.Active = false;
  Kit::Fill(Kit::Stretch(cell, "Card"), Kit::kPanelLight);
  // The unit's parts and the kind's icon are shown by the view once it knows the deck.
  auto& frame = Kit::Stretch(cell, "Frame");
  Kit::Picture(frame);
  frame.Active = false;
  auto& iconObject = Kit::Centered(cell, "Portrait", {112, 112}, {0, 16});
  Kit::Picture(Kit::Stretch(iconObject, "Icon"));
  iconObject.Active = false;
  auto& slot = Kit::Rect(cell, "SlotIcon", {0, 1}, {0, 1}, {0, 1}, {36, 36}, {4, -4});
  Kit::Picture(slot);
  slot.Active = false;
  auto& classes = Kit::Rect(cell, "ClassBadge", {1, 1}, {1, 1}, {1, 1}, {36, 36}, {-4, -4});
  Kit::Fill(classes, Kit::kPanel);
  Kit::Picture(Kit::Centered(classes, "Icon", {30, 30}));
  classes.Active = false;
  Kit::ShrinkToFit(Kit::Label(cell, "Level", "", 18, Kit::kAmber, {140, 26}, {0, -66}), 12);
  TapArea(cell);
  // Cells are part of the page, so their paths carry the page's prefix: the first cell's is the
  // page's path followed by /Scroll/Content/Cells/Cell0/.
  const std::string p = at + "/" + name + "/";
  auto& v = cell.With<D::DeckCellViewData>();
  v.itemButton = At(p + "Button");
  v.iconObject = At(p + "Portrait");
  v.icon = At(p + "Portrait/Icon");
  v.frame = At(p + "Frame");
  v.unitClassContainer = At(p + "ClassBadge");
  v.unitClassIcon = At(p + "ClassBadge/Icon");
  v.slotTypeIcon = At(p + "SlotIcon");
  v.unitLevel = At(p + "Level");
  v.backgroundForMenu = At(p + "MenuBackground");
}

// The entries in the order they show, with their captions.
struct EntryLook {
  DeckItemMenuType Type;
  // Names the button's object and ends its path, so it must be unique in the menu.
  const char* Object;
  const char* Caption;
};
// The order here becomes the order of the menu's item list, and so the order on screen. The size
// is written out: removing a row without lowering it would leave a last entry with null texts.
constexpr std::array<EntryLook, 7> kEntries{{{DeckItemMenuType::Remove, "Remove", "Remove"},
                                             {DeckItemMenuType::SetInClassCell, "SetInClassCell", "Add"},
                                             {DeckItemMenuType::ReplaceInClassCell, "ReplaceInClassCell", "Replace"},
                                             {DeckItemMenuType::SetInFreeTypeCell, "SetInFreeTypeCell", "Add to free cell"},
                                             {DeckItemMenuType::ReplaceInFreeTypeCell, "ReplaceInFreeTypeCell", "Replace in free cell"},
                                             {DeckItemMenuType::Upgrade, "Upgrade", "Upgrade"},
                                             {DeckItemMenuType::Info, "Info", "Info"}}};

void ItemMenu(TemplateObject& page, const std::string& at, D::DeckItemMenuListViewData& v) {
  // The menu is a child of the page and not of the scrolled content, so scrolling does not carry
  // it along; the menu view moves it after its target instead. The size is a start value: showing
  // the menu takes the width from the target and the height from the entries.
  auto& menu = Kit::Centered(page, "ItemMenu", {148, 100});
  menu.Tag = Platform::UI::kLiesOverTag;  // opened over the item it is for
  Kit::Fill(menu, {0.05f, 0.06f, 0.09f, 0.92f}, true);
  menu.With<::Common::Quarn::Templates::RectMaskData>();
  auto& column = menu.With<::Common::Quarn::Templates::FastAxisLayoutGroupData>();
  column.Axis = 1;
  // Spacing and padding also enter the menu's computed height: all seven entries at 40 high would
  // need 7 * 44 + 12 = 320.
  column.Spacing = 4;
  column.PaddingTop = column.PaddingBottom = column.PaddingLeft = column.PaddingRight = 6;
  column.ChildAlignment = 1;  // upper centre
  column.SizeWidth = true;
  column.ExpandWidth = true;
  menu.Active = false;
  for (const auto& entry : kEntries) {
    auto& button = Kit::Button(menu, entry.Object, entry.Caption, {0.5f, 1}, {0.5f, 1}, {136, 40}, {}, Kit::kAmber, Kit::kInk, 18);
    // Relies on the caption being the last child Kit::Button adds.
    Kit::ShrinkToFit(button.Children.back(), 11);
    const std::string p = at + "/ItemMenu/" + entry.Object;
    auto& e = button.With<D::DeckMenuItemViewData>();
    e.item = At(p);
    e.button = At(p);
    e.background = At(p);
    e.label = At(p + "/Caption");
    // Stored as a plain integer and cast back to the enum when the menu looks for a matching
    // entry.
    e.deckItemMenuType = static_cast<std::int32_t>(entry.Type);
    v.items.push_back(At(p));
  }
  v.menuList = At(at + "/ItemMenu");
  v.fastAxisLayoutGroup = At(at + "/ItemMenu");
  v.menuMask = At(at + "/ItemMenu");
}

}  // namespace

// The second argument is the page's own path and starts each link made here, so it has to name the
// object passed as the page. The item menu is added after the scroll view and so lies over it.
void DeckPageTemplates::Fill(TemplateObject& page, const std::string& at) {
  // The scroll view over the whole page; its content grows with the collection.
  auto& scroll = Kit::Stretch(page, "Scroll");
  Kit::Fill(scroll, kClear, true);
  scroll.With<::Common::Quarn::Templates::RectMaskData>();
  auto& content = Kit::Rect(scroll, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 900});
  auto& title = Kit::Rect(content, "Title", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {600, 60}, {0, -10});
  Kit::Text(title, "Deck", 40, Kit::kAmber);
  auto& cells = Kit::Rect(content, "Cells", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {860, 190}, {0, kCellsTop - 40});
  const std::string cellsAt = at + "/Scroll/Content/Cells";
  for (int i = 0; i < 5; ++i) Cell(cells, cellsAt, i);
  auto& header = Kit::Rect(content, "CollectionHeader", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {1092, 40}, {0, kCollectionTop + 40});
  Kit::Label(header, "Caption", "Collection", 28, Kit::kText, {400, 40}, {-340, 0}, TextAnchor::MiddleLeft);
  auto& collected = Kit::Label(header, "Collected", "Collected: {0}", 22, Kit::kMuted, {360, 40}, {360, 0}, TextAnchor::MiddleRight);
  Kit::ShrinkToFit(collected, 14);
  collected.Active = false;  // the view shows it with the count
  auto& units = Kit::Rect(content, "Units", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {1092, 222}, {0, kCollectionTop + 10});
  auto& list = units.With<D::DeckUnitsListViewData>();
  list.Holder = At(at + "/Scroll/Content/Units");
  list.ViewPrefab = kItemTemplate;
  auto& rect = scroll.With<::Common::Quarn::Templates::ScrollRectData>();
  rect.Content = At(at + "/Scroll/Content");
  // The scroll object is its own viewport and also carries the mask that clips the content.
  rect.Viewport = At(at + "/Scroll");
  rect.Horizontal = false;
  rect.Movement = 2;  // clamped
  auto& menu = page.With<D::DeckItemMenuListViewData>();
  ItemMenu(page, at, menu);
  menu.scrollRect = At(at + "/Scroll");
  auto& v = page.With<D::DeckViewControllerData>();
  v.scrollRect = At(at + "/Scroll");
  v.unitsListView = At(at + "/Scroll/Content/Units");
  // Has to cover the same five indices as the loop that builds the cells, or a link would name an
  // object that does not exist.
  for (int i = 0; i < 5; ++i) v.deckCellViews.push_back(At(cellsAt + "/Cell" + std::to_string(i)));
  // The menu's view data is on the page, not on the ItemMenu object, so the link is the page's
  // path.
  v.deckItemMenuList = At(at);
  v.collectionLabel = At(at + "/Scroll/Content/CollectionHeader/Collected");
}

// Adds the unit item only; the page's own tree is filled in place by Fill.
void DeckPageTemplates::AddTemplates(std::vector<std::pair<std::string, TemplateObject>>& all) { all.emplace_back(kItemTemplate, Item()); }

}  // namespace Torvane::Quarn::View::Menus
