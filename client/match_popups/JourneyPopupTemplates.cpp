/*
 * Builds the object trees of two journey popups in code, from the root and its card down to labels
 * and pictures, with fixed sizes and positions. Objects are placed with the Kit helpers, and the
 * view records attached to them hold links written as paths from the popup's root. Those paths
 * repeat the names given to the objects, so renaming or moving an object means changing its path
 * as well. InfoPopup calls LeaderFrame for three places; RewardPopup calls RewardGroup for three
 * stars and then ProgressIndicator, which places a ProgressItem with each bar. Add builds both
 * trees anew and appends them to the caller's list.
 */
#include "match_popups/JourneyPopupTemplates.h"

#include "match_popups/JourneyInfoPopupView.h"
#include "match_popups/JourneyRewardPopupView.h"
#include "match_popups/MetaPopupTemplates.h"
#include "match_popups/TemplateWriterNames.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Popups {

// Named, not anonymous: the unity build puts this file beside the other popups' templates.
namespace journey_templates {

using namespace TemplateWriterNames;

// The 0.85 opacity lets a little of the avatar show through.
constexpr Color kBlackout{0.05f, 0.06f, 0.1f, 0.85f};
// These three state colours go to both the reward groups and the marks under the score bar, so a
// star's state looks the same in the two places.
constexpr Color kLockedBack{0.17f, 0.19f, 0.25f, 1};
constexpr Color kAvailableBack{0.45f, 0.33f, 0.1f, 1};
constexpr Color kClaimedBack{0.16f, 0.32f, 0.22f, 1};
constexpr Color kBar{0.08f, 0.09f, 0.13f, 1};
const char* const kStar = "\u2605";

// Repeats the star mark `n` times: 2 gives two marks, and zero or less gives an empty string.
std::string Stars(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kStar;
  return s;
}

// A leader frame at `x` on the leaderboard panel: the avatar with its blackout, the name, the score.
void LeaderFrame(TemplateObject& panel, const std::string& at, int place, float x) {
  // `place` counts from 0, so the first leader's name label ends up at
  // Card/Leaderboard/Leader0/Name. InfoPopup builds the same names again when it links the frames.
  const std::string name = "Leader" + std::to_string(place);
  auto& frame = Kit::Centered(panel, name, {184, 104}, {x, 52});
  Kit::Fill(frame, Kit::kPanelLight);
  auto& avatar = Kit::Centered(frame, "Avatar", {44, 44}, {0, 24});
  Kit::Fill(avatar, kBar);
  // Only place 0 gets the amber crown; the other places get the muted one.
  Kit::Label(avatar, "Crown", "\u265B", 30, place == 0 ? Kit::kAmber : Kit::kMuted, {44, 44});
  Kit::Fill(Kit::Stretch(avatar, "Blackout"), kBlackout);
  // Player names differ in length, so the label shrinks to stay within its 176 width.
  Kit::ShrinkToFit(Kit::Label(frame, "Name", "", 20, Kit::kText, {176, 28}, {-0.0f, -14}), 12);
  Kit::Label(frame, "Score", "", 18, Kit::kAmber, {176, 22}, {0, -38});
  const std::string p = at + "/" + name + "/";
  auto& v = frame.With<Data::JourneyLeaderFrameData>();
  v.userNameText = At(p + "Name");
  v.userScore = At(p + "Score");
  v.avatarBlackoutFrame = At(p + "Avatar/Blackout");
}

// One tree holds the content of both an open and a locked level. The leaderboard and the
// requirements cover nearly the same area of the card, so the template starts with the
// requirements hidden.
TemplateObject InfoPopup() {
  auto root = MetaPopupTemplates::PopupRoot("JourneyInfoPopup");
  auto& card = MetaPopupTemplates::Card(root, {640, 600});
  MetaPopupTemplates::Header(card, "");
  MetaPopupTemplates::CloseButton(card);
  Kit::ShrinkToFit(Kit::Label(card, "LevelName", "", 28, Kit::kAmber, {560, 40}, {0, 206}), 16);
  auto& stars = Kit::Centered(card, "Stars", {180, 48}, {0, 160});
  // The centres fall at -56, 0 and 56, which leaves 12 between pictures 44 wide.
  for (int i = 0; i < 3; ++i) Kit::Picture(Kit::Centered(stars, "Star" + std::to_string(i), {44, 44}, {-56.0f + 56.0f * i, 0}));

  // Open: the leader frames, the player's row or the banner, the loading mark, the board's button.
  const std::string panelAt = "Card/Leaderboard";
  auto& panel = Kit::Centered(card, "Leaderboard", {600, 250}, {0, 4});
  // The centres fall at -196, 0 and 196. Frames 184 wide leave gaps of 12 and reach 288 to either
  // side, just inside the panel's half width of 300.
  for (int i = 0; i < 3; ++i) LeaderFrame(panel, panelAt, i, -196.0f + 196.0f * static_cast<float>(i));
  auto& own = Kit::Centered(panel, "OwnRow", {560, 46}, {0, -40});
  Kit::Fill(own, Kit::kPanelLight);
  Kit::Label(own, "Place", "1", 24, Kit::kAmber, {70, 40}, {-235, 0});
  Kit::CutWithEllipsis(Kit::Label(own, "Name", "", 24, Kit::kText, {300, 40}, {-40, 0}, TextAnchor::MiddleLeft));
  Kit::Label(own, "Score", "0", 24, Kit::kText, {120, 40}, {208, 0}, TextAnchor::MiddleRight);
  // The player's row uses the same record as a row of the full leaderboard popup, so that row view
  // can fill it; it needs both colours as well as the three labels.
  auto& ownView = own.With<Data::JourneyLeaderboardRowViewData>();
  ownView.userPos = At(panelAt + "/OwnRow/Place");
  ownView.userNameText = At(panelAt + "/OwnRow/Name");
  ownView.userScore = At(panelAt + "/OwnRow/Score");
  ownView.normalColor = Kit::kText;
  ownView.yourselfColor = Kit::kAmber;
  // The banner has the same size and position as OwnRow, so showing both at once would lay one
  // over the other.
  auto& banner = Kit::Centered(panel, "MotivateBanner", {560, 46}, {0, -40});
  Kit::Fill(banner, kAvailableBack);
  Kit::ShrinkToFit(Kit::Label(banner, "Text", "", 22, Kit::kText, {540, 40}), 14);
  Kit::Label(panel, "Loading", "\u21BB", 44, Kit::kAmber, {60, 60}, {270, -98}).Active = false;
  Kit::Button(panel, "LeaderboardButton", "Leaderboard", {0.5f, 0}, {0.5f, 0}, {240, 48}, {0, 0}, Kit::kPanelLight, Kit::kText, 22);

  // Locked: what the level needs.
  auto& needs = Kit::Centered(card, "Requirements", {580, 230}, {0, 10});
  Kit::Fill(needs, Kit::kPanelLight);
  Kit::Label(needs, "Title", "Needs", 26, Kit::kAmber, {540, 40}, {0, 85});
  const char* lines[] = {"Fortress", "Experience", "Levels"};
  for (int i = 0; i < 3; ++i) {
    // The lines stand at 30, -22 and -74, leaving 8 between labels 44 high. They start inactive
    // one by one, apart from the panel's own flag, so a level can show only the needs it has.
    auto& line = Kit::Label(needs, lines[i], "", 22, Kit::kText, {540, 44}, {0, 30.0f - 52.0f * static_cast<float>(i)});
    Kit::ShrinkToFit(line, 14).Active = false;
  }
  needs.Active = false;

  // Play and the resume of the stored match, side by side; a hidden one leaves the other centred.
  auto& buttons = Kit::Rect(card, "Buttons", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 64}, {0, 22});
  Kit::Row(buttons, 24).ChildAlignment = 4;
  // No position is given for the two buttons because the row lays them out.
  Kit::Button(buttons, "PlayButton", "Play", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 60}, {}, Kit::kAmber, Kit::kInk, 28);
  Kit::Button(buttons, "LoadButton", "Continue", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 60}, {}, Kit::kPanelLight, Kit::kText, 28);

  auto& v = root.With<Data::JourneyInfoPopupViewData>();
  v.titleText = At("Card/Header/Title");
  v.levelNameText = At("Card/LevelName");
  // List links are matched by index: entry i must lead to Star i here, and to Leader i in
  // `leaderFrame` below.
  for (int i = 0; i < 3; ++i) v.stars.push_back(At("Card/Stars/Star" + std::to_string(i)));
  v.closeButton = At("Card/CloseButton");
  v.playButton = At("Card/Buttons/PlayButton");
  v.loadButton = At("Card/Buttons/LoadButton");
  v.leaderboardButton = At(panelAt + "/LeaderboardButton");
  v.leaderboardPanel = At(panelAt);
  for (int i = 0; i < 3; ++i) v.leaderFrame.push_back(At(panelAt + "/Leader" + std::to_string(i)));
  v.journeyLeaderboardRowView = At(panelAt + "/OwnRow");
  v.motivateBanner = At(panelAt + "/MotivateBanner");
  v.motivateText = At(panelAt + "/MotivateBanner/Text");
  v.loadingPanel = At(panelAt + "/Loading");
  v.requirementPanel = At("Card/Requirements");
  v.fortressRequirementText = At("Card/Requirements/Fortress");
  v.expRequirementText = At("Card/Requirements/Experience");
  v.levelsRequirementText = At("Card/Requirements/Levels");
  // Sprites are stored by resource name, unlike the links above, which are paths to objects in
  // this tree.
  v.StarOn = "popups/star_on";
  v.StarOff = "popups/star_off";
  return root;
}

