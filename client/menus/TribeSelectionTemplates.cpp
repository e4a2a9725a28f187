/*
 * Builds the object trees of the screen and its tile as template data, then records on each root
 * which child every view link points at. The links are paths from the root, so renaming or moving
 * a child means changing its At path as well. The screen's grid knows its tile only by template
 * name, and AddTribeSelectionTemplates registers the tile under that same name. Parts that start
 * inactive are built and linked all the same, ready for the controller to show.
 */
#include "menus/TribeSelectionTemplates.h"

#include "match_hud/HudData.h"
#include "match_hud/TemplateKit.h"
#include "menus/TribeSelectionController.h"
#include "menus/TribeSelectionGridView.h"
#include "menus/TribeSelectionItemView.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;

constexpr Color kBackdrop{0.07f, 0.09f, 0.14f, 1};
constexpr Color kClear{0, 0, 0, 0};
// Shared by the grid's ViewPrefab and the tile's registration, which must agree or the grid would
// name a template that was never added.
constexpr char kItemTemplate[] = "Templates/UI/Menu/TribeSelectionItem";

// A tile: the selection frame, the background, the icon, the name under it, the text over it,
// the badge at the top right, and the button over all of it.
TemplateObject Item() {
  // The width decides how many tiles fit the grid's 600: five take 560 and leave 40 for the gaps,
  // while six would need 672.
  auto root = Kit::Root("TribeSelectionItem", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {112, 150});
  // The background covers the whole tile above this fill, so only the rim that the negative insets
  // push past the tile's edge is seen as a frame. With raycasts off, that rim catches no taps.
  Kit::Fill(Kit::Stretch(root, "Selection", {-4, -4}), Kit::kAmber).RaycastTarget = false;
  Kit::Fill(Kit::Stretch(root, "Background"), Kit::kPanelLight);
  // Measured from the tile's centre, the icon covers -14 to 62, the text in the button -39 to -17
  // and the name -71 to -41, all within the tile's -75 to 75. A change to one size or offset can
  // make neighbours overlap.
  Kit::Picture(Kit::Centered(root, "Icon", {76, 76}, {0, 24}));
  Kit::ShrinkToFit(Kit::Label(root, "InButton", "", 15, Kit::kAmber, {106, 22}, {0, -28}), 10);
  Kit::ShrinkToFit(Kit::Label(root, "Name", "", 18, Kit::kText, {104, 30}, {0, -56}), 12);
  // Centred 6 in from the top right corner and 32 wide, the badge reaches 10 past the tile's
  // edges.
  auto& badgeBack = Kit::Rect(root, "BadgeBack", {1, 1}, {1, 1}, {0.5f, 0.5f}, {32, 32}, {-6, -6});
  Kit::Fill(badgeBack, Kit::kPanel);
  Kit::Picture(Kit::Centered(badgeBack, "Badge", {26, 26}), "popups/requirement_unmet");
  auto& button = Kit::Stretch(root, "Button");
  // Alpha 0 keeps the parts underneath visible although the button spans the whole tile.
  Kit::Fill(button, kClear, true);
  button.With<T::ButtonData>();
  auto& v = root.With<View::Data::TribeSelectionItemViewData>();
  v.underButtonText = At("Name");
  v.inButtonText = At("InButton");
  v.selectionImage = At("Selection");
  v.iconImage = At("Icon");
  v.backgroundImage = At("Background");
  v.notificationBackgroundImage = At("BadgeBack");
  v.notificationIconImage = At("BadgeBack/Badge");
  v.selectionObject = At("Button");
  // The marks are white, for the view to tint.
  v.canBuyNotificationIcon = "icons/tribalCoins";
  v.canNotBuyNotificationIcon = "popups/requirement_unmet";
  v.selectedNotificationIcon = "popups/requirement_met";
  return root;
}

