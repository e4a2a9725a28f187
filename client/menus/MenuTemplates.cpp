/*
 * Builds the menu shell's screens as trees of template objects: the main menu, the intro, the top
 * bar, the footer and the request overlay. Each builder first lays out named objects with the Kit
 * helpers, then adds a view record whose fields point at those objects by path from the screen's
 * root. Names and paths are separate strings, so renaming or moving an object means changing each
 * path that leads to it. MenuTemplates::All gathers these screens with the templates of the other
 * menu sources into one list, and WriteAll hands that list to the kit's writer.
 */
#include "menus/MenuTemplates.h"

#include <array>

#include "match_hud/HudData.h"
#include "match_hud/TemplateKit.h"
#include "menus/ChestTemplates.h"
#include "menus/CommonElementsTemplates.h"
#include "menus/DeckPageTemplates.h"
#include "menus/DeckTabBarItemView.h"
#include "menus/FooterController.h"
#include "menus/GamePreferencesTemplates.h"
#include "menus/IntroAnimation.h"
#include "menus/IntroController.h"
#include "menus/JourneyTemplates.h"
#include "menus/LandPopupTemplates.h"
#include "menus/LandsPageTemplates.h"
#include "menus/MainMenuController.h"
#include "menus/QuestsTemplates.h"
#include "menus/NetworkInteractionView.h"
#include "menus/SettingsTemplates.h"
#include "menus/ShopPageTemplates.h"
#include "menus/TopBarController.h"
#include "match_popups/BuildingPopupTemplates.h"
#include "menus/LobbyTemplates.h"
#include "menus/TribeSelectionTemplates.h"
#include "menus/FortressTemplates.h"
#include "menus/HarbourTemplates.h"
#include "menus/RaidTemplates.h"
#include "menus/LaboratoryTemplates.h"
#include "menus/LeaderboardsTemplates.h"
#include "menus/DebugHubTemplates.h"
#include "menus/DebugTemplates.h"
#include "menus/TestDailyDealsTemplates.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Kit::kAmber;
using Kit::kInk;
using Kit::kMuted;
using Kit::kPanel;
using Kit::kPanelLight;
using Kit::kText;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;
using V2 = T::StoredVector2;

// The menus' backdrop, the popups' card shade and the badge's red.
constexpr Color kBackdrop = kMenuBackdrop;
constexpr Color kCard = kMenuCard;
constexpr Color kBadge{0.86f, 0.24f, 0.2f, 1};
// The two bar heights are shared between screens: the pager leaves room for both, the top bar
// takes the first, and the footer and the room invitations button are placed by the second.
// Changing a height here moves them together.
constexpr float kTopBarHeight = 72;
constexpr float kNavigationHeight = 110;

// The pages in page order: their object, caption and the picture of their tab.
struct PageLook {
  // The stem of the object names: "Shop" gives the page "ShopPage" and the tab "ShopTab". The
  // paths in the view records spell these names out.
  const char* Object;
  const char* Caption;
  const char* Icon;
};
// The order sets a page's place in the strip, its index in the swipe and its tab's place in the
// bar. Moving an entry also changes which page startingScreen picks.
constexpr std::array<PageLook, 5> kPages{{{"Shop", "Shop", "menu/tab_shop"},
                                          {"Deck", "Deck", "menu/tab_deck"},
                                          {"Lobby", "Lobby", "menu/tab_lobby"},
                                          {"Journey", "Journey", "menu/tab_journey"},
                                          {"Land", "Lands", "menu/tab_land"}}};

