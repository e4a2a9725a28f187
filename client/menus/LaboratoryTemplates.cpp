/*
 * Builds three object trees in code (the laboratory screen, one item of its tree, one entry of its
 * unlock row) and registers them under their template paths. A builder makes the objects with Kit,
 * switches off those that must not show at the start, then fills a view data record on the root
 * with At paths into the same tree. The paths are plain strings, so an object's name and the paths
 * that run through it have to change together. The screen's two list records name the other two
 * templates, which ties the three registrations to each other.
 */
#include "menus/LaboratoryTemplates.h"

#include "match_hud/HudData.h"
#include "match_hud/tech/TechTreeData.h"
#include "menus/CommonElementsTemplates.h"
#include "match_popups/TemplateWriterNames.h"
#include "menus/LaboratoryController.h"
#include "menus/LaboratoryItemView.h"
#include "menus/LaboratoryTreeView.h"
#include "menus/LaboratoryUnlocksView.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

using namespace Popups::TemplateWriterNames;

constexpr Color kBackdrop{0.07f, 0.09f, 0.14f, 1};
// Alpha 0 draws nothing, yet an image filled with it can still take presses.
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kBadge{0.86f, 0.24f, 0.2f, 1};
// Both item paths serve twice, as a list's ViewPrefab in Screen and as the registered name at the
// end; one constant keeps the two equal.
constexpr char kItemTemplate[] = "Templates/UI/Menu/LaboratoryItem";
constexpr char kUnlockTemplate[] = "Templates/UI/Menu/LaboratoryUnlock";

// An entry of the unlock row: the icon over the name.
TemplateObject Unlock() {
  auto root = Kit::Root("LaboratoryUnlock", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, 58});
  Kit::Fill(Kit::Stretch(root, "Background"), Kit::kPanelLight);
  // Offsets count from the middle, up being positive: in the 58 high entry the icon covers -9 to
  // 27 and the name under it -28 to -12, which leaves a gap of 3.
  Kit::Picture(Kit::Centered(root, "Icon", {36, 36}, {0, 9}));
  auto& name = Kit::Label(root, "Name", "", 14, Kit::kText, {96, 16}, {0, -20});
  Kit::ShrinkToFit(name, 8);
  auto& v = root.With<View::Data::LaboratoryUnlockViewData>();
  v.icon = At("Icon");
  v.elementName = At("Name");
  return root;
}

