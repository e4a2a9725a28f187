/*
 * Builds the templates of the shop page and its cards in code, as trees of named objects with
 * records attached. Fill adds the scrolling column, its four sections and the jump buttons to a
 * page; AddItems registers the card templates that the sections' lists name. Objects are tied
 * together by text: links are paths of object names, and a list finds its card by template path,
 * so a renamed object or path must be changed in both places. Card paths start at the card's own
 * root, while the page's start with the `at` given to Fill.
 */
#include "menus/ShopPageTemplates.h"

#include <algorithm>

#include "match_hud/TemplateKit.h"
#include "match_popups/ShopCrateContents.h"
#include "menus/MenuTemplates.h"
#include "menus/ShopColumnScroll.h"
#include "menus/ShopScreenView.h"
#include "platform_templates/ButtonData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
namespace ShopData = Menu::Shop::Data;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;

constexpr Color kClear{0, 0, 0, 0};
constexpr Color kBadge{0.86f, 0.24f, 0.2f, 1};
// These paths are used twice, as the keys in AddItems and as the names the lists and the crate
// card ask for, so both uses read the same constant.
constexpr const char* kDealItem = ShopPageTemplates::DealItemTemplate;
constexpr char kCurrencyItem[] = "Templates/UI/Menu/Shop/ShopCurrencyItem";
constexpr char kCrateItem[] = "Templates/UI/Menu/Shop/ShopCrateItem";
constexpr char kCrateContentLine[] = "Templates/UI/Menu/Shop/ShopCrateContentLine";
constexpr char kTribeItem[] = "Templates/UI/Menu/Shop/ShopTribeItem";
constexpr char kIAPItem[] = "Templates/UI/Menu/Shop/ShopIAPItem";
constexpr float kItemWidth = 230;
constexpr float kItemHeight = 250;
// Four cards of 230 take 920 of this width before the gaps; a fifth, at 1150, would not fit.
constexpr float kSectionWidth = 1040;

// A card of a list: its background and the price button along its foot.
TemplateObject Card(const std::string& name, float height = kItemHeight) {
  auto root = Kit::Root(name, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {kItemWidth, height});
  Kit::Fill(Kit::Stretch(root, "Background"), kMenuCard);
  return root;
}
// The button takes the taps; its face ("Image") is what a bought deal hides.
TemplateObject& PriceButton(TemplateObject& card, const std::string& name = "Button") {
  auto& button = Kit::Rect(card, name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {200, 52}, {0, 10});
  Kit::Fill(button, kClear, true);
  button.With<T::ButtonData>();
  // The face is a child of its own, so hiding it leaves the button active and a bought deal still
  // answers a tap.
  Kit::Fill(Kit::Stretch(button, "Image"), Kit::kAmber);
  auto& price = Kit::Stretch(button, "Price");
  Kit::Text(price, "", 24, Kit::kInk);
  Kit::ShrinkToFit(price, 14);
  return button;
}
// Narrow enough to stay clear of the marks in the card's top corners.
TemplateObject& Title(TemplateObject& card, float y) {
  // Centred, the title spans -70 to 70. The bonus mark at 94, 34 wide, begins at 77, and the
  // claimed mark at -90, 40 wide, ends at -70.
  return Kit::ShrinkToFit(Kit::Label(card, "Title", "", 24, Kit::kText, {140, 36}, {0, y}), 12);
}

// A unit's card over the card: its tier's frame, the unit, its class in the corner and the
// number of shards beside.
TemplateObject& UnitCard(TemplateObject& root) {
  auto& unit = Kit::Stretch(root, "Unit");
  unit.Active = false;
  auto& card = Kit::Centered(unit, "Frame", {96, 120}, {0, 40});
  Kit::Picture(card);
  Kit::Picture(Kit::Centered(card, "Icon", {80, 80}, {0, 6}));
  // The class sits across the frame's top left corner: centred at -38 and 50 with a size of 30, it
  // reaches 5 past the edges at -48 and 60.
  Kit::Picture(Kit::Centered(card, "Class", {30, 30}, {-38, 50}));
  Kit::Label(unit, "Shards", "", 22, Kit::kAmber, {90, 30}, {74, -10});
  return unit;
}

