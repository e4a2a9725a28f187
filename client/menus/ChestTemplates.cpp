/*
 * Builds the object trees of the chest popups and of the small range items their lists are filled
 * with, and appends them to the caller's list under their paths. Each builder lays out named
 * objects with Kit calls, then adds data records whose At links name those objects by their path
 * from the template's root. The links are plain text, so an object that is renamed or moved needs
 * its paths changed as well. The helpers Card, PriceButton and RewardRanges add to a tree that the
 * calling builder owns.
 */
#include "menus/ChestTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_popups/OpenRewardContainerPopupView.h"
#include "menus/ChestInfoView.h"
#include "menus/ChestOperationsPopupView.h"
#include "menus/PendingChestPopupView.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;
using T::TemplateObject;

constexpr Color kDim{0.02f, 0.03f, 0.06f, 0.6f};
// Used both as the lists' ViewPrefab and as the paths the items are stored under, so the two stay
// equal.
constexpr char kRangeItem[] = "Templates/UI/Popup/ChestRewardRange";
constexpr char kCardRangeItem[] = "Templates/UI/Popup/ChestCardRewardRange";
// The gems' picture of the top bar by every gem price, the hourglass by the time left.
constexpr char kGemsPicture[] = "icons/gems";
constexpr char kTimePicture[] = "menu/hourglass";

// A price button: its caption over the gems' picture and the price, or the "Free" text.
void PriceButton(TemplateObject& card, const std::string& name, Kit::V2 at) {
  // Half the height is 36: the caption is centred 14 above the middle and the price row 16 below
  // it, both inside the button.
  auto& button = Kit::Centered(card, name, {260, 72}, at);
  Kit::Fill(button, Kit::kAmber, true);
  button.With<T::ButtonData>();
  Kit::ShrinkToFit(Kit::Label(button, "Caption", "Open now", 22, Kit::kInk, {240, 30}, {0, 14}), 14);
  Kit::Picture(Kit::Centered(button, "Gem", {28, 28}, {-24, -16}), kGemsPicture);
  Kit::Label(button, "Price", "", 22, Kit::kInk, {60, 26}, {16, -16});
  // Lies over the gem and the price, at the same height; each of the three gets its own link, so
  // the view can show either the price or this text.
  Kit::ShrinkToFit(Kit::Label(button, "Free", "Free", 22, Kit::kInk, {200, 26}, {0, -16}), 14);
}

// A popup's card over the dimmed screen, its amber header with the title, and the chest's
// picture (named `pictureName`) in its upper half.
TemplateObject& Card(TemplateObject& root, Kit::V2 size, const std::string& title, float titleWidth, const std::string& pictureName,
                     float pictureY) {
  auto& dim = Kit::Stretch(root, "Dim");
  Kit::Fill(dim, kDim, true);
  auto& card = Kit::Centered(root, "Card", size);
  Kit::Fill(card, Kit::kPanel, true);
  // Anchor and pivot are the middle of the top edge, so the header keeps to the card's top
  // whatever the card's height; its width is the card's.
  auto& header = Kit::Rect(card, "Header", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {size.x, 60});
  Kit::Fill(header, Kit::kAmber);
  Kit::ShrinkToFit(Kit::Label(header, "Title", title, 26, Kit::kInk, {titleWidth, 56}), 16);
  Kit::Picture(Kit::Centered(card, pictureName, {110, 110}, {0, pictureY}));
  return card;
}