// A page: its name over a card with "Upcoming", the line under it and the community button.
TemplateObject& Page(TemplateObject& content, const PageLook& look, int index) {
  // Pages are 1280 wide and stand side by side from the strip's left edge, so index 3 (Journey)
  // starts at x = 3840. The height follows the strip.
  auto& page = Kit::Rect(content, std::string(look.Object) + "Page", {0, 0}, {0, 1}, {0, 0.5f}, {1280, 0}, {1280.0f * index, 0});
  // Object is a char pointer, so one side is made a std::string to compare the text and not the
  // addresses. Land is the one named page that gets its title here; the other named pages go to
  // their fill functions as bare rectangles. Each fill function is also given the page's own path
  // from the root, which must match the name made above.
  if (look.Object == std::string("Land")) {
    Kit::Label(page, "Title", look.Caption, 40, kAmber, {600, 60}, {0, 190});
    LandsPageTemplates::Fill(page, "Pager/Content/LandPage");
    return page;
  }
  if (look.Object == std::string("Deck")) {
    DeckPageTemplates::Fill(page, "Pager/Content/DeckPage");
    return page;
  }
  if (look.Object == std::string("Shop")) {
    ShopPageTemplates::Fill(page, "Pager/Content/ShopPage");
    return page;
  }
  if (look.Object == std::string("Journey")) {
    JourneyTemplates::FillPage(page, "Pager/Content/JourneyPage");
    return page;
  }
  if (look.Object == std::string("Lobby")) {
    LobbyTemplates::FillPage(page, "Pager/Content/LobbyPage");
    return page;
  }
  page.With<Menu::Data::UpcomingScreenViewData>().discordButton = At(std::string("Pager/Content/") + look.Object + "Page/Card/DiscordButton");
  Kit::Label(page, "Title", look.Caption, 40, kAmber, {600, 60}, {0, 190});
  auto& card = Kit::Centered(page, "Card", {620, 300}, {0, -20});
  Kit::Fill(card, kCard);
  Kit::Label(card, "Upcoming", "Upcoming", 44, kText, {560, 70}, {0, 90});
  Kit::Label(card, "Line", "Coming soon", 24, kMuted, {560, 40}, {0, 30});
  Kit::Button(card, "DiscordButton", "Join the community", {0.5f, 0.5f}, {0.5f, 0.5f}, {340, 60}, {0, -80});
  return page;
}

// A tab of the navigation bar: background, icon, the label shown while selected, a badge.
TemplateObject& Tab(TemplateObject& bar, const PageLook& look) {
  // Must stay the stem plus "Tab", since the swipe's toggle list and the navigation bar's record
  // build or spell the same name.
  const std::string name = std::string(look.Object) + "Tab";
  auto& tab = Kit::Rect(bar, name, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {200, 96});
  Kit::Fill(tab, kPanelLight, true);
  // The record's defaults leave the toggle interactable and off, so no tab is stored as selected.
  tab.With<Data::ToggleData>();
  Kit::Picture(Kit::Centered(tab, "Icon", {56, 56}, {0, -4}), look.Icon);
  // Stored hidden, as is the badge below. At 240 the label is wider than the 200 tab; the tab's
  // width times the 1.3 set below is 260, which holds it.
  Kit::Label(tab, "Label", look.Caption, 22, kInk, {240, 30}, {0, -32}).Active = false;
  auto& badge = Kit::Centered(tab, "Badge", {22, 22}, {80, 34});
  Kit::Fill(badge, kBadge);
  badge.Active = false;
  // The prefix for the tab's children, with its closing slash: for Deck, the label's path becomes
  // "NavigationBar/Items/DeckTab/Label". Paths start below the screen's root, so "MainMenuScreen"
  // is not part of them.
  const std::string at = "NavigationBar/Items/" + name + "/";
  auto& v = tab.With<Menu::MainMenu::Data::NavigationBarItemViewData>();
  v.itemsGroup = At("NavigationBar/Items");
  v.item = At("NavigationBar/Items/" + name);
  v.label = At(at + "Label");
  v.icon = At(at + "Icon");
  v.background = At("NavigationBar/Items/" + name);
  v.badge = At(at + "Badge");
  v.activeSelectionBack = kAmber;
  // The same colour as the tab's fill above, so the stored look already matches an unselected tab.
  v.inActiveSelectionBack = kPanelLight;
  v.itemWidthMultiplier = 1.3f;
  v.iconYPositionMovingValue = 12;
  // The Deck tab is also the deck's tab bar item.
  if (look.Object == std::string("Deck")) tab.With<Menu::Data::DeckTabBarItemViewData>();
  return tab;
}

