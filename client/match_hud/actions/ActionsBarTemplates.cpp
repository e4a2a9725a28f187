/*
 * Builds trees of template objects for the match HUD's two bottom bars and its over-map menus, and
 * for the items and action rows that go with them. The builders lay out named children, then
 * attach view data whose fields refer to those children by path. Pieces added to the HUD use full
 * paths from Hud, while item templates are roots of their own and use paths that start below the
 * root. These strings repeat the names given to the children, so a rename has to be made in both
 * places. Template names tie AddActionsBar and UserActionsRow to the list from
 * ActionsBarItemTemplates.
 */
#include "match_hud/actions/ActionsBarTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_hud/actions/ActionsBarData.h"
#include "platform_templates/ButtonData.h"

namespace Torvane::Quarn::Game::ActionsBar {

namespace {

using namespace Ui::TemplateKit;
namespace D = Ui::Data;

// Full path of the bar's root. It has to match the name AddActionsBar gives that root under an
// object called Hud, because the three card builders derive their paths from it.
const std::string kBar = "Hud/ActionsBar";


// One point serves as both anchors and as the pivot, so the badge hangs by the matching corner of
// its parent: {0, 1} with offset {4, -4} puts its top left corner 4 right of and 4 below the
// parent's. The text is in a child named Value, so callers refer to Level/Value, not Level.
TemplateObject& Badge(TemplateObject& parent, std::string name, V2 anchor, V2 position, Color colour) {
  auto& b = Rect(parent, std::move(name), anchor, anchor, anchor, {34, 34}, position);
  Fill(b, colour);
  Label(b, "Value", "1", 20, kInk, {34, 34});
  return b;
}

// The card starts hidden. The three cards stretch over the same Cards area, so two active at once
// would cover each other. The whole card is the button, which is why tileCardButton takes the
// card's own path. Icon and Name start empty and are reached through references, while Hint has
// fixed text and no reference.
void TileCard(TemplateObject& cards) {
  auto& card = Stretch(cards, "TileCard");
  card.Active = false;
  Fill(card, kPanelLight, true);
  card.With<T::ButtonData>();
  auto& icon = Centered(card, "Icon", {92, 92}, {-62, 12});
  Picture(icon);
  Label(card, "Name", "", 22, kText, {128, 70}, {56, 12}, TextAnchor::MiddleLeft);
  Label(card, "Hint", "Tap for details", 15, kMuted, {220, 22}, {0, -56});
  const std::string at = kBar + "/Bar/Cards/TileCard";
  auto& d = card.With<D::ActionBarTileCardViewData>();
  d.icon = At(at + "/Icon");
  d.nameLabel = At(at + "/Name");
  d.tileCardButton = At(at);
}

// Unlike its two neighbours this card carries no ButtonData, and its Fill leaves out the flag that
// goes with ButtonData elsewhere here. Its food strip is built slot by slot, so the view data is
// attached before the loop that fills its lists.
void CityCard(TemplateObject& cards) {
  auto& card = Stretch(cards, "CityCard");
  card.Active = false;
  Fill(card, kPanelLight);
  auto& icon = Centered(card, "Icon", {78, 78}, {-70, 20});
  Picture(icon, "icons/city");
  Badge(card, "Level", {0, 1}, {4, -4}, kAmber);
  Label(card, "FreeSlots", "", 22, kText, {130, 30}, {50, 40}, TextAnchor::MiddleLeft);
  Label(card, "Coins", "", 22, kCoin, {130, 30}, {50, 8}, TextAnchor::MiddleLeft);
  // The anchors span the card's bottom edge, so the negative width is an inset: in the 240 wide
  // Cards area the strip is 228 wide and sits 6 above the bottom.
  auto& food = Rect(card, "Food", {0, 0}, {1, 0}, {0.5f, 0}, {-12, 40}, {0, 6});
  Fill(food, kPanel);
  const std::string at = kBar + "/Bar/Cards/CityCard";
  auto& d = card.With<D::ActionsBarCityCardViewData>();
  // Slots are 32 wide and 36 apart from x 6: slot 0 starts at 6, slot 4 at 150 and ends at 182 of
  // 228, which leaves the right end to the More label. Both lists grow together, so index k means
  // the same slot in foodSlots and redCornSlots.
  for (int k = 0; k < 5; ++k) {
    const std::string name = "Slot" + std::to_string(k);
    auto& slot = Rect(food, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {32, 32}, {6.0f + 36.0f * k, 0});
    Picture(slot, "icons/corn");
    // A half-transparent red layer over the corn, hidden at first. As a child of the slot it also
    // disappears whenever the slot itself is hidden.
    auto& red = Stretch(slot, "Owed");
    Fill(red, {0.85f, 0.15f, 0.12f, 0.55f});
    red.Active = false;
    d.foodSlots.push_back(At(at + "/Food/" + name));
    d.redCornSlots.push_back(At(at + "/Food/" + name + "/Owed"));
  }
  Label(food, "More", "", 20, kText, {44, 32}, {88, 0}, TextAnchor::MiddleRight);
  d.levelLabel = At(at + "/Level/Value");
  d.freeUnitSlotsLabel = At(at + "/FreeSlots");
  d.coinsLabel = At(at + "/Coins");
  d.additionalFoodSlotsLabel = At(at + "/Food/More");
}

void UnitCard(TemplateObject& cards) {
  auto& card = Stretch(cards, "UnitCard");
  card.Active = false;
  Fill(card, kPanelLight, true);
  card.With<T::ButtonData>();
  auto& icon = Centered(card, "Icon", {84, 84}, {-68, 16});
  Picture(icon);
  Badge(card, "Level", {0, 1}, {4, -4}, kAmber);
  Label(card, "Health", "", 20, kText, {130, 28}, {50, 46}, TextAnchor::MiddleLeft);
  // Puts a caption and a value on either side of one point: for Melee at x 24 the caption is
  // centred at 0 and the value at 38. The caption's name gets a suffix so that the bare name stays
  // free for the value, which is what the paths below look up.
  const auto stat = [&](const char* name, const char* caption, V2 at) {
    Label(card, std::string(name) + "Caption", caption, 13, kMuted, {40, 20}, {at.x - 24, at.y});
    Label(card, name, "", 20, kText, {40, 26}, {at.x + 14, at.y}, TextAnchor::MiddleLeft);
  };
  stat("Melee", "ATK", {24, 16});
  // Has no caption of its own; it shares the Melee line at height 16, to the right of the melee
  // value.
  Label(card, "Strikes", "", 16, kText, {40, 26}, {92, 16}, TextAnchor::MiddleLeft);
  stat("Range", "RNG", {24, -12});
  stat("Distance", "DST", {90, -12});
  stat("Speed", "SPD", {24, -40});
  const std::string at = kBar + "/Bar/Cards/UnitCard";
  auto& d = card.With<D::ActionsBarUnitCardViewData>();
  d.icon = At(at + "/Icon");
  d.healthLabel = At(at + "/Health");
  d.levelLabel = At(at + "/Level/Value");
  d.cardButton = At(at);
  d.meleeLabel = At(at + "/Melee");
  d.meleeStrikesLabel = At(at + "/Strikes");
  d.rangeLabel = At(at + "/Range");
  d.distanceLabel = At(at + "/Distance");
  d.speedLabel = At(at + "/Speed");
}

// The common look of an item: a card with the icon over its back, a name and a price strip.
TemplateObject ItemRoot(const char* name) {
  // Returned by value so that each caller can attach its own view data to the root. Paths such as
  // Card/Name work for both callers because they start below the root, whose name differs.
  TemplateObject root = Root(name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {112, 140});
  auto& card = Stretch(root, "Card");
  Fill(card, kPanelLight, true);
  card.With<T::ButtonData>();
  auto& back = Centered(card, "IconBack", {84, 84}, {0, 18});
  Fill(back, kPanel);
  auto& icon = Centered(card, "Icon", {76, 76}, {0, 18});
  Picture(icon);
  ShrinkToFit(Label(card, "Name", "", 15, kText, {108, 22}, {0, -36}), 10);  // long unit names shrink to the card
  // The strip is a nested pair, CostBack along the bottom edge and Cost stretched inside it. The
  // view can therefore treat the background and the text separately, and the text's path is
  // Card/CostBack/Cost.
  auto& cost = Rect(card, "CostBack", {0, 0}, {1, 0}, {0.5f, 0}, {0, 24});
  Fill(cost, kPanel);
  auto& costText = Stretch(cost, "Cost");
  Text(costText, "", 17, kText);
  // Hidden and without a sprite until a view shows it; ActionsBarTileItemView picks the sprite
  // from the reason the action is blocked.
  auto& lock = Rect(card, "Lock", {1, 1}, {1, 1}, {1, 1}, {38, 38}, {-2, -2});
  Picture(lock);
  lock.Active = false;
  return root;
}

TemplateObject TileItem() {
  TemplateObject root = ItemRoot("ActionsBarTileItem");
  // This is the Card object, the first child ItemRoot adds. Adding another child to the root ahead
  // of it would send these labels to the wrong parent and break the Card paths.
  auto& card = root.Children.front();
  Label(card, "Food", "", 14, kText, {90, 18}, {-8, 62}, TextAnchor::MiddleLeft);
  Label(card, "Coins", "", 14, kCoin, {90, 18}, {-8, 46}, TextAnchor::MiddleLeft);
  // A text glyph, not a picture. The view refers to it as a scene object and only shows or hides
  // it.
  auto& up = Label(card, "LevelUp", "\u25B2", 18, kGreen, {22, 22}, {-42, -10});
  up.Active = false;
  auto& d = root.With<D::ActionsBarTileItemViewData>();
  d.costLabel = At("Card/CostBack/Cost");
  d.costLabelBackground = At("Card/CostBack");
  d.nameLabel = At("Card/Name");
  d.icon = At("Card/Icon");
  d.iconBackground = At("Card/IconBack");
  // The card is both frame and button, so cardFrame and button share one path.
  d.cardFrame = At("Card");
  d.button = At("Card");
  d.btnDevelopLockReason = At("Card/Lock");
  d.potentialFoodValue = At("Card/Food");
  d.potentialCoinsValue = At("Card/Coins");
  d.cityLevelUpIcon = At("Card/LevelUp");
  return root;
}

TemplateObject CityItem() {
  TemplateObject root = ItemRoot("ActionsBarCityItem");
  auto& card = root.Children.front();
  // Takes the top left corner because Lock has the top right: on the 112 wide card it covers x 3
  // to 33, and Lock covers 72 to 110.
  auto& kind = Rect(card, "Class", {0, 1}, {0, 1}, {0, 1}, {30, 30}, {3, -3});
  Picture(kind);
  auto& d = root.With<D::ActionsBarCityItemViewData>();
  d.costLabel = At("Card/CostBack/Cost");
  d.costLabelBackground = At("Card/CostBack");
  d.nameLabel = At("Card/Name");
  d.icon = At("Card/Icon");
  d.iconBackground = At("Card/IconBack");
  d.unitClassIcon = At("Card/Class");
  d.cardFrame = At("Card");
  d.button = At("Card");
  d.btnDeployLockReason = At("Card/Lock");
  return root;
}

TemplateObject UnitItem() {
  // With no price strip or lock this item does not start from ItemRoot. It repeats the 112 by 140
  // size, which has to change together with ItemRoot's to keep a row of items even.
  TemplateObject root = Root("ActionsBarUnitItem", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {112, 140});
  auto& card = Stretch(root, "Card");
  Fill(card, kPanelLight, true);
  card.With<T::ButtonData>();
  auto& icon = Centered(card, "Icon", {80, 80}, {0, 16});
  Picture(icon);
  Label(card, "Label", "", 17, kText, {108, 26}, {0, -44});
  auto& d = root.With<D::ActionsBarUnitItemViewData>();
  d.background = At("Card");
  d.icon = At("Card/Icon");
  d.label = At("Card/Label");
  d.button = At("Card");
  return root;
}


// The card of the land unit a boat carries: its icon on the card, its level, the hint.
TemplateObject UnitInfoCard() {
  TemplateObject root = Root("ActionsBarUnitInfo", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {112, 140});
  auto& card = Stretch(root, "Card");
  Fill(card, kPanelLight, true);
  card.With<T::ButtonData>();
  auto& icon = Centered(card, "Icon", {80, 80}, {0, 14});
  Picture(icon);
  Badge(card, "Level", {0, 1}, {4, -4}, kAmber);
  // The text is only a starting value; the view data refers to the label, so a view can replace
  // it.
  Label(card, "Label", "Aboard", 16, kText, {108, 24}, {0, -46});
  auto& d = root.With<D::ActionsBarUnitInfoViewData>();
  d.background = At("Card");
  d.icon = At("Card/Icon");
  d.label = At("Card/Label");
  d.levelLabel = At("Card/Level/Value");
  d.button = At("Card");
  return root;
}

// One button of an action row: the icon over its back, the name, one of four price strips.
TemplateObject UserActionItem() {
  TemplateObject root = Root("UserAction", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {104, 128});
  // The visuals and the button live in this child, while the root carries only the size and the
  // view data. That is why the paths below begin with Background.
  auto& back = Stretch(root, "Background");
  Fill(back, kPanelLight, true);
  back.With<T::ButtonData>();
  auto& iconBack = Centered(back, "IconBack", {76, 76}, {0, 16});
  Fill(iconBack, kPanel);
  auto& icon = Centered(back, "Icon", {70, 70}, {0, 16});
  Picture(icon);
  // Long names shrink to the card, and the longest (some languages' developments) end in "…".
  CutWithEllipsis(ShrinkToFit(Label(back, "Name", "", 14, kText, {100, 20}, {0, -32}), 10));
  auto& frame = Stretch(back, "Frame");
  Fill(frame, {0.85f, 0.6f, 0.15f, 0.35f});
  frame.Active = false;
  auto& bomb = Rect(back, "Bomb", {0, 1}, {0, 1}, {0, 1}, {30, 30}, {3, -3});
  Picture(bomb, "icons/demolition");
  bomb.Active = false;
  // Added after the icon, name, frame and bomb but before the price, so the darkening layer lies
  // over the former and leaves the price strip clear. Moving it in the order changes what it
  // covers.
  auto& tint = Stretch(back, "Tint");
  Fill(tint, {0.05f, 0.06f, 0.09f, 0.55f});
  tint.Active = false;
  auto& price = Rect(back, "Price", {0, 0}, {1, 0}, {0.5f, 0}, {0, 22});
  Fill(price, kPanel);
  // Each strip fills the same Price area and starts hidden, so a view should activate one at a
  // time. The explicit reference return is needed: without it the lambda would return a copy,
  // which auto& below could not bind to.
  const auto strip = [&](const char* name) -> TemplateObject& {
    auto& o = Stretch(price, name);
    o.Active = false;
    return o;
  };
  const auto coin = [](TemplateObject& parent, const char* name, float x, const char* sprite) {
    auto& c = Centered(parent, name, {18, 18}, {x, 0});
    Picture(c, sprite);
  };
  auto& coins = strip("Coins");
  Label(coins, "Value", "", 16, kText, {50, 22}, {-10, 0}, TextAnchor::MiddleRight);
  coin(coins, "Coin", 26, "icons/coin");
  // Offsets count from the middle of the 104 wide strip: the value covers -47 to -13, the coin -13
  // to 5, the limit 10 to 34 and the slot sign 31 to 49, just inside the edge at 52. Widening one
  // part means shifting the others.
  auto& unitCoins = strip("UnitCoins");
  Label(unitCoins, "Value", "", 16, kText, {34, 22}, {-30, 0}, TextAnchor::MiddleRight);
  coin(unitCoins, "Coin", -4, "icons/coin");
  Label(unitCoins, "Limit", "", 16, kText, {24, 22}, {22, 0}, TextAnchor::MiddleRight);
  coin(unitCoins, "Slot", 40, "icons/unitslot");
  auto& both = strip("TokensAndCoins");
  Label(both, "Coins", "", 16, kText, {30, 22}, {-32, 0}, TextAnchor::MiddleRight);
  coin(both, "Coin", -8, "icons/coin");
  Label(both, "Tokens", "", 16, kText, {24, 22}, {16, 0}, TextAnchor::MiddleRight);
  coin(both, "Token", 38, "icons/summonToken");
  // The one strip without a number: it holds just a centred sign.
  auto& research = strip("Research");
  coin(research, "Icon", 0, "icons/haveNotTechnologyIcon");
  auto& d = root.With<D::UserActionViewData>();
  d.tint = At("Background/Tint");
  d.background = At("Background");
  d.actionIcon = At("Background/Icon");
  d.actionName = At("Background/Name");
  d.selectionFrame = At("Background/Frame");
  d.coinsPriceContainer = At("Background/Price/Coins");
  d.unitCoinPriceContainer = At("Background/Price/UnitCoins");
  d.tokensAndCoinsPriceContainer = At("Background/Price/TokensAndCoins");
  d.researchIconContainer = At("Background/Price/Research");
  d.priceCoin = At("Background/Price/Coins/Coin");
  d.coinsPriceValue = At("Background/Price/Coins/Value");
  d.unitInCoinsPriceValue = At("Background/Price/UnitCoins/Value");
  d.unitInCityLimitPriceValue = At("Background/Price/UnitCoins/Limit");
  d.coinsAndTokensCoinsPriceValue = At("Background/Price/TokensAndCoins/Coins");
  d.coinsAndTokensTokensPriceValue = At("Background/Price/TokensAndCoins/Tokens");
  d.coinsAndTokensCoinIcon = At("Background/Price/TokensAndCoins/Coin");
  d.coinsAndTokensTokenIcon = At("Background/Price/TokensAndCoins/Token");
  d.bombIcon = At("Background/Bomb");
  d.button = At("Background");
  return root;
}

// The row of action buttons a selection panel shows.
TemplateObject UserActionsRow() {
  TemplateObject root = Root("UserActionsRow", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {760, 144});
  Fill(root, kPanel);
  // The width of 8 does not limit the row: a single UserAction is already 104 wide. The height of
  // 128 matches that item's height, and Row spaces the items by 8.
  auto& content = Rect(root, "Content", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 128}, {8, 0});
  Row(content, 8);
  auto& d = root.With<D::UserActionsScrollViewData>();
  d.holder = At("Content");
  // Has to equal the name under which ActionsBarItemTemplates stores UserActionItem's result.
  d.viewPrefab = "Templates/UI/Game/UserAction";
  return root;
}

}  // namespace