// A star's reward mark under the end of its bar: the mark, that star's stars, the score it needs.
void ProgressItem(TemplateObject& indicator, const std::string& at, int star, float x) {
  // `star` counts from 0, as do the item names and the star containers.
  const std::string name = "Item" + std::to_string(star);
  auto& item = Kit::Centered(indicator, name, {120, 92}, {x, -46});
  Kit::Fill(item, kLockedBack);
  Kit::Picture(Kit::Centered(item, "Icon", {34, 34}, {-34, 18}));
  const std::string p = at + "/" + name + "/";
  auto& v = item.With<Data::JourneyRewardProgressItemViewData>();
  int image = 0;
  // Three containers are built, holding one, two and three stars, and only the one matching `star`
  // starts active. For star 1 that is Stars1, with two pictures.
  for (int c = 0; c < 3; ++c) {
    auto& container = Kit::Centered(item, "Stars" + std::to_string(c), {72, 30}, {20, 18});
    container.Active = c == star;
    v.starsContainers.push_back(At(p + "Stars" + std::to_string(c)));
    for (int s = 0; s <= c; ++s, ++image) {
      // Centres the stars around the container's middle, 22 apart: one star sits at 0, two at -11
      // and 11, three at -22, 0 and 22.
      const float offset = (static_cast<float>(s) - static_cast<float>(c) / 2) * 22;
      Kit::Picture(Kit::Centered(container, "Star" + std::to_string(s), {22, 22}, {offset, 0}));
      // The six pictures go into one flat list in container order, so container 0 starts at entry
      // 0, container 1 at entry 1 and container 2 at entry 3. Reordering the loops would shift
      // these places.
      v.stars.push_back(At(p + "Stars" + std::to_string(c) + "/Star" + std::to_string(s)));
    }
  }
  Kit::Label(item, "Score", "0", 22, Kit::kText, {112, 30}, {0, -24});
  // The background is the item itself, whose fill was set to the locked colour above.
  v.background = At(at + "/" + name);
  v.icon = At(p + "Icon");
  v.requiredScoresLabel = At(p + "Score");
  v.lockedBack = kLockedBack;
  v.availableBack = kAvailableBack;
  v.claimedBack = kClaimedBack;
  v.lockedIcon = "popups/reward_locked";
  v.avaliableIcon = "menu/offer";
  v.claimedIcon = "popups/requirement_met";
  v.enabledStar = "popups/star_on";
  v.disabledStar = "popups/star_off";
}