// The links of the unit's card and of the other rewards' group.
template <class Links>
void LinkUnitCard(Links& v) {
  // Works for a record with these six fields. The names must be those UnitCard gives, and the
  // caller has to make the NotUnit group itself.
  v.unitItemContainer = At("Unit");
  v.unitIcon = At("Unit/Frame/Icon");
  v.unitCardFrame = At("Unit/Frame");
  v.unitClassIcon = At("Unit/Frame/Class");
  v.unitShardsNumber = At("Unit/Shards");
  v.notUnitItemContainer = At("NotUnit");
}

TemplateObject DealItem() {
  auto root = Card("ShopDailyDealItem");
  auto& frame = Kit::Centered(root, "ContentFrame", {150, 110}, {0, 34});
  Kit::Fill(frame, Kit::kPanelLight);
  // What a unit's card replaces goes into this group, so one switch hides title, icon and count
  // together.
  auto& other = Kit::Stretch(root, "NotUnit");
  Kit::Picture(Kit::Centered(other, "Icon", {90, 90}, {0, 34}));
  Kit::Label(other, "Count", "", 22, Kit::kAmber, {120, 30}, {60, -10});
  Title(other, 100);
  UnitCard(root);
  auto& badge = Kit::Centered(root, "Badge", {30, 30}, {96, 106});
  Kit::Fill(badge, kBadge);
  // With a size of 208 by 60 at height 6, the frame shows 4 units around the 200 by 52 button at
  // height 10: it runs from 6 to 66, the button from 10 to 62.
  auto& frameOfButton = Kit::Rect(root, "ButtonFrame", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {208, 60}, {0, 6});
  Kit::Fill(frameOfButton, Kit::kPanelLight);
  auto& button = PriceButton(root);
  // Where the button was, once bought.
  auto& claimed = Kit::Rect(root, "Claimed", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {200, 52}, {0, 10});
  Kit::Fill(claimed, Kit::kGreen);
  Kit::ShrinkToFit(Kit::Label(claimed, "Label", "Claimed", 22, Kit::kInk, {190, 44}), 14);
  auto& cooldown = Kit::Centered(root, "Cooldown", {200, 40}, {0, -54});
  Kit::Fill(cooldown, Kit::kPanel);
  Kit::Text(Kit::Stretch(cooldown, "Timer"), "", 22, Kit::kText);
  (void)button;
  auto& v = root.With<ShopData::ShopDailyDealItemViewData>();
  v.title = At("NotUnit/Title");
  v.icon = At("NotUnit/Icon");
  v.contentFrame = At("ContentFrame");
  v.priceLabel = At("Button/Price");
  v.countLabel = At("NotUnit/Count");
  // Shares the Badge object with v.badge below; the view hides bonus first and then sets badge, so
  // the badge's rule decides what is seen.
  v.bonus = At("Badge");
  v.claimedMark = At("Claimed");
  v.claimedLabel = At("Claimed/Label");
  v.purchaseButtonImage = At("Button/Image");
  v.badge = At("Badge");
  v.cooldownTimerHolder = At("Cooldown");
  v.cooldownTimer = At("Cooldown/Timer");
  v.itemButton = At("Button");
  v.buttonFrame = At("ButtonFrame");
  LinkUnitCard(v);
  return root;
}

// A currency pack has no unit layout: its title, icon and count hang from the root, so their links
// have no NotUnit part.
TemplateObject CurrencyItem() {
  auto root = Card("ShopCurrencyItem");
  Title(root, 100);
  Kit::Picture(Kit::Centered(root, "Icon", {100, 100}, {0, 30}));
  Kit::Label(root, "Count", "", 22, Kit::kAmber, {120, 30}, {60, -20});
  auto& mark = Kit::Centered(root, "BonusMark", {34, 34}, {94, 104});
  Kit::Fill(mark, kBadge);
  Kit::Label(root, "Bonus", "", 18, Kit::kAmber, {200, 26}, {0, -44});
  auto& claimed = Kit::Centered(root, "Claimed", {40, 40}, {-90, 104});
  Kit::Fill(claimed, Kit::kGreen);
  PriceButton(root);
  auto& v = root.With<ShopData::ShopCurrencyItemViewData>();
  v.title = At("Title");
  v.icon = At("Icon");
  v.countLabel = At("Count");
  v.priceLabel = At("Button/Price");
  v.bonusMark = At("BonusMark");
  v.bonusLabel = At("Bonus");
  v.claimedMark = At("Claimed");
  v.itemButton = At("Button");
  return root;
}