// Joins the strip of pages and the row of tabs through kPages: both are made from the same table,
// and the records added along the way connect them by path.
TemplateObject MainMenu() {
  auto root = Kit::ScreenRoot("MainMenuScreen");
  Kit::Fill(root, kBackdrop);
  // The pager between the top bar and the navigation bar; the strip of pages slides in it.
  auto& pager = Kit::Rect(root, "Pager", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -(kTopBarHeight + kNavigationHeight)},
                          {0, (kNavigationHeight - kTopBarHeight) / 2});
  // On a 720-high screen the pager is 720 - 182 = 538 high and centred 19 above the middle, so it
  // runs from 110, the navigation bar's top, to 648, the top bar's foot. This fill has zero alpha:
  // it shows nothing and gives the pager a surface for touches.
  Kit::Fill(pager, {0, 0, 0, 0}, true);
  // Cuts the strip to the pager's area; without it the neighbouring pages could show outside.
  pager.With<::Common::Quarn::Templates::RectMaskData>();
  // Five pages of 1280 make a strip 6400 wide. It is anchored at the pager's left edge, from which
  // the pages' offsets count.
  auto& content = Kit::Rect(pager, "Content", {0, 0}, {0, 1}, {0, 0.5f}, {1280.0f * kPages.size(), 0});
  auto& swipe = pager.With<View::Data::ScreenSwipeData>();
  swipe.content = At("Pager/Content");
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    Page(content, kPages[i], static_cast<int>(i));
    // The page and its tab are added in the same pass, so entry i of both lists belongs to the
    // same page. The tabs themselves are made further down; only their paths are needed here.
    swipe.pages.push_back(At(std::string("Pager/Content/") + kPages[i].Object + "Page"));
    swipe.paginationToggles.push_back(At(std::string("NavigationBar/Items/") + kPages[i].Object + "Tab"));
  }
  // A zero-based index into the list just filled: 0 is Shop, 1 is Deck, 2 is Lobby.
  swipe.startingScreen = 2;
  // The navigation bar along the bottom: the tabs in a centred row.
  auto& bar = Kit::Rect(root, "NavigationBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, kNavigationHeight});
  Kit::Fill(bar, kPanel, true);
  auto& items = Kit::Stretch(bar, "Items");
  auto& row = Kit::Row(items, 8);
  row.ChildAlignment = 4;  // middle centre
  row.HorizontalFit = 0;
  for (const auto& look : kPages) Tab(items, look);
  // Added after the tabs, so it comes later in the bar's child order than the row it covers.
  Kit::Stretch(bar, "Effects");
  auto& nav = bar.With<Menu::MainMenu::Data::NavigationBarViewData>();
  nav.fastAxisLayoutGroup = At("NavigationBar/Items");
  // The record's field names differ from the page names: tribes is the Shop tab, champs the Deck
  // tab and multiplayer the Lobby tab.
  nav.tribes = At("NavigationBar/Items/ShopTab");
  nav.champs = At("NavigationBar/Items/DeckTab");
  nav.lands = At("NavigationBar/Items/LandTab");
  nav.journey = At("NavigationBar/Items/JourneyTab");
  nav.multiplayer = At("NavigationBar/Items/LobbyTab");
  nav.effectsRoot = At("NavigationBar/Effects");
  // The button's path is set just below as a direct child of the root, so the helper has to keep
  // the name RoomsNotificationsButton.
  CommonElementsTemplates::RoomsNotificationsButton(root, kNavigationHeight);
  auto& v = root.With<View::Data::MainMenuControllerData>();
  v.roomsNotificationsButtonView = At("RoomsNotificationsButton");
  v.screenSwipe = At("Pager");
  v.navigationBarView = At("NavigationBar");
  for (const auto& look : kPages) {
    const std::string object = look.Object;
    if (object != "Land" && object != "Deck" && object != "Shop" && object != "Journey" && object != "Lobby") {
      v.upcomingScreenViews.push_back(At("Pager/Content/" + object + "Page"));
    }
  }
  // These five pages are linked by fixed paths, not through the table, so a changed Object in
  // kPages must be changed here as well.
  v.landsScreenUiView = At("Pager/Content/LandPage");
  v.deckViewController = At("Pager/Content/DeckPage");
  v.shopScreenView = At("Pager/Content/ShopPage");
  v.journeyView = At("Pager/Content/JourneyPage");
  v.lobbyPageView = At("Pager/Content/LobbyPage");
  return root;
}

