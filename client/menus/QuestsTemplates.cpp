/*
 * Builds the quest card and the quests screen as template trees and adds them to the menu's
 * template list. Item and Screen each create the objects first, then put a data record on them
 * whose links are paths of object names below the root. The screen's list names the card template
 * by its path, which is how cards get their look. Parts that the card's code switches by state
 * share the same place, and most of them start hidden.
 */
#include "menus/QuestsTemplates.h"

#include "match_hud/HudData.h"
#include "match_hud/TemplateKit.h"
#include "menus/CommonElementsTemplates.h"
#include "menus/MenuTemplates.h"
#include "menus/QuestItemView.h"
#include "menus/QuestsListScrollView.h"
#include "menus/QuestsScreenAnimationController.h"
#include "menus/QuestsViewController.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
namespace QuestsData = View::Menu::Quests::Data;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;

// Used both to register the card and as the list's ViewPrefab; the two have to stay equal for the
// list to find its card.
constexpr char kItemTemplate[] = "Templates/UI/Menu/QuestItem";
constexpr float kCardWidth = 280;
constexpr float kCardHeight = 380;
constexpr Color kDim{0.04f, 0.05f, 0.08f, 0.6f};
constexpr Color kClear{0, 0, 0, 0};

// The currencies' pictures, the top bar's own, so that a claimed reward flies to the picture it
// showed.
constexpr char kGoldPicture[] = "icons/golds";
constexpr char kGemsPicture[] = "icons/gems";
constexpr Kit::V2 kMarkSize{40, 40};