// The score bar: three bars end to end, each with its handle and the score over it.
void ProgressIndicator(TemplateObject& card, const std::string& at) {
  auto& indicator = Kit::Centered(card, "Progress", {820, 150}, {0, -125});
  constexpr float kBarWidth = 250, kGap = 10;
  auto& v = indicator.With<Data::JourneyRewardProgressIndicatorViewData>();
  // The first bar begins at -385. This cap is centred at -396 and 16 wide, so it ends at -388,
  // just to the left of that bar.
  auto& start = Kit::Centered(indicator, "StartFill", {16, 20}, {-3 * (kBarWidth + kGap) / 2 - 6, 40});
  Kit::Fill(start, Kit::kAmber);
  v.bottomSliderFillObject = At(at + "/StartFill");
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    // The centres are -260, 0 and 260, so the bars span -385 to -135, -125 to 125 and 135 to 385,
    // with the gap of 10 between them.
    const float x = (static_cast<float>(i) - 1) * (kBarWidth + kGap);
    auto& bar = Kit::Centered(indicator, "Bar" + n, {kBarWidth, 20}, {x, 40});
    Kit::Fill(bar, kBar);
    auto& fill = Kit::Stretch(bar, "Fill");
    auto& image = Kit::Fill(fill, Kit::kAmber);
    // A horizontally filled image shows its share through FillAmount, so the bar can grow without
    // its rectangle being resized. It starts empty.
    image.Type = Platform::UI::ImageType::Filled;
    image.Fill = Platform::UI::FillMethod::Horizontal;
    image.FillAmount = 0;
    auto& handle = Kit::Centered(bar, "Handle", {12, 34});
    Kit::Fill(handle, Kit::kText);
    handle.Active = false;
    Kit::Label(indicator, "Score" + n, "", 20, Kit::kText, {120, 26}, {x, 68});
    // Half the bar's width less half the item's 120 lines up their right edges: for bar 0, -260 +
    // 125 - 60 gives -195, and the item ends at -135 just as the bar does.
    ProgressItem(indicator, at, i, x + kBarWidth / 2 - 60);
    // The slider link leads to the Fill image, not to the bar behind it. The four lists grow
    // together, so the same index in them belongs to the same star.
    v.sliders.push_back(At(at + "/Bar" + n + "/Fill"));
    v.sliderHandles.push_back(At(at + "/Bar" + n + "/Handle"));
    v.scoreLabels.push_back(At(at + "/Score" + n));
    v.rewardItems.push_back(At(at + "/Item" + n));
  }
  v.indicatorAnimationTime = 5;
}