// One reward range: the icon at the left, the reward's name over its range. A shard card's
// range stands on the card's darker ground.
TemplateObject RangeItem(const std::string& name, bool card) {
  auto root = Kit::Root(name, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {170, 64});
  Kit::Fill(Kit::Stretch(root, "Background"), card ? Kit::kPanel : Kit::kPanelLight);
  // From left to right: 6 of margin, the icon's 48 up to 54, then the texts from 58 to 166 of the
  // 170.
  Kit::Picture(Kit::Rect(root, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {48, 48}, {6, 0}));
  auto& label = Kit::Rect(root, "Label", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {108, 26}, {58, 14});
  Kit::Text(label, "", 16, Kit::kMuted, Platform::UI::TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(label, 10);
  auto& value = Kit::Rect(root, "Value", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {108, 30}, {58, -12});
  Kit::Text(value, "", 22, Kit::kText, Platform::UI::TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(value, 12);
  // Generic because the two records are separate types that share these three field names.
  auto links = [&](auto& v) {
    v.icon = At("Icon");
    v.label = At("Label");
    v.value = At("Value");
  };
  // The record must match the list that shows the item: kCardRangeItem is named by the card list,
  // kRangeItem by the other.
  if (card) {
    links(root.With<Data::ChestCardRewardInfoContainerViewData>());
  } else {
    links(root.With<Data::ChestRewardInfoContainerViewData>());
  }
  return root;
}

// What the chest may hold: three centred rows of ranges.
void RewardRanges(TemplateObject& card, const std::string& path, Kit::V2 at) {
  // `path` is the card's own path from the root, as the links below start from there and not from
  // Info.
  auto& info = Kit::Centered(card, "Info", {560, 230}, at);
  auto& v = info.With<Data::ChestInfoViewData>();
  const char* names[] = {"Top", "Middle", "Bottom"};
  for (int i = 0; i < 3; ++i) {
    // Rows lie at 74, 0 and -74: being 64 high they leave 10 between them, and the top one ends at
    // 106 of Info's half height of 115. Three range items of 170 need 510 of its 560 before
    // spacing.
    auto& row = Kit::Centered(info, names[i], {0, 64}, {0, 74.0f - 74.0f * static_cast<float>(i)});
    Kit::Row(row, 10);
    const std::string rowPath = path + "/Info/" + names[i];
    if (i < 2) {
      auto& list = row.With<Data::ChestRewardInfoContainersListViewData>();
      list.Holder = At(rowPath);
      list.ViewPrefab = kRangeItem;
    } else {
      auto& list = row.With<Data::ChestCardRewardInfoContainersListViewData>();
      list.Holder = At(rowPath);
      list.ViewPrefab = kCardRangeItem;
    }
  }
  v.topListView = At(path + "/Info/Top");
  v.middleListView = At(path + "/Info/Middle");
  v.bottomListView = At(path + "/Info/Bottom");
}

TemplateObject ChestOperationsPopup() {
  TemplateObject root = Kit::ScreenRoot("ChestOperationsPopup");
  const Kit::V2 size{600, 660};
  // The title gets 460 of the 600, reaching 230 from the middle, while the close button starts at
  // 242.
  auto& card = Card(root, size, "Battle chest", size.x - 140, "Icon", 205);
  RewardRanges(card, "Card", {0, 20});
  auto& close = Kit::Button(card, "CloseButton", "\u2715", {0.5f, 0.5f}, {0.5f, 0.5f}, {48, 48}, {size.x / 2 - 34, size.y / 2 - 30},
                            Kit::kInk, Kit::kAmber, 26);
  (void)close;

  // Open, force-open, speed-up and claim all stand at {0, -270}: they are alternatives, and the
  // view has a link to each so that it can show the one that fits the chest's state.
  auto& open = Kit::Centered(card, "OpenButton", {260, 72}, {0, -270});
  Kit::Fill(open, Kit::kAmber, true);
  open.With<T::ButtonData>();
  Kit::ShrinkToFit(Kit::Label(open, "Caption", "Open", 24, Kit::kInk, {240, 30}, {0, 14}), 14);
  Kit::Label(open, "Time", "", 20, Kit::kInk, {240, 26}, {0, -16});
  PriceButton(card, "ForceOpenButton", {0, -270});
  PriceButton(card, "SpeedUpButton", {0, -270});
  Kit::Button(card, "ClaimButton", "Claim", {0.5f, 0.5f}, {0.5f, 0.5f}, {260, 72}, {0, -270}, Kit::kGreen, Kit::kInk, 26);
  // The warning and the timer share the strip around -175, between the ranges' end at -95 and the
  // buttons' top at -234.
  auto& warning = Kit::Centered(card, "AnotherOpening", {460, 50}, {0, -175});
  Kit::ShrinkToFit(Kit::Label(warning, "Text", "Another chest is still being unlocked.", 20, Kit::kMuted, {460, 50}), 13);
  auto& timer = Kit::Centered(card, "RemainTimer", {300, 40}, {0, -175});
  Kit::Picture(Kit::Centered(timer, "Icon", {36, 36}, {-80, 0}), kTimePicture);
  Kit::Label(timer, "Label", "", 24, Kit::kText, {200, 36}, {20, 0});

  const std::string c = "Card/";
  auto& v = root.With<Data::ChestOperationsPopupViewData>();
  v.mainContainer = At("Card");
  v.chestLabel = At(c + "Header/Title");
  v.chestIcon = At(c + "Icon");
  v.chestInfoView = At(c + "Info");
  v.openChestButton = At(c + "OpenButton");
  v.openChestTimeLabel = At(c + "OpenButton/Time");
  v.forceOpenChestButton = At(c + "ForceOpenButton");
  v.forceOpenCurrencyIcon = At(c + "ForceOpenButton/Gem");
  v.forceOpenPriceLabel = At(c + "ForceOpenButton/Price");
  v.forceOpenFreeLabel = At(c + "ForceOpenButton/Free");
  v.speedUpOpenChestButton = At(c + "SpeedUpButton");
  v.speedUpOpenCurrencyIcon = At(c + "SpeedUpButton/Gem");
  v.speedUpOpenPriceLabel = At(c + "SpeedUpButton/Price");
  v.speedUpOpenFreeLabel = At(c + "SpeedUpButton/Free");
  v.claimRewardButton = At(c + "ClaimButton");
  v.closeButton = At(c + "CloseButton");
  v.anotherOpeningWarningContainer = At(c + "AnotherOpening");
  v.remainOpeningTimerContainer = At(c + "RemainTimer");
  v.remainOpeningTimerLabel = At(c + "RemainTimer/Label");
  return root;
}

// The chests won while the slots were full: the first one's picture, the price of all, buy or
// refuse them.
TemplateObject PendingChestPopup() {
  TemplateObject root = Kit::ScreenRoot("PendingChestPopup");
  const Kit::V2 size{520, 400};
  // There is no close button here, so the title may take nearly the header's whole width, 480 of
  // 520.
  auto& card = Card(root, size, "Every chest slot is full.", size.x - 40, "Chest", 60);
  auto& price = Kit::Centered(card, "Price", {200, 40}, {0, -20});
  Kit::Picture(Kit::Centered(price, "Gem", {32, 32}, {-40, 0}), kGemsPicture);
  Kit::Label(price, "Cost", "", 28, Kit::kText, {80, 36}, {20, 0});
  auto& warning = Kit::Centered(card, "NotEnoughGems", {460, 30}, {0, -60});
  Kit::ShrinkToFit(Kit::Label(warning, "Text", "Not enough gems.", 20, {0.95f, 0.45f, 0.4f, 1}, {460, 30}), 13);
  Kit::Button(card, "RejectButton", "Refuse", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 64}, {-115, -140}, Kit::kPanelLight, Kit::kText, 24);
  Kit::Button(card, "ApplyButton", "Buy", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 64}, {115, -140}, Kit::kAmber, Kit::kInk, 24);
  // Kit::Button hands back the button, while the shrinking is for its caption, which is taken to
  // be the last child; a child added after the caption would be shrunk instead.
  for (auto& child : card.Children) {
    if (child.Name == "RejectButton" || child.Name == "ApplyButton") Kit::ShrinkToFit(child.Children.back(), 14);
  }

  const std::string c = "Card/";
  auto& v = root.With<Data::PendingChestPopupViewData>();
  v.mainContainer = At("Card");
  v.rejectButton = At(c + "RejectButton");
  v.applyButton = At(c + "ApplyButton");
  // Same object as applyButton, linked again for its image; `avaliable` equals the amber it is
  // built with, so the button starts in that colour.
  v.applyButtonImage = At(c + "ApplyButton");
  v.gemsCost = At(c + "Price/Cost");
  v.chestView = At(c + "Chest");
  v.notEnoughGemsWarning = At(c + "NotEnoughGems");
  v.avaliable = Kit::kAmber;
  v.notAvaliable = Kit::kMuted;
  return root;
}

