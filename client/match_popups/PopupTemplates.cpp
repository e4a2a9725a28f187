/*
 * Builds the popups' templates as object trees and hands them out under resource paths, or has
 * them written below a folder. Most popup functions make a PopupBuilder, which lays down the
 * canvas, the dim layer and the card; they add boxes, labels and buttons, store the paths of the
 * linked parts in the view's data record, and move the tree out. List items and the info popup
 * start from a root of their own, so their paths have no Card part. Paths are plain strings: an
 * object and its links have to be renamed together, as the compiler cannot tell.
 */
#include "match_popups/PopupTemplates.h"

#include <algorithm>

#include "match_hud/HudData.h"
#include "match_hud/TemplateKit.h"
#include "match_hud/TemplateTexts.h"
#include "match_hud/tech/TechTreeData.h"
#include "match_popups/BaseInfoPopups.h"
#include "match_popups/CityLevelUpPopupView.h"
#include "match_popups/CityBonusPopupView.h"
#include "match_popups/DebugPopupTemplates.h"
#include "match_popups/ContinueSavedGameDialogPopup.h"
#include "match_popups/HarbourPopupTemplates.h"
#include "match_popups/InfoSmallPopupView.h"
#include "match_popups/RewardInfoPopupView.h"
#include "match_popups/SyncWaitPhasePopupView.h"
#include "match_popups/DebugTestPopupView.h"
#include "match_popups/DeckUnitPopupView.h"
#include "match_popups/DisassemblePopupView.h"
#include "match_popups/EmptyDeckWarningPopupView.h"
#include "match_popups/ErrorPopupView.h"
#include "match_popups/FirstOfferPopupView.h"
#include "match_popups/FirstTribePopupSelectionView.h"
#include "match_popups/FirstUnitSelectionPopup.h"
#include "match_popups/HelpPopupView.h"
#include "match_popups/MatchNoticePopups.h"
#include "match_popups/IdfaPopupView.h"
#include "match_popups/InspirationPopupView.h"
#include "match_popups/MenuPopupView.h"
#include "match_popups/BuildingPopupTemplates.h"
#include "match_popups/MetaPopupTemplates.h"
#include "match_popups/TutorialPopupTemplates.h"
#include "match_popups/PvpPopupTemplates.h"
#include "match_popups/NumbersScrollView.h"
#include "match_popups/NotEnoughCurrencyPopupView.h"
#include "match_popups/PaymentProcessingPopupView.h"
#include "match_popups/PaymentRewardPopupView.h"
#include "match_popups/ShopCrateContents.h"
#include "match_popups/ShopPurchasePopups.h"
#include "match_popups/ShopTribePopupView.h"
#include "match_popups/ShopUnitPopupView.h"
#include "match_popups/TribalTokensFlawPopupView.h"
#include "match_popups/PillageBonusPopupView.h"
#include "match_popups/PlayerEliminatedPopupView.h"
#include "match_popups/RewardCardPopups.h"
#include "match_popups/RewardContainerView.h"
#include "match_popups/RewardListItem.h"
#include "match_popups/SelectChampionToSummonPopupView.h"
#include "match_popups/TechBaseInfoPopupView.h"
#include "match_popups/TechUnitInfoPopupView.h"
#include "match_popups/TechnologyInfoPopupView.h"
#include "match_popups/TileActionPopupView.h"
#include "match_popups/TileInfoPopupView.h"
#include "match_popups/TribeSelectionPopup.h"
#include "match_popups/UnitDeployPopupView.h"
#include "match_popups/UnitInfoPopup.h"
#include "match_popups/UnitUpgradePopupView.h"
#include "match_popups/RewardedAdPopupView.h"
#include "match_popups/WaitingPopupView.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Popups {

namespace {

namespace T = Platform::Templates;
using Platform::Color;
using Platform::UI::TextAnchor;
using Platform::UI::TextOverflow;
using T::TemplateObject;
using V2 = T::StoredVector2;

// The match screen's palette (the HUD's template kit), and the popups' own shades: the dimming
// layer, the card (a little more opaque than the HUD's panels) and the unlit pips.
using Game::Ui::TemplateKit::kAmber;
using Game::Ui::TemplateKit::kInk;
using Game::Ui::TemplateKit::kMuted;
using Game::Ui::TemplateKit::kText;
constexpr Color kInset = Game::Ui::TemplateKit::kPanelLight;
constexpr Color kDim{0.02f, 0.03f, 0.06f, 0.6f};
constexpr Color kCard{0.12f, 0.14f, 0.2f, 0.97f};
constexpr Color kPip{0.3f, 0.33f, 0.42f, 1};

// Wraps a path as a template reference. Object names are joined by slashes and counted from the
// template's root, as in Card/Stats/Health, and a single dot is the root itself. The count starts
// at the root even when the component that holds the path lies deeper in the tree.
T::TemplateReference Path(std::string path) { return Game::Ui::TemplateKit::At(std::move(path)); }

// Builds one popup: a screen canvas, a dim layer that catches taps, and a card in its middle.
// Places are in canvas units from the parent's centre.
class PopupBuilder {
 public:
  // The root stretches over its whole parent, and the scaler works against a reference of 1280 x
  // 720. The dim box gets a zero size and then anchors at opposite corners, so it spans the screen
  // whatever its shape. It is added before the card and so lies beneath it. Both catch taps, so a
  // tap on or beside the card does not pass to what is behind the popup.
  PopupBuilder(std::string name, V2 cardSize) {
    root_.Name = std::move(name);
    auto& rt = root_.With<T::RectTransformData>();
    rt.AnchorMin = {0, 0};
    rt.AnchorMax = {1, 1};
    rt.Pivot = {0.5f, 0.5f};
    root_.With<Common::Quarn::Templates::CanvasData>();
    auto& scaler = root_.With<Game::Ui::Data::CanvasScalerData>();
    scaler.ReferenceResolution = {1280, 720};
    scaler.MatchWidthOrHeight = 1;
    auto& dim = Box(root_, "Dim", {0, 0}, {}, kDim, true);
    Anchor(dim, {0, 0}, {1, 1});
    // Points into root_'s children, so a copied builder would still aim at the first builder's
    // card. Use a builder in the function that makes it and do not copy it.
    card_ = &Box(root_, "Card", cardSize, {}, kCard, true);
  }
  // Callers attach the view's record here and at the end move the whole tree out, after which the
  // builder must not be used again.
  TemplateObject& Root() { return root_; }
  TemplateObject& Card() { return *card_; }

  // Anchors and pivot in the middle make `at` the offset from the parent's centre to the child's,
  // with y growing upwards. A 60 high header at y 200 in a 460 high card covers 170 to 230, so its
  // top edge is flush with the card's. The answer refers to the child inside the parent, so
  // callers can go on filling it.
  static TemplateObject& Node(TemplateObject& parent, std::string name, V2 size, V2 at) {
    auto& o = parent.Add(std::move(name));
    auto& r = o.With<T::RectTransformData>();
    r.AnchorMin = {0.5f, 0.5f};
    r.AnchorMax = {0.5f, 0.5f};
    r.Pivot = {0.5f, 0.5f};
    r.SizeDelta = size;
    r.AnchoredPosition = at;
    return o;
  }
  // Changes only the anchors of the rect Node has already given the object, and relies on With to
  // answer that existing component. The size delta stays as it was. Between stretched anchors it
  // is added to the parent's size, so an exact cover needs a delta of zero.
  static void Anchor(TemplateObject& o, V2 min, V2 max) {
    auto& r = o.With<T::RectTransformData>();
    r.AnchorMin = min;
    r.AnchorMax = max;
  }
  // A filled rectangle that also serves for pictures: with white as the colour, a sprite keeps its
  // own shades. Unless `catches` is set, taps fall through to what lies behind, which is what an
  // icon on top of a button needs.
  static TemplateObject& Box(TemplateObject& parent, std::string name, V2 size, V2 at, Color c, bool catches = false) {
    auto& o = Node(parent, std::move(name), size, at);
    auto& i = o.With<T::ImageData>();
    i.Color = c;
    i.RaycastTarget = catches;
    return o;
  }
  static TemplateObject& Text(TemplateObject& parent, std::string name, std::string text, float size, V2 box, V2 at,
                              Color c = kText, TextAnchor align = TextAnchor::MiddleCenter, bool wrap = false) {
    auto& o = Node(parent, std::move(name), box, at);
    auto& l = o.With<T::LabelData>();
    l.Text = std::move(text);
    // The key is taken from the label's own copy, as `text` was moved from on the line before.
    // Changing a caption in a template therefore also changes the text its key is derived from.
    l.TextKey = Game::Ui::TemplateTexts::KeyOf(l.Text);
    l.FontSize = size;
    l.Color = c;
    l.Alignment = align;
    // A label that caught taps would stand between the finger and the button box under its
    // caption.
    l.RaycastTarget = false;
    if (wrap) l.Overflow = TextOverflow::Wrap;
    return o;
  }
  // A button with a caption child named "Caption".
  static TemplateObject& Press(TemplateObject& parent, std::string name, std::string caption, V2 size, V2 at, Color fill = kAmber,
                               Color ink = kInk, float textSize = 24) {
    auto& o = Box(parent, std::move(name), size, at, fill, true);
    o.With<T::ButtonData>();
    // The caption begins with the button's size, but once its anchors are stretched the delta has
    // to become zero: a 200 x 52 button would otherwise carry a caption box of 400 x 104. It then
    // follows the button's size. It is also the button's first child, which ShopTribe and
    // FirstOffer count on when they take Children.front().
    auto& c = Text(o, "Caption", std::move(caption), textSize, size, {}, ink);
    Anchor(c, {0, 0}, {1, 1});
    c.With<T::RectTransformData>().SizeDelta = {0, 0};
    return o;
  }
  // The amber band across the top of the card with its title.
  TemplateObject& Header(V2 cardSize, std::string titleName, std::string title) {
    // cardSize has to be the size the builder was made with, since the band is placed by it: half
    // the card's height less 30, which is half the band's own height.
    auto& band = Box(*card_, "Header", {cardSize.x, 60}, {0, cardSize.y / 2 - 30}, kAmber);
    // The title box leaves 70 units free at each end. On a 560 wide card it ends at 210 and the
    // close cross begins at 222, so the two do not meet.
    Text(band, std::move(titleName), std::move(title), 28, {cardSize.x - 140, 56}, {0, 0}, kInk);
    return band;
  }
  // The close cross in the header's right end.
  TemplateObject& Close(V2 cardSize, std::string name = "CloseButton") {
    // The cross is a child of the card, not of the band, so its path has no Header part. At 48
    // units it keeps 10 from the card's right edge and 6 from its top. The name is a parameter
    // because some cards link the cross as a back button or give CloseButton to another button.
    return Press(*card_, std::move(name), "\u2715", {48, 48}, {cardSize.x / 2 - 34, cardSize.y / 2 - 30}, kInk, kAmber, 26);
  }

