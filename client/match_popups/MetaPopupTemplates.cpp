/*
 * Builds the popups' template trees in code and hands them over as name and tree pairs. Add is the
 * entry: it runs one builder per template, and the popup builders start from the shared root, card
 * and header pieces. A builder lays out the named nodes first, then puts the view's record on the
 * root, with links written as node paths below that root. Those paths repeat the node names as
 * plain strings, so renaming or moving a node means changing its path too. Texts left empty here
 * are placeholders reached through those links.
 */
#include "match_popups/MetaPopupTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_popups/JourneyLeaderboardPopupView.h"
#include "match_popups/JourneyPopupTemplates.h"
#include "match_popups/RankReachedPopupView.h"
#include "match_popups/UnlockStuffPopupView.h"
#include "platform_templates/ButtonData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Popups {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;
using V2 = T::StoredVector2;

constexpr Color kDim{0.02f, 0.03f, 0.06f, 0.6f};
constexpr Color kCard{0.12f, 0.14f, 0.2f, 0.97f};
constexpr Color kRank{0.62f, 0.42f, 0.9f, 1};

}  // namespace

TemplateObject MetaPopupTemplates::PopupRoot(const std::string& name) {
  auto root = Kit::ScreenRoot(name);
  Kit::Fill(Kit::Stretch(root, "Dim"), kDim, true);
  return root;
}
// The returned reference is to the node inside root's tree, so root must outlive its use. The node
// name "Card" begins the link paths in the records below.
TemplateObject& MetaPopupTemplates::Card(TemplateObject& root, V2 size) {
  auto& card = Kit::Centered(root, "Card", size);
  Kit::Fill(card, kCard, true);
  return card;
}
// The strip is anchored to both top corners with no extra width, so it follows the card's width
// and stays 64 high. The title is 140 narrower than the strip, 70 at each side: on a 600 wide card
// it gets 460. That keeps it clear of the close button, which reaches 60 in from the right edge
// (56 plus the offset of 4).
TemplateObject& MetaPopupTemplates::Header(TemplateObject& card, const std::string& title) {
  auto& header = Kit::Rect(card, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 64});
  Kit::Fill(header, Kit::kAmber);
  auto& label = Kit::Rect(header, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-140, 0});
  Kit::Text(label, title, 30, Kit::kInk);
  Kit::ShrinkToFit(label, 18);
  return header;
}
void MetaPopupTemplates::CloseButton(TemplateObject& card) {
  Kit::Button(card, "CloseButton", "\u2716", {1, 1}, {1, 1}, {56, 56}, {-4, -4}, Kit::kPanelLight, Kit::kText, 26);
}