// One line of what a crate holds: the content's icon and its least amount.
TemplateObject CrateContentLine() {
  auto root = Kit::Root("ShopCrateContentLine", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {52, 26});
  // The icon takes 1 to 23 and the amount 24 to 52, which fills the line's width exactly.
  Kit::Picture(Kit::Rect(root, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {22, 22}, {1, 0}));
  auto& amount = Kit::Rect(root, "Amount", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {28, 24}, {24, 0});
  Kit::Text(amount, "", 16, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(amount, 10);
  auto& v = root.With<::Torvane::Quarn::View::Popups::Data::ShopCrateContentLineViewData>();
  v.icon = At("Icon");
  v.amount = At("Amount");
  return root;
}

TemplateObject IAPItem() {
  auto root = Card("ShopIAPItem");
  auto& other = Kit::Stretch(root, "NotUnit");
  Title(other, 100);
  Kit::Picture(Kit::Centered(other, "Icon", {100, 100}, {0, 30}));
  Kit::Label(other, "Count", "", 22, Kit::kAmber, {120, 30}, {60, -20});
  UnitCard(root);
  auto& mark = Kit::Centered(root, "BonusMark", {34, 34}, {94, 104});
  Kit::Fill(mark, kBadge);
  Kit::Label(root, "Bonus", "", 18, Kit::kAmber, {200, 26}, {0, -44});
  auto& claimed = Kit::Centered(root, "Claimed", {40, 40}, {-90, 104});
  Kit::Fill(claimed, Kit::kGreen);
  PriceButton(root);
  // Stands for the price until the store is ready.
  auto& loading = Kit::Rect(root, "Loading", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {30, 30}, {0, 36});
  // Placed by its centre at 36, the middle of the button (10 + 52 / 2), so that it turns in place.
  Kit::Fill(loading, Kit::kInk);
  Kit::Fill(Kit::Centered(loading, "Notch", {10, 10}, {8, 8}), Kit::kAmber);
  auto& v = root.With<ShopData::ShopIAPItemViewData>();
  LinkUnitCard(v);
  v.title = At("NotUnit/Title");
  v.icon = At("NotUnit/Icon");
  v.countLabel = At("NotUnit/Count");
  v.priceLabel = At("Button/Price");
  v.bonusMark = At("BonusMark");
  v.bonusLabel = At("Bonus");
  v.claimedMark = At("Claimed");
  v.itemButton = At("Button");
  v.loadingSign = At("Loading");
  return root;
}

TemplateObject CrateItem() {
  auto root = Kit::Root("ShopCrateItem", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {kItemWidth, kItemHeight});
  Kit::Fill(Kit::Stretch(root, "Background"), kMenuCard);
  Title(root, 100);
  Kit::Text(Kit::Centered(root, "Glyph", {100, 70}, {0, 46}), "\u2756", 60, Kit::kText);
  auto& description = Kit::Centered(root, "Description", {210, 44}, {0, -10});
  Kit::Text(description, "", 17, Kit::kMuted);
  // A longer language's line wraps onto a second one, shrinking first where two lines are not enough.
  Kit::CutWithEllipsis(Kit::ShrinkToFit(description, 11));
  // The contents, one line each, in a row between the motivation and the price.
  auto& contents = Kit::Centered(root, "Contents", {224, 26}, {0, -48});
  // Four content lines take 208 of the 224 width before the gaps; five would need 260.
  Kit::Row(contents, 2).ChildAlignment = 4;  // middle centre
  auto& info = Kit::Centered(root, "InfoButton", {36, 36}, {-90, 104});
  Kit::Fill(info, Kit::kPanelLight, true);
  info.With<T::ButtonData>();
  Kit::Text(Kit::Stretch(info, "Glyph"), "i", 24, Kit::kInk);
  auto& v = root.With<ShopData::ShopCrateItemViewData>();
  PriceButton(root);
  v.background = At("Background");
  v.title = At("Title");
  v.descriptionLabel = At("Description");
  v.priceLabel = At("Button/Price");
  v.purchaseButton = At("Button");
  v.infoButtonIcon = At("InfoButton");
  v.infoButton = At("InfoButton");
  v.resourcesContentContainer = At("Contents");
  // A template path, not a link: the content lines are made from it, so AddItems must register it
  // as well.
  v.contentAnnouncement = kCrateContentLine;
  return root;
}

TemplateObject TribeItem() {
  auto root = Kit::Root("ShopTribeItem", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {kItemWidth, kItemHeight + 40});
  Kit::Fill(Kit::Stretch(root, "Background"), kMenuCard);
  Kit::ShrinkToFit(Kit::Label(root, "Title", "", 26, Kit::kText, {210, 36}, {0, 120}), 14);
  Kit::Picture(Kit::Centered(root, "Icon", {80, 80}, {0, 60}));
  auto& description = Kit::Centered(root, "Description", {210, 50}, {0, 0});
  Kit::Text(description, "", 17, Kit::kMuted);
  // A longer language's line wraps onto a second one, shrinking first where two lines are not enough.
  Kit::CutWithEllipsis(Kit::ShrinkToFit(description, 11));
  // The tech and unit buttons share one place; the unit's starts inactive, so the tech is what
  // shows at first.
  auto& tech = Kit::Centered(root, "BonusTech", {210, 44}, {0, -50});
  Kit::Fill(tech, Kit::kPanelLight, true);
  tech.With<T::ButtonData>();
  Kit::Picture(Kit::Rect(tech, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {36, 36}, {4, 0}));
  auto& techName = Kit::Rect(tech, "Name", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {160, 40}, {44, 0});
  Kit::Text(techName, "", 18, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(techName, 11);
  auto& unit = Kit::Centered(root, "BonusUnit", {210, 44}, {0, -50});
  unit.With<T::ButtonData>();
  unit.Active = false;
  // The name Action replaces the default Button, so the price and face are linked as Action/Price
  // and Action/Image.
  auto& action = PriceButton(root, "Action");
  (void)action;
  auto& v = root.With<ShopData::ShopTribeItemViewData>();
  v.background = At("Background");
  v.title = At("Title");
  v.tribeIcon = At("Icon");
  v.descriptionLabel = At("Description");
  v.actionButton = At("Action");
  v.actionButtonLabel = At("Action/Price");
  v.actionButtonBackground = At("Action/Image");
  v.bonusTechIcon = At("BonusTech/Icon");
  v.bonusTechName = At("BonusTech/Name");
  v.bonusTechButton = At("BonusTech");
  v.bonusUnitButton = At("BonusUnit");
  return root;
}

// A section of the column: its header and the row its list fills. Sections hang from the
// content's top, so the jump to one is the absolute of its local height.
TemplateObject& Section(TemplateObject& content, const std::string& name, const std::string& header, float height) {
  auto& section = Kit::Rect(content, name, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kSectionWidth, height});
  auto& caption = Kit::Rect(section, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 50});
  Kit::Text(caption, header, 30, Kit::kAmber, TextAnchor::MiddleLeft);
  // Below the 50 high header come 6 units of gap, then a row 60 lower than the section: a section
  // of 310 gets a row of 250, the height of a card.
  auto& row = Kit::Rect(section, "Items", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, height - 60}, {0, -56});
  auto& group = Kit::Row(row, 16);
  group.ChildAlignment = 4;  // middle centre
  return section;
}

}  // namespace