 private:
  TemplateObject root_;
  TemplateObject* card_ = nullptr;
};

using B = PopupBuilder;
// The trailing slash belongs to it, so it can begin a path but cannot name the card itself. The
// string is built during static initialisation, so no static initialiser of another source may ask
// for templates: it could run first and find the string not yet made.
const std::string kCardPath = "Card/";

// The unit picture below a card's header (name in the header): level, portrait with frame and
// class, the values and pips, the abilities and the description; links it into the view data.
template <class D>
void UnitCardBody(TemplateObject& card, D& v) {
  // Works for any record that has the link names set below; a missing one fails to compile. The
  // header is not made here: the caller has to call its title UnitName, or the first link leads
  // nowhere. Places count from the card's centre, so a taller card, such as the deck's 540 against
  // 460, moves the header up and leaves this body where it is.
  B::Text(card, "Level", "Level 1", 20, {120, 30}, {-250, 160}, kMuted, TextAnchor::MiddleLeft);
  auto& portrait = B::Box(card, "Portrait", {180, 180}, {-205, 40}, kInset);
  B::Box(portrait, "Icon", {156, 156}, {0, 0}, {1, 1, 1, 1});
  // Flush with the portrait's lower right corner: 66 plus half of 48 is 90, which is half the
  // portrait's width.
  B::Box(portrait, "ClassIcon", {48, 48}, {66, -66}, {1, 1, 1, 1});
  // The values: health, melee, range, then the pips of distance, speed and sight.
  auto& stats = B::Node(card, "Stats", {360, 220}, {110, 50});
  const char* glyphs[] = {"\u2665", "\u2694", "\u27B6"};
  const char* names[] = {"Health", "Melee", "Range"};
  // Rows at y 90, 50 and 10 inside the Stats node. The object names are also the ends of the link
  // paths below. DeckUnitCard places its change labels by the same heights, so moving a row here
  // means moving its label there.
  for (int i = 0; i < 3; ++i) {
    const float y = 90 - i * 40.0f;
    B::Text(stats, std::string(names[i]) + "Glyph", glyphs[i], 26, {40, 36}, {-160, y}, kAmber);
    B::Text(stats, names[i], "0", 26, {100, 36}, {-80, y}, kText, TextAnchor::MiddleLeft);
  }
  // Adds a glyph and a row of unlit pips. A pip is 34 wide on a step of 40, which leaves gaps of
  // 6; five of them run from -127 to 67 inside a row 260 wide. The link goes to the row and not to
  // single pips, and `count` fixes how many the template holds: two for distance, five for speed
  // and for sight.
  auto pips = [&](const char* name, const char* glyph, int count, float y) {
    B::Text(stats, std::string(name) + "Glyph", glyph, 22, {40, 32}, {-160, y}, kMuted);
    auto& row = B::Node(stats, name, {260, 24}, {10, y});
    for (int i = 0; i < count; ++i) B::Box(row, "Pip" + std::to_string(i), {34, 14}, {-110 + i * 40.0f, 0}, kPip);
  };
  pips("Distance", "\u2194", 2, -30);
  pips("Speed", "\u27A4", 5, -64);
  pips("Sight", "\u25C9", 5, -98);
  // Abilities (a column: one row per ability, then the description) or the plain description.
  auto& abilities = B::Node(card, "Abilities", {580, 110}, {0, -115});
  // Axis 1 stacks the children downwards. The group places them, which is why the ability row and
  // the text under it are given no place of their own.
  auto& column = abilities.With<Common::Quarn::Templates::FastAxisLayoutGroupData>();
  column.Axis = 1;
  column.Spacing = 2;
  auto& row = B::Text(abilities, "AbilityRow", "", 18, {580, 24}, {}, kAmber, TextAnchor::MiddleLeft);
  row.Active = false;
  B::Text(abilities, "WithAbilities", "", 17, {580, 50}, {}, kText, TextAnchor::UpperLeft, true);
  // Shares the centre (0, -115) with the Abilities node, and both start active. The view has to
  // keep one of the two hidden, or one text lies on top of the other.
  B::Text(card, "Description", "", 18, {580, 90}, {0, -115}, kText, TextAnchor::UpperLeft, true);
  v.unitNameLabel = Path(kCardPath + "Header/UnitName");
  v.levelLabel = Path(kCardPath + "Level");
  v.icon = Path(kCardPath + "Portrait/Icon");
  v.cardFrame = Path(kCardPath + "Portrait");
  v.unitClassIcon = Path(kCardPath + "Portrait/ClassIcon");
  v.healthLabel = Path(kCardPath + "Stats/Health");
  v.meleeLabel = Path(kCardPath + "Stats/Melee");
  v.rangeLabel = Path(kCardPath + "Stats/Range");
  v.distanceIndicator = Path(kCardPath + "Stats/Distance");
  v.speedIndicator = Path(kCardPath + "Stats/Speed");
  v.exploreIndicator = Path(kCardPath + "Stats/Sight");
  v.abilitiesContainer = Path(kCardPath + "Abilities");
  v.unitAbilityInfoView = Path(kCardPath + "Abilities/AbilityRow");
  v.withAbilitiesDescriptionLabel = Path(kCardPath + "Abilities/WithAbilities");
  v.withoutAbilitiesDescriptionLabel = Path(kCardPath + "Description");
}

// Shared by the deploy card and the info card. The builder, the header and the cross of a card
// must all get the same size, which a single constant ensures.
const V2 kUnitCardSize{640, 460};

// The card for placing a new unit: the shared unit body over a foot with the cost, a back button
// and the deploy button. At y -195 the cost ends at -100, back spans -20 to 60 and deploy 90 to
// 290, so they keep clear of each other. The record is added before UnitCardBody runs, because
// that function writes its links into it; the foot's links follow.
TemplateObject UnitDeploy() {
  B b("UnitDeployPopup", kUnitCardSize);
  auto& card = b.Card();
  b.Header(kUnitCardSize, "UnitName", "Warrior");
  b.Close(kUnitCardSize);
  auto& v = b.Root().With<Data::UnitDeployPopupViewData>();
  UnitCardBody(card, v);
  B::Text(card, "Cost", "", 26, {200, 48}, {-200, -195}, kText, TextAnchor::MiddleLeft);
  B::Press(card, "BackButton", "\u2190", {80, 52}, {20, -195}, kInset, kText, 28);
  B::Press(card, "ActionButton", "Deploy", {200, 52}, {190, -195});
  v.closeButton = Path(kCardPath + "CloseButton");
  v.costLabel = Path(kCardPath + "Cost");
  v.backButton = Path(kCardPath + "BackButton");
  v.actionButton = Path(kCardPath + "ActionButton");
  v.actionButtonText = Path(kCardPath + "ActionButton/Caption");
  // Root() answers a reference, so without the move the return would need a copy of the whole
  // tree. The builder ends with the function, so nobody meets the emptied root.
  return std::move(b.Root());
}

// A unit on the map: the same picture, a back and a close button.
TemplateObject UnitInfo() {
  B b("UnitInfoPopup", kUnitCardSize);
  auto& card = b.Card();
  b.Header(kUnitCardSize, "UnitName", "Warrior");
  b.Close(kUnitCardSize);
  auto& v = b.Root().With<Data::UnitInfoPopupData>();
  UnitCardBody(card, v);
  B::Press(card, "BackButton", "\u2190  Back", {200, 52}, {0, -195}, kInset, kText);
  v.backButton = Path(kCardPath + "BackButton");
  v.closeButton = Path(kCardPath + "CloseButton");
  return std::move(b.Root());
}

// A unit a technology unlocks: the picture and one close button.
// A unit a technology unlocks: the HUD's unit stats block under the unit's name.
TemplateObject TechUnitInfo() {
  const V2 size{480, 480};
  B b("TechUnitInfoPopup", size);
  auto& card = b.Card();
  b.Header(size, "UnitName", "Archer");
  auto& block = B::Node(card, "UnitInfo", {420, 290}, {0, 15});
  // The node gives only place and size; its content comes from the named template. ShopUnit names
  // the same one, so a change to the stats block is made once and shows on both cards.
  block.Template = "Templates/UI/Game/UnitInfo";
  B::Press(card, "ActionButton", "OK", {200, 52}, {0, -185});
  auto& v = b.Root().With<Data::TechUnitInfoPopupViewData>();
  v.titleValue = Path(kCardPath + "Header/UnitName");
  v.unitInfoView = Path(kCardPath + "UnitInfo");
  v.actionButton = Path(kCardPath + "ActionButton");
  return std::move(b.Root());
}

// A shard bar: its back, the filled part and the count over it; answers the fill.
TemplateObject& ShardsBar(TemplateObject& card, V2 size, V2 at) {
  // The fill has the bar's full size and is cut by FillAmount, not by its width: at 0 nothing of
  // it shows, at 0.5 half does. The count is added after the fill so that it lies over it. The
  // object names are fixed, so a card should hold one such bar, linked as Shards/Fill and
  // Shards/Count.
  auto& bar = B::Box(card, "Shards", size, at, kInset);
  auto& fill = B::Box(bar, "Fill", size, {}, {0.4f, 0.62f, 0.98f, 1});
  auto& image = fill.With<T::ImageData>();
  image.Type = Platform::UI::ImageType::Filled;
  image.FillAmount = 0;
  B::Text(bar, "Count", "0/0", 18, size, {});
  return fill;
}

// A unit of the deck: the unit picture, what the next level adds beside each value, the deploy
// cost, the shard bar, back and the upgrade with its price.
TemplateObject DeckUnitCard() {
  const V2 size{640, 540};
  B b("DeckUnitPopup", size);
  auto& card = b.Card();
  b.Header(size, "UnitName", "Warrior");
  b.Close(size);
  auto& v = b.Root().With<Data::DeckUnitPopupViewData>();
  UnitCardBody(card, v);
  // UnitCardBody does not answer its Stats node, so the node is found again by name among the
  // card's children. The result is dereferenced untested: the body has to run before this line and
  // has to keep that name.
  auto& stats = *std::find_if(card.Children.begin(), card.Children.end(), [](const TemplateObject& o) { return o.Name == "Stats"; });
  // These heights repeat the rows of UnitCardBody, so that each change stands level with its
  // value.
  const std::pair<const char*, float> changes[] = {{"HealthChange", 90}, {"MeleeChange", 50}, {"RangeChange", 10},
                                                   {"DistanceChange", -30}, {"SpeedChange", -64}, {"SightChange", -98}};
  for (const auto& [name, y] : changes) {
    // A positive height means one of the three number rows, whose label goes to x 20, just past
    // the value's box ending at -30. The pip rows are longer: five pips end at 77, so their labels
    // go to x 150 and begin at 120. Range at 10 thus takes 20 and Distance at -30 takes 150. The
    // labels start hidden, so no gain shows until the view turns one on.
    B::Text(stats, name, "", 22, {60, 32}, {y > 0 ? 20.0f : 150.0f, y}, Game::Ui::TemplateKit::kGreen, TextAnchor::MiddleLeft).Active = false;
  }
  B::Text(card, "DeployCost", "", 22, {200, 36}, {190, 160}, kText, TextAnchor::MiddleRight);
  ShardsBar(card, {240, 28}, {-180, -195});
  B::Press(card, "BackButton", "\u2190", {80, 52}, {0, -235}, kInset, kText, 28);
  B::Press(card, "UpgradeButton", "Upgrade", {220, 56}, {190, -225});
  v.upgradeButton = Path(kCardPath + "UpgradeButton");
  // The price has no label of its own here: its link is the button's caption, which holds the word
  // Upgrade in the template.
  v.upgradePriceText = Path(kCardPath + "UpgradeButton/Caption");
  v.backButton = Path(kCardPath + "BackButton");
  v.closeButton = Path(kCardPath + "CloseButton");
  v.healthChangeText = Path(kCardPath + "Stats/HealthChange");
  v.meleeChangeText = Path(kCardPath + "Stats/MeleeChange");
  v.rangeChangeText = Path(kCardPath + "Stats/RangeChange");
  v.distanceChangeText = Path(kCardPath + "Stats/DistanceChange");
  v.speedChangeText = Path(kCardPath + "Stats/SpeedChange");
  v.exploreChangeText = Path(kCardPath + "Stats/SightChange");
  v.deployCostText = Path(kCardPath + "DeployCost");
  v.shardsText = Path(kCardPath + "Shards/Count");
  v.shardsProgressFill = Path(kCardPath + "Shards/Fill");
  return std::move(b.Root());
}

// A unit's level-up: the header, the unit's framed icon with its level and class, the six
// values with what they gained, the shard bar and OK.
TemplateObject UnitUpgrade() {
  const V2 size{560, 480};
  B b("UnitUpgradePopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Level up!");
  b.Close(size);
  B::Text(card, "UnitName", "Warrior", 28, {500, 40}, {0, 165}, kAmber);
  B::Text(card, "HeaderLevel", "", 20, {500, 30}, {0, 132}, kMuted);
  auto& frame = B::Box(card, "Frame", {150, 150}, {-150, 30}, kInset);
  B::Box(frame, "Icon", {130, 130}, {}, {1, 1, 1, 1});
  B::Box(frame, "ClassIcon", {40, 40}, {55, -55}, {1, 1, 1, 1});
  // Reaches 2 units past the frame's upper left corner, as 55 plus half of 44 is 77 against the
  // frame's 75. The class icon at the opposite corner ends flush. Both are children of the frame
  // and move with it.
  auto& level = B::Box(frame, "LevelBadge", {44, 44}, {-55, 55}, kAmber);
  B::Text(level, "Level", "1", 24, {44, 44}, {}, kInk);
  const char* glyphs[] = {"\u2665", "\u2694", "\u2716", "\u27B6", "\u2194", "\u27A4"};
  const char* names[] = {"Health", "Melee", "Strikes", "Range", "Distance", "Speed"};
  // Six rows from y 100 down to -70 in steps of 34. They lie directly on the card, with no Stats
  // node between, so these paths are Card/Health and so on; links copied from UnitCardBody would
  // not fit.
  for (int i = 0; i < 6; ++i) {
    const float y = 100 - i * 34.0f;
    B::Text(card, std::string(names[i]) + "Glyph", glyphs[i], 24, {36, 30}, {20, y}, kAmber);
    B::Text(card, names[i], "0", 24, {180, 30}, {140, y}, kText, TextAnchor::MiddleLeft);
  }
  ShardsBar(card, {300, 28}, {0, -125});
  B::Press(card, "OkButton", "OK", {200, 52}, {0, -190});
  auto& v = b.Root().With<Data::UnitUpgradePopupViewData>();
  // The header carries the heading, and the unit's name is a separate label on the card. The cards
  // built with UnitCardBody have the name in the header instead.
  v.headerText = Path(kCardPath + "Header/Title");
  v.unitNameText = Path(kCardPath + "UnitName");
  v.headerLevelText = Path(kCardPath + "HeaderLevel");
  v.unitIcon = Path(kCardPath + "Frame/Icon");
  v.healthText = Path(kCardPath + "Health");
  v.meleeText = Path(kCardPath + "Melee");
  v.meleeStrikesText = Path(kCardPath + "Strikes");
  v.rangeText = Path(kCardPath + "Range");
  v.distanceText = Path(kCardPath + "Distance");
  v.speedText = Path(kCardPath + "Speed");
  v.classIcon = Path(kCardPath + "Frame/ClassIcon");
  v.levelText = Path(kCardPath + "Frame/LevelBadge/Level");
  v.unitFrame = Path(kCardPath + "Frame");
  v.shardsText = Path(kCardPath + "Shards/Count");
  v.shardsProgressFill = Path(kCardPath + "Shards/Fill");
  v.closeButton = Path(kCardPath + "CloseButton");
  v.okButton = Path(kCardPath + "OkButton");
  return std::move(b.Root());
}

// The info block of a card: a framed icon ("IconFrame/Icon") and the description beside it.
void InfoBlock(TemplateObject& card, V2 frameSize, V2 iconAt, V2 textBox, V2 textAt) {
  // The icon is the frame less a seventh, so the border grows with the frame: 140 holds an icon of
  // 120, and 120 one of about 103. Frame and description go straight onto the card, so callers
  // link them as IconFrame/Icon and Description.
  auto& frame = B::Box(card, "IconFrame", frameSize, iconAt, kInset);
  B::Box(frame, "Icon", {frameSize.x - frameSize.x / 7, frameSize.y - frameSize.y / 7}, {}, {1, 1, 1, 1});
  B::Text(card, "Description", "", 19, textBox, textAt, kText, TextAnchor::UpperLeft, true);
}

// The info block of the city, building and element cards: a framed icon beside a description.
template <class D>
TemplateObject InfoCard(std::string name, std::string title, std::string buttonName, std::string caption) {
  const V2 size{560, 360};
  B b(std::move(name), size);
  auto& card = b.Card();
  b.Header(size, "Title", std::move(title));
  InfoBlock(card, {140, 140}, {-180, 25}, {330, 180}, {90, 5});
  // buttonName is copied and not moved, as it is needed again for the link's path below; the
  // caption is not, so it can be moved.
  B::Press(card, buttonName, std::move(caption), {200, 56}, {0, -130});
  auto& v = b.Root().template With<D>();
  v.titleValue = Path(kCardPath + "Header/Title");
  v.icon = Path(kCardPath + "IconFrame/Icon");
  v.description = Path(kCardPath + "Description");
  // The records differ in what they call their button link. The test is made at compile time for
  // each D: a record with bottomButton takes the first branch, and any other must have
  // actionButton or the build fails. buttonName does not steer this choice; it only names the
  // object the link leads to.
  if constexpr (requires { v.bottomButton; }) {
    v.bottomButton = Path(kCardPath + buttonName);
  } else {
    v.actionButton = Path(kCardPath + buttonName);
  }
  return std::move(b.Root());
}

// An image showing an icon of the game's icon sheet (icons are 128 px squares).
TemplateObject& Picture(TemplateObject& parent, std::string name, V2 size, V2 at, std::string sprite) {
  // Like Box, but with a sprite named from the start. The sprite's size is given as 128 x 128
  // whatever the size on screen, and no check of the name is made here. The image takes no taps,
  // so a picture on a button leaves the press to the button.
  auto& o = B::Node(parent, std::move(name), size, at);
  auto& image = o.With<T::ImageData>();
  image.Sprite = std::move(sprite);
  image.SpriteSize = {128, 128};
  image.RaycastTarget = false;
  return o;
}

// The turning mark of a spinner: the menus' light refresh arrow, amber (the arrow fills about
// half its picture, so the picture reaches past the ring).
void SpinnerMark(TemplateObject& ring, float size) {
  auto& mark = Picture(ring, "Mark", {size, size}, {}, "menu/connecting");
  // Picture answers the object and not its image, so the image is looked up among the components
  // to tint it; the cast gives null for the rect, which is passed over. Callers pass about 1.2
  // times the ring's size, such as 116 on a ring of 96 or 58 on one of 48.
  for (auto& component : mark.Components) {
    if (auto* image = dynamic_cast<T::ImageData*>(component.get())) image->Color = kAmber;
  }
}

// The root of a list's item template: a filled rectangle of the size, pressable when asked.
TemplateObject ItemRoot(std::string name, V2 size, bool pressable) {
  // An item gets no canvas, dim layer or card, as it is shown inside a popup that has them. Its
  // links therefore start at this root: Icon, not Card/Icon. Taking taps and having a button go
  // together here, so a row that is not pressable lets taps through.
  TemplateObject root;
  root.Name = std::move(name);
  auto& rt = root.With<T::RectTransformData>();
  rt.AnchorMin = {0.5f, 0.5f};
  rt.AnchorMax = {0.5f, 0.5f};
  rt.SizeDelta = size;
  auto& fill = root.With<T::ImageData>();
  fill.Color = kInset;
  fill.RaycastTarget = pressable;
  if (pressable) root.With<T::ButtonData>();
  return root;
}

// One row of a tile's potential actions: icon, name and the yield marks (coins, food, a unit).
TemplateObject TileActionRow() {
  TemplateObject root = ItemRoot("TileInfoPotentialActionsItem", {520, 30}, false);
  B::Box(root, "Icon", {26, 26}, {-240, 0}, {1, 1, 1, 1});
  B::Text(root, "Name", "", 17, {360, 28}, {-40, 0}, kText, TextAnchor::MiddleLeft);
  const char* marks[][2] = {{"Coin", "icons/coin"}, {"Food", "icons/harvestFruit"}, {"Unit", "icons/CityPopulationLimitIcon"}};
  // Marks at x 180, 210 and 240, each 24 wide, so the last ends at 252, inside the row's half
  // width of 260. The first column is the object's name and so its path below; the second is the
  // sprite.
  for (int i = 0; i < 3; ++i) Picture(root, marks[i][0], {24, 24}, {180 + i * 30.0f, 0}, marks[i][1]);
  auto& v = root.With<Data::TileInfoPotentialActionsItemViewData>();
  v.actionIcon = Path("Icon");
  v.actionName = Path("Name");
  v.coinIcon = Path("Coin");
  v.foodIcon = Path("Food");
  v.unitIcon = Path("Unit");
  return root;
}

// A map tile: icon and description on top, then its potential actions, one row each.
TemplateObject TileInfo() {
  const V2 size{600, 540};
  B b("TileInfoPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Grass");
  InfoBlock(card, {120, 120}, {-210, 130}, {400, 120}, {70, 130});
  // As wide as the 520 unit row it holds. Its height has room for seven rows: seven of 30 with six
  // gaps of 3 come to 228 of the 230 units.
  auto& list = B::Node(card, "Actions", {520, 230}, {0, -40});
  auto& column = list.With<Common::Quarn::Templates::FastAxisLayoutGroupData>();
  column.Axis = 1;
  column.Spacing = 3;
  auto& d = list.With<Data::TileInfoPotentialActionsScrollViewData>();
  // The holder is the very node that carries this record, yet its path is written from the popup's
  // root. ViewPrefab is the path under which All lists TileActionRow; the two strings have to stay
  // equal.
  d.Holder = Path(kCardPath + "Actions");
  d.ViewPrefab = "Templates/UI/Popup/TileInfoPotentialActionsItem";
  B::Press(card, "ActionButton", "OK", {200, 56}, {0, -220});
  auto& v = b.Root().With<Data::TileInfoPopupViewData>();
  v.titleValue = Path(kCardPath + "Header/Title");
  v.icon = Path(kCardPath + "IconFrame/Icon");
  v.description = Path(kCardPath + "Description");
  v.tileInfoPotentialActionsScrollView = Path(kCardPath + "Actions");
  v.actionButton = Path(kCardPath + "ActionButton");
  return std::move(b.Root());
}

// A technology: icon and description, what it unlocks, and the price with research and back,
// or one back button in the middle.
TemplateObject TechnologyInfo() {
  const V2 size{680, 480};
  B b("TechnologyInfoPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Farms");
  InfoBlock(card, {120, 120}, {-250, 100}, {460, 120}, {70, 100});
  B::Box(card, "Rule", {620, 2}, {0, 28}, kAmber);  // above the list of what it unlocks
  auto& list = B::Node(card, "List", {620, 136}, {0, -50});
  auto& row = list.With<Common::Quarn::Templates::FastAxisLayoutGroupData>();
  // Axis 0 puts the buttons side by side, where the tile card's list uses 1 for a column.
  row.Axis = 0;
  row.Spacing = 10;
  row.ChildAlignment = 1;  // centred
  auto& d = list.With<Game::Ui::Data::ButtonTechInfoScrollViewData>();
  d.Holder = Path(kCardPath + "List");
  d.ViewPrefab = "Templates/UI/Game/ButtonTechInfo";  // the HUD's button of an unlocked element
  B::Text(card, "Price", "", 28, {180, 52}, {-220, -180}, kText, TextAnchor::MiddleLeft);
  B::Press(card, "BackButton", "\u2190", {80, 56}, {20, -180}, kInset, kText, 28);
  B::Press(card, "ActionButton", "Research", {200, 56}, {190, -180});
  // Lies across the other two: it covers -100 to 100, while back covers -20 to 60 and research 90
  // to 290. All three start active, so the view has to show either the pair or this one alone.
  B::Press(card, "MiddleBackButton", "OK", {200, 56}, {0, -180}, kInset, kText);
  auto& v = b.Root().With<Data::TechnologyInfoPopupViewData>();
  v.techName = Path(kCardPath + "Header/Title");
  v.icon = Path(kCardPath + "IconFrame/Icon");
  v.description = Path(kCardPath + "Description");
  v.buttonTechInfoScrollView = Path(kCardPath + "List");
  v.priceValueText = Path(kCardPath + "Price");
  v.backButton = Path(kCardPath + "BackButton");
  v.actionButton = Path(kCardPath + "ActionButton");
  v.middleBackButton = Path(kCardPath + "MiddleBackButton");
  return std::move(b.Root());
}

// The four choices of a pillaged city, each a wide button with its glyph and text.
TemplateObject PillageBonus() {
  const V2 size{640, 470};
  B b("PillageBonusPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "\u2694  Pillage");
  b.Close(size);
  // One row of the table. The name is both the object's name and the middle part of its link's
  // path, so it has to agree with the links set below.
  struct Choice {
    const char* name;
    const char* glyph;
    const char* caption;
  };
  const Choice choices[] = {{"BattleBonusButton", "\u2696", ""},
                            {"SummonTokenButton", "\u2726", ""},
                            {"UnitsButton", "\u2691", "A unit joins the raid"},
                            {"ChampionButton", "\u265B", "Summon a champion"}};
  for (int i = 0; i < 4; ++i) {
    // Made from a Box and its own ButtonData, as Press would spread one centred caption over the
    // whole button, while here a glyph stands at the left of the text. Buttons 74 high on a step
    // of 86 leave gaps of 12; they sit at y 120, 34, -52 and -138.
    auto& press = B::Box(card, choices[i].name, {560, 74}, {0, 120 - i * 86.0f}, kInset, true);
    press.With<T::ButtonData>();
    B::Text(press, "Glyph", choices[i].glyph, 34, {60, 60}, {-240, 0}, kAmber);
    B::Text(press, "Caption", choices[i].caption, 21, {450, 68}, {35, 0}, kText, TextAnchor::MiddleLeft, true);
  }
  auto& v = b.Root().With<Data::PillageBonusPopupViewData>();
  v.battleBonusButton = Path(kCardPath + "BattleBonusButton");
  v.summonTokenButton = Path(kCardPath + "SummonTokenButton");
  v.unitsButton = Path(kCardPath + "UnitsButton");
  v.championButton = Path(kCardPath + "ChampionButton");
  v.closeButton = Path(kCardPath + "CloseButton");
  // Only the first two captions are linked. They are empty in the table and get their words
  // through these links, while the unit and champion texts are fixed above.
  v.battleBonusText = Path(kCardPath + "BattleBonusButton/Caption");
  v.summonTokensText = Path(kCardPath + "SummonTokenButton/Caption");
  return std::move(b.Root());
}

// One champion: portrait, name, price; a lock over it when the tokens are short.
TemplateObject ChampionRow() {
  TemplateObject root = ItemRoot("SelectChampionToSummonItem", {150, 210}, true);
  B::Box(root, "Portrait", {120, 120}, {0, 35}, {1, 1, 1, 1});
  B::Text(root, "Name", "", 17, {146, 28}, {0, -45}, kText);
  B::Text(root, "Price", "", 22, {146, 32}, {0, -80}, kText);
  // Covers the whole item and is added last, so it shades portrait, name and price alike. Neither
  // the shade nor its picture catches taps, so a press on a locked item still arrives at the
  // item's button, and what happens then is for the view to decide.
  auto& lock = B::Box(root, "Lock", {150, 210}, {}, {0.05f, 0.06f, 0.1f, 0.6f});
  Picture(lock, "Mark", {56, 56}, {0, 35}, "icons/blockedIcon");
  lock.Active = false;
  auto& v = root.With<Data::SelectChampionToSummonItemViewData>();
  // The button component sits on the item's root, so the link is the dot path.
  v.itemButton = Path(".");
  v.portrait = Path("Portrait");
  v.unitName = Path("Name");
  v.price = Path("Price");
  v.itemLock = Path("Lock");
  return root;
}

// The champions that can be summoned, in one row and with no button beside them on the card. Items
// of 150 with gaps of 12 fit four abreast in 636 of the 680 units; a fifth would need 798. The
// holder and the view's link name the same List node, and ViewPrefab repeats the path under which
// All lists ChampionRow.
TemplateObject SelectChampion() {
  const V2 size{720, 340};
  B b("SelectChampionToSummonPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "\u265B  Champions");
  auto& list = B::Node(card, "List", {680, 220}, {0, -20});
  auto& row = list.With<Common::Quarn::Templates::FastAxisLayoutGroupData>();
  row.Axis = 0;
  row.Spacing = 12;
  row.ChildAlignment = 1;  // centred
  auto& d = list.With<Data::SelectChampionToSummonScrollViewData>();
  d.Holder = Path(kCardPath + "List");
  d.ViewPrefab = "Templates/UI/Popup/SelectChampionToSummonItem";
  auto& v = b.Root().With<Data::SelectChampionToSummonPopupViewData>();
  v.selectChampionToSummonScrollView = Path(kCardPath + "List");
  return std::move(b.Root());
}

// Asks what to do about a deck without units and gives three ways out: to the deck, on to the
// battle, or the cross. The two buttons are 220 wide at -125 and 125, which leaves 30 between
// them. The battle button keeps the amber fill of Press, while the other takes the quieter inset
// shade.
TemplateObject EmptyDeckWarning() {
  const V2 size{560, 300};
  B b("EmptyDeckWarningPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "\u26A0  Empty deck");
  b.Close(size);
  B::Text(card, "Description", "Your deck has no units. Fight with the basic ones, or fill the deck first?", 22, {480, 110},
          {0, 30}, kText, TextAnchor::MiddleCenter, true);
  B::Press(card, "ToDeckButton", "To the deck", {220, 56}, {-125, -100}, kInset, kText);
  B::Press(card, "ToBattleButton", "Fight", {220, 56}, {125, -100});
  auto& v = b.Root().With<Data::EmptyDeckWarningPopupViewData>();
  v.toDeckButton = Path(kCardPath + "ToDeckButton");
  v.toBattleButton = Path(kCardPath + "ToBattleButton");
  v.closeButton = Path(kCardPath + "CloseButton");
  return std::move(b.Root());
}

// The notice about the advertising identifier: a text, a button that acknowledges it, a cross.
TemplateObject Idfa() {
  const V2 size{560, 300};
  B b("IdfaPopupView", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Advertising");
  b.Close(size);
  // These words have no link in the record, so the view cannot reach them through it; they change
  // here, and their key with them.
  B::Text(card, "Description", "Rewarded advertisements use your device's advertising identifier.", 22, {480, 110}, {0, 30},
          kText, TextAnchor::MiddleCenter, true);
  B::Press(card, "ActionButton", "OK", {220, 56}, {0, -100});
  auto& v = b.Root().With<Data::IdfaPopupViewData>();
  v.actionButton = Path(kCardPath + "ActionButton");
  v.closeButton = Path(kCardPath + "CloseButton");
  return std::move(b.Root());
}

// The card of build, harvest, terraform and road: icon, description, price and the action.
template <class D>
TemplateObject TileCard(std::string name) {
  // One layout serves four popups. D only says which record receives the links, and it must have
  // every name set below. Title, price and the action's caption are linked, so each view can put
  // its own words on the shared card.
  const V2 size{600, 380};
  B b(std::move(name), size);
  auto& card = b.Card();
  b.Header(size, "Title", "Farm");
  b.Close(size);
  auto& frame = B::Box(card, "IconFrame", {150, 150}, {-200, 40}, kInset);
  B::Box(frame, "Icon", {128, 128}, {}, {1, 1, 1, 1});
  B::Text(card, "Description", "", 19, {370, 220}, {85, 5}, kText, TextAnchor::UpperLeft, true);
  B::Text(card, "Price", "0", 30, {200, 52}, {-180, -150}, kText, TextAnchor::MiddleLeft);
  B::Press(card, "ActionButton", "Deploy", {220, 56}, {165, -150});
  auto& v = b.Root().template With<D>();
  v.titleValue = Path(kCardPath + "Header/Title");
  v.iconImage = Path(kCardPath + "IconFrame/Icon");
  v.descriptionLabel = Path(kCardPath + "Description");
  v.priceValueText = Path(kCardPath + "Price");
  v.actionButton = Path(kCardPath + "ActionButton");
  v.actionButtonText = Path(kCardPath + "ActionButton/Caption");
  v.closeButton = Path(kCardPath + "CloseButton");
  return std::move(b.Root());
}

// The tile card's pattern at a smaller size: no price, one centred button, and a record with its
// own names for the description and the button. The caption is linked apart from the button, so
// the view can change the word without searching the button's children.
TemplateObject Disassemble() {
  const V2 size{520, 320};
  B b("DisassemblePopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Farm");
  b.Close(size);
  auto& frame = B::Box(card, "IconFrame", {110, 110}, {-170, 30}, kInset);
  B::Box(frame, "Icon", {92, 92}, {}, {1, 1, 1, 1});
  B::Text(card, "Description", "", 22, {300, 140}, {70, 30}, kText, TextAnchor::MiddleLeft, true);
  B::Press(card, "DisassembleButton", "Disassemble", {240, 56}, {0, -115});
  auto& v = b.Root().With<Data::DisassemblePopupViewData>();
  v.titleValue = Path(kCardPath + "Header/Title");
  v.iconImage = Path(kCardPath + "IconFrame/Icon");
  v.disassembleDescription = Path(kCardPath + "Description");
  v.disassembleButton = Path(kCardPath + "DisassembleButton");
  v.disassembleButtonText = Path(kCardPath + "DisassembleButton/Caption");
  v.closeButton = Path(kCardPath + "CloseButton");
  return std::move(b.Root());
}

// The choice between two rewards of a grown city, each a large button. There is no cross, and the
// dim layer carries no button, so left and right are the only things to press. The heading label
// inside the header is called Level and is linked as the city's level.
TemplateObject CityLevelUp() {
  const V2 size{720, 460};
  B b("CityLevelUpPopup", size);
  auto& card = b.Card();
  b.Header(size, "Level", "City level 2");
  B::Text(card, "Additions", "", 22, {600, 34}, {0, 160}, kMuted);
  B::Text(card, "Choose", "\u2193", 22, {600, 28}, {0, 130}, kAmber);
  for (int side = 0; side < 2; ++side) {
    // Press is used with an empty caption, and picture, name, count and description are laid over
    // it. Buttons 320 wide at -170 and 170 leave 20 between them. The inner parts get no links
    // below: the record reaches only the two buttons as wholes.
    auto& choice = B::Press(card, side == 0 ? "Left" : "Right", "", {320, 300}, {side == 0 ? -170.0f : 170.0f, -50}, kInset, kText);
    Picture(choice, "Image", {100, 100}, {0, 80}, "");
    B::Text(choice, "Name", "", 26, {300, 36}, {0, 4}, kAmber);
    B::Text(choice, "Count", "", 20, {300, 28}, {0, -28}, kMuted);
    B::Text(choice, "Description", "", 18, {290, 90}, {0, -90}, kText, TextAnchor::UpperCenter, true);
  }
  auto& v = b.Root().With<Data::CityLevelUpPopupViewData>();
  v.currentCityLevel = Path(kCardPath + "Header/Level");
  v.additions = Path(kCardPath + "Additions");
  v.left = Path(kCardPath + "Left");
  v.right = Path(kCardPath + "Right");
  // Sprite names and not paths of objects. The record holds a picture for each of these rewards,
  // so the view has the right one at hand whichever two are offered.
  v.ancientMap = "popups/reward_ancient_map";
  v.barracks = "popups/reward_barracks";
  v.cityWalls = "popups/reward_city_walls";
  v.festival = "popups/reward_festival";
  v.harvest = "popups/reward_harvest";
  v.monument = "popups/reward_monument";
  v.settlers = "popups/reward_settlers";
  v.summoning = "popups/reward_summoning";
  v.workshop = "popups/reward_workshop";
  return std::move(b.Root());
}

// Asks whether to go on with a saved match or begin a new one. The description starts empty and is
// linked, so the view writes it. The cross has its own link, so closing the card can be told apart
// from choosing a new match.
TemplateObject ContinueSavedGame() {
  const V2 size{560, 300};
  B b("ContinueSavedGameDialogPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Saved match");
  b.Close(size);
  B::Text(card, "Description", "", 26, {480, 110}, {0, 30}, kText, TextAnchor::MiddleCenter, true);
  B::Press(card, "NewGameButton", "New match", {220, 56}, {-125, -100}, kInset, kText);
  B::Press(card, "ContinueGameButton", "Continue", {220, 56}, {125, -100});
  auto& v = b.Root().With<Data::ContinueSavedGameDialogPopupData>();
  v.closeButton = Path(kCardPath + "CloseButton");
  v.descriptionLabel = Path(kCardPath + "Description");
  v.newGameButton = Path(kCardPath + "NewGameButton");
  v.continueGameButton = Path(kCardPath + "ContinueGameButton");
  return std::move(b.Root());
}

// The card of an error message. It makes its own band instead of calling Header, in the inset
// shade and with an icon, but keeps the name Header so the paths read as on the other cards. On
// this 760 wide card the title box runs from -290 to 290, between the icon, which ends at -318,
// and the cross, which begins at 322. Title, description and battle info start empty and are
// linked.
TemplateObject Error() {
  const V2 size{760, 380};
  B b("ErrorPopupView", size);
  auto& card = b.Card();
  auto& band = B::Box(card, "Header", {size.x, 60}, {0, size.y / 2 - 30}, kInset);
  Picture(band, "SourceIcon", {44, 44}, {-size.x / 2 + 40, 0}, "");
  // A long title (the server's words) takes a second line, then shrinks, inside the band.
  Game::Ui::TemplateKit::ShrinkToFit(B::Text(band, "Title", "", 22, {size.x - 180, 56}, {0, 0}, kText, TextAnchor::MiddleLeft, true), 14);
  b.Close(size);
  B::Text(card, "Description", "", 18, {size.x - 60, 200}, {0, 5}, kText, TextAnchor::UpperLeft, true);
  B::Text(card, "BattleInfo", "", 13, {size.x - 40, 60}, {0, -150}, kMuted, TextAnchor::MiddleLeft, true);
  auto& v = b.Root().With<Data::ErrorPopupViewData>();
  v.errorSourceIcon = Path(kCardPath + "Header/SourceIcon");
  v.Title = Path(kCardPath + "Header/Title");
  v.Description = Path(kCardPath + "Description");
  v.battleInfo = Path(kCardPath + "BattleInfo");
  v.closeButton = Path(kCardPath + "CloseButton");
  // Two sprite names kept in the record beside the link to the source icon, one for a local error
  // and one for the server's.
  v.local = "popups/error_local";
  v.server = "popups/error_server";
  return std::move(b.Root());
}

// A small square card with a spinner and no button, so it goes only when something closes it. The
// link names the ring; the mark is the ring's child, so turning the ring carries the mark along.
TemplateObject Waiting() {
  B b("WaitingPopup", {200, 200});
  auto& card = b.Card();
  auto& ring = B::Box(card, "Spinner", {96, 96}, {0, 10}, kInset);
  SpinnerMark(ring, 116);
  B::Text(card, "Caption", "\u2026", 30, {160, 36}, {0, -70}, kMuted);
  auto& v = b.Root().With<Data::WaitingPopupViewData>();
  v.loadingIcon = Path(kCardPath + "Spinner");
  return std::move(b.Root());
}

// A general message card whose words all come from outside the template: title, message and both
// captions start empty, and each has its link. CloseButton is here the wide button at the left. No
// header cross is made, so the name stands for one object only.
TemplateObject InfoSmall() {
  const V2 size{560, 300};
  B b("InfoSmallPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "");
  B::Text(card, "Message", "", 24, {480, 120}, {0, 20}, kText, TextAnchor::MiddleCenter, true);
  B::Press(card, "CloseButton", "", {220, 56}, {-125, -100}, kInset, kText);
  B::Press(card, "ActionButton", "", {220, 56}, {125, -100});
  auto& v = b.Root().With<Data::InfoSmallPopupViewData>();
  v.titleLabel = Path(kCardPath + "Header/Title");
  v.messageLabel = Path(kCardPath + "Message");
  v.closeButton = Path(kCardPath + "CloseButton");
  v.closeButtonText = Path(kCardPath + "CloseButton/Caption");
  v.actionButton = Path(kCardPath + "ActionButton");
  v.actionButtonText = Path(kCardPath + "ActionButton/Caption");
  return std::move(b.Root());
}

// Shown while a turn resolves. It has a spinner and a text but no button, so the player cannot
// dismiss it from the card. The title lies on the card itself, so its path has no Header part.
TemplateObject SyncWaitPhase() {
  const V2 size{480, 200};
  B b("SyncWaitPhasePopup", size);
  auto& card = b.Card();
  auto& ring = B::Box(card, "Spinner", {72, 72}, {0, 30}, kInset);
  SpinnerMark(ring, 86);
  B::Text(card, "Title", "Waiting for the turn to resolve\u2026", 24, {440, 64}, {0, -46}, kText, TextAnchor::MiddleCenter, true);
  auto& v = b.Root().With<Data::SyncWaitPhasePopupViewData>();
  // Written out and not taken from kCardPath, whose trailing slash would keep it from naming the
  // card.
  v.mainContainer = Path("Card");
  v.titleValue = Path(kCardPath + "Title");
  return std::move(b.Root());
}

// One label on a 320 x 110 card, with neither header nor button, so closing is left to the view.
// The builder's dim layer is there all the same and catches taps for as long as the popup stands.
TemplateObject CityBonus() {
  B b("CityBonusPopup", {320, 110});
  auto& card = b.Card();
  B::Text(card, "BonusAction", "Bonus", 36, {280, 80}, {0, 0}, kAmber);
  auto& v = b.Root().With<Data::CityBonusPopupViewData>();
  v.bonusAction = Path(kCardPath + "BonusAction");
  return std::move(b.Root());
}

// A single reward: title, picture, a short text and OK. The icon stands directly on the card, so
// its path is Card/Icon and not Card/IconFrame/Icon as on the info cards. The description has 200
// units at size 34 and does not wrap, which is room for little more than a count.
TemplateObject RewardInfo() {
  const V2 size{460, 340};
  B b("RewardInfoPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "");
  B::Box(card, "Icon", {120, 120}, {0, 40}, {1, 1, 1, 1});
  B::Text(card, "Description", "", 34, {200, 50}, {0, -55}, kText);
  B::Press(card, "ActionButton", "OK", {200, 56}, {0, -125});
  auto& v = b.Root().With<Data::RewardInfoPopupViewData>();
  v.titleValue = Path(kCardPath + "Header/Title");
  v.descriptionValue = Path(kCardPath + "Description");
  v.icon = Path(kCardPath + "Icon");
  v.actionButton = Path(kCardPath + "ActionButton");
  return std::move(b.Root());
}

// A countdown above a close button. The seconds are a linked label and the record gets no
// duration, so the running time is not set here. The close button is active in the template;
// holding it back until the count has ended would be up to the view.
TemplateObject RewardedAd() {
  const V2 size{560, 360};
  B b("RewardedAdPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Reward");
  auto& ring = B::Box(card, "Countdown", {140, 140}, {0, 20}, kInset);
  B::Text(ring, "Seconds", "15", 64, {140, 140}, {}, kAmber);
  B::Press(card, "CloseButton", "Close", {220, 56}, {0, -125}, kInset, kText);
  auto& v = b.Root().With<Data::RewardedAdPopupViewData>();
  v.countdownText = Path(kCardPath + "Countdown/Seconds");
  v.closeButton = Path(kCardPath + "CloseButton");
  return std::move(b.Root());
}

// Settings, leaving the match, and going back to it. The first two buttons stand 15 units apart
// and the third 25 below them in amber, so leaving and returning are kept apart by distance and by
// colour. The header has no cross: the back button takes its place.
TemplateObject Menu() {
  const V2 size{420, 360};
  B b("MenuPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "\u2261");
  B::Press(card, "SettingsButton", "\u2699  Settings", {300, 60}, {0, 60}, kInset, kText);
  B::Press(card, "QuitGameButton", "\u2690  Leave the match", {300, 60}, {0, -15}, kInset, kText);
  B::Press(card, "BackButton", "Back to the match", {300, 60}, {0, -100});
  auto& v = b.Root().With<Data::MenuPopupViewData>();
  v.settingsButton = Path(kCardPath + "SettingsButton");
  v.quitGameButton = Path(kCardPath + "QuitGameButton");
  v.backButton = Path(kCardPath + "BackButton");
  return std::move(b.Root());
}

// Two stages on one card: the choice between a free unit and one for watching, then the claim.
// Both stage nodes have the same size and place, and Claim starts hidden, so moving on means
// hiding one node and showing the other. The record links both nodes as wholes for that, besides
// the buttons and pictures in them.
TemplateObject FirstUnit() {
  const V2 size{640, 420};
  B b("FirstUnitSelectionPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Your first unit");
  auto& choice = B::Node(card, "Selection", {600, 320}, {0, -30});
  for (int side = 0; side < 2; ++side) {
    // Side 0 is the free unit at the left, side 1 the other at the right. The names chosen by side
    // are parts of the paths set at the end.
    const float x = side == 0 ? -150.0f : 150.0f;
    auto& frame = B::Box(choice, side == 0 ? "FreeFrame" : "AdsFrame", {170, 170}, {x, 50}, kInset);
    B::Box(frame, side == 0 ? "FreeUnit" : "AdsUnit", {150, 150}, {}, {1, 1, 1, 1});
  }
  B::Press(choice, "FreeButton", "Free", {220, 56}, {-150, -100});
  B::Press(choice, "WatchButton", "\u25B6  Watch", {220, 56}, {150, -100}, kInset, kText);
  auto& claim = B::Node(card, "Claim", {600, 320}, {0, -30});
  claim.Active = false;
  auto& frame = B::Box(claim, "ClaimedFrame", {190, 190}, {0, 50}, kInset);
  B::Box(frame, "Claimed", {170, 170}, {}, {1, 1, 1, 1});
  B::Press(claim, "ClaimButton", "Claim", {240, 56}, {0, -100});
  auto& v = b.Root().With<Data::FirstUnitSelectionPopupData>();
  v.transformSelection = Path(kCardPath + "Selection");
  v.transformClaim = Path(kCardPath + "Claim");
  v.freeUnitImage = Path(kCardPath + "Selection/FreeFrame/FreeUnit");
  v.adsUnitImage = Path(kCardPath + "Selection/AdsFrame/AdsUnit");
  v.freeButton = Path(kCardPath + "Selection/FreeButton");
  v.freeButtonText = Path(kCardPath + "Selection/FreeButton/Caption");
  v.watchButton = Path(kCardPath + "Selection/WatchButton");
  v.claimButton = Path(kCardPath + "Claim/ClaimButton");
  v.claimedImage = Path(kCardPath + "Claim/ClaimedFrame/Claimed");
  return std::move(b.Root());
}

// The developers' test popup: a title and its close button.
TemplateObject DebugTest() {
  const V2 size{420, 220};
  B b("DebugTestPopup", size);
  b.Header(size, "Title", "Test popup");
  B::Press(b.Card(), "CloseButton", "Close", {200, 56}, {0, -40});
  auto& v = b.Root().With<Data::DebugTestPopupViewData>();
  v.closeButton = Path(kCardPath + "CloseButton");
  return std::move(b.Root());
}

// The actions the server undid: their lines in a wrapping box, then OK and the help button.
TemplateObject RevertedActions() {
  const V2 size{560, 380};
  B b("RevertedActionsPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Actions undone");
  B::Text(card, "Description", "The match was brought back in step with the server. These actions were undone:", 22, {500, 56},
          {0, 100}, kText, TextAnchor::MiddleCenter, true);
  auto& lines = B::Text(card, "SyncedValue", "", 22, {480, 130}, {0, 0}, kMuted, TextAnchor::UpperCenter, true);
  // Drops the key Text set on this label, so it is stored without one. Its lines differ from one
  // occasion to the next, and the view writes them through the syncedValue link.
  lines.With<T::LabelData>().TextKey.clear();
  B::Press(card, "HelpButton", "Help", {180, 56}, {-110, -135}, kInset, kText);
  B::Press(card, "OkButton", "OK", {180, 56}, {110, -135});
  auto& v = b.Root().With<Data::RevertedActionsPopupViewData>();
  v.syncedValue = Path(kCardPath + "SyncedValue");
  v.btnOk = Path(kCardPath + "OkButton");
  v.help = Path(kCardPath + "HelpButton");
  return std::move(b.Root());
}

// The battle results' information card: what the results screen counts, and a close button.
TemplateObject BattleResultsInfo() {
  const V2 size{600, 360};
  B b("BattleResultsInfoPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Battle results");
  // The compiler joins the two pieces into one text, and the key is derived from the whole. The
  // space at the end of the first piece is therefore needed.
  B::Text(card, "Description",
          "Your score counts the units and champions you defeated, your buildings, technologies, exploration, cities, monuments, "
          "temples and eliminations.",
          22, {530, 150}, {0, 20}, kText, TextAnchor::MiddleCenter, true);
  B::Press(card, "BottomButton", "OK", {200, 56}, {0, -130});
  auto& v = b.Root().With<Data::BattleResultsInfoPopupViewData>();
  v.titleValue = Path(kCardPath + "Header/Title");
  v.bottomButton = Path(kCardPath + "BottomButton");
  return std::move(b.Root());
}

// The developers' match panel: research all, and back.
TemplateObject CoreDebug() {
  const V2 size{520, 260};
  B b("CoreDebugPopup", size);
  b.Header(size, "Title", "Match debug");
  B::Press(b.Card(), "ResearchAllButton", "Research all", {260, 56}, {0, 20}, kInset, kText);
  B::Press(b.Card(), "BackButton", "Back", {200, 56}, {0, -70});
  auto& v = b.Root().With<Data::CoreDebugPopupData>();
  v.researchAllTech = Path(kCardPath + "ResearchAllButton");
  v.backBtn = Path(kCardPath + "BackButton");
  return std::move(b.Root());
}

// The help popup: the seven social links in two rows, then the site, rating and account
// deletion, and the close cross.
TemplateObject Help() {
  const V2 size{760, 400};
  B b("HelpPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Help");
  b.Close(size);
  B::Text(card, "Description", "Questions, ideas or trouble? Find us here.", 22, {640, 40}, {0, 110});
  auto& links = B::Node(card, "Links", {680, 140}, {0, 20});
  const char* names[] = {"Discord", "Skarn", "Reddit", "Twitter", "Instagram", "TikTok", "Feedback"};
  for (int i = 0; i < 7; ++i) {
    // Four links above and three below, each row centred: the first at -240, -80, 80 and 240, the
    // second, which counts from i = 4, at -160, 0 and 160. At 150 wide they stand 10 apart.
    const bool top = i < 4;
    const float x = top ? -240.0f + 160.0f * static_cast<float>(i) : -160.0f + 160.0f * static_cast<float>(i - 4);
    auto& link = B::Press(links, names[i], names[i], {150, 52}, {x, top ? 34.0f : -34.0f}, kInset, kText, 20);
    // A small sign in the link's upper right corner, ending 2 units from its right edge. It starts
    // hidden, so a link shows no reward until its view says so.
    auto& sign = B::Box(link, "Notification", {14, 14}, {66, 17}, kAmber);
    sign.Active = false;
    // Each link carries a record of its own besides the popup's. Its paths still begin at the
    // popup's root and not at the link. The object names come from the table, so they have to
    // agree with the names written out in the popup's links below.
    auto& d = link.With<Data::ButtonWithRewardNotificationViewData>();
    d.button = Path(kCardPath + "Links/" + names[i]);
    d.rewardNotification = Path(kCardPath + "Links/" + names[i] + "/Notification");
  }
  B::Press(card, "SiteButton", "Our site", {220, 56}, {-250, -120}, kInset, kText);
  B::Press(card, "RateButton", "\u2605  Rate the game", {250, 56}, {0, -120});
  B::Press(card, "DeleteAccountButton", "Delete account", {220, 56}, {250, -120}, kInset, kMuted, 20);
  auto& v = b.Root().With<Data::HelpPopupViewData>();
  v.discordButton = Path(kCardPath + "Links/Discord");
  v.skarnButton = Path(kCardPath + "Links/Skarn");
  v.redditButton = Path(kCardPath + "Links/Reddit");
  v.twitterButton = Path(kCardPath + "Links/Twitter");
  v.instagramButton = Path(kCardPath + "Links/Instagram");
  v.tiktokButton = Path(kCardPath + "Links/TikTok");
  v.feedbackButton = Path(kCardPath + "Links/Feedback");
  v.siteButton = Path(kCardPath + "SiteButton");
  v.rateButton = Path(kCardPath + "RateButton");
  v.closeButton = Path(kCardPath + "CloseButton");
  v.deleteAccountButton = Path(kCardPath + "DeleteAccountButton");
  return std::move(b.Root());
}

// One tribe's button: its emblem over its name.
TemplateObject& TribeButton(TemplateObject& parent, std::string name, std::string caption, std::string sprite, V2 size, V2 at) {
  // Icon and name follow from the button's size: 160 x 200 gives an icon of 110 and a name 74
  // below the centre, 200 x 230 an icon of 150 and a name 89 below it. The icon is sized by the
  // width alone, so on a button much lower than it is wide the two would run into each other.
  auto& o = B::Box(parent, std::move(name), size, at, kInset, true);
  o.With<T::ButtonData>();
  Picture(o, "Icon", {size.x - 50, size.x - 50}, {0, 22}, std::move(sprite));
  B::Text(o, "Name", std::move(caption), 22, {size.x - 10, 34}, {0, -size.y / 2 + 26});
  return o;
}

// The four tribes side by side and a back button.
TemplateObject TribeSelection() {
  const V2 size{760, 380};
  B b("TribeSelectionPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Choose a tribe");
  // The first column names the object and so its link; the second is only what the player reads.
  // They can differ: Nords shows Europeans and Vodoo shows Japanese. A caption can change by
  // itself, a name only together with its path below.
  const char* buttons[][3] = {{"Persians", "Persians", "icons/persians"},
                              {"Nords", "Europeans", "icons/europeans"},
                              {"Vodoo", "Japanese", "icons/japanese"},
                              {"Tikka", "Tribal", "icons/tribal"}};
  // Centres at -270, -90, 90 and 270 leave 20 between the 160 wide buttons and 30 at each side of
  // the card.
  for (int i = 0; i < 4; ++i) TribeButton(card, buttons[i][0], buttons[i][1], buttons[i][2], {160, 200}, {-270.0f + 180.0f * i, 20});
  B::Press(card, "Back", "Back", {200, 56}, {0, -145});
  auto& v = b.Root().With<Data::TribeSelectionPopupData>();
  v.Persians = Path(kCardPath + "Persians");
  v.Nords = Path(kCardPath + "Nords");
  v.Vodoo = Path(kCardPath + "Vodoo");
  v.Tikka = Path(kCardPath + "Tikka");
  v.Back = Path(kCardPath + "Back");
  return std::move(b.Root());
}

// The tutorial's first tribe: a heading, a line, and two tribe buttons that pulse in turn.
TemplateObject FirstTribe() {
  const V2 size{600, 420};
  B b("FirstTribeSelectionPopup", size);
  auto& card = b.Card();
  b.Header(size, "Header", "Choose your tribe");
  B::Text(card, "Description", "", 21, {540, 60}, {0, 120}, kText, TextAnchor::MiddleCenter, true);
  TribeButton(card, "LeftButton", "Europeans", "icons/europeans", {200, 230}, {-130, -40});
  TribeButton(card, "RightButton", "Persians", "icons/persians", {200, 230}, {130, -40});
  auto& v = b.Root().With<Data::FirstTribePopupSelectionViewData>();
  // The title label is itself called Header and lies in the band of that name, hence the doubled
  // part in the path.
  v.headerValue = Path(kCardPath + "Header/Header");
  v.descriptionValue = Path(kCardPath + "Description");
  v.leftButton = Path(kCardPath + "LeftButton");
  v.rightButton = Path(kCardPath + "RightButton");
  // Name and icon of each button are linked besides the button, so the view can put other tribes
  // in the two places.
  v.leftButtonName = Path(kCardPath + "LeftButton/Name");
  v.rightButtonName = Path(kCardPath + "RightButton/Name");
  v.leftButtonIcon = Path(kCardPath + "LeftButton/Icon");
  v.rifghtButtonIcon = Path(kCardPath + "RightButton/Icon");
  // A plain number in the record, where the fields above hold paths.
  v.buttonScaleInterval = 0.5f;
  return std::move(b.Root());
}

// The ruins and meeting cards: a title (with a tribe emblem for a meeting), the reward's picture
// and its message.
template <class D>
TemplateObject RewardCard(std::string name, std::string title) {
  const V2 size{520, 340};
  B b(std::move(name), size);
  auto& card = b.Card();
  // The band is kept because the emblem goes into it, which makes its path Header/TitleIcon. On
  // this 520 wide card the emblem spans -246 to -202 and the title box starts at -190, so showing
  // the emblem needs no shift of the title. D must have the link names set below.
  auto& band = b.Header(size, "Title", std::move(title));
  B::Box(band, "TitleIcon", {44, 44}, {-size.x / 2 + 36, 0}, {1, 1, 1, 1}).Active = false;  // a met tribe's emblem
  b.Close(size);
  auto& frame = B::Box(card, "IconFrame", {130, 130}, {0, 25}, kInset);
  B::Box(frame, "Icon", {112, 112}, {}, {1, 1, 1, 1});
  B::Text(card, "Description", "", 24, {460, 90}, {0, -90}, kText, TextAnchor::MiddleCenter, true);
  auto& v = b.Root().template With<D>();
  v.titleValue = Path(kCardPath + "Header/Title");
  v.titleIcon = Path(kCardPath + "Header/TitleIcon");
  v.icon = Path(kCardPath + "IconFrame/Icon");
  v.description = Path(kCardPath + "Description");
  v.closeButton = Path(kCardPath + "CloseButton");
  return std::move(b.Root());
}

// Tells that a player is out of the match, with the name, the fame and the reason. Tribe and
// champion icons start hidden; the champion's is added later and overlaps the lower right corner
// of the tribe's, so it can stand there as a badge. The bar at the left is linked as colorIcon, so
// the view can give it another colour than amber.
TemplateObject Eliminated() {
  const V2 size{560, 340};
  B b("PlayerEliminatedPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "\u2620  Eliminated");
  b.Close(size);
  B::Box(card, "Colour", {16, 120}, {-240, 30}, kAmber);
  auto& tribe = B::Box(card, "TribeIcon", {96, 96}, {-160, 40}, {1, 1, 1, 1});
  tribe.Active = false;
  auto& champion = B::Box(card, "ChampionIcon", {64, 64}, {-120, -20}, {1, 1, 1, 1});
  champion.Active = false;
  // A name from another player: cut to its first line, with an ellipsis, rather than run off the card.
  auto& name = B::Node(card, "PlayerName", {320, 44}, {90, 60});
  // The label is put together here and not through Text, so no text key is derived for it: a
  // player's name is not one of the game's phrases. Text also offers wrapping as its only other
  // overflow, while this label needs the ellipsis.
  auto& label = name.With<T::LabelData>();
  label.FontSize = 28;
  label.Color = kText;
  label.Alignment = TextAnchor::MiddleLeft;
  label.RaycastTarget = false;
  label.Overflow = TextOverflow::Ellipsis;
  B::Text(card, "Fame", "", 22, {320, 32}, {90, 20}, kAmber, TextAnchor::MiddleLeft);
  B::Text(card, "Reason", "", 22, {480, 60}, {0, -100}, kMuted, TextAnchor::MiddleCenter, true);
  auto& v = b.Root().With<Data::PlayerEliminatedPopupViewData>();
  v.playerName = Path(kCardPath + "PlayerName");
  v.fame = Path(kCardPath + "Fame");
  v.eliminatingReason = Path(kCardPath + "Reason");
  v.tribeIcon = Path(kCardPath + "TribeIcon");
  v.championIcon = Path(kCardPath + "ChampionIcon");
  v.colorIcon = Path(kCardPath + "Colour");
  v.closeButton = Path(kCardPath + "CloseButton");
  return std::move(b.Root());
}

// A text with a purchase button, in two arrangements: purchase with Later beside it, or one OK in
// the middle. OK spans -100 to 100 and would cover parts of the other two, which span 0 to 220 and
// -220 to -40. It therefore starts hidden, and the view has to switch between the pair and the
// single button.
TemplateObject Inspiration() {
  const V2 size{560, 360};
  B b("InspirationPopup", size);
  auto& card = b.Card();
  auto& band = b.Header(size, "Title", "Inspiration");
  auto& mark = B::Box(band, "Available", {44, 44}, {-size.x / 2 + 36, 0}, kInk);
  B::Text(mark, "Glyph", "\u2726", 30, {44, 44}, {}, kText);
  B::Text(card, "Description", "", 22, {480, 150}, {0, 40}, kText, TextAnchor::MiddleCenter, true);
  auto& buy = B::Press(card, "PurchaseButton", "", {220, 56}, {110, -120});
  B::Box(buy, "Coin", {30, 30}, {-80, 0}, {1, 1, 1, 1});
  // As large as the button and added after the coin, so it darkens caption and coin together. It
  // does not catch taps, so showing it does not by itself stop a press on the button.
  auto& obscure = B::Box(buy, "Obscure", {220, 56}, {}, {0.05f, 0.06f, 0.1f, 0.55f});
  obscure.Active = false;
  B::Press(card, "CloseButton", "Later", {180, 56}, {-130, -120}, kInset, kText);
  auto& single = B::Press(card, "SingleCloseButton", "OK", {200, 56}, {0, -120}, kInset, kText);
  single.Active = false;
  auto& v = b.Root().With<Data::InspirationPopupViewData>();
  v.description = Path(kCardPath + "Description");
  v.purchaseButton = Path(kCardPath + "PurchaseButton");
  v.purchaseButtonText = Path(kCardPath + "PurchaseButton/Caption");
  v.coinIcon = Path(kCardPath + "PurchaseButton/Coin");
  v.purchaseButtonObscureImage = Path(kCardPath + "PurchaseButton/Obscure");
  v.closeButton = Path(kCardPath + "CloseButton");
  v.singleCloseButton = Path(kCardPath + "SingleCloseButton");
  v.isInspirationAvaliableIcon = Path(kCardPath + "Header/Available");
  return std::move(b.Root());
}

// A reward row: the frame, icon and count of a currency or chest, or a unit's shard card with
// its tier frame, class and count; a glow behind; the signs of a chest waiting for a slot.
TemplateObject RewardRow() {
  TemplateObject root = ItemRoot("RewardListItem", {130, 150}, false);
  // Reaches 10 units past the row on every side and is added first, so it shows as a rim behind
  // the content.
  auto& glow = B::Box(root, "Glow", {150, 170}, {}, {0.95f, 0.75f, 0.3f, 0.35f});
  glow.Active = false;
  // Two groups fill the same place: Items for a currency or chest, Unit for a shard card. Items
  // starts active and Unit hidden, so a switch to a unit has to change both.
  auto& items = B::Node(root, "Items", {130, 150}, {});
  auto& frame = B::Box(items, "Frame", {104, 104}, {0, 16}, kCard);
  B::Box(frame, "Icon", {88, 88}, {}, {1, 1, 1, 1});
  B::Text(items, "Count", "x0", 22, {126, 30}, {0, -55}, kText);
  auto& unit = B::Node(root, "Unit", {130, 150}, {});
  unit.Active = false;
  auto& card = B::Box(unit, "CardFrame", {104, 104}, {0, 16}, {1, 1, 1, 1});
  B::Box(card, "UnitIcon", {88, 88}, {}, {1, 1, 1, 1});
  B::Box(card, "ClassIcon", {34, 34}, {38, -38}, {1, 1, 1, 1});
  B::Text(unit, "ShardCount", "x0", 22, {126, 30}, {0, -55}, kText);
  auto& warning = Picture(root, "Warning", {34, 34}, {46, 58}, "icons/blockedIcon");
  warning.Active = false;
  auto& noSlots = B::Text(root, "NoSlots", "\u2716", 18, {40, 24}, {-46, 58}, {0.95f, 0.35f, 0.3f, 1});
  noSlots.Active = false;
  auto& v = root.With<Data::RewardListItemData>();
  v.parentObject = Path(".");
  // The path of another template, the one Pieces lists, and not of an object in this row. The two
  // strings have to match.
  v.flyingObject = "Templates/Effects/RewardFlyingItem";
  v.nonUnitGroup = Path("Items");
  v.frame = Path("Items/Frame");
  v.icon = Path("Items/Frame/Icon");
  v.countLabel = Path("Items/Count");
  v.unitGroup = Path("Unit");
  v.unitCardFrame = Path("Unit/CardFrame");
  v.unitIcon = Path("Unit/CardFrame/UnitIcon");
  v.unitClassIcon = Path("Unit/CardFrame/ClassIcon");
  v.shardCountLabel = Path("Unit/ShardCount");
  v.backgroundGlow = Path("Glow");
  v.noSlotsLabel = Path("NoSlots");
  v.warningSign = Path("Warning");
  return root;
}

// What a reward's flight copies: a picture the row gives the reward's icon.
TemplateObject RewardFlyingItem() {
  // Built without ItemRoot, which would give it the inset fill. The image takes no taps, so a
  // reward in flight does not block the buttons it passes over.
  TemplateObject root;
  root.Name = "RewardFlyingItem";
  auto& rt = root.With<T::RectTransformData>();
  rt.AnchorMin = {0.5f, 0.5f};
  rt.AnchorMax = {0.5f, 0.5f};
  rt.SizeDelta = {64, 64};
  root.With<T::ImageData>().RaycastTarget = false;
  return root;
}

// The closed and opened pictures of a chest or crate, side by side.
TemplateObject RewardContainer() {
  TemplateObject root = ItemRoot("RewardContainer", {280, 140}, false);
  // Both pictures are active in the template. Each is 120 wide and centred 68 from the middle,
  // which leaves 16 between them.
  B::Box(root, "Closed", {120, 120}, {-68, 0}, {1, 1, 1, 1});
  B::Box(root, "Opened", {120, 120}, {68, 0}, {1, 1, 1, 1});
  auto& v = root.With<Data::RewardContainerViewData>();
  v.closedImage = Path("Closed");
  v.openedImage = Path("Opened");
  return root;
}

// One number of a scrolling strip. It is not pressable, so taps and drags pass to what lies behind
// it, and its label keeps 2 units clear of each edge.
TemplateObject NumbersScrollElement() {
  TemplateObject root = ItemRoot("NumbersScrollElement", {80, 44}, false);
  B::Text(root, "Text", "0", 24, {76, 40}, {}, kText);
  root.With<Data::NumbersScrollElementViewData>().text = Path("Text");
  return root;
}

// The toolkit's info popup (message and confirm boxes) in its own small look: a card of
// 300 x 200 with an amber header, the title and a close cross in it, the text, and a row the
// message buttons fill; behind the card the dimmed background button covers the screen.
TemplateObject InfoPopup() {
  namespace K = Game::Ui::TemplateKit;
  constexpr Color kPanel{0.12f, 0.14f, 0.2f, 1};
  constexpr Color kLight{0.95f, 0.93f, 0.88f, 1};
  // Every picture catches taps, so a tap on the card never reaches the background button.
  auto label = [](TemplateObject& o, std::string text, float size, Color c, TextAnchor align, TextOverflow overflow) {
    K::Text(o, std::move(text), size, c, align).Overflow = overflow;
  };
  // Made with the template kit's helpers instead of PopupBuilder, so the parts hang below Panel
  // and not below Card, and no canvas scaler is added here.
  TemplateObject root;
  root.Name = "InfoPopupView";
  auto& rt = root.With<T::RectTransformData>();
  rt.AnchorMin = {0, 0};
  rt.AnchorMax = {1, 1};
  rt.SizeDelta = {0, 0};
  root.With<Common::Quarn::Templates::CanvasData>();
  // The links can be set before the objects are made, as each is only a path in text form at this
  // point.
  auto& v = root.With<Common::Quarn::Generic::InfoPopupViewData>();
  v.Title = Path("Panel/Header/Title");
  v.Description = Path("Panel/Description");
  v.Buttons = Path("Panel/Buttons");
  v.CloseBtn = Path("Panel/Header/Close");
  v.BgBtn = Path("BgBtn");

  auto& bg = K::Stretch(root, "BgBtn");
  K::Fill(bg, {0, 0, 0, 0.55f}, true);
  bg.With<T::ButtonData>();

  auto& panel = K::Centered(root, "Panel", {300, 200});
  K::Fill(panel, kPanel, true);
  // Tied to the panel's top edge: as wide as the panel and 42 high, so it ends 58 above the
  // panel's centre.
  auto& header = K::Rect(panel, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 42});
  K::Fill(header, kAmber, true);
  // Between stretched anchors the size is a difference: the 300 wide header less 60 gives a title
  // of 240, moved 20 to the left. It runs from -140 to 100 and stops 14 short of the close button,
  // which begins at 114.
  label(K::Rect(header, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-60, -8}, {-20, 0}), "Title", 19, {0.1f, 0.08f, 0.05f, 1},
        TextAnchor::MiddleLeft, TextOverflow::Ellipsis);
  auto& close = K::Rect(header, "Close", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {30, 30}, {-6, 0});
  K::Fill(close, kPanel, true);
  close.With<T::ButtonData>();
  label(K::Stretch(close, "X"), "\u00d7", 22, kLight, TextAnchor::MiddleCenter, TextOverflow::Overflow);
  // The differences give a box of 272 x 90, centred 6 above the panel's middle, so it runs from 51
  // down to -39. That keeps it below the header, which ends at 58, and above the button row, whose
  // top is at -50.
  label(K::Rect(panel, "Description", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-28, -110}, {0, 6}), "Text", 15, kLight,
        TextAnchor::MiddleCenter, TextOverflow::Wrap);
  // Tied to the panel's lower edge: 280 wide, 38 high and 12 above the edge.
  auto& buttons = K::Rect(panel, "Buttons", {0, 0}, {1, 0}, {0.5f, 0}, {-20, 38}, {0, 12});
  auto& row = buttons.With<Common::Quarn::Templates::FastAxisLayoutGroupData>();
  row.Spacing = 16;
  row.ChildAlignment = 4;  // middle centre
  auto& list = buttons.With<Common::Quarn::Generic::PopupButtonsListData>();
  list.Holder = Path("Panel/Buttons");
  list.ViewPrefab = "Templates/UI/Items/PopupButton";
  return root;
}

// ---- the shop's purchase, tribe coin and payment popups ----

// The purchase button at the card's foot: its caption is the price the view writes.
TemplateObject& PriceButton(TemplateObject& card, V2 cardSize) {
  // Placed from the card's foot: with its centre 52 above the lower edge and a height of 60 it
  // leaves 22 beneath. On a 460 high card that is y -178. The name is fixed, so the cards link it
  // as PurchaseButton.
  return B::Press(card, "PurchaseButton", "", {240, 60}, {0, -cardSize.y / 2 + 52});
}
// The developers' hidden test button beside the price.
TemplateObject& TestButton(TemplateObject& card, V2 cardSize) {
  // At the same height as the price button and 20 units from the card's right edge.
  return B::Press(card, "TestButton", "\u2699", {48, 48}, {cardSize.x / 2 - 44, -cardSize.y / 2 + 52}, kInset, kText, 24);
}

// The card for buying a crate: its picture, a line of persuasion, what it holds and the price.
// ResourcesDetails and RaidUnitsDetails are bare nodes at one place, and Contents lies across the
// same strip. The record links all three, so the view can decide which of them is used.
TemplateObject ShopCratePurchase() {
  const V2 size{600, 460};
  B b("ShopCratePurchasePopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Shop");
  b.Close(size);
  auto& frame = B::Box(card, "CrateFrame", {180, 180}, {0, 80}, kInset);
  B::Box(frame, "Crate", {160, 160}, {}, {1, 1, 1, 1});
  B::Text(card, "Motivation", "", 22, {520, 64}, {0, -46}, kText, TextAnchor::MiddleCenter, true);
  B::Node(card, "ResourcesDetails", {520, 60}, {0, -120});
  B::Node(card, "RaidUnitsDetails", {520, 60}, {0, -120});
  // Has room for five content lines: five of 100 with four gaps of 8 take 532 of the 560 units.
  auto& contents = B::Node(card, "Contents", {560, 40}, {0, -106});
  auto& row = contents.With<Common::Quarn::Templates::FastAxisLayoutGroupData>();
  row.Spacing = 8;
  row.ChildAlignment = 4;  // middle centre
  PriceButton(card, size);
  auto& v = b.Root().With<Data::ShopCratePurchasePopupViewData>();
  v.closeButton = Path(kCardPath + "CloseButton");
  v.purchaseButton = Path(kCardPath + "PurchaseButton");
  v.priceText = Path(kCardPath + "PurchaseButton/Caption");
  v.crateImage = Path(kCardPath + "CrateFrame/Crate");
  v.purchaseMotivationText = Path(kCardPath + "Motivation");
  v.resourcesRewardDetails = Path(kCardPath + "ResourcesDetails");
  v.raidUnitsRewardDetails = Path(kCardPath + "RaidUnitsDetails");
  v.containerInfoContents = Path(kCardPath + "Contents");
  // The path under which All lists ShopCrateContentLine, and not that of an object on this card.
  v.containerInfoLine = "Templates/UI/Popup/ShopCrateContentLine";
  return std::move(b.Root());
}

// One possible content of a crate: its icon and its range.
TemplateObject ShopCrateContentLine() {
  namespace K = Game::Ui::TemplateKit;
  auto root = K::Root("ShopCrateContentLine", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {100, 36});
  K::Picture(K::Rect(root, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {32, 32}, {0, 0}));
  // Both parts hang from the line's left edge: the icon takes 0 to 32 and the amount 36 to 100,
  // the line's full width. There is no space left to the right, which is why a longer range has to
  // shrink.
  auto& amount = K::Rect(root, "Amount", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {64, 32}, {36, 0});
  K::Text(amount, "", 20, kText, TextAnchor::MiddleLeft);
  K::ShrinkToFit(amount, 12);
  auto& v = root.With<Data::ShopCrateContentLineViewData>();
  v.icon = K::At("Icon");
  v.amount = K::At("Amount");
  return root;
}

// One offer of a currency: icon, count and price. Title, count and price start empty and are
// linked, so the card serves offers of different sizes. The price button ends at x 120 and the
// test button begins at 192, so the two cannot be pressed by one another's edge.
TemplateObject ShopCurrencyPurchase() {
  const V2 size{520, 400};
  B b("ShopCurrencyPurchasePopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "");
  b.Close(size);
  auto& frame = B::Box(card, "IconFrame", {170, 170}, {0, 40}, kInset);
  B::Box(frame, "Icon", {140, 140}, {}, {1, 1, 1, 1});
  B::Text(card, "Count", "", 30, {300, 44}, {0, -80}, kAmber);
  PriceButton(card, size);
  TestButton(card, size);
  auto& v = b.Root().With<Data::ShopCurrencyPurchasePopupViewData>();
  v.closeButton = Path(kCardPath + "CloseButton");
  v.purchaseButton = Path(kCardPath + "PurchaseButton");
  v.priceText = Path(kCardPath + "PurchaseButton/Caption");
  v.testButton = Path(kCardPath + "TestButton");
  v.titleText = Path(kCardPath + "Header/Title");
  v.icon = Path(kCardPath + "IconFrame/Icon");
  v.countText = Path(kCardPath + "Count");
  return std::move(b.Root());
}

// A daily deal is either a plain item or a unit's shards, so two groups stand at one place,
// NonUnit and Unit, each with its own picture and count. Both are active in the template, and so
// is the notice about full chest slots: the view has to hide what does not apply. Parts are placed
// from their group's centre, 40 above the card's, so moving a group moves its picture and count
// together.
TemplateObject ShopDailyDealPurchase() {
  const V2 size{560, 440};
  B b("ShopDailyDealPurchasePopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "");
  b.Close(size);
  auto& plain = B::Node(card, "NonUnit", {300, 240}, {0, 40});
  auto& frame = B::Box(plain, "IconFrame", {170, 170}, {0, 25}, kInset);
  B::Box(frame, "Icon", {140, 140}, {}, {1, 1, 1, 1});
  B::Text(plain, "Count", "", 30, {300, 44}, {0, -90}, kAmber);
  auto& unit = B::Node(card, "Unit", {300, 240}, {0, 40});
  auto& cardFrame = B::Box(unit, "CardFrame", {160, 200}, {0, 20}, kInset);
  B::Box(cardFrame, "UnitIcon", {130, 130}, {0, 10}, {1, 1, 1, 1});
  B::Box(cardFrame, "ClassIcon", {40, 40}, {-55, 75}, {1, 1, 1, 1});
  B::Text(unit, "ShardCount", "", 30, {300, 44}, {0, -105}, kAmber);
  B::Text(card, "Blocker", "Every chest slot is full.", 20, {500, 34}, {0, -125}, kAmber);
  PriceButton(card, size);
  TestButton(card, size);
  auto& v = b.Root().With<Data::ShopDailyDealPurchasePopupViewData>();
  v.closeButton = Path(kCardPath + "CloseButton");
  v.purchaseButton = Path(kCardPath + "PurchaseButton");
  v.priceText = Path(kCardPath + "PurchaseButton/Caption");
  v.testButton = Path(kCardPath + "TestButton");
  v.titleText = Path(kCardPath + "Header/Title");
  v.nonUnitGroup = Path(kCardPath + "NonUnit");
  v.icon = Path(kCardPath + "NonUnit/IconFrame/Icon");
  v.countText = Path(kCardPath + "NonUnit/Count");
  v.unitGroup = Path(kCardPath + "Unit");
  v.unitIcon = Path(kCardPath + "Unit/CardFrame/UnitIcon");
  v.unitCardFrame = Path(kCardPath + "Unit/CardFrame");
  v.unitClassIcon = Path(kCardPath + "Unit/CardFrame/ClassIcon");
  v.shardCountText = Path(kCardPath + "Unit/ShardCount");
  v.chestClaimBlockerText = Path(kCardPath + "Blocker");
  return std::move(b.Root());
}

// Sets the tokens needed against those owned and gives the price in gems for the difference.
// Captions and values are separate objects, and only the values are linked, so the view writes
// numbers and leaves the words alone. The button's caption is fixed; the gem cost stands in its
// own row.
TemplateObject TribalTokensFlaw() {
  const V2 size{560, 380};
  B b("TribalTokensFlawPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Tribal coins");
  b.Close(size);
  const char* rows[][2] = {{"RequiredCaption", "Tribal tokens needed"}, {"OwnedCaption", "Owned"}, {"GemsCaption", "Gems for the rest"}};
  const char* values[] = {"Required", "Owned", "GemCost"};
  for (int i = 0; i < 3; ++i) {
    // Rows at y 80, 24 and -32. A caption ends at x 60 and its value begins at 90, aligned to the
    // right, so the digits of the three rows line up. The last value, the gem cost, is the one in
    // amber.
    const float y = 80.0f - 56.0f * static_cast<float>(i);
    B::Text(card, rows[i][0], rows[i][1], 22, {300, 44}, {-90, y}, kText, TextAnchor::MiddleLeft);
    B::Text(card, values[i], "0", 26, {160, 44}, {170, y}, i == 2 ? kAmber : kText, TextAnchor::MiddleRight);
  }
  B::Press(card, "BuyForGemsButton", "Buy", {240, 60}, {0, -size.y / 2 + 52});
  auto& v = b.Root().With<Data::TribalTokensFlawPopupViewData>();
  v.requiredText = Path(kCardPath + "Required");
  v.ownedText = Path(kCardPath + "Owned");
  v.gemCostText = Path(kCardPath + "GemCost");
  v.closeButton = Path(kCardPath + "CloseButton");
  v.buyForGemsButton = Path(kCardPath + "BuyForGemsButton");
  return std::move(b.Root());
}

// Takes a payment from waiting to its outcome on one card. Description and Result overlap, and OK
// spans -90 to 90 across parts of both Retry and Cancel, which begin 10 units from the middle.
// Everything is active in the template, so the view has to show the parts of one state at a time.
// There is no header cross, only these three buttons.
TemplateObject PaymentProcessing() {
  const V2 size{640, 400};
  B b("PaymentProcessingPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Shop");
  auto& ring = B::Box(card, "Spinner", {56, 56}, {0, 112}, kInset);
  SpinnerMark(ring, 68);
  B::Text(card, "Description", "Processing your payment\u2026", 24, {560, 70}, {0, 10}, kText, TextAnchor::MiddleCenter, true);
  B::Text(card, "Result", "", 19, {580, 150}, {0, -5}, kText, TextAnchor::MiddleCenter, true);
  const float foot = -size.y / 2 + 52;
  B::Press(card, "OkButton", "OK", {180, 56}, {0, foot});
  B::Press(card, "RetryButton", "Retry", {180, 56}, {-100, foot});
  B::Press(card, "CancelButton", "Cancel", {180, 56}, {100, foot}, kInset, kText);
  auto& v = b.Root().With<Data::PaymentProcessingPopupViewData>();
  v.okButton = Path(kCardPath + "OkButton");
  v.retryButton = Path(kCardPath + "RetryButton");
  v.cancelButton = Path(kCardPath + "CancelButton");
  v.descriptionText = Path(kCardPath + "Description");
  v.resultText = Path(kCardPath + "Result");
  v.loadingSign = Path(kCardPath + "Spinner");
  return std::move(b.Root());
}

// What a payment brought: a unit at the left and a tribe at the right, each a framed picture over
// its name. The frames have no links, so the record reaches only the pictures and the names;
// hiding a picture through its link leaves the frame standing.
TemplateObject PaymentReward() {
  const V2 size{600, 400};
  B b("PaymentRewardPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Reward");
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -140.0f : 140.0f;
    auto& frame = B::Box(card, side == 0 ? "UnitFrame" : "TribeFrame", {170, 170}, {x, 50}, kInset);
    B::Box(frame, side == 0 ? "Unit" : "Tribe", {150, 150}, {}, {1, 1, 1, 1});
    B::Text(card, side == 0 ? "UnitName" : "TribeName", "", 24, {250, 40}, {x, -65}, kAmber);
  }
  B::Press(card, "BottomButton", "OK", {220, 56}, {0, -size.y / 2 + 52});
  auto& v = b.Root().With<Data::PaymentRewardPopupViewData>();
  v.unitImage = Path(kCardPath + "UnitFrame/Unit");
  v.unitName = Path(kCardPath + "UnitName");
  v.tribeImage = Path(kCardPath + "TribeFrame/Tribe");
  v.tribeName = Path(kCardPath + "TribeName");
  v.bottomButton = Path(kCardPath + "BottomButton");
  return std::move(b.Root());
}

// Says that the currency falls short and offers the way to the shop. The header's cross is called
// TopCloseButton because the wide left button is CloseButton; with one name for both, a path could
// not tell them apart.
TemplateObject NotEnoughCurrency() {
  const V2 size{560, 300};
  B b("NotEnoughCurrencyPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Not enough currency");
  b.Close(size, "TopCloseButton");
  B::Text(card, "Description", "Win battles or visit the shop to get more.", 22, {480, 100}, {0, 30}, kText,
          TextAnchor::MiddleCenter, true);
  B::Press(card, "CloseButton", "Close", {220, 56}, {-125, -100}, kInset, kText);
  B::Press(card, "ToShopButton", "Shop", {220, 56}, {125, -100});
  auto& v = b.Root().With<Data::NotEnoughCurrencyPopupViewData>();
  v.topCloseButton = Path(kCardPath + "TopCloseButton");
  v.closeButton = Path(kCardPath + "CloseButton");
  v.toShopButton = Path(kCardPath + "ToShopButton");
  return std::move(b.Root());
}

// A tribe on sale: emblem, price, bonus text, and two buttons for the technology and the unit that
// come with it. The cross is called BackButton and linked under that name. The priceText link
// leads to the label below the emblem, and not to the purchase button's caption as on the crate
// card.
TemplateObject ShopTribe() {
  const V2 size{640, 460};
  B b("ShopTribePopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Tribe");
  b.Close(size, "BackButton");
  auto& frame = B::Box(card, "TribeFrame", {150, 150}, {-210, 90}, kInset);
  B::Box(frame, "Tribe", {130, 130}, {}, {1, 1, 1, 1});
  B::Text(card, "Price", "0", 28, {150, 40}, {-210, -10}, kAmber);
  B::Text(card, "Bonus", "", 17, {390, 190}, {90, 65}, kText, TextAnchor::UpperLeft, true);
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -150.0f : 150.0f;
    auto& button = B::Press(card, side == 0 ? "TechnologyButton" : "UnitButton", "", {280, 80}, {x, -95}, kInset, kText);
    B::Box(button, "Icon", {64, 64}, {-98, 0}, {1, 1, 1, 1});
    // Press adds the caption first, so front() is the caption even though the icon has been added
    // since. It is renamed to fit the Name links below; a path that ends in Caption would not find
    // it.
    auto& name = button.Children.front();
    name.Name = "Name";
    // Makes room for the icon: with a delta of -80 the caption is 200 wide on the 280 button, and
    // the shift of 36 puts it at -64 to 136. The icon ends at -66.
    name.With<T::RectTransformData>().AnchoredPosition = {36, 0};
    name.With<T::RectTransformData>().SizeDelta = {-80, 0};
  }
  PriceButton(card, size);
  auto& v = b.Root().With<Data::ShopTribePopupViewData>();
  v.tribeIcon = Path(kCardPath + "TribeFrame/Tribe");
  v.purchaseButton = Path(kCardPath + "PurchaseButton");
  v.priceText = Path(kCardPath + "Price");
  v.backButton = Path(kCardPath + "BackButton");
  v.bonusDescriptionText = Path(kCardPath + "Bonus");
  v.bonusTechnologyButton = Path(kCardPath + "TechnologyButton");
  v.bonusTechnologyIcon = Path(kCardPath + "TechnologyButton/Icon");
  v.bonusTechnologyName = Path(kCardPath + "TechnologyButton/Name");
  v.bonusUnitButton = Path(kCardPath + "UnitButton");
  v.bonusUnitIcon = Path(kCardPath + "UnitButton/Icon");
  v.bonusUnitName = Path(kCardPath + "UnitButton/Name");
  return std::move(b.Root());
}

// An offer of three things under one price and a timer. The texts start empty and are linked for
// each of the three panels, so the view fills them from the offer at hand.
TemplateObject FirstOffer() {
  const V2 size{760, 460};
  B b("FirstOfferPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "");
  b.Close(size);
  B::Text(card, "Timer", "", 22, {300, 36}, {0, 140}, kAmber);
  const char* names[] = {"First", "Second", "Third"};
  for (int i = 0; i < 3; ++i) {
    // Panels 220 wide at -240, 0 and 240, which leaves 20 between them. The names First, Second
    // and Third are the middle parts of the paths below.
    const float x = -240.0f + 240.0f * static_cast<float>(i);
    auto& content = B::Box(card, names[i], {220, 220}, {x, 0}, kInset);
    B::Text(content, "Title", "", 20, {200, 50}, {0, 78}, kAmber, TextAnchor::MiddleCenter, true);
    B::Box(content, "Icon", {64, 64}, {0, 18}, {1, 1, 1, 1});
    B::Text(content, "Description", "", 16, {200, 84}, {0, -60}, kText, TextAnchor::MiddleCenter, true);
  }
  // Has the same centre as the purchase button, which is larger and added later, and so covers it.
  // The view has to hide the button for the spinner to be seen.
  auto& ring = B::Box(card, "Loading", {48, 48}, {0, -size.y / 2 + 52}, kInset);
  SpinnerMark(ring, 58);
  auto& buy = B::Press(card, "PurchaseButton", "", {240, 60}, {0, -size.y / 2 + 52});
  // The caption made by Press is this button's only child. Once renamed it is reached as
  // PurchaseButton/Price.
  buy.Children.front().Name = "Price";
  auto& v = b.Root().With<Data::FirstOfferPopupViewData>();
  v.timerText = Path(kCardPath + "Timer");
  v.titleText = Path(kCardPath + "Header/Title");
  v.priceText = Path(kCardPath + "PurchaseButton/Price");
  v.closeButton = Path(kCardPath + "CloseButton");
  v.purchaseButton = Path(kCardPath + "PurchaseButton");
  v.loadingSign = Path(kCardPath + "Loading");
  v.firstTitle = Path(kCardPath + "First/Title");
  v.firstDescription = Path(kCardPath + "First/Description");
  v.secondTitle = Path(kCardPath + "Second/Title");
  v.secondDescription = Path(kCardPath + "Second/Description");
  v.thirdTitle = Path(kCardPath + "Third/Title");
  v.thirdDescription = Path(kCardPath + "Third/Description");
  v.firstIcon = Path(kCardPath + "First/Icon");
  v.secondIcon = Path(kCardPath + "Second/Icon");
  v.thirdIcon = Path(kCardPath + "Third/Icon");
  return std::move(b.Root());
}

// A unit on sale: the stats block under the unit's name, the price and the purchase button. The
// cross is linked as the back button. The price is a label of its own at y -150, which ends 8
// units above the button.
TemplateObject ShopUnit() {
  const V2 size{520, 520};
  B b("ShopUnitPopup", size);
  auto& card = b.Card();
  b.Header(size, "Title", "Archer");
  b.Close(size, "BackButton");
  auto& block = B::Node(card, "UnitInfo", {420, 290}, {0, 35});
  block.Template = "Templates/UI/Game/UnitInfo";
  B::Text(card, "Price", "0", 28, {200, 40}, {0, -150}, kAmber);
  PriceButton(card, size);
  auto& v = b.Root().With<Data::ShopUnitPopupViewData>();
  v.unitInfoView = Path(kCardPath + "UnitInfo");
  v.purchaseButton = Path(kCardPath + "PurchaseButton");
  v.priceText = Path(kCardPath + "Price");
  v.backButton = Path(kCardPath + "BackButton");
  v.titleText = Path(kCardPath + "Header/Title");
  return std::move(b.Root());
}

}  // namespace

// Builds each tree anew on every call and pairs it with its resource path. The last part of a path
// repeats the name given to that template's root, so keep the two alike. emplace_back accepts a
// repeated path as readily as a new one, so paths have to be kept distinct by hand. A new popup
// function takes effect only once it is entered here.
std::vector<std::pair<std::string, T::TemplateObject>> PopupTemplates::All() {
  std::vector<std::pair<std::string, T::TemplateObject>> all;
  const std::string at = "Templates/UI/Popup/";
  all.emplace_back(at + "InfoPopupView", InfoPopup());
  all.emplace_back(at + "UnitDeployPopup", UnitDeploy());
  // Four popups from one layout: only the record type and the name change, so an edit to TileCard
  // shows in all of them.
  all.emplace_back(at + "BuildingDeployPopup", TileCard<Data::BuildingDeployPopupViewData>("BuildingDeployPopup"));
  all.emplace_back(at + "HarvestPopup", TileCard<Data::HarvestPopupViewData>("HarvestPopup"));
  all.emplace_back(at + "TerraformingPopup", TileCard<Data::TerraformingPopupViewData>("TerraformingPopup"));
  all.emplace_back(at + "LayRoadPopup", TileCard<Data::LayRoadPopupViewData>("LayRoadPopup"));
  all.emplace_back(at + "DisassemblePopup", Disassemble());
  all.emplace_back(at + "CityLevelUpPopup", CityLevelUp());
  all.emplace_back(at + "ContinueSavedGameDialogPopup", ContinueSavedGame());
  all.emplace_back(at + "ErrorPopupView", Error());
  all.emplace_back(at + "WaitingPopup", Waiting());
  all.emplace_back(at + "RewardedAdPopup", RewardedAd());
  all.emplace_back(at + "MenuPopup", Menu());
  all.emplace_back(at + "InfoSmallPopup", InfoSmall());
  all.emplace_back(at + "SyncWaitPhasePopup", SyncWaitPhase());
  all.emplace_back(at + "CityBonusPopup", CityBonus());
  all.emplace_back(at + "RewardInfoPopup", RewardInfo());
  all.emplace_back(at + "FirstUnitSelectionPopup", FirstUnit());
  all.emplace_back(at + "HelpPopup", Help());
  all.emplace_back(at + "TribeSelectionPopup", TribeSelection());
  all.emplace_back(at + "FirstTribeSelectionPopup", FirstTribe());
  all.emplace_back(at + "ExploreRuinsRewardPopup", RewardCard<Data::ExploreRuinsRewardPopupViewData>("ExploreRuinsRewardPopup", "Ruins"));
  all.emplace_back(at + "MeetEnemyBonusPopup", RewardCard<Data::MeetEnemyBonusPopupViewData>("MeetEnemyBonusPopup", "A new tribe"));
  all.emplace_back(at + "PlayerEliminatedPopup", Eliminated());
  all.emplace_back(at + "InspirationPopup", Inspiration());
  all.emplace_back(at + "UnitInfoPopup", UnitInfo());
  all.emplace_back(at + "CityInfoPopup", InfoCard<Data::CityInfoPopupData>("CityInfoPopup", "City", "BottomButton", "OK"));
  all.emplace_back(at + "BuildingInfoPopup",
                   InfoCard<Data::BuildingInfoPopupViewData>("BuildingInfoPopup", "Farm", "BottomButton", "OK"));
  // Item templates are entered beside the popups. Their paths are what the lists name as
  // ViewPrefab, so renaming an entry here means changing that string too.
  all.emplace_back(at + "TileInfoPotentialActionsItem", TileActionRow());
  all.emplace_back(at + "TileInfoPopup", TileInfo());
  all.emplace_back(at + "TechnologyInfoPopup", TechnologyInfo());
  all.emplace_back(at + "TechBaseInfoPopup", InfoCard<Data::TechBaseInfoPopupViewData>("TechBaseInfoPopup", "Farm", "ActionButton", "OK"));
  all.emplace_back(at + "TechUnitInfoPopup", TechUnitInfo());
  all.emplace_back(at + "DeckUnitPopup", DeckUnitCard());
  all.emplace_back(at + "UnitUpgradePopup", UnitUpgrade());
  all.emplace_back(at + "PillageBonusPopup", PillageBonus());
  all.emplace_back(at + "SelectChampionToSummonItem", ChampionRow());
  all.emplace_back(at + "SelectChampionToSummonPopup", SelectChampion());
  all.emplace_back(at + "EmptyDeckWarningPopup", EmptyDeckWarning());
  all.emplace_back(at + "IdfaPopupView", Idfa());
  all.emplace_back(at + "DebugTestPopup", DebugTest());
  all.emplace_back(at + "RevertedActionsPopup", RevertedActions());
  all.emplace_back(at + "BattleResultsInfoPopup", BattleResultsInfo());
  all.emplace_back(at + "CoreDebugPopup", CoreDebug());
  all.emplace_back(at + "RewardListItem", RewardRow());
  all.emplace_back(at + "RewardContainer", RewardContainer());
  all.emplace_back(at + "NumbersScrollElement", NumbersScrollElement());
  // These calls add their own templates to the same list, in place.
  MetaPopupTemplates::Add(all);
  TutorialPopupTemplates::Add(all);
  PvpPopupTemplates::Add(all);
  BuildingPopupTemplates::Add(all);
  AddHarbourAndShipUpgradePopupTemplate(all);
  AddDebugPopupTemplates(all);
  all.emplace_back(at + "ShopCratePurchasePopup", ShopCratePurchase());
  all.emplace_back(at + "ShopCrateContentLine", ShopCrateContentLine());
  all.emplace_back(at + "ShopCurrencyPurchasePopup", ShopCurrencyPurchase());
  all.emplace_back(at + "ShopDailyDealPurchasePopup", ShopDailyDealPurchase());
  all.emplace_back(at + "TribalTokensFlawPopup", TribalTokensFlaw());
  all.emplace_back(at + "PaymentProcessingPopup", PaymentProcessing());
  all.emplace_back(at + "PaymentRewardPopup", PaymentReward());
  all.emplace_back(at + "NotEnoughCurrencyPopup", NotEnoughCurrency());
  all.emplace_back(at + "ShopTribePopup", ShopTribe());
  all.emplace_back(at + "FirstOfferPopup", FirstOffer());
  all.emplace_back(at + "ShopUnitPopup", ShopUnit());
  return all;
}

// Templates that are not popups and lie outside the popup folder. They are kept apart from All, so
// a caller that takes only All lacks the picture RewardRow names as its flyingObject.
std::vector<std::pair<std::string, T::TemplateObject>> PopupTemplates::Pieces() {
  std::vector<std::pair<std::string, T::TemplateObject>> all;
  all.emplace_back("Templates/Effects/RewardFlyingItem", RewardFlyingItem());
  return all;
}

// Joins both lists and has the template kit write them below `resources`; the paths it answers are
// passed on. The trees are built afresh for this, so the call needs nothing prepared beforehand.
std::vector<std::filesystem::path> PopupTemplates::WriteAll(const std::filesystem::path& resources) {
  auto every = All();
  // The temporary list lives until the loop ends, so its entries can be moved out instead of
  // copied.
  for (auto& piece : Pieces()) every.push_back(std::move(piece));
  return Game::Ui::TemplateKit::WriteTemplates(every, resources);
}

}  // namespace Torvane::Quarn::View::Popups