// A button of the info panel that shows an icon and a text (the starting unit, the starting
// technology).
void IconLine(TemplateObject& info, const std::string& name, float y) {
  // With the pivot in the middle, y is the button's centre measured from the panel's top. Unit at
  // -366 covers -338 to -394 and Technology at -430 covers -402 to -458, which leaves 8 between
  // them.
  auto& button = Kit::Rect(info, name, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {380, 56}, {0, y});
  Kit::Fill(button, Kit::kPanelLight, true);
  button.With<T::ButtonData>();
  // The icon takes x 6 to 54 and the text 62 to 372 of the button's 380, so a wider icon needs the
  // text moved and narrowed.
  Kit::Picture(Kit::Rect(button, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {48, 48}, {6, 0}));
  auto& text = Kit::Rect(button, "Text", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {310, 44}, {62, 0});
  Kit::Text(text, "", 22, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(text, 14);
}

TemplateObject Screen() {
  auto root = Kit::ScreenRoot("TribeSelectionScreen");
  Kit::Fill(root, kBackdrop, true);
  // The backdrop stays on the root and all other parts hang under this child, which is why the
  // link paths begin with "Screen".
  auto& screen = Kit::Stretch(root, "Screen");
  // The room the top bar takes (the bar is a view of its own, over this one).
  Kit::Rect(screen, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 72});

  // The grid: the tiles in a row, centred, under the title.
  auto& tribes = Kit::Rect(screen, "Tribes", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {640, 720}, {0, -36});
  // Around the container's centre the title covers 140 to 200 and the grid -50 to 110.
  Kit::Label(tribes, "Title", "Tribes", 40, Kit::kAmber, {600, 60}, {0, 170});
  auto& grid = Kit::Centered(tribes, "Grid", {600, 160}, {0, 30});
  auto& row = Kit::Row(grid, 8);
  row.ChildAlignment = 4;  // middle centre
  row.HorizontalFit = 0;
  auto& list = grid.With<View::Data::TribeSelectionGridViewData>();
  // The holder is the grid object itself, so the tiles come under the row layout set up above.
  list.Holder = At("Screen/Tribes/Grid");
  list.ViewPrefab = kItemTemplate;

  // The info panel of the selected tile.
  auto& info = Kit::Rect(screen, "Info", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {640, 722}, {1, 0});
  Kit::Fill(info, Kit::kPanel, true);
  auto& iconObject = Kit::Rect(info, "TribeIcon", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {130, 130}, {0, -180});
  Kit::Fill(Kit::Stretch(iconObject, "Background"), Kit::kPanelLight);
  Kit::Picture(Kit::Centered(iconObject, "Icon", {110, 110}));
  // The random background and icon lie in the same place as the normal pair, over it, and start
  // inactive so that the tribe's own icon is seen first.
  auto& randomBack = Kit::Stretch(iconObject, "RandomBackground");
  Kit::Fill(randomBack, Kit::kAmber);
  randomBack.Active = false;
  auto& random = Kit::Centered(iconObject, "RandomIcon", {110, 110});
  Kit::Text(random, "?", 80, Kit::kInk);
  random.Active = false;
  // Shares the tribe icon's height on the panel; its left edge at x 95 clears the icon's right
  // edge at 65.
  auto& bonus = Kit::Rect(info, "Bonus", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {130, 80}, {160, -180});
  Kit::Fill(bonus, Kit::kPanelLight);
  auto& bonusText = Kit::Stretch(bonus, "Text");
  Kit::Text(bonusText, "", 22, Kit::kAmber).Overflow = Platform::UI::TextOverflow::Wrap;
  auto& name = Kit::Rect(info, "TribeName", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {560, 48}, {0, -275});
  Kit::Text(name, "", 34, Kit::kText);
  Kit::ShrinkToFit(name, 22);
  auto& abilities = Kit::Rect(info, "Abilities", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {560, 34}, {0, -312});
  Kit::Text(abilities, "", 22, Kit::kMuted);
  Kit::ShrinkToFit(abilities, 14);
  IconLine(info, "Unit", -366);
  IconLine(info, "Technology", -430);
  // Placed from the panel's centre, this text covers 291 to 351 below the top of the 722 high
  // panel. That is where the abilities line and part of the Unit button lie, so it starts hidden,
  // and showing it calls for hiding them.
  auto& none = Kit::Label(info, "NonTribeInfo", "", 32, Kit::kMuted, {560, 60}, {0, 40});
  Kit::ShrinkToFit(none, 20);
  none.Active = false;
  auto& animation = Kit::Stretch(info, "PurchaseAnimation");
  animation.Active = false;
  auto& motivate = Kit::Rect(info, "Motivate", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {520, 30}, {0, 120});
  Kit::Text(motivate, "Each new tribe makes your empire stronger.", 20, Kit::kMuted);
  Kit::ShrinkToFit(motivate, 14);
  motivate.Active = false;

  // The buttons along the panel's foot: the action button (help, or the spinning unlock) with
  // its caption under it, then the select or purchase button, or the "Selected" mark.
  auto& action = Kit::Rect(info, "ActionButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {72, 72}, {-220, 207});
  auto& actionImage = Kit::Fill(action, Kit::kPanelLight, true);
  // A filled image can be drawn in part, here from one end of its height to the other; a plain one
  // would always show whole.
  actionImage.Type = Platform::UI::ImageType::Filled;
  actionImage.Fill = Platform::UI::FillMethod::Vertical;
  action.With<T::ButtonData>();
  auto& inAction = Kit::Stretch(action, "InText");
  Kit::Text(inAction, "?", 40, Kit::kText);
  // Both glyphs stretch over the whole button, so only the "?" starts active.
  auto& actionIcon = Kit::Stretch(action, "Icon");
  Kit::Text(actionIcon, "\u21BB", 40, Kit::kAmber);
  actionIcon.Active = false;
  auto& actionText = Kit::Rect(info, "ActionButtonText", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {160, 30}, {-220, 152});
  Kit::Text(actionText, "", 20, Kit::kText);
  Kit::ShrinkToFit(actionText, 12);
  // This mark, SelectButton and PurchaseButton share one rectangle, 260 by 64 at {40, 207}, so
  // only one of them can sensibly be seen at a time. The template hides just the mark; both
  // buttons are linked below for the controller. Move or resize the three together.
  auto& selected = Kit::Rect(info, "Selected", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {260, 64}, {40, 207});
  Kit::Text(selected, "Selected", 30, Kit::kAmber);
  Kit::ShrinkToFit(selected, 18);
  selected.Active = false;
  // The shrinking must go to the text object, not the button. Taking the last child relies on
  // Kit::Button adding its caption last.
  Kit::ShrinkToFit(Kit::Button(info, "SelectButton", "Select", {0.5f, 0}, {0.5f, 0.5f}, {260, 64}, {40, 207}, Kit::kAmber, Kit::kInk, 28)
                       .Children.back(),
                   16);
  auto& purchase = Kit::Rect(info, "PurchaseButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {260, 64}, {40, 207});
  Kit::Fill(purchase, Kit::kAmber, true);
  purchase.With<T::ButtonData>();
  auto& buy = Kit::Rect(purchase, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {120, 56}, {10, 0});
  Kit::Text(buy, "Buy", 28, Kit::kInk, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(buy, 16);
  auto& price = Kit::Rect(purchase, "Price", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {140, 56}, {-10, 0});
  Kit::Fill(price, Kit::kPanel);
  Kit::Text(Kit::Stretch(price, "Text"), "", 26, Kit::kText);
  // Anchors and pivot are all the top right corner, so the button's own corner sits 12 in from the
  // panel's, whatever the button's size.
  auto& close = Kit::Rect(info, "CloseButton", {1, 1}, {1, 1}, {1, 1}, {56, 56}, {-12, -12});
  Kit::Fill(close, Kit::kPanelLight, true);
  close.With<T::ButtonData>();
  Kit::Text(Kit::Stretch(close, "Glyph"), "\u2715", 30, Kit::kText);
  close.Active = false;

  // Link names do not tell where a part sits: tribesContainer is under Tribes, but
  // tribesContainerTribeIcon, tribesContainerUnitName and the like point into Info. Go by the
  // path.
  auto& v = root.With<View::Data::TribeSelectionControllerData>();
  v.actionButton = At("Screen/Info/ActionButton");
  v.actionButtonIcon = At("Screen/Info/ActionButton/Icon");
  v.inActionButtonText = At("Screen/Info/ActionButton/InText");
  v.actionButtonText = At("Screen/Info/ActionButtonText");
  v.selectedText = At("Screen/Info/Selected");
  v.motivateText = At("Screen/Info/Motivate");
  v.priceText = At("Screen/Info/PurchaseButton/Price/Text");
  v.selectButton = At("Screen/Info/SelectButton");
  v.screen = At("Screen");
  v.topBarContainer = At("Screen/TopBar");
  v.tribesContainer = At("Screen/Tribes");
  v.infoContainer = At("Screen/Info");
  v.purchaseAnimationContainer = At("Screen/Info/PurchaseAnimation");
  v.randomTribePurchaseIcon = At("Screen/Info/TribeIcon/RandomIcon");
  v.randomTribePurchaseIconBackground = At("Screen/Info/TribeIcon/RandomBackground");
  v.infoContainerCloseButton = At("Screen/Info/CloseButton");
  v.tribeSelectionGridView = At("Screen/Tribes/Grid");
  v.tribesContainerTribeIcon = At("Screen/Info/TribeIcon/Icon");
  v.tribesContainerTribeIconBackground = At("Screen/Info/TribeIcon/Background");
  v.tribesContainerStartTechnologyText = At("Screen/Info/Technology/Text");
  v.tribesContainerStartTechnologyIcon = At("Screen/Info/Technology/Icon");
  v.tribesContainerUnitName = At("Screen/Info/Unit/Text");
  v.tribesContainerUnitIcon = At("Screen/Info/Unit/Icon");
  v.tribesContainerTribeName = At("Screen/Info/TribeName");
  v.tribeAbilitiesDescriptionText = At("Screen/Info/Abilities");
  v.nonTribeInfoText = At("Screen/Info/NonTribeInfo");
  v.tribeIconObject = At("Screen/Info/TribeIcon");
  v.bonusContainer = At("Screen/Info/Bonus");
  v.bonusContainerText = At("Screen/Info/Bonus/Text");
  v.tribeUnitButton = At("Screen/Info/Unit");
  v.tribeTechnologyButton = At("Screen/Info/Technology");
  v.purchaseButton = At("Screen/Info/PurchaseButton");
  // The same text the InText child starts with; change both together.
  v.inActionButtonHelpText = "?";
  v.commingSoonTribeImage = "icons/TemporaryIcon";
  v.borderFillingPixelsCorrection = 2;
  v.actionButtonRotateAnimationTime = 0.5f;
  v.actionButtonFillingAnimationTime = 2;
  v.tribeIconAndPricePortraitY = -30;
  // Equals the y given to TribeIcon and Bonus above, so the tree is built in its landscape layout.
  // Moving those two means changing this value too.
  v.tribeIconAndPriceLandscapeY = -180;
  v.randomTribeBackgroundRotateAnimationTime = 0.5f;
  return root;
}

}  // namespace

void AddTribeSelectionTemplates(std::vector<std::pair<std::string, T::TemplateObject>>& all) {
  // Screen() holds only the tile's name, not the tile, so it can be built before Item().
  all.emplace_back("Templates/UI/Menu/TribeSelectionScreen", Screen());
  all.emplace_back(kItemTemplate, Item());
}

}  // namespace Torvane::Quarn::View::Menus