// Adds the root, the Bar inside it and the three hidden cards, then attaches the view data to the
// root. The parent must be the object called Hud, since the references spell out that name.
void AddActionsBar(TemplateObject& hud) {
  // The width is the parent's less 330 and the left edge is at 14, so 316 stay free on the right.
  // AddUnitBar uses the same numbers, so the two bars cover the same area and a change to one
  // usually belongs in both.
  auto& root = Rect(hud, "ActionsBar", {0, 0}, {1, 0}, {0, 0}, {-330, 160}, {14, 14});
  auto& bar = Stretch(root, "Bar");
  Fill(bar, kPanel);
  auto& accent = Rect(bar, "Accent", {0, 1}, {1, 1}, {0.5f, 1}, {0, 3});
  Fill(accent, kAmber);
  // Covers x 8 to 248 and, inside the 160 high bar, a height of 144. Actions starts at 258, so a
  // wider card area has to push that offset along.
  auto& cards = Rect(bar, "Cards", {0, 0}, {0, 1}, {0, 0.5f}, {240, -16}, {8, 0});
  TileCard(cards);
  CityCard(cards);
  UnitCard(cards);
  auto& actions = Rect(bar, "Actions", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 140}, {258, -2});
  Row(actions, 8);
  Button(bar, "Close", "\u2715", {1, 1}, {1, 1}, {36, 36}, {-6, -8}, kPanelLight, kText, 20);
  auto& d = root.With<D::ActionsBarViewData>();
  d.actionsBar = At(kBar + "/Bar");
  d.tileCard = At(kBar + "/Bar/Cards/TileCard");
  d.cityCard = At(kBar + "/Bar/Cards/CityCard");
  d.unitCard = At(kBar + "/Bar/Cards/UnitCard");
  d.closeButton = At(kBar + "/Bar/Close");
  // The same three paths again, under the View fields. A renamed card has to be changed in both
  // groups as well as in its own builder.
  d.tileCardView = At(kBar + "/Bar/Cards/TileCard");
  d.cityCardView = At(kBar + "/Bar/Cards/CityCard");
  d.unitCardView = At(kBar + "/Bar/Cards/UnitCard");
  d.actionsParent = At(kBar + "/Bar/Actions");
  // Points outside the bar's own subtree, so it depends on the name of another child of the HUD.
  d.configsRoot = At("Hud/RailsBar");
  // The outer root is the animation target while actionsBar is the inner Bar, so hiding Bar leaves
  // the animated object itself active.
  d.animationTarget = At(kBar);
  // These four names are keys into the list from ActionsBarItemTemplates and have to match it
  // letter for letter.
  d.tileItemView = "Templates/UI/Game/ActionsBarTileItem";
  d.cityItemView = "Templates/UI/Game/ActionsBarCityItem";
  d.unitItemView = "Templates/UI/Game/ActionsBarUnitItem";
  d.unitInfoView = "Templates/UI/Game/ActionsBarUnitInfo";
}