// The intro's backdrop: the icon program's depth layers from the back to the front, each wider
// than the screen and sliding left by its own distance (the far sky a little, the near fields
// the most) while the animation's first state plays; its end starts the game.
struct IntroLayerLook {
  // Lower case, as the sprite below "intro/" is named; the object's name is made from it with a
  // capital.
  const char* Name;
  // The whole distance slid during the intro, in layout units.
  float Travel;
};
constexpr std::array<IntroLayerLook, 4> kIntroLayers{{{"sky", 60}, {"mountains", 170}, {"hills", 300}, {"fields", 460}}};
// Must equal the length of the "Parallax" state in the controller text below. The layers' speeds
// are worked out from this number, while the state's end comes from the text.
constexpr float kIntroSeconds = 6;
// The first state plays once for 6 seconds and carries the behaviour. The transition's exit time
// of 1 stands for the state's full length, after which the looping "Still" state holds. The state
// and behaviour names are plain strings that the compiler can't check.
constexpr const char* kIntroController = R"({
  "parameters": [],
  "layers": [ { "name": "Base Layer", "default": "Parallax",
    "states": [
      { "name": "Parallax", "length": 6, "behaviours": [ "IntroParallaxStateMachineBehaviour" ] },
      { "name": "Still", "length": 1, "loop": true } ],
    "transitions": [ { "from": "Parallax", "to": "Still", "hasExitTime": true, "exitTime": 1 } ] } ] })";

// Makes the layers in table order, so the sky lies at the back and the fields in front, then puts
// the animator and the two view records on their common parent.
void IntroParallax(TemplateObject& root) {
  auto& parallax = Kit::Stretch(root, "IntroParallax");
  // The screen cuts the layers' sides off.
  parallax.With<::Common::Quarn::Templates::RectMaskData>();
  // Filled as a local while the layers are made and copied onto the parent at the end, which puts
  // it after the animator and the view among the components.
  Data::IntroParallaxLayersData layers;
  for (const auto& look : kIntroLayers) {
    std::string name = look.Name;
    // Raises the first letter, so "sky" names the object "Sky". The arithmetic holds only for a
    // name that starts with a lower-case ASCII letter.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    // Each layer starts half its travel to the right and so ends half its travel to the left. The
    // fields go from +230 to -230; being 2048 wide, they still reach 1024 - 230 = 794 from the
    // middle on the short side, beyond the 640 of a 1280-wide screen. A larger travel or a
    // narrower layer has to keep that margin.
    auto& layer = Kit::Rect(parallax, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {2048, 720}, {look.Travel / 2, 0});
    Kit::Fill(layer, {1, 1, 1, 1}).Sprite = std::string("intro/") + look.Name;
    layers.layers.push_back(At("IntroParallax/" + name));
    // Units per second: 60 / 6 = 10 for the sky, about 76.7 for the fields. Speeds and layers are
    // matched by index, so both get one entry per pass.
    layers.speeds.push_back(look.Travel / kIntroSeconds);
  }
  parallax.With<Data::AnimatorData>().Controller = kIntroController;
  auto& view = parallax.With<Data::IntroParallaxViewData>();
  view.animator = At("IntroParallax");
  // "." is the template's root itself, where Intro puts the IntroControllerData.
  view.introController = At(".");
  layers.animator = At("IntroParallax");
  parallax.With<Data::IntroParallaxLayersData>() = layers;
}

TemplateObject Intro() {
  auto root = Kit::ScreenRoot("IntroScreen");
  Kit::Fill(root, kBackdrop, true);
  // Comes before the band and the button so that both lie over the landscape.
  IntroParallax(root);
  auto& band = Kit::Rect(root, "Band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 220}, {0, 40});
  // The band lets the landscape show through a little.
  Kit::Fill(band, Color{kPanel.r, kPanel.g, kPanel.b, 0.82f});
  Kit::Picture(Kit::Centered(band, "Emblem", {100, 100}, {0, 40}), "menu/tab_lobby");
  auto& line = Kit::Label(band, "Message", "Welcome, chief! Your people look to you to lead them.", 30, kText, {1000, 60}, {0, -50});
  // Lets the text shrink from 30 towards 20 when the message is too long for its 1000 units, as a
  // longer translation might be.
  Kit::ShrinkToFit(line, 20);
  Kit::Button(root, "StartButton", "Start", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 72}, {0, -200}, kAmber, kInk, 30);
  root.With<Data::IntroControllerData>().startButton = At("StartButton");
  return root;
}