// The opening of a chest or crate: the container's pictures, the reward shown large with its
// title and the badge of rewards to come, the grid's two rows; the whole popup takes the taps.
TemplateObject OpenRewardContainerPopup() {
  namespace P = Popups::Data;
  TemplateObject root = Kit::ScreenRoot("OpenRewardContainerPopup");
  // This full-screen sheet is the close button itself, and comes first so that the rest is drawn
  // over it.
  auto& tap = Kit::Stretch(root, "CloseButton");
  Kit::Fill(tap, {0.02f, 0.03f, 0.06f, 0.8f}, true);
  tap.With<T::ButtonData>();
  auto& container = Kit::Centered(root, "Container", {280, 140}, {0, 170});
  auto& closed = Kit::Centered(container, "Closed", {120, 120}, {-68, 0});
  Kit::Fill(closed, {1, 1, 1, 1});
  auto& opened = Kit::Centered(container, "Opened", {120, 120}, {68, 0});
  Kit::Fill(opened, {1, 1, 1, 1});
  auto& pictures = container.With<P::RewardContainerViewData>();
  pictures.closedImage = At("Container/Closed");
  pictures.openedImage = At("Container/Opened");
  Kit::ShrinkToFit(Kit::Label(root, "Title", "", 30, Kit::kAmber, {600, 44}, {0, 70}), 18);

  // The reward shown large: the row's parts, twice its size.
  auto& item = Kit::Centered(root, "Item", {130, 150}, {0, -40});
  Kit::Fill(item, Kit::kPanelLight);
  // Stands out 10 past the item on each side; starts hidden.
  auto& glow = Kit::Centered(item, "Glow", {150, 170});
  Kit::Fill(glow, {0.95f, 0.75f, 0.3f, 0.35f});
  glow.Active = false;
  auto& items = Kit::Centered(item, "Items", {130, 150});
  auto& frame = Kit::Centered(items, "Frame", {104, 104}, {0, 16});
  Kit::Fill(frame, Kit::kPanel);
  auto& icon = Kit::Centered(frame, "Icon", {88, 88});
  Kit::Fill(icon, {1, 1, 1, 1});
  Kit::Label(items, "Count", "", 22, Kit::kText, {126, 30}, {0, -55});
  // The alternative to Items for shards: CardFrame and ShardCount repeat the size and place of
  // Frame and Count, so swapping the groups shifts nothing. It starts hidden because the two would
  // overlap.
  auto& unit = Kit::Centered(item, "Unit", {130, 150});
  unit.Active = false;
  auto& card = Kit::Centered(unit, "CardFrame", {104, 104}, {0, 16});
  Kit::Fill(card, {1, 1, 1, 1});
  auto& unitIcon = Kit::Centered(card, "UnitIcon", {88, 88});
  Kit::Fill(unitIcon, {1, 1, 1, 1});
  Kit::Label(unit, "ShardCount", "", 22, Kit::kText, {126, 30}, {0, -55});
  auto& row = item.With<P::RewardListItemData>();
  row.parentObject = At("Item");
  row.flyingObject = "Templates/Effects/RewardFlyingItem";
  row.nonUnitGroup = At("Item/Items");
  row.frame = At("Item/Items/Frame");
  row.icon = At("Item/Items/Frame/Icon");
  row.countLabel = At("Item/Items/Count");
  row.unitGroup = At("Item/Unit");
  row.unitCardFrame = At("Item/Unit/CardFrame");
  row.unitIcon = At("Item/Unit/CardFrame/UnitIcon");
  row.shardCountLabel = At("Item/Unit/ShardCount");
  row.backgroundGlow = At("Item/Glow");
  // Centred close to the item's top right corner, which is at {65, 75}, so it hangs over the edge.
  auto& badge = Kit::Centered(item, "Badge", {40, 40}, {62, 72});
  Kit::Fill(badge, {0.86f, 0.24f, 0.2f, 1});
  Kit::Label(badge, "Count", "", 22, Kit::kText, {40, 40});

  // The grid spans -230 to 110 and so covers the item's -115 to 35: the large reward and the rows
  // do not fit on screen together, and each has its own link.
  auto& grid = Kit::Centered(root, "Grid", {700, 340}, {0, -60});
  for (const char* name : {"Top", "Bottom"}) {
    // At 80 and -80, rows 150 high leave 10 between them and stay within the grid's half height of
    // 170.
    auto& line = Kit::Centered(grid, name, {600, 150}, {0, std::string(name) == "Top" ? 80.0f : -80.0f});
    auto& layout = Kit::Row(line, 16);
    layout.ChildAlignment = 4;  // middle centre
    layout.HorizontalFit = 0;
  }

  auto& v = root.With<P::OpenRewardContainerPopupViewData>();
  v.rewardType = At("Title");
  v.rewardListItem = At("Item");
  v.rewardCount = At("Item/Badge/Count");
  v.rewardBadge = At("Item/Badge");
  v.rewardsLayoutTop = At("Grid/Top");
  v.rewardsLayoutBottom = At("Grid/Bottom");
  v.rewardContainerView = At("Container");
  v.rewardListWrapper = At("Grid");
  v.closeButton = At("CloseButton");
  v.rowTemplate = "Templates/UI/Popup/RewardListItem";
  v.timeoutBeforeClose = 3;
  v.delayBeforeGetNext = 0.1f;
  v.maxDoubleTapTime = 1;
  v.openAnimationTime = 0.6f;
  v.itemAnimationTime = 0.5f;
  v.listAnimationTime = 0.4f;
  return root;
}

}  // namespace

// Appends to `all` and leaves its earlier entries alone. The first string of an entry is the store
// path; the one passed to RangeItem is only the root object's name.
void AddChestTemplates(std::vector<std::pair<std::string, T::TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Popup/ChestOperationsPopup", ChestOperationsPopup());
  all.emplace_back("Templates/UI/Popup/PendingChestPopup", PendingChestPopup());
  all.emplace_back(kRangeItem, RangeItem("ChestRewardRange", false));
  all.emplace_back(kCardRangeItem, RangeItem("ChestCardRewardRange", true));
  all.emplace_back("Templates/UI/Popup/OpenRewardContainerPopup", OpenRewardContainerPopup());
}

}  // namespace Torvane::Quarn::View::Menus