// Only Panel starts hidden; the root with the view data stays active, and unitBarObject refers to
// Panel as the part to show and hide. From left to right the panel holds the card, the stats,
// three action slots and three ability slots.
void AddUnitBar(TemplateObject& hud) {
  const std::string at = "Hud/UnitBar";
  auto& root = Rect(hud, "UnitBar", {0, 0}, {1, 0}, {0, 0}, {-330, 160}, {14, 14});
  auto& panel = Stretch(root, "Panel");
  panel.Active = false;
  Fill(panel, kPanelSolid);
  auto& accent = Rect(panel, "Accent", {0, 1}, {1, 1}, {0.5f, 1}, {0, 3});
  Fill(accent, kAmber);
  const std::string p = at + "/Panel";
  auto& d = root.With<D::UnitBarViewData>();
  d.unitBarObject = At(p);
  // The card: the tier frame round the portrait, the class sign, the info button.
  auto& card = Rect(panel, "Card", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {140, 144}, {8, -2});
  Fill(card, kPanelLight);
  auto& portrait = Centered(card, "Portrait", {112, 112}, {0, 0});
  Picture(portrait);
  // Added after the portrait and larger than it, 132 by 136 against 112 by 112, so it surrounds
  // the portrait and is drawn over it.
  auto& frame = Centered(card, "Frame", {132, 136}, {0, 0});
  Picture(frame);
  auto& kind = Rect(card, "Class", {0, 1}, {0, 1}, {0, 1}, {34, 34}, {2, -2});
  Picture(kind);
  Button(card, "Info", "i", {1, 1}, {1, 1}, {30, 30}, {-4, -4}, kPanel, kText, 20);
  d.icon = At(p + "/Card/Portrait");
  d.cardFrame = At(p + "/Card/Frame");
  d.unitClassIcon = At(p + "/Card/Class");
  d.unitInfoButton = At(p + "/Card/Info");
  // The values, each with its sign.
  auto& stats = Rect(panel, "Stats", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {262, 144}, {156, -2});
  // Caption and value share the height y. The value covers x -31 to 99 from the middle of the 262
  // wide block and ends where the signs at the right edge begin.
  const auto row = [&](const char* name, const char* caption, float y) -> TemplateObject& {
    Label(stats, std::string(name) + "Caption", caption, 14, kMuted, {96, 26}, {-82, y}, TextAnchor::MiddleLeft);
    return Label(stats, name, "", 22, kText, {130, 30}, {34, y}, TextAnchor::MiddleLeft);
  };
  // Builds a hidden sign of two layers, Back and Icon, both without a sprite. The parent is
  // hidden, so activating the sign reveals both layers at once.
  const auto sign = [&](const char* name, float y) {
    auto& s = Rect(stats, name, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {30, 30}, {-2, y});
    s.Active = false;
    auto& back = Stretch(s, "Back");
    Picture(back);
    auto& icon = Stretch(s, "Icon", {3, 3});
    Picture(icon);
  };
  // Adds n bars, 26 wide and 30 apart, so three of them take 86 of the strip's 130. References are
  // appended in order, so the index in the list is the position from the left, and n is the
  // highest value the strip can show.
  const auto pips = [&](const char* name, int n, float y, std::vector<T::TemplateReference>& out) {
    auto& strip = Rect(stats, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {130, 18}, {100, y});
    for (int i = 0; i < n; ++i) {
      const std::string pip = "Pip" + std::to_string(i);
      auto& o = Rect(strip, pip, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {26, 12}, {30.0f * i, 0});
      Fill(o, kPanelLight);
      out.push_back(At(p + "/Stats/" + name + "/" + pip));
    }
  };
  row("Health", "HEALTH", 56);
  row("Melee", "ATTACK", 30);
  sign("MeleeSign", 30);
  // Hidden at first like the signs, but it is a separate child of Stats, so showing MeleeSign does
  // not show the number.
  Label(stats, "MeleeNumber", "", 14, kText, {30, 20}, {100, 30}).Active = false;
  row("Range", "RANGE", 4);
  Label(stats, "DistanceCaption", "REACH", 14, kMuted, {96, 22}, {-82, -20}, TextAnchor::MiddleLeft);
  pips("Distance", 2, -20, d.distanceIndicator);
  Label(stats, "SpeedCaption", "SPEED", 14, kMuted, {96, 22}, {-82, -42}, TextAnchor::MiddleLeft);
  pips("Speed", 3, -42, d.speedIndicator);
  sign("SpeedSign", -42);
  Label(stats, "ExploreCaption", "VISION", 14, kMuted, {96, 22}, {-82, -64}, TextAnchor::MiddleLeft);
  pips("Explore", 3, -64, d.exploreIndicator);
  sign("ExploreSign", -64);
  d.healthLabel = At(p + "/Stats/Health");
  d.meleeLabel = At(p + "/Stats/Melee");
  d.rangeLabel = At(p + "/Stats/Range");
  d.meleeModifier = At(p + "/Stats/MeleeSign");
  d.meleeModifierBack = At(p + "/Stats/MeleeSign/Back");
  d.meleeModifierIcon = At(p + "/Stats/MeleeSign/Icon");
  d.meleeModifierNumberLabel = At(p + "/Stats/MeleeNumber");
  d.speedModifier = At(p + "/Stats/SpeedSign");
  d.speedModifierBack = At(p + "/Stats/SpeedSign/Back");
  d.speedModifierIcon = At(p + "/Stats/SpeedSign/Icon");
  d.exploreModifier = At(p + "/Stats/ExploreSign");
  d.exploreModifierBack = At(p + "/Stats/ExploreSign/Back");
  d.exploreModifierIcon = At(p + "/Stats/ExploreSign/Icon");
  // Three action slots, then three ability slots.
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Action" + std::to_string(i);
    // Slots are 96 wide and 102 apart: they start at 428, 530 and 632, and the last ends at 728,
    // 12 before the first ability slot.
    auto& slot = Rect(panel, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {96, 132}, {428.0f + 102.0f * i, -2});
    Fill(slot, kPanelLight, true);
    slot.With<T::ButtonData>();
    auto& icon = Centered(slot, "Icon", {72, 72}, {0, 16});
    Picture(icon);
    Label(slot, "Label", "", 16, kText, {94, 26}, {0, -44});
    // The four lists are parallel, so index i must stay the same slot in each. Back and button are
    // the same object and share a path.
    d.actionBacks.push_back(At(p + "/" + name));
    d.actionIcons.push_back(At(p + "/" + name + "/Icon"));
    d.actionLabels.push_back(At(p + "/" + name + "/Label"));
    d.actionButtons.push_back(At(p + "/" + name));
  }
  // Ability slots start at 740, 802 and 864. They have no ButtonData and no button list, so they
  // only display.
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Ability" + std::to_string(i);
    auto& slot = Rect(panel, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {58, 92}, {740.0f + 62.0f * i, -18});
    Fill(slot, kPanelLight);
    auto& icon = Centered(slot, "Icon", {48, 48}, {0, 12});
    Picture(icon);
    Label(slot, "Label", "", 11, kText, {58, 20}, {0, -32});
    d.abilityBacks.push_back(At(p + "/" + name));
    d.abilityIcons.push_back(At(p + "/" + name + "/Icon"));
    d.abilityLabels.push_back(At(p + "/" + name + "/Label"));
  }
  Button(panel, "Close", "\u2715", {1, 1}, {1, 1}, {36, 36}, {-6, -8}, kPanelLight, kText, 20);
  d.closeButton = At(p + "/Close");
}