// An item: the background, the icon, the label frame with the name or price, the caption and
// countdown of a running research over it, the badge at the top right, the button over all.
TemplateObject Item() {
  // Anchored at the holder's top left with its pivot in the middle, so a position given to an item
  // is that of its centre.
  auto root = Kit::Root("LaboratoryItem", {0, 1}, {0, 1}, {0.5f, 0.5f}, {64, 78});
  Kit::Fill(Kit::Stretch(root, "Background"), Kit::kPanelLight);
  Kit::Picture(Kit::Centered(root, "Icon", {40, 40}, {0, 12}));
  // The frame covers -36 to -14 and the icon above it -8 to 32, inside an item that reaches from
  // -39 to 39.
  auto& frame = Kit::Centered(root, "LabelFrame", {62, 22}, {0, -25});
  Kit::Fill(frame, Kit::kPanel);
  auto& value = Kit::Stretch(frame, "Value");
  // Long names shrink, then take a second line, inside the frame.
  Kit::Text(value, "", 14, Kit::kText).Overflow = Platform::UI::TextOverflow::Wrap;
  Kit::ShrinkToFit(value, 7);
  // Caption and countdown are both 14 high and meet at -24 (-24 to -10 and -38 to -24), so they
  // stack without overlap when both are on.
  auto& learning = Kit::Label(root, "Learning", "Learning…", 11, Kit::kAmber, {62, 14}, {0, -17});
  Kit::ShrinkToFit(learning, 7);
  learning.Active = false;
  auto& time = Kit::Label(root, "TimeToOpen", "", 12, Kit::kText, {62, 14}, {0, -31});
  Kit::ShrinkToFit(time, 7);
  time.Active = false;
  // The centre lies 4 inside the corner and half the badge is 7, so it sticks out by 3 on both
  // sides.
  auto& badge = Kit::Rect(root, "Badge", {1, 1}, {1, 1}, {0.5f, 0.5f}, {14, 14}, {-4, -4});
  Kit::Fill(badge, kBadge);
  badge.Active = false;
  // The class of a unit the technology opens, at the top left.
  auto& unitClass = Kit::Rect(root, "UnitClass", {0, 1}, {0, 1}, {0.5f, 0.5f}, {18, 18}, {10, -10});
  Kit::Fill(unitClass, Kit::kPanel);
  Kit::Picture(Kit::Centered(unitClass, "Icon", {14, 14}));
  unitClass.Active = false;
  // Has to stay the last child: later siblings lie over earlier ones, and the button must get the
  // press wherever the item is touched.
  auto& button = Kit::Stretch(root, "Button");
  Kit::Fill(button, kClear, true);
  button.With<T::ButtonData>();
  auto& v = root.With<View::Data::LaboratoryItemViewData>();
  v.itemButton = At("Button");
  v.icon = At("Icon");
  v.background = At("Background");
  v.labelValue = At("LabelFrame/Value");
  v.learning = At("Learning");
  v.timeToOpenValue = At("TimeToOpen");
  v.labelFrame = At("LabelFrame");
  v.badge = At("Badge");
  v.dependedUnitClassIconContainer = At("UnitClass");
  // Two objects here are called Icon; the longer path picks the one inside UnitClass, while the
  // plain "Icon" above is the item's own picture.
  v.dependedUnitClassIcon = At("UnitClass/Icon");
  return root;
}