namespace {


// A template of its own, so its links start at the row ("Place") and not at a popup's card. It is
// 520 wide, which leaves 10 at each side in the 540 wide scroll.
TemplateObject LeaderboardRow() {
  auto root = Kit::Root("JourneyLeaderboardRow", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {520, 46});
  Kit::Fill(root, Kit::kPanelLight);
  auto& pos = Kit::Rect(root, "Place", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {70, 40}, {10, 0});
  Kit::Text(pos, "1", 24, Kit::kAmber);
  auto& name = Kit::Rect(root, "Name", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {300, 40}, {90, 0});
  Kit::Text(name, "", 24, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(name, 16);
  auto& score = Kit::Rect(root, "Score", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {120, 40}, {-12, 0});
  Kit::Text(score, "0", 24, Kit::kText, TextAnchor::MiddleRight);
  auto& v = root.With<Data::JourneyLeaderboardRowViewData>();
  v.userPos = At("Place");
  v.userNameText = At("Name");
  v.userScore = At("Score");
  v.normalColor = Kit::kText;
  v.yourselfColor = Kit::kAmber;
  return root;
}

TemplateObject Leaderboard() {
  auto root = MetaPopupTemplates::PopupRoot("JourneyLeaderboardPopup");
  auto& card = MetaPopupTemplates::Card(root, {600, 540});
  MetaPopupTemplates::Header(card, "Leaderboard");
  MetaPopupTemplates::CloseButton(card);
  auto& stars = Kit::Rect(card, "Stars", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {180, 48}, {0, -70});
  // The centres fall at -56, 0 and 56, so stars 44 wide stand 12 apart.
  for (int i = 0; i < 3; ++i) Kit::Picture(Kit::Centered(stars, "Star" + std::to_string(i), {44, 44}, {-56.0f + 56.0f * i, 0}));
  // The rows in a scroll under the stars; the column hangs from the viewport's top.
  auto& scroll = Kit::Rect(card, "Scroll", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {540, 390}, {0, 20});
  // The scroll covers 20 to 410 above the card's bottom. On a card 540 high its top is thus 130
  // below the card's top, 12 under the stars, which end at 118.
  Kit::Fill(scroll, {0, 0, 0, 0}, true);
  scroll.With<::Common::Quarn::Templates::RectMaskData>();
  // Its height starts at zero, and the pivot at the top makes any growth go downwards.
  auto& content = Kit::Rect(scroll, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
  auto& column = content.With<::Common::Quarn::Templates::FastAxisLayoutGroupData>();
  column.Axis = 1;
  // A row of 46 and this gap take 52, so the 390 high viewport shows seven whole rows and part of
  // an eighth.
  column.Spacing = 6;
  column.ChildAlignment = 1;  // upper centre
  column.VerticalFit = 2;
  auto& rect = scroll.With<::Common::Quarn::Templates::ScrollRectData>();
  // Paths count from the popup's root even in a record that sits deeper in the tree; the list's
  // Holder below names its own node this way.
  rect.Content = At("Card/Scroll/Content");
  rect.Viewport = At("Card/Scroll");
  rect.Horizontal = false;
  auto& list = content.With<Data::JourneyLeaderboardScrollViewData>();
  list.Holder = At("Card/Scroll/Content");
  // Must equal the name under which Add registers the row's template.
  list.ViewPrefab = "Templates/UI/Popup/JourneyLeaderboardRow";
  auto& loading = Kit::Label(card, "Loading", "\u21BB", 56, Kit::kAmber, {80, 80}, {0, -40});
  // Hidden at first; the popup's record links it so that the view can show it.
  loading.Active = false;
  auto& v = root.With<Data::JourneyLeaderboardPopupViewData>();
  v.titleText = At("Card/Header/Title");
  // Pushed from left to right, under the names given when the stars were made.
  for (int i = 0; i < 3; ++i) v.stars.push_back(At("Card/Stars/Star" + std::to_string(i)));
  v.closeButton = At("Card/CloseButton");
  v.scrollView = At("Card/Scroll/Content");
  v.loadingIcon = At("Card/Loading");
  v.StarOn = "popups/star_on";
  v.StarOff = "popups/star_off";
  return root;
}

TemplateObject UnlockedStuff() {
  auto root = MetaPopupTemplates::PopupRoot("UnlockedStuffPopup");
  auto& card = MetaPopupTemplates::Card(root, {560, 460});
  // The header shows its case's drawn band (560 x 64, the card's width), untinted; the level-up
  // band until the view picks one.
  for (auto& component : MetaPopupTemplates::Header(card, "").Components) {
    // The components are held through a common base, so the cast picks out the image and passes
    // over the others. White replaces the amber that Header filled in.
    if (auto* band = dynamic_cast<T::ImageData*>(component.get())) {
      band->Color = Color{1, 1, 1, 1};
      band->Sprite = "popups/header_level_up";
    }
  }
  MetaPopupTemplates::CloseButton(card);
  // The middle: the icon block (the icon, the level badge) or the rank.
  auto& iconLayout = Kit::Centered(card, "IconLayout", {200, 160}, {0, 90});
  auto& icon = Kit::Centered(iconLayout, "Icon", {140, 140});
  Kit::Picture(icon);
  // The offset of 70 is half the icon's 140, so the badge is centred on the icon's lower right
  // corner.
  auto& badge = Kit::Centered(iconLayout, "LvlBadge", {110, 40}, {70, -70});
  Kit::Fill(badge, Kit::kPanelLight);
  Kit::Label(badge, "Lvl", "", 24, Kit::kText, {110, 40});
  badge.Active = false;
  // Takes the same place and size as the icon block, so only one of the two should be active at a
  // time. The icon block is the one that starts visible.
  auto& rankLayout = Kit::Centered(card, "RankLayout", {200, 160}, {0, 90});
  Kit::Fill(Kit::Centered(rankLayout, "Badge", {140, 140}), kRank);
  Kit::Label(rankLayout, "RankLevel", "", 72, Kit::kText, {140, 140});
  rankLayout.Active = false;
  // Measured from the card's centre, the name spans 4 to -44, the description -45 to -135 and the
  // claim button -150 to -210. There is little room to enlarge one without moving its neighbours.
  auto& name = Kit::Label(card, "Name", "", 32, Kit::kAmber, {500, 48}, {0, -20});
  Kit::ShrinkToFit(name, 20);
  auto& description = Kit::Centered(card, "Description", {500, 90}, {0, -90});
  Kit::Text(description, "", 20, Kit::kText).Overflow = Platform::UI::TextOverflow::Wrap;
  Kit::Button(card, "ClaimButton", "Claim", {0.5f, 0}, {0.5f, 0}, {240, 60}, {0, 20}, Kit::kAmber, Kit::kInk, 28);
  auto& v = root.With<Data::UnlockStuffPopupViewData>();
  v.closeButton = At("Card/CloseButton");
  v.claimButton = At("Card/ClaimButton");
  v.title = At("Card/Header/Title");
  // The strip itself, whose image was given the level-up band above, so the view can swap that
  // band for another case's.
  v.headerImage = At("Card/Header");
  v.lvl = At("Card/IconLayout/LvlBadge/Lvl");
  v.rankLevel = At("Card/RankLayout/RankLevel");
  v.icon = At("Card/IconLayout/Icon");
  v.rankLayout = At("Card/RankLayout");
  v.iconLayout = At("Card/IconLayout");
  v.lvlBadge = At("Card/IconLayout/LvlBadge");
  v.nameLabel = At("Card/Name");
  v.descriptionLabel = At("Card/Description");
  v.fortressSprite = "menu/fortress";
  v.harbourSprite = "menu/harbour";
  v.shipSprite = "popups/ship";
  v.headerTechSprite = "popups/header_tech";
  v.headerChampionSprite = "popups/header_champion";
  v.headerLevelUpSprite = "popups/header_level_up";
  return root;
}

// The rank reached: the badge with the rank's place under the title, the back button under it.
TemplateObject RankReached() {
  auto root = MetaPopupTemplates::PopupRoot("RankReachedPopup");
  auto& card = MetaPopupTemplates::Card(root, {520, 380});
  MetaPopupTemplates::Header(card, "");
  auto& badge = Kit::Centered(card, "Badge", {150, 150}, {0, 10});
  Kit::Fill(badge, Kit::kAmber);
  Kit::Text(Kit::Stretch(badge, "Place"), "", 84, Kit::kInk);
  Kit::Button(card, "BackButton", "OK", {0.5f, 0}, {0.5f, 0}, {220, 60}, {0, 24});
  auto& v = root.With<Data::RankReachedPopupViewData>();
  // Links the card and not the root, which leaves the dimmed backdrop outside the container.
  v.mainContainer = At("Card");
  v.backButton = At("Card/BackButton");
  v.title = At("Card/Header/Title");
  v.placeRank = At("Card/Badge/Place");
  return root;
}

}  // namespace

// Appends to the list and keeps what it already holds, without looking for a name that is there
// twice.
void MetaPopupTemplates::Add(std::vector<std::pair<std::string, TemplateObject>>& all) {
  const std::string at = "Templates/UI/Popup/";
  all.emplace_back(at + "JourneyLeaderboardRow", LeaderboardRow());
  all.emplace_back(at + "JourneyLeaderboardPopup", Leaderboard());
  all.emplace_back(at + "UnlockedStuffPopup", UnlockedStuff());
  all.emplace_back(at + "RankReachedPopup", RankReached());
  JourneyPopupTemplates::Add(all);
}

}  // namespace Torvane::Quarn::View::Popups