void AddUnitWorldMenu(TemplateObject& hud) {
  auto& layer = Stretch(hud, "UnitWorldMenu");
  // A fully transparent area, added before the buttons so that it lies beneath them. It starts
  // hidden and is reached through raycastShield.
  auto& shield = Centered(layer, "Shield", {96, 96});
  Fill(shield, {0, 0, 0, 0}, true);
  shield.Active = false;
  auto& d = layer.With<D::UnitWorldMenuData>();
  // Each button sits at the unit's point; its pivot places it below the unit (the city's
  // indicator is above).
  const auto button = [&](const char* name, const char* sprite, V2 pivot) {
    // With anchors and position at the centre, the pivot alone sets the place. For a 64 unit
    // button a pivot y of 1.3 puts the top edge 19.2 below the point and the bottom edge 83.2
    // below it.
    auto& b = Rect(layer, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pivot, {64, 64});
    b.Active = false;
    Fill(b, kPanel, true);
    b.With<T::ButtonData>();
    auto& icon = Stretch(b, "Icon", {4, 4});
    Picture(icon, sprite);
    // Returns the reference rather than the object, so the caller can store it directly in the
    // view data. The path assumes the layer keeps the name UnitWorldMenu.
    return At("Hud/UnitWorldMenu/" + std::string(name));
  };
  d.captureCity = button("Capture", "icons/capture", {0.5f, 1.3f});
  // Pivot x of 1.6, 0.5 and -0.6 gives three columns 6.4 apart: -102.4 to -38.4, -32 to 32 and
  // 38.4 to 102.4.
  d.destroyBuildingButton = button("DestroyBuilding", "icons/destroyBuilding", {1.6f, 1.3f});
  d.exploreRuins = button("ExploreRuins", "icons/explore", {-0.6f, 1.3f});
  // Pivot y of 2.4 starts a second row at 89.6 below the point, 6.4 under the first.
  d.destroyCityButton = button("DestroyCity", "icons/pillage", {0.5f, 2.4f});
  // Uses the same pivot as Capture, so the two buttons occupy one place and should not be active
  // together.
  d.restButton = button("restBtn", "icons/rest", {0.5f, 1.3f});
  d.raycastShield = At("Hud/UnitWorldMenu/Shield");
}