// Builds the whole screen, with the tree first and the info panel after it, so that the panel lies
// on top where they meet. Paths start at the root, hence the leading "Screen/" for nearly all
// links.
TemplateObject Screen() {
  auto root = Kit::ScreenRoot("LaboratoryScreen");
  Kit::Fill(root, kBackdrop, true);
  auto& screen = Kit::Stretch(root, "Screen");
  // The room the top bar takes (the bar is a view of its own, over this one).
  Kit::Rect(screen, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 72});

  // The tree: a scroll view under the title that drags and zooms; its content (sized by the
  // screen to the tree) holds the lines under the items, both placed from its top left.
  auto& treeBox = Kit::Rect(screen, "Tree", {0, 1}, {0, 1}, {0, 1}, {640, 648}, {0, -72});
  auto& title = Kit::Rect(treeBox, "Title", {0, 1}, {0, 1}, {0, 1}, {300, 36}, {12, -4});
  Kit::Text(title, "Laboratory", 26, Kit::kAmber, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(title, 16);
  // On stretched anchors the size is a difference to the parent: 640 - 10 gives a width of 630 and
  // 648 - 44 a height of 604. The offset then leaves 5 free at the left and right, and 44 at the
  // top for the title.
  auto& viewport = Kit::Rect(treeBox, "Viewport", {0, 0}, {1, 1}, {0, 1}, {-10, -44}, {5, -44});
  // Cuts off the parts of the tree that are dragged or zoomed beyond the viewport.
  viewport.With<::Common::Quarn::Templates::RectMaskData>();
  // A clear image takes the presses between the items, so the tree drags from anywhere in it.
  Kit::Fill(viewport, kClear, true);
  auto& content = Kit::Rect(viewport, "Content", {0, 1}, {0, 1}, {0, 1}, {630, 600});
  // Zero size on stretched anchors means exactly the content's rectangle, for Lines and Items
  // alike, so one position means the same point in both. Lines must be made first to be drawn
  // under the items.
  Kit::Rect(content, "Lines", {0, 0}, {1, 1}, {0, 1}, {0, 0});
  auto& holder = Kit::Rect(content, "Items", {0, 0}, {1, 1}, {0, 1}, {0, 0});
  auto& list = holder.With<View::Data::LaboratoryTreeViewData>();
  list.Holder = At("Screen/Tree/Viewport/Content/Items");
  list.ViewPrefab = kItemTemplate;
  // Scrolling and zooming sit on the same object and move the same content, so a change of the
  // tree's hierarchy has to reach both records.
  auto& scroll = viewport.With<::Common::Quarn::Templates::ScrollRectData>();
  scroll.Content = At("Screen/Tree/Viewport/Content");
  scroll.Viewport = At("Screen/Tree/Viewport");
  auto& zoom = viewport.With<Game::Ui::Data::PinchZoomData>();
  zoom.Content = At("Screen/Tree/Viewport/Content");
  // At these limits the starting content of 630 by 600 appears as 378 by 360 or as 1260 by 1200.
  // The starting zoom set at the end has to lie between them.
  zoom.MinZoom = 0.6f;
  zoom.MaxZoom = 2;

  // The info panel of the selected technology.
  auto& info = Kit::Rect(screen, "Info", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {640, 722}, {1, 0});
  // The panel takes presses itself, so a touch on it does not drag the tree behind it.
  Kit::Fill(info, Kit::kPanel, true);
  info.Active = false;
  // Measured down from the panel's top, the blocks follow each other: this one from 120 to 240,
  // the description from 250 to 312, the unlock row from 314 to 372, the cost from 375 to 425.
  // Making one taller means moving those below it.
  auto& nameObject = Kit::Rect(info, "NameObject", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {560, 120}, {0, -180});
  Kit::Picture(Kit::Rect(nameObject, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {96, 96}, {0, 0}));
  // Starts at 112, which is the icon's 96 plus a gap of 16, and ends at 552 of the 560 available.
  auto& name = Kit::Rect(nameObject, "Name", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {440, 48}, {112, 0});
  Kit::Text(name, "", 34, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(name, 20);
  auto& description = Kit::Rect(info, "Description", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {560, 62}, {0, -250});
  Kit::Text(description, "", 22, Kit::kMuted, TextAnchor::UpperLeft).Overflow = Platform::UI::TextOverflow::Wrap;
  Kit::ShrinkToFit(description, 14);

  // What the technology opens: a row that scrolls sideways.
  auto& unlocks = Kit::Rect(info, "Unlocks", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {560, 58}, {0, -314});
  unlocks.With<::Common::Quarn::Templates::RectMaskData>();
  Kit::Fill(unlocks, kClear, true);
  // The width of 0 is a placeholder that the horizontal fit below replaces; the pivot at the left
  // edge makes the row grow to the right.
  auto& unlockRow = Kit::Rect(unlocks, "Content", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0});
  auto& row = unlockRow.With<::Common::Quarn::Templates::FastAxisLayoutGroupData>();
  // With entries 100 wide, five take 5 * 100 + 4 * 8 = 532 and fit into 560, while six take 640
  // and have to scroll.
  row.Spacing = 8;
  row.ChildAlignment = 3;  // middle left
  row.HorizontalFit = 2;   // as wide as the entries
  auto& unlockScroll = unlocks.With<::Common::Quarn::Templates::ScrollRectData>();
  unlockScroll.Content = At("Screen/Info/Unlocks/Content");
  unlockScroll.Viewport = At("Screen/Info/Unlocks");
  unlockScroll.Vertical = false;
  // The list sits on the object that has the layout group and names it as holder, so the entries
  // become children the group lines up.
  auto& unlockList = unlockRow.With<View::Data::LaboratoryUnlocksViewData>();
  unlockList.Holder = At("Screen/Info/Unlocks/Content");
  unlockList.ViewPrefab = kUnlockTemplate;

  auto& cost = Kit::Rect(info, "Cost", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {560, 50}, {0, -400});
  Kit::Fill(cost, Kit::kPanelLight);
  // Price and time take 12 + 260 from either side of the 560, which leaves 16 between them.
  auto& price = Kit::Rect(cost, "Price", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {260, 44}, {12, 0});
  Kit::Text(price, "", 26, Kit::kText, TextAnchor::MiddleLeft);
  auto& time = Kit::Rect(cost, "Time", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {260, 44}, {-12, 0});
  Kit::Text(time, "", 24, Kit::kText, TextAnchor::MiddleRight);
  cost.Active = false;
  // Shares its place with LearningText below, so at most one of the two may be on at a time.
  auto& complete = Kit::Label(info, "Complete", "Learned", 30, Kit::kAmber, {560, 50}, {0, -60});
  Kit::ShrinkToFit(complete, 16);
  complete.Active = false;
  auto& learning = Kit::Label(info, "LearningText", "Learning…", 28, Kit::kAmber, {560, 44}, {0, -60});
  Kit::ShrinkToFit(learning, 16);
  learning.Active = false;
  // Covers the same rectangle as Cost; both start switched off, and showing one calls for hiding
  // the other.
  auto& lowLevel = Kit::Rect(info, "LowFortressLevel", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {560, 50}, {0, -400});
  Kit::Fill(lowLevel, Kit::kPanelLight);
  auto& lowText = Kit::Stretch(lowLevel, "Text");
  Kit::Text(lowText, "", 24, Kit::kText);
  Kit::ShrinkToFit(lowText, 14);
  lowLevel.Active = false;
  auto& timeLeft = Kit::Label(info, "TimeLeft", "", 30, Kit::kText, {300, 44}, {-120, -400});
  Kit::ShrinkToFit(timeLeft, 16);
  timeLeft.Active = false;

  // The speed-up button: its caption and the gem cost.
  auto& speedUp = Kit::Rect(info, "SpeedUpButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {260, 64}, {40, 207});
  Kit::Fill(speedUp, Kit::kAmber, true);
  speedUp.With<T::ButtonData>();
  // The caption ends at 160 and the cost box starts at 260 - 6 - 84 = 170, so a long caption must
  // shrink rather than widen.
  auto& speedCaption = Kit::Rect(speedUp, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {150, 56}, {10, 0});
  Kit::Text(speedCaption, "Speed up", 24, Kit::kInk, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(speedCaption, 12);
  auto& gems = Kit::Rect(speedUp, "Cost", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {84, 52}, {-6, 0});
  Kit::Fill(gems, Kit::kPanel);
  Kit::Text(Kit::Stretch(gems, "Text"), "", 24, Kit::kText);
  speedUp.Active = false;

  // The action button (learn, or locked) with its caption under it.
  auto& action = Kit::Rect(info, "ActionButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {72, 72}, {-220, 207});
  auto& actionImage = Kit::Fill(action, Kit::kPanelLight, true);
  // A filled image can show part of its height, which lets the button fill up gradually; a plain
  // one would show whole at once.
  actionImage.Type = Platform::UI::ImageType::Filled;
  actionImage.Fill = Platform::UI::FillMethod::Vertical;
  action.With<T::ButtonData>();
  auto& inAction = Kit::Stretch(action, "InText");
  Kit::Text(inAction, "?", 40, Kit::kText);
  inAction.Active = false;
  auto& actionIcon = Kit::Stretch(action, "Icon");
  // The icon is a text, not a picture, so it takes a glyph.
  Kit::Text(actionIcon, "", 36, Kit::kText);
  // A child of the panel, not of the button, so switching the button off leaves this caption as it
  // is.
  auto& actionText = Kit::Rect(info, "ActionButtonText", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {160, 30}, {-220, 152});
  Kit::Text(actionText, "", 20, Kit::kText);
  Kit::ShrinkToFit(actionText, 12);
  action.Active = false;
  auto& close = Kit::Rect(info, "CloseButton", {1, 1}, {1, 1}, {1, 1}, {56, 56}, {-12, -12});
  Kit::Fill(close, Kit::kPanelLight, true);
  close.With<T::ButtonData>();
  Kit::Text(Kit::Stretch(close, "Glyph"), "\u2715", 30, Kit::kText);
  close.Active = false;

  // The invitation to a waiting room, at the lower right, over the panel.
  CommonElementsTemplates::RoomsNotificationsButton(root, 0);

  auto& v = root.With<View::Data::LaboratoryControllerData>();
  v.tree = At("Screen/Tree/Viewport/Content/Items");
  v.root = At("Screen/Tree/Viewport/Content");
  v.linesRoot = At("Screen/Tree/Viewport/Content/Lines");
  // Both links lead to the viewport because it carries the scroll record as well as the zoom
  // record.
  v.scrollView = At("Screen/Tree/Viewport");
  v.pinchableScrollRect = At("Screen/Tree/Viewport");
  // Leads to the row that carries the list record, not to the scrolling object around it.
  v.buttonTechInfoScrollView = At("Screen/Info/Unlocks/Content");
  v.roomNotificationButtonView = At("RoomsNotificationsButton");
  v.screen = At("Screen");
  v.topBarContainer = At("Screen/TopBar");
  v.treeContainer = At("Screen/Tree");
  v.infoContainer = At("Screen/Info");
  v.infoContainerCloseButton = At("Screen/Info/CloseButton");
  v.techName = At("Screen/Info/NameObject/Name");
  v.techIcon = At("Screen/Info/NameObject/Icon");
  v.techDescription = At("Screen/Info/Description");
  v.nameObject = At("Screen/Info/NameObject");
  v.costContainer = At("Screen/Info/Cost");
  v.priceValueText = At("Screen/Info/Cost/Price");
  v.learningTime = At("Screen/Info/Cost/Time");
  v.completeSign = At("Screen/Info/Complete");
  v.learningText = At("Screen/Info/LearningText");
  v.lowFortressLevelLabelContainer = At("Screen/Info/LowFortressLevel");
  v.lowFortressLevelLabel = At("Screen/Info/LowFortressLevel/Text");
  v.speedUpLearnButton = At("Screen/Info/SpeedUpButton");
  v.speedUpLearnCostLabel = At("Screen/Info/SpeedUpButton/Cost/Text");
  v.learningTimeLabel = At("Screen/Info/TimeLeft");
  v.actionButton = At("Screen/Info/ActionButton");
  v.inActionButtonText = At("Screen/Info/ActionButton/InText");
  v.underActionButtonText = At("Screen/Info/ActionButtonText");
  v.actionButtonIcon = At("Screen/Info/ActionButton/Icon");
  // Room between the items for the lines (the shipped tree, nine items in its longest row and
  // seven rows, is then larger than the view and scrolls).
  v.itemStepX = 84;
  // Less the item's 64 by 78, the steps leave 20 between columns and 26 between rows. Nine columns
  // take 9 * 84 = 756 against a view of 630, seven rows 7 * 104 = 728 against 604.
  v.itemStepY = 104;
  v.zoomValueOnStart = 1;
  v.lineWidth = 4;
  v.borderFillingPixelsCorrection = 2;
  v.iconAndPricePortraitY = -30;
  v.iconAndPriceLandscapeY = -180;
  v.actionButtonRotateAnimationTime = 0.5f;
  v.actionButtonFillingAnimationTime = 2;
  return root;
}

}  // namespace

// Appends to the list and keeps what it already holds; the trees are built anew on each call.
void AddLaboratoryTemplates(std::vector<std::pair<std::string, T::TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Menu/LaboratoryScreen", Screen());
  all.emplace_back(kItemTemplate, Item());
  all.emplace_back(kUnlockTemplate, Unlock());
}

}  // namespace Torvane::Quarn::View::Menus