void ShopPageTemplates::Fill(TemplateObject& page, const std::string& at) {
  // The size is relative to the page: 220 narrower and shifted 90 to the right leaves 200 at the
  // left, where the jumps end at 196, and 20 at the right.
  auto& viewport = Kit::Rect(page, "Viewport", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-220, 0}, {90, 0});
  Kit::Fill(viewport, kClear, true);
  viewport.With<::Common::Quarn::Templates::RectMaskData>();
  auto& content = Kit::Rect(viewport, "Content", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kSectionWidth, 0});
  auto& column = content.With<::Common::Quarn::Templates::FastAxisLayoutGroupData>();
  column.Axis = 1;
  column.Spacing = 20;
  column.ChildAlignment = 1;  // upper centre
  column.VerticalFit = 2;     // as tall as its sections
  column.PaddingTop = 10;
  // Room under the last section, so that a jump can bring its top to the view's top.
  column.PaddingBottom = 220;
  Section(content, "DailyDeals", "Daily deals", kItemHeight + 60);
  Section(content, "Currencies", "Currencies", kItemHeight + 60);
  // The sections start at 10, 340, 670 and 1000 from the content's top, by the padding of 10,
  // heights of 310 and gaps of 20.
  Section(content, "Units", "Troves", kItemHeight + 60);
  // This is 40 more than the other sections, since a tribe card is 290 high. Under its top lie 350
  // + 220 = 570 units, so a view up to that height can scroll Tribes to its top.
  Section(content, "Tribes", "Tribes", kItemHeight + 100);
  viewport.With<ShopData::ShopColumnScrollData>().content = At(at + "/Viewport/Content");

  // The jumps, down the page's left side.
  auto& jumps = Kit::Rect(page, "Jumps", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {180, 160}, {16, 0});
  // The button's last child is taken as its caption, the part that is to shrink. The two buttons
  // of 64 sit at the top and bottom of the 160 high box, 32 apart.
  Kit::ShrinkToFit(Kit::Button(jumps, "UnitsButton", "Units", {0.5f, 1}, {0.5f, 1}, {180, 64}, {0, 0}, Kit::kPanelLight, Kit::kText, 26)
                       .Children.back(),
                   14);
  Kit::ShrinkToFit(Kit::Button(jumps, "TribesButton", "Tribes", {0.5f, 0}, {0.5f, 0}, {180, 64}, {0, 0}, Kit::kPanelLight, Kit::kText, 26)
                       .Children.back(),
                   14);
  auto& effects = Kit::Stretch(page, "Effects");
  (void)effects;

  const std::string c = at + "/Viewport/Content/";
  auto list = [&](auto& record, const std::string& section, const char* item) {
    // The list record sits on the section, but its items go into the Items row, so the header is
    // not among them.
    record.Holder = At(c + section + "/Items");
    record.ViewPrefab = item;
  };
  // The sections are looked up by name after all four were added, so no section reference is held
  // while Children grows. The result is not checked: a name must match its Section call.
  auto& sectionDeals = *std::find_if(content.Children.begin(), content.Children.end(), [](auto& o) { return o.Name == "DailyDeals"; });
  auto& sectionCurrencies = *std::find_if(content.Children.begin(), content.Children.end(), [](auto& o) { return o.Name == "Currencies"; });
  auto& sectionUnits = *std::find_if(content.Children.begin(), content.Children.end(), [](auto& o) { return o.Name == "Units"; });
  auto& sectionTribes = *std::find_if(content.Children.begin(), content.Children.end(), [](auto& o) { return o.Name == "Tribes"; });
  list(sectionDeals.With<ShopData::ShopDailyDealItemsListViewData>(), "DailyDeals", kDealItem);
  list(sectionCurrencies.With<ShopData::ShopCurrencyItemsListViewData>(), "Currencies", kCurrencyItem);
  list(sectionUnits.With<ShopData::ShopCrateItemsListViewData>(), "Units", kCrateItem);
  list(sectionTribes.With<ShopData::ShopTribeItemsListViewData>(), "Tribes", kTribeItem);

  page.With<ShopData::ShopScreenAnimationsControllerData>().shopScreenEffectsRoot = At(at + "/Effects");
  auto& v = page.With<ShopData::ShopScreenViewData>();
  v.tribesShopButton = At(at + "/Jumps/TribesButton");
  v.unitsShopButton = At(at + "/Jumps/UnitsButton");
  // Drops the trailing slash from c, which gives the path of the content object itself.
  v.rootContentObject = At(c.substr(0, c.size() - 1));
  // The unitsContainer and tribesContainer links name whole sections, header included, while
  // containerCrates and containerDailyDeal name the rows.
  v.unitsContainer = At(c + "Units");
  v.tribesContainer = At(c + "Tribes");
  v.containerDailyDeal = At(c + "DailyDeals/Items");
  v.containerCrates = At(c + "Units/Items");
  v.allContainersView = At(c.substr(0, c.size() - 1));
  v.dailyDealItemsListView = At(c + "DailyDeals");
  v.currencyItemsListView = At(c + "Currencies");
  v.crateItemsListView = At(c + "Units");
  v.tribeItemsListView = At(c + "Tribes");
  // The controller was attached to the page itself, so the link is the page's own path.
  v.animationsController = At(at);
}

// Appends pairs of path and template. A card that a list names has to be added under that same
// path for the list to find it.
void ShopPageTemplates::AddItems(std::vector<std::pair<std::string, TemplateObject>>& all) {
  all.emplace_back(kDealItem, DealItem());
  all.emplace_back(kCurrencyItem, CurrencyItem());
  all.emplace_back(kCrateItem, CrateItem());
  all.emplace_back(kCrateContentLine, CrateContentLine());
  all.emplace_back(kTribeItem, TribeItem());
  all.emplace_back(kIAPItem, IAPItem());
}

}  // namespace Torvane::Quarn::View::Menus