void AddWorldMenu(TemplateObject& hud) {
  // The quick-harvest button over the selected tile: the resource's picture and the cost.
  auto& layer = Stretch(hud, "WorldMenu");
  // The pivot is the centre, so the button lies right on its point, unlike the unit buttons, which
  // hang below theirs.
  auto& b = Rect(layer, "CollectRes", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {112, 48});
  b.Active = false;
  Fill(b, kAmber, true);
  b.With<T::ButtonData>();
  auto& icon = Rect(b, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 40}, {4, 0});
  Picture(icon);
  // Centred 22 right of the middle, the text covers x 46 to 110 of the 112 wide button and clears
  // the icon, which ends at 44.
  Label(b, "Cost", "", 22, kInk, {64, 40}, {22, 0}, TextAnchor::MiddleCenter);
  auto& d = layer.With<D::WorldMenuData>();
  d.collectResButton = At("Hud/WorldMenu/CollectRes");
  d.collectResValue = At("Hud/WorldMenu/CollectRes/Cost");
  d.collectResIcon = At("Hud/WorldMenu/CollectRes/Icon");
}

// Builds new trees on every call and hands them to the caller; nothing is cached. The first
// element of each pair is the name that the view data refers to, so a new item kind needs an entry
// here as well as a builder.
std::vector<std::pair<std::string, TemplateObject>> ActionsBarItemTemplates() {
  std::vector<std::pair<std::string, TemplateObject>> all;
  all.emplace_back("Templates/UI/Game/ActionsBarTileItem", TileItem());
  all.emplace_back("Templates/UI/Game/ActionsBarCityItem", CityItem());
  all.emplace_back("Templates/UI/Game/ActionsBarUnitItem", UnitItem());
  all.emplace_back("Templates/UI/Game/ActionsBarUnitInfo", UnitInfoCard());
  all.emplace_back("Templates/UI/Game/UserAction", UserActionItem());
  all.emplace_back("Templates/UI/Game/UserActionsRow", UserActionsRow());
  return all;
}

}  // namespace Torvane::Quarn::Game::ActionsBar