// A star's group: its stars over its reward rows, on the colour of its state.
void RewardGroup(TemplateObject& card, int star, float x) {
  const std::string name = "Group" + std::to_string(star);
  const std::string at = "Card/" + name;
  auto& group = Kit::Centered(card, name, {280, 250}, {x, 90});
  Kit::Fill(group, kLockedBack);
  // `star` counts from 0, so group 0 shows one mark and group 2 shows three.
  Kit::Label(group, "Stars", Stars(star + 1), 30, Kit::kAmber, {260, 40}, {0, 100});
  auto& list = Kit::Centered(group, "List", {270, 160}, {0, -20});
  auto& row = Kit::Row(list, 4);
  row.ChildAlignment = 4;
  row.HorizontalFit = 0;
  auto& items = list.With<Data::JourneyRewardsListViewData>();
  // The list object is its own holder, so the reward rows are created inside it and arranged by
  // the row layout set above.
  items.Holder = At(at + "/List");
  items.ViewPrefab = "Templates/UI/Popup/RewardListItem";
  auto& v = group.With<Data::JourneyRewardGroupViewData>();
  v.rewardsListView = At(at + "/List");
  v.background = At(at);
  v.locked = kLockedBack;
  v.avaliable = kAvailableBack;
  v.claimed = kClaimedBack;
}

TemplateObject RewardPopup() {
  auto root = MetaPopupTemplates::PopupRoot("JourneyRewardPopup");
  auto& card = MetaPopupTemplates::Card(root, {900, 620});
  MetaPopupTemplates::Header(card, "");
  // The centres are -292, 0 and 292. Groups 280 wide leave gaps of 12 and reach 432 to either
  // side, inside the card's half width of 450.
  for (int i = 0; i < 3; ++i) RewardGroup(card, i, (static_cast<float>(i) - 1) * 292);
  ProgressIndicator(card, "Card/Progress");
  auto& bottom = Kit::Button(card, "BottomButton", "", {0.5f, 0}, {0.5f, 0}, {260, 60}, {0, 20}, Kit::kAmber, Kit::kInk, 28);
  // The caption is reached as the button's last child. It shrinks to fit because the popup changes
  // its text at the bind, in the menus' language.
  Kit::ShrinkToFit(bottom.Children.back(), 16);
  auto& v = root.With<Data::JourneyRewardPopupViewData>();
  v.bottomButton = At("Card/BottomButton");
  v.bottomButtonLabel = At("Card/BottomButton/Caption");
  v.titleText = At("Card/Header/Title");
  for (int i = 0; i < 3; ++i) v.rewardGroupViews.push_back(At("Card/Group" + std::to_string(i)));
  v.progressIndicatorView = At("Card/Progress");
  // Despite their names these two hold colours, with which the popup tints the button's image.
  v.claimButtonSprite = Kit::kAmber;
  v.closeButtonSprite = Kit::kMuted;
  return root;
}

}  // namespace journey_templates

// Entries already in `all` stay as they are. The strings are the names the popups' templates are
// stored under.
void JourneyPopupTemplates::Add(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Popup/JourneyInfoPopup", journey_templates::InfoPopup());
  all.emplace_back("Templates/UI/Popup/JourneyRewardPopup", journey_templates::RewardPopup());
}

}  // namespace Torvane::Quarn::View::Popups