// A currency on the top bar: a button holding its icon (the fly-ins' target) and its amount.
TemplateObject& Currency(TemplateObject& bar, const std::string& name, const char* sprite, float x, float valueWidth = 126) {
  // The name is a stem: "Gems" makes "GemsButton" with the children "Icon" and "Value", which
  // TopBar's paths rely on. The icon ends at 8 + 44 = 52 and the amount starts at 56; with the
  // default width it ends at 182, inside the button's 190.
  auto& button = Kit::Rect(bar, name + "Button", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {190, 52}, {x, 0});
  Kit::Fill(button, kPanelLight, true);
  button.With<T::ButtonData>();
  Kit::Picture(Kit::Rect(button, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {44, 44}, {8, 0}), sprite);
  auto& value = Kit::Rect(button, "Value", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {valueWidth, 44}, {56, 0});
  Kit::Text(value, "0", 28, kText, TextAnchor::MiddleLeft);
  return button;
}

// Lays the currencies out from the left edge and the connection mark and round buttons from the
// right, so a wider screen only widens the gap between the two groups.
TemplateObject TopBar() {
  auto root = Kit::ScreenRoot("TopBarScreen");
  auto& bar = Kit::Rect(root, "Bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, kTopBarHeight});
  Kit::Fill(bar, kPanel, true);
  // The rating's button also holds the player's place in the rank (at its right end) and the
  // rank's bar along its foot.
  auto& rating = Currency(bar, "Experience", "icons/exp", 16, 84);
  // Measured from the button's right end, the place covers 142 to 184 of its 190 units. That is
  // why the rating's amount is narrowed to 84: it ends at 56 + 84 = 140, just before it.
  auto& place = Kit::Rect(rating, "RankPlace", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {42, 30}, {-6, 3});
  Kit::Text(place, "", 18, kMuted, TextAnchor::MiddleRight);
  Kit::ShrinkToFit(place, 12);
  // Empty until a rank fills it.
  auto& progress = Popups::BuildingPopupTemplates::FilledBar(rating, "RankProgress", {0.5f, 0}, {170, 5}, {0, 3}, kAmber);
  // Counts on FilledBar adding the fill as its last child. The cast picks the image out of that
  // child's records and gives null for the others, which are skipped.
  for (auto& component : progress.Children.back().Components) {
    if (auto* fill = dynamic_cast<T::ImageData*>(component.get())) fill->FillAmount = 0;
  }
  // The currencies stand 206 apart: 190 for the button and 16 between. The last one ends at 634 +
  // 190 = 824.
  Currency(bar, "Gems", "icons/gems", 222);
  Currency(bar, "Golds", "icons/golds", 428);
  Currency(bar, "Hammers", "icons/hammer", 634);
  // The connection mark: offline (with its button) or connecting.
  auto& status = Kit::Rect(bar, "NetworkStatus", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {220, 52}, {-206, 0});
  // Fills the whole mark with an invisible button and is added first, so the icons and labels come
  // after it in the child order.
  auto& offline = Kit::Rect(status, "OfflineButton", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  Kit::Fill(offline, {0, 0, 0, 0}, true);
  offline.With<T::ButtonData>();
  // A mark: its picture and its text, hidden until the view shows them.
  auto mark = [&status](const std::string& name, const char* sprite, std::string text) {
    // Both marks use the same place, so the view should show one at a time. The name is a stem
    // here too: "Offline" gives "OfflineIcon" and "OfflineLabel".
    auto& icon = Kit::Rect(status, name + "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 40}, {4, 0});
    Kit::Picture(icon, sprite);
    icon.Active = false;
    auto& label = Kit::Rect(status, name + "Label", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {166, 40}, {50, 0});
    Kit::Text(label, std::move(text), 24, kText, TextAnchor::MiddleLeft);
    Kit::ShrinkToFit(label, 18);
    label.Active = false;
  };
  mark("Offline", "menu/offline", "Offline");
  mark("Logging", "menu/connecting", "Connecting\u2026");
  auto& n = status.With<Data::NetworkStatusViewData>();
  n.offlineIcon = At("Bar/NetworkStatus/OfflineIcon");
  n.loggingIcon = At("Bar/NetworkStatus/LoggingIcon");
  n.offlineLabel = At("Bar/NetworkStatus/OfflineLabel");
  n.loggingLabel = At("Bar/NetworkStatus/LoggingLabel");
  n.offlineButton = At("Bar/NetworkStatus/OfflineButton");
  // The round buttons at the right end, each with its notification mark.
  auto round = [&bar](const std::string& name, const char* sprite, float x, bool mark) {
    // The buttons are placed by their right ends, 62 apart: 56 for the button and 6 between.
    auto& button = Kit::Rect(bar, name, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {56, 56}, {x, 0});
    Kit::Fill(button, kPanelLight, true);
    button.With<T::ButtonData>();
    Kit::Picture(Kit::Stretch(button, "Icon", {7, 7}), sprite);
    // Inside this lambda, mark is the bool parameter and not the lambda of that name above. The
    // settings button passes false and gets no "Notification" child, and the record below links
    // none for it.
    if (!mark) return;
    // Centred 22 right and up, the 18-wide badge reaches 31 from the middle and so stands 3 out
    // over the button's corner.
    auto& badge = Kit::Centered(button, "Notification", {18, 18}, {22, 22});
    Kit::Fill(badge, kBadge);
    badge.Active = false;
  };
  round("LeaderboardsButton", "menu/leaderboards", -140, true);
  round("CommunityButton", "menu/community", -78, true);
  round("SettingsButton", "menu/settings", -16, false);
  Kit::Stretch(root, "Effects");
  auto& v = root.With<Common::Data::TopBarControllerData>();
  v.settingsButton = At("Bar/SettingsButton");
  v.experienceValue = At("Bar/ExperienceButton/Value");
  v.rankPlace = At("Bar/ExperienceButton/RankPlace");
  // Links the fill inside the bar, whose amount was set to zero above, and not the bar's frame.
  v.experienceProgress = At("Bar/ExperienceButton/RankProgress/Fill");
  v.hammersValue = At("Bar/HammersButton/Value");
  v.gemsValue = At("Bar/GemsButton/Value");
  v.goldsValue = At("Bar/GoldsButton/Value");
  v.experienceButton = At("Bar/ExperienceButton");
  v.leaderboardsButton = At("Bar/LeaderboardsButton");
  v.communityButton = At("Bar/CommunityButton");
  v.gemsButton = At("Bar/GemsButton");
  v.goldsButton = At("Bar/GoldsButton");
  v.hammersButton = At("Bar/HammersButton");
  v.communityNotification = At("Bar/CommunityButton/Notification");
  // hallOfFameNotification is the badge of the leaderboards button; the other fields follow their
  // objects' names.
  v.hallOfFameNotification = At("Bar/LeaderboardsButton/Notification");
  v.hammerIcon = At("Bar/HammersButton/Icon");
  v.gemIcon = At("Bar/GemsButton/Icon");
  v.goldIcon = At("Bar/GoldsButton/Icon");
  v.effectsRoot = At("Effects");
  v.networkStatusView = At("Bar/NetworkStatus");
  return root;
}

// A screen of its own, with no object of the main menu to anchor to, so it clears the navigation
// bar only by adding kNavigationHeight to its offsets.
TemplateObject Footer() {
  auto root = Kit::ScreenRoot("FooterScreen");
  // Above the navigation bar's band: the back button at the left, the build line at the right.
  Kit::Button(root, "BackButton", "Back", {0, 0}, {0, 0}, {160, 52}, {16, kNavigationHeight + 12});
  auto& version = Kit::Rect(root, "Version", {1, 0}, {1, 0}, {1, 0}, {600, 20}, {-8, kNavigationHeight + 2});
  Kit::Text(version, "", 14, kMuted, TextAnchor::LowerRight);
  auto& v = root.With<Data::FooterControllerData>();
  v.backButton = At("BackButton");
  v.versionText = At("Version");
  return root;
}

// The request overlay: a dim layer over everything that takes every tap, the spinner, and the
// failure's texts with the retry button.
TemplateObject NetworkInteraction() {
  // Stored in its waiting state: the dim layer and the spinner are active, while the failure texts
  // and the retry button start inactive.
  auto root = Kit::ScreenRoot("NetworkInteraction");
  Kit::Fill(root, {0.02f, 0.03f, 0.06f, 0.6f}, true);
  auto& spinner = Kit::Centered(root, "Spinner", {96, 96}, {0, 40});
  Kit::Text(spinner, "\u21BB", 80, kAmber);
  // Takes the spinner's place at height 40 and overlaps the server error's description, so these
  // are alternatives and not shown together.
  auto& connection = Kit::Label(root, "ConnectionError", "The connection was interrupted.", 28, kText, {900, 50}, {0, 40});
  Kit::ShrinkToFit(connection, 20);
  connection.Active = false;
  Kit::Label(root, "ServerErrorTitle", "", 30, kAmber, {900, 44}, {0, 90}).Active = false;
  auto& description = Kit::Centered(root, "ServerErrorDescription", {900, 90}, {0, 20});
  // A server's text can be of any length, so it wraps within the 900 by 90 box, which ends at -25,
  // above the retry button's top at -50.
  Kit::Text(description, "", 22, kText).Overflow = Platform::UI::TextOverflow::Wrap;
  description.Active = false;
  Kit::Button(root, "RetryButton", "Retry", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 60}, {0, -80}).Active = false;
  auto& v = root.With<Data::NetworkInteractionViewData>();
  v.spinner = At("Spinner");
  v.connectionErrorText = At("ConnectionError");
  v.serverErrorTitle = At("ServerErrorTitle");
  v.serverErrorDescription = At("ServerErrorDescription");
  v.retryButton = At("RetryButton");
  v.rotationSpeed = 0.6f;
  return root;
}

}  // namespace

// Builds the whole list anew on each call. The first string of a pair is the resource name under
// which the template is stored, so it has to agree with the name used to load it.
std::vector<std::pair<std::string, T::TemplateObject>> MenuTemplates::All() {
  std::vector<std::pair<std::string, T::TemplateObject>> all;
  all.emplace_back("Templates/UI/Menu/MainMenuScreen", MainMenu());
  all.emplace_back("Templates/UI/Menu/IntroScreen", Intro());
  all.emplace_back("Templates/UI/Common/TopBarScreen", TopBar());
  all.emplace_back("Templates/UI/Common/FooterScreen", Footer());
  all.emplace_back("Templates/UI/Common/NetworkInteraction", NetworkInteraction());
  // This source returns a list of its own, whose pairs are moved over; the Add functions below
  // append to the shared list directly.
  for (auto& t : GamePreferencesTemplates::All()) all.push_back(std::move(t));
  AddTribeSelectionTemplates(all);
  ShopPageTemplates::AddItems(all);
  JourneyTemplates::AddTemplates(all);
  AddLaboratoryTemplates(all);
  AddLeaderboardsTemplates(all);
  AddDebugTemplates(all);
  AddDebugHubTemplates(all);
  AddFortressTemplates(all);
  AddHarbourAndShipTemplates(all);
  AddRaidTemplates(all);
  all.emplace_back("Templates/UI/Menu/SettingsScreen", SettingsScreenTemplate());
  AddChestTemplates(all);
  AddQuestsTemplates(all);
  DeckPageTemplates::AddTemplates(all);
  LobbyTemplates::AddTemplates(all);
  LandPopupTemplates::Add(all);
  AddTestDailyDealsTemplates(all);
  return all;
}

// Goes through All, so a template missing from that list is not written. The returned paths are
// those WriteTemplates gives back.
std::vector<std::filesystem::path> MenuTemplates::WriteAll(const std::filesystem::path& resources) {
  return Kit::WriteTemplates(All(), resources);
}

}  // namespace Torvane::Quarn::View::Menus