// A currency's picture and amount side by side, centred in `parent` at x.
void Amount(TemplateObject& parent, const std::string& name, const char* picture, float x) {
  // The picture's pivot is its right edge and the number's its left edge, so they sit on either
  // side of x with a gap of 6. For x = -70 the picture covers -110 to -70 and the number's box -64
  // to 16.
  auto& icon = Kit::Rect(parent, name + "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, kMarkSize, {x, 0});
  Kit::Picture(icon, picture);
  auto& value = Kit::Rect(parent, name + "Value", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {80, 40}, {x + 6, 0});
  Kit::Text(value, "", 28, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(value, 16);
}

// A card: the focus frame, the panel, the title, the description, the reward (one amount or
// two), then by state the progress bar, the claim button, or the claimed mark, and the
// countdown to the next quest; the dimming of an expired card over everything.
TemplateObject Item() {
  auto root = Kit::Root("QuestItem", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {kCardWidth, kCardHeight});
  // The negative inset makes the frame 4 units larger than the card on each side. The background,
  // added after it, covers the middle, so only a rim shows.
  auto& focus = Kit::Stretch(root, "Focus", {-4, -4});
  Kit::Fill(focus, Kit::kAmber);
  focus.Active = false;
  Kit::Fill(Kit::Stretch(root, "Background"), kMenuCard, true);
  auto& header = Kit::Label(root, "Header", "", 28, Kit::kAmber, {250, 44}, {0, 155});
  Kit::ShrinkToFit(header, 16);
  auto& description = Kit::Centered(root, "Description", {250, 90}, {0, 85});
  Kit::Text(description, "", 20, Kit::kText).Overflow = Platform::UI::TextOverflow::Wrap;
  Kit::ShrinkToFit(description, 12);

  auto& reward = Kit::Centered(root, "Reward", {250, 60}, {0, 5});
  // Single and Double fill the same area; the card's SetupReward shows at most one of them.
  auto& single = Kit::Stretch(reward, "Single");
  Kit::Fill(single, Kit::kPanelLight);
  auto& icons = Kit::Rect(single, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, kMarkSize, {-10, 0});
  // The clear fill gives this object the image that singleRewardIcon links to, while the visible
  // pictures are its two children.
  Kit::Fill(icons, kClear);
  Kit::Picture(Kit::Stretch(icons, "GoldBars"), kGoldPicture);
  auto& gems = Kit::Stretch(icons, "Gems");
  Kit::Picture(gems, kGemsPicture);
  gems.Active = false;
  auto& singleValue = Kit::Rect(single, "Value", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {100, 40}, {-4, 0});
  Kit::Text(singleValue, "", 28, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(singleValue, 16);
  auto& twin = Kit::Stretch(reward, "Double");
  Kit::Fill(twin, Kit::kPanelLight);
  twin.Active = false;
  Amount(twin, "Gold", kGoldPicture, -70);
  Amount(twin, "Gems", kGemsPicture, 50);

  // Progress, Claim and Completed all sit at y = -80, since the card's state shows no more than
  // one of them at a time.
  auto& progress = Kit::Centered(root, "Progress", {250, 50}, {0, -80});
  Kit::Fill(Kit::Stretch(progress, "Track"), Kit::kPanelLight);
  auto& bar = Kit::Fill(Kit::Stretch(progress, "Bar", {3, 3}), Kit::kAmber);
  // The card moves the bar through its fill amount, which only shows on an image of the Filled
  // type. At 0.4 the bar covers two fifths of its width.
  bar.Type = Platform::UI::ImageType::Filled;
  bar.Fill = Platform::UI::FillMethod::Horizontal;
  auto& progressValue = Kit::Stretch(progress, "Value");
  Kit::Text(progressValue, "", 24, Kit::kText);

  auto& claim = Kit::Centered(root, "Claim", {250, 60}, {0, -80});
  claim.Active = false;
  // Takes the last child of the button as its caption, so this relies on Kit::Button adding the
  // caption last.
  Kit::ShrinkToFit(Kit::Button(claim, "ClaimButton", "Claim", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 60}, {0, 0}, Kit::kAmber, Kit::kInk, 28)
                       .Children.back(),
                   16);

  auto& completed = Kit::Centered(root, "Completed", {250, 50}, {0, -80});
  completed.Active = false;
  auto& claimed = Kit::Stretch(completed, "Text");
  Kit::Text(claimed, "Reward claimed", 26, Kit::kGreen);
  Kit::ShrinkToFit(claimed, 14);

  // Next and NextAfterStart share the spot at y = -145: the first is for ordinary quests, the
  // second for start quests, whose text holds the whole sentence and needs no caption.
  auto& next = Kit::Centered(root, "Next", {250, 60}, {0, -145});
  next.Active = false;
  auto& nextCaption = Kit::Rect(next, "Caption", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {250, 26});
  Kit::Text(nextCaption, "Next quest in", 18, Kit::kMuted);
  Kit::ShrinkToFit(nextCaption, 12);
  auto& timer = Kit::Rect(next, "Timer", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {250, 32});
  Kit::Text(timer, "", 24, Kit::kText);
  Kit::ShrinkToFit(timer, 14);
  auto& afterStart = Kit::Centered(root, "NextAfterStart", {250, 40}, {0, -145});
  Kit::Text(afterStart, "", 22, Kit::kText);
  Kit::ShrinkToFit(afterStart, 12);
  afterStart.Active = false;

  auto& test = Kit::Rect(root, "TestAnimationButton", {1, 1}, {1, 1}, {1, 1}, {30, 30}, {-4, -4});
  Kit::Fill(test, Kit::kPanelLight, true);
  test.With<T::ButtonData>();
  test.Active = false;
  // Added last so that it lies over all the other parts of the card.
  auto& inactive = Kit::Stretch(root, "Inactive");
  Kit::Fill(inactive, kDim);
  inactive.Active = false;

  // Each path has to match the object names given above, so renaming an object means changing its
  // path here. Names made by Amount count too: "Gold" below Double becomes
  // "Reward/Double/GoldValue".
  auto& v = root.With<View::Menu::Quests::Data::QuestItemViewData>();
  v.header = At("Header");
  v.description = At("Description");
  v.progressValue = At("Progress/Value");
  v.singleRewardValue = At("Reward/Single/Value");
  v.doubleRewardGoldBarsValue = At("Reward/Double/GoldValue");
  v.doubleRewardGemsValue = At("Reward/Double/GemsValue");
  v.nextAvaliableTimer = At("Next/Timer");
  v.nextAvaliableQuestAfterStart = At("NextAfterStart");
  v.singleRewardContainer = At("Reward/Single");
  v.doubleRewardContainer = At("Reward/Double");
  v.completedStateContainer = At("Completed");
  v.progressContainer = At("Progress");
  v.claimContainer = At("Claim");
  v.nextAvaliableContainer = At("Next");
  v.singleRewardIcon = At("Reward/Single/Icon");
  v.progressIndicatorImage = At("Progress/Bar");
  v.inactiveStateImage = At("Inactive");
  v.tempFocusImage = At("Focus");
  v.goldBarsIcon = At("Reward/Single/Icon/GoldBars");
  v.gemsIcon = At("Reward/Single/Icon/Gems");
  v.claimButton = At("Claim/ClaimButton");
  v.testAnimationButton = At("TestAnimationButton");
  // The claim button's pulse swells by a tenth and returns. One round takes 0.25 + 0.5 + 0.25 +
  // 0.5 = 1.5 seconds.
  v.claimButtonScaleMaxValue = 1.1f;
  v.claimButtonScaleMinValue = 1;
  v.claimButtonScaleMaxDuration = 0.25f;
  v.claimButtonScaleInterval = 0.5f;
  return root;
}

// The screen: the title under the top bar, the cards in a row that scrolls sideways, the
// (hidden) service and re-roll buttons, the open-room button.
TemplateObject Screen() {
  auto root = Kit::ScreenRoot("QuestsScreen");
  Kit::Fill(root, kMenuBackdrop, true);
  auto& title = Kit::Label(root, "Title", "Quests", 40, Kit::kAmber, {600, 56}, {0, 250});
  Kit::ShrinkToFit(title, 24);
  // The 400 units of height leave 10 above and 10 below the cards, which are 380 high.
  auto& viewport = Kit::Centered(root, "Scroll", {1240, 400}, {0, 20});
  Kit::Fill(viewport, kClear, true);
  viewport.With<::Common::Quarn::Templates::RectMaskData>();
  // Anchored and pivoted at the left edge with no width of its own, so the row extends to the
  // right. With the gaps and paddings of 20, four cards need 20 + 4 * 280 + 3 * 20 + 20 = 1220
  // units and fit in the viewport's 1240; a fifth makes it 1520, and the row has to scroll.
  auto& content = Kit::Rect(viewport, "Content", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, kCardHeight});
  auto& row = Kit::Row(content, 20);
  row.PaddingLeft = 20;
  row.PaddingRight = 20;
  auto& scroll = viewport.With<::Common::Quarn::Templates::ScrollRectData>();
  scroll.Content = At("Scroll/Content");
  scroll.Viewport = At("Scroll");
  scroll.Vertical = false;
  auto& list = content.With<QuestsData::QuestsListScrollViewData>();
  // The list component sits on the same object that holds its cards, so Holder points back to its
  // own object.
  list.Holder = At("Scroll/Content");
  list.ViewPrefab = kItemTemplate;

  // An object of its own for the flight's settings; the flying items themselves are put under the
  // top bar's effects root.
  auto& animation = Kit::Stretch(root, "Animation");
  auto& fly = animation.With<QuestsData::QuestsScreenAnimationControllerData>();
  fly.goldsSize = 50;
  fly.gemsSize = 50;
  fly.isRotate = true;
  // Counted per currency, so a reward of both gold and gems sends 20 items.
  fly.numberOfItems = 10;
  fly.angleToRotateValue = 180;
  fly.timeToRotateFromZeroInSeconds = 0.5f;
  fly.timeToRotateToZeroInSeconds = 0.5f;
  fly.stepForIntervalBeforeDepartureInSeconds = 0.3f;
  fly.timeToScaleOnStartInSeconds = 1;
  fly.timeToMoveFromStartToDepartureInSeconds = 0.1f;
  fly.timeForDepartureInSeconds = 1;
  fly.beforeFlyToDestinationScaleValue = 1.3f;
  fly.onFlyToDestinationScaleValue = 0.7f;
  fly.intervalBeforeStartToEndpointInSeconds = 1;
  fly.xAxisDeviationRange = 200;
  fly.yAxisDeviationRange = 200;

  // Both buttons start hidden. They are 56 wide at x = 16 and x = 84, which leaves 12 units
  // between them.
  Kit::Button(root, "ServiceButton", "\u2699", {0, 1}, {0, 1}, {56, 56}, {16, -88}, Kit::kPanelLight, Kit::kText, 28).Active = false;
  Kit::Button(root, "ReRollButton", "\u21BB", {0, 1}, {0, 1}, {56, 56}, {84, -88}, Kit::kPanelLight, Kit::kText, 28).Active = false;
  CommonElementsTemplates::RoomsNotificationsButton(root, 80);

  auto& v = root.With<QuestsData::QuestsViewControllerData>();
  // The list is linked through Content, where its component sits, while scrollRect below points to
  // the viewport around it.
  v.questsListScrollView = At("Scroll/Content");
  v.questsScreenAnimationController = At("Animation");
  v.roomNotificationButtonView = At("RoomsNotificationsButton");
  v.questsServiceButton = At("ServiceButton");
  v.questsReRollButton = At("ReRollButton");
  v.scrollRect = At("Scroll");
  return root;
}

}  // namespace

// Appends to the list and leaves the entries already in it alone.
void AddQuestsTemplates(std::vector<std::pair<std::string, TemplateObject>>& all) {
  all.emplace_back(kItemTemplate, Item());
  all.emplace_back("Templates/UI/Menu/QuestsScreen", Screen());
}

}  // namespace Torvane::Quarn::View::Menus
