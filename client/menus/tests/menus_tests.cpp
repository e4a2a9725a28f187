// The menus' shell on the real views and templates: the main menu's pages, tabs and pager, the
// top bar over it, the footer, the intro; and the stored templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ScreenBench.h"
#include "match_popups/HelpPopupView.h"
#include "menus/FooterController.h"
#include "menus/IntroAnimation.h"
#include "menus/IntroController.h"
#include "menus/MainMenuController.h"
#include "menus/NetworkInteractionView.h"
#include "menus/MenuTemplates.h"
#include "menus/TopBarController.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Settings.h"
#include "meta_adapters/ShopAdapter.h"
#include "model/settings/CoreGameSettings.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/Toggle.h"
#include "ui_toolkit/ISounds.h"

namespace MenusTests {
namespace {

using Torvane::Core::Adapters::MenuScreen;
using Torvane::Quarn::View::MainMenuController;
using Torvane::Quarn::View::Common::TopBarController;
using Torvane::Quarn::View::Menu::MainMenu::NavigationBarItemView;
using Torvane::Quarn::View::Menus::FooterController;
using Torvane::Quarn::View::Menus::IntroController;
using Torvane::Quarn::View::Menus::IntroParallaxLayers;
using Torvane::Quarn::View::Menus::MenuContext;
using Torvane::Quarn::View::Menus::MenuTemplates;

// A page of the main menu with the short name used in traces, in the stored frames' names
// ("main-menu-shop") and in the badge test's expected text. Changing a name means changing those
// with it.
struct PageCase {
  MenuScreen Screen;
  const char* Name;
};
// Listed from left to right as the pager lays them out. The badge test joins names in this order.
const std::vector<PageCase> kPages{{MenuScreen::Shop, "shop"},
                                   {MenuScreen::Deck, "deck"},
                                   {MenuScreen::Lobby, "lobby"},
                                   {MenuScreen::Journey, "journey"},
                                   {MenuScreen::Land, "land"}};

// The tab of a page, by the navigation bar's fields.
NavigationBarItemView* TabOf(MainMenuController& m, MenuScreen screen) {
  // The bar's field names differ from the pages' names, so this switch is the one place where the
  // tests pair them. Other screens give null, and the callers use the result unchecked: pass only
  // the five pages of kPages.
  auto* bar = m.navigationBarView;
  switch (screen) {
    case MenuScreen::Shop: return bar->tribes;
    case MenuScreen::Deck: return bar->champs;
    case MenuScreen::Lobby: return bar->multiplayer;
    case MenuScreen::Journey: return bar->journey;
    case MenuScreen::Land: return bar->lands;
    default: return nullptr;
  }
}

// The page on screen, its tab the only one selected: wide, icon raised, label shown, not pressable.
void ExpectOnPage(MainMenuController& m, MenuScreen screen) {
  // Pages count from 0 and the enum's pages from 1. Each page is 1280 wide and the content moves
  // left, so Deck, page 1, puts the content at -1280 and Lobby, page 2, at -2560. The slide must
  // have ended before this check.
  const int page = static_cast<int>(screen) - 1;
  EXPECT_EQ(m.screenSwipe->currentScreen, page);
  EXPECT_NEAR(m.screenSwipe->content->AnchoredPosition().x, -1280.0f * page, 0.5f);
  // All five tabs are looked at, so a tab left selected from an earlier page fails as well as a
  // missing selection.
  for (const auto& other : kPages) {
    auto* tab = TabOf(m, other.Screen);
    const bool selected = other.Screen == screen;
    SCOPED_TRACE(other.Name);
    EXPECT_EQ(tab->item->IsOn(), selected);
    // The selected tab can't be pressed, so a tap on the current page starts no slide.
    EXPECT_EQ(tab->item->Interactable, !selected);
    EXPECT_EQ(tab->label->Object().ActiveSelf(), selected);
    EXPECT_NEAR(tab->Object().GetComponent<Torvane::Platform::UI::RectTransform>()->SizeDelta().x, selected ? 260.0f : 200.0f, 0.5f);
    EXPECT_NEAR(tab->icon->AnchoredPosition().y, selected ? 8.0f : -4.0f, 0.5f);
  }
}

TEST(MainMenu, OpensOnThePageTheMenuStateNamesWithItsTabSelectedAndTheBarsAbove) {
  for (const auto& c : kPages) {
    SCOPED_TRACE(c.Name);
    // A new bench for each page, so no page is reached by sliding from the one before.
    MenuBench m;
    m.menu.CurrentMenuScreen.Set(c.Screen);
    std::vector<MenuScreen> changes;
    // Added after the state was set, so it hears only what the opening itself writes. Opening must
    // follow the state without setting it again, hence no changes below.
    m.menu.CurrentMenuScreen.AddListener([&](auto&, const MenuScreen& now, const MenuScreen&) { changes.push_back(now); });
    m.ShowMainMenu();
    auto* main = m.Shown<MainMenuController>();
    ASSERT_NE(main, nullptr);
    ExpectOnPage(*main, c.Screen);
    EXPECT_TRUE(changes.empty());
    EXPECT_NE(m.Shown<TopBarController>(), nullptr);
    EXPECT_NE(m.Shown<FooterController>(), nullptr);
    m.ExpectMatchesStored(std::string("main-menu-") + c.Name);
  }
}

// The menus' sounds, as played.
struct HeardSounds final : Torvane::Core::Audio::ISounds {
  // Nothing is played; the order of the sounds is kept for the test to compare.
  void PlaySound(Torvane::Core::Audio::SoundType sound) override { heard.push_back(sound); }
  std::vector<Torvane::Core::Audio::SoundType> heard;
};

TEST(MainMenu, EveryTabReachesItsPageThroughThePointerAndTheStateFollowsWhenTheSlideEnds) {
  // Declared before the bench, which keeps a pointer to it, so the sounds outlive the views that
  // play them.
  HeardSounds sounds;
  MenuBench m;
  m.services.Sounds = &sounds;
  m.ShowMainMenu();
  auto* main = m.Shown<MainMenuController>();
  ASSERT_NE(main, nullptr);
  // The tab selected as the menu opens swooshes once.
  EXPECT_EQ(sounds.heard, std::vector{Torvane::Core::Audio::SoundType::MenuSwoosh});
  std::vector<MenuScreen> changes;
  m.menu.CurrentMenuScreen.AddListener([&](auto&, const MenuScreen& now, const MenuScreen&) { changes.push_back(now); });
  // The page the bench opened on; the first press has to leave the state there until its slide has
  // ended.
  MenuScreen before = MenuScreen::Lobby;
  for (const MenuScreen target : {MenuScreen::Shop, MenuScreen::Deck, MenuScreen::Land, MenuScreen::Journey, MenuScreen::Lobby}) {
    SCOPED_TRACE(static_cast<int>(target));
    m.Press(TabOf(*main, target));
    // Checked right after the press: the slide has begun but the state still names the old page.
    // Three frames, 0.3 s, then end the slide, even from Deck to Land, which are three pages
    // apart.
    EXPECT_TRUE(main->screenSwipe->IsSliding());
    EXPECT_EQ(m.menu.CurrentMenuScreen.Get(), before);
    m.Frames(3);
    EXPECT_EQ(m.menu.CurrentMenuScreen.Get(), target);
    ExpectOnPage(*main, target);
    before = target;
  }
  // Only the targets are reported. The slide from Deck to Land passes Lobby and Journey, and
  // neither may show up here.
  EXPECT_EQ(changes, (std::vector<MenuScreen>{MenuScreen::Shop, MenuScreen::Deck, MenuScreen::Land, MenuScreen::Journey,
                                              MenuScreen::Lobby}));
  // One swoosh as the menu opened and five for the tabs pressed.
  EXPECT_EQ(sounds.heard.size(), 6u);  // one a newly selected tab
  // The same slide from code, as the empty-deck warning asks for it.
  main->SwitchToScreen(MenuScreen::Deck);
  m.Frames(4);
  ExpectOnPage(*main, MenuScreen::Deck);
  // A slide asked for by code changes the state just as a tab's press does.
  EXPECT_EQ(m.menu.CurrentMenuScreen.Get(), MenuScreen::Deck);
}

// Shown again from the pool: it opens on the page the state names now, one tab selected.
TEST(MainMenu, ShownAgainItOpensOnThePageTheStateNamesNow) {
  MenuBench m;
  m.ShowMainMenu();
  auto* first = m.Shown<MainMenuController>();
  ASSERT_NE(first, nullptr);
  // Leaves the pager and the tabs on Shop, so the pooled menu comes back with a page to correct.
  m.Press(TabOf(*first, MenuScreen::Shop));
  m.Frames(3);
  m.views.Hide(ViewType::Menu_MainMenuScreen);
  m.Frames(1);
  // Makes sure the first showing has really gone; otherwise the second lookup could find the old
  // one still on screen.
  ASSERT_EQ(m.Shown<MainMenuController>(), nullptr);
  // Changed while no main menu is up, so no view can follow it at this moment. The next bind has
  // to read it and move from Shop to Journey, tabs included.
  m.menu.CurrentMenuScreen.Set(MenuScreen::Journey);
  m.ShowMainMenu();
  auto* again = m.Shown<MainMenuController>();
  ASSERT_NE(again, nullptr);
  ExpectOnPage(*again, MenuScreen::Journey);
  EXPECT_EQ(m.menu.CurrentMenuScreen.Get(), MenuScreen::Journey);
}

// A finger moving left brings the next page, one moving right the page before. Steps sets the
// speed: the quick drags cover 400 in 2 steps, the slow one 200 in 40. At either end there is no
// neighbour, so the same quick drag comes back to its page.
TEST(MainMenu, AQuickSwipeChoosesTheNeighbourAtOnceASlowDragSlidesBack) {
  struct Case {
    const char* Name;
    MenuScreen Start;
    float FromX, ToX;
    int Steps;
    MenuScreen Expected;
  };
  const std::vector<Case> cases{
      {"quick to the left", MenuScreen::Shop, 900, 500, 2, MenuScreen::Deck},
      {"quick to the right", MenuScreen::Lobby, 400, 800, 2, MenuScreen::Deck},
      {"slow to the left", MenuScreen::Lobby, 900, 700, 40, MenuScreen::Lobby},
      {"quick past the first page", MenuScreen::Shop, 400, 800, 2, MenuScreen::Shop},
      {"quick past the last page", MenuScreen::Land, 900, 500, 2, MenuScreen::Land},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MenuBench m;
    m.menu.CurrentMenuScreen.Set(c.Start);
    m.ShowMainMenu();
    auto* main = m.Shown<MainMenuController>();
    ASSERT_NE(main, nullptr);
    std::vector<MenuScreen> changes;
    m.menu.CurrentMenuScreen.AddListener([&](auto&, const MenuScreen& now, const MenuScreen&) { changes.push_back(now); });
    // A level drag at mid height, so only the sideways movement counts.
    m.Drag({c.FromX, 360}, {c.ToX, 360}, c.Steps);
    // Chosen when the finger lifts, before the slide has ended.
    EXPECT_EQ(m.menu.CurrentMenuScreen.Get(), c.Expected);
    // Lets the slide finish, onto the neighbour or back, before the positions are compared.
    m.Frames(4);
    ExpectOnPage(*main, c.Expected);
    // A page that stays reports no change at all, not a change to itself; a page that is left
    // reports exactly one.
    EXPECT_EQ(changes.size(), c.Expected == c.Start ? 0u : 1u);
  }
}

TEST(TopBar, FollowsTheProfileTheMenuFlagsAndTheLogin) {
  MenuBench m;
  // Set before the bar is shown, to test the first bind; the changes further down test the
  // listening.
  m.profile.Gems.Set(25);
  m.ShowMainMenu();
  auto* bar = m.Shown<TopBarController>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(TopBarController::GetActiveInstance(), bar);
  EXPECT_EQ(bar->gemsValue->Text(), "25");
  struct Change {
    Common::DataKeepers::IntHolder* Holder;
    Torvane::Platform::UI::Label* Label;
    int Value;
  };
  for (const auto& c : std::vector<Change>{{&m.profile.Gems, bar->gemsValue, 130},
                                           {&m.profile.Gold, bar->goldsValue, 4200},
                                           {&m.profile.Hammers, bar->hammersValue, 7},
                                           {&m.profile.EloRating, bar->experienceValue, 1510}}) {
    // No frame runs between the change and the check, so the label has to be written by the
    // holder's own event.
    c.Holder->Set(c.Value);
    EXPECT_EQ(c.Label->Text(), std::to_string(c.Value));
  }
  // Both directions, so a button that merely starts out in the right state doesn't pass.
  for (const bool logined : {true, false}) {
    m.profile.Logined.Set(logined);
    EXPECT_EQ(bar->experienceButton->Interactable, logined);
  }
  m.menu.IsHallOfFameNotificationShow.Set(true);
  m.menu.IsCommunityNotificationShow.Set(false);
  EXPECT_TRUE(bar->hallOfFameNotification->ActiveSelf());
  EXPECT_FALSE(bar->communityNotification->ActiveSelf());
  // Offline: the mark and its button; the button logs in again and shows the connecting mark.
  auto* status = bar->networkStatusView;
  int logins = 0;
  // Stands in for the real login: it counts the calls and raises the flag that login would raise.
  // OfflineMode stays true until the test clears it, so the two marks are driven separately.
  m.login.StartLogin = [&] {
    ++logins;
    m.login.Loggining.Set(true);
  };
  m.login.OfflineMode.Set(true);
  m.Frames(1);
  EXPECT_TRUE(status->offlineIcon->ActiveSelf());
  EXPECT_TRUE(status->offlineButton->Interactable);
  m.ExpectMatchesStored("top-bar-offline");
  m.Press(status->offlineButton);
  EXPECT_EQ(logins, 1);
  // Follows from the flag set inside the stub, without another frame.
  EXPECT_TRUE(status->loggingIcon->ActiveSelf());
  m.login.OfflineMode.Set(false);
  m.login.Loggining.Set(false);
  EXPECT_FALSE(status->offlineIcon->ActiveSelf());
  EXPECT_FALSE(status->loggingIcon->ActiveSelf());
  // Online again there is nothing to retry, so the button is off along with its mark.
  EXPECT_FALSE(status->offlineButton->Interactable);
  // The settings open once; the leaderboard clears its mark.
  m.Press(bar->settingsButton);
  m.Press(bar->settingsButton);
  // The mark was raised near the top of the test; opening the leaderboards must clear it in the
  // menu's state and not just on the bar.
  m.Press(bar->leaderboardsButton);
  EXPECT_FALSE(m.menu.IsHallOfFameNotificationShow.Get());
  // The history records each opening, so a second opening by the second press would count 2 here,
  // even though the screen on top would look the same.
  EXPECT_EQ(std::count(m.views.history.begin(), m.views.history.end(), ViewType::Menu_SettingsScreen), 1);
  EXPECT_TRUE(m.views.IsShown(ViewType::Menu_LeaderboardsScreen));
}

// The pulses a fly-in plays on arrival: up, down, back to full size; a hidden bar completes its pulses.
TEST(TopBar, APulseGrowsShrinksThenEndsAtFullSizeAndHidingTheBarCompletesIt) {
  MenuBench m;
  m.ShowMainMenu();
  auto* bar = m.Shown<TopBarController>();
  ASSERT_NE(bar, nullptr);
  // A reference to the transform, read again after the bar is hidden.
  auto& gold = bar->goldsButton->GetTransform();
  bar->ShowGoldAnimation();
  m.Frames(2);
  // Two frames are 0.2 s, while the pulse is still large; after six in all it has ended and the
  // scale is exactly 1.
  EXPECT_GT(gold.LocalScale().x, 1.05f);
  m.Frames(4);
  EXPECT_FLOAT_EQ(gold.LocalScale().x, 1);
  // Several pulses this time, so that hiding the bar two frames later cuts into them. The check
  // after those frames makes sure a pulse is really under way.
  bar->ShowScaleAnimation(&gold, 0.8f, 1.2f, 0.25f, 0.1f, 3);
  m.Frames(2);
  EXPECT_NE(gold.LocalScale().x, 1);
  m.views.Hide(ViewType::Common_TopBarScreen);
  m.Frames(1);
  // A hidden bar is no longer the active instance, so whoever asks for it has to expect null.
  EXPECT_EQ(TopBarController::GetActiveInstance(), nullptr);
  // The bar goes back to its pool. Left at the scale of the interrupted pulse, the button would
  // have the wrong size at the next showing.
  EXPECT_FLOAT_EQ(gold.LocalScale().x, 1);
}

// The shop's badge follows the shop's count; the deck's shows once the deck was introduced, looked
// at when the deck reports its upgradable units; no other tab has one.
TEST(MainMenu, TheShopAndDeckTabsShowTheirBadgesWhileThereIsSomethingToSee) {
  // Both adapters are declared before the bench, since the tabs listen to them for as long as the
  // menu is up.
  Torvane::Core::Adapters::ShopAdapter shop;
  Torvane::Core::Adapters::DeckAdapter deck;
  using Torvane::Core::Adapters::DeckEventType;
  MenuBench m;
  m.services.Shop = &shop;
  m.services.Deck = &deck;
  // A count that was there before the menu opened must show at once, without a change to announce
  // it.
  shop.ShopBadgeEnabled.Set(1);
  m.ShowMainMenu();
  auto* main = m.Shown<MainMenuController>();
  ASSERT_NE(main, nullptr);
  // The names of the tabs with a badge, in page order with a space between, such as "shop deck".
  // Comparing the whole text also proves that the other tabs have none.
  const auto badges = [&] {
    std::string shown;
    for (const auto& c : kPages)
      if (TabOf(*main, c.Screen)->badge->ActiveSelf()) shown += std::string(shown.empty() ? "" : " ") + c.Name;
    return shown;
  };
  EXPECT_EQ(badges(), "shop");
  shop.ShopBadgeEnabled.Set(0);
  EXPECT_EQ(badges(), "");
  shop.ShopBadgeEnabled.Set(3);
  // Finishing the deck's introduction doesn't show the badge by itself, nor does the upgrade event
  // after it. The deck tab looks again only when the deck reports on its upgradable units.
  m.profile.CompletedTutorial.Add(Torvane::CommonsEntity::MetaGame::Tutorial::TutorialType::DeckIntro);
  deck.DeckEvent.Fire(DeckEventType::UnitUpgraded, std::any{});
  EXPECT_EQ(badges(), "shop");
  // This event makes the tab look; with the introduction now completed, its badge appears.
  deck.DeckEvent.Fire(DeckEventType::CanUpgradeUnitsListItemChanged, std::any{});
  EXPECT_EQ(badges(), "shop deck");
  m.Frames(2);
  m.ExpectMatchesStored("main-menu-badges");
  // Hidden, the tabs hear nothing more.
  m.views.GetViewManager().HideAll();
  shop.ShopBadgeEnabled.Set(0);
  // No expectation follows: both changes are sent to catch a tab that still listens after it was
  // hidden and would react here.
  deck.DeckEvent.Fire(DeckEventType::CanUpgradeUnitsListUpdated, std::any{});
}

TEST(MainMenu, TheTabPulseGrowsToItsTopAndBackAndTwoRunAtOnce) {
  MenuBench m;
  m.ShowMainMenu();
  auto* bar = Torvane::Quarn::View::Menu::MainMenu::NavigationBarView::GetActiveInstance();
  ASSERT_NE(bar, nullptr);
  // The instance others reach through the static getter is the bar of the shown menu, not a second
  // one.
  ASSERT_EQ(bar, m.Shown<MainMenuController>()->navigationBarView);
  auto& land = bar->lands->GetTransform();
  bar->ShowLandsButtonAnimation();
  // The second pulse starts 0.2 s into the first, while the tab is already enlarged.
  m.Frames(2);
  bar->ShowLandsButtonAnimation();
  m.Frames(3);
  EXPECT_GT(land.LocalScale().x, 1.2f);
  // The pulse belongs to one tab; its neighbour keeps its size.
  EXPECT_FLOAT_EQ(bar->champs->GetTransform().LocalScale().x, 1);
  m.Frames(10);
  // Both pulses have to end at exactly full size. A second pulse that took the enlarged scale it
  // found as its base would leave the tab too big.
  EXPECT_FLOAT_EQ(land.LocalScale().x, 1);
}

TEST(Footer, ShowsTheBuildLineAndTheBackButtonOnlyWithAScreenToGoBackTo) {
  MenuBench m;
  m.ShowMainMenu();
  auto* footer = m.Shown<FooterController>();
  ASSERT_NE(footer, nullptr);
  // The values come from the bench. The number in brackets follows the server's address directly,
  // without a space.
  EXPECT_EQ(footer->versionText->Text(), "v. 1.4.0 / Production / play.example:7000(140)");
  EXPECT_FALSE(footer->backButton->Object().ActiveSelf());
  // A screen opened on top: the footer comes again with it, with its back button; the back key
  // returns to the main menu, whose footer has none.
  m.Press(m.Shown<TopBarController>()->settingsButton);
  m.Frames(1);
  ASSERT_EQ(m.views.Main.Get(), ViewType::Menu_SettingsScreen);
  // Looked up again after each change of screen, because the footer comes with the new screen and
  // the old pointer may no longer be the one shown.
  footer = m.Shown<FooterController>();
  ASSERT_NE(footer, nullptr);
  EXPECT_TRUE(footer->backButton->Object().ActiveSelf());
  // The key goes down and up in separate frames, as a real press would, so the menu sees a whole
  // stroke and goes back once.
  m.window.PostKey(Torvane::Platform::KeyCode::Escape, true);
  m.Frames(1);
  m.window.PostKey(Torvane::Platform::KeyCode::Escape, false);
  m.Frames(2);
  EXPECT_EQ(m.views.Main.Get(), ViewType::Menu_MainMenuScreen);
  footer = m.Shown<FooterController>();
  ASSERT_NE(footer, nullptr);
  EXPECT_FALSE(footer->backButton->Object().ActiveSelf());
  // Both flags are set: the line begins with "Debug" in place of "v." and ends with "Test Mode".
  // The shown footer's line above has neither.
  EXPECT_EQ(MenuContext::BuildLine(true, "2.0", "Test", "10.0.0.2:7000", "7", true), "Debug 2.0 / Test / 10.0.0.2:7000(7) Test Mode");
}

// One overlay is kept through all the cases, so each event must also turn off what the event
// before it had shown. The order matters: the retry comes after the lost connection and has to
// hide its text and button.
TEST(NetworkInteraction, TheOverlayShowsWhatTheFailureWasAndTheRetrySendsAgain) {
  using Torvane::Core::Adapters::NetworkInteraction;
  using Events = NetworkInteraction::EventsInteraction;
  using Torvane::Quarn::View::Menus::NetworkInteractionView;
  MenuBench m;
  auto interaction = NetworkInteraction::Create(&m.views);
  int sent = 0;
  // Counts how often the request is sent again.
  interaction->ConnectAction = [&] { ++sent; };
  interaction->ShowInteractionView();
  m.Frames(1);
  auto* overlay = m.Shown<NetworkInteractionView>();
  ASSERT_NE(overlay, nullptr);
  struct Shown {
    bool Spinner, ConnectionError, Retry, ServerError;
    // Lets the tests compare the overlay's four parts at once, so a part that stays on by mistake
    // fails too.
    bool operator==(const Shown&) const = default;
  };
  const auto shown = [overlay] {
    return Shown{overlay->spinner->Object().ActiveSelf(), overlay->connectionErrorText->ActiveSelf(),
                 overlay->retryButton->Object().ActiveSelf(), overlay->serverErrorTitle->Object().ActiveSelf()};
  };
  EXPECT_EQ(shown(), (Shown{true, false, false, false}));
  struct Case {
    const char* Name;
    std::optional<Torvane::Api::ServerError> Error;
    Events Event;
    Shown Expected;
    std::string Title, Description;
  };
  const std::vector<Case> cases{
      {"a lost connection", std::nullopt, Events::ConnectFailed, {false, true, true, false}, "", ""},
      {"a retry", std::nullopt, Events::Retry, {true, false, false, false}, "", ""},
      {"a server error", Torvane::Api::ServerError(Torvane::Api::ErrorApiCodeEnum::ErrorParams, "Busy", "later"), Events::Error,
       {false, false, true, true}, Torvane::CommonsEntity::NetworkCommunication::ErrorApiCodeName(Torvane::Api::ErrorApiCodeEnum::ErrorParams),
       "Busy\nlater"},
      {"a server error without more", Torvane::Api::ServerError(Torvane::Api::ErrorApiCodeEnum::ErrorParams, "Busy"), Events::Error,
       {false, false, true, true}, Torvane::CommonsEntity::NetworkCommunication::ErrorApiCodeName(Torvane::Api::ErrorApiCodeEnum::ErrorParams),
       "Busy\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Cleared for every case, so the error of an earlier one can't show up in a case that has
    // none.
    interaction->ServerError.reset();
    if (c.Error) interaction->ServerError.emplace(*c.Error);
    // The error has to be in place before the event, because the overlay reads it while handling
    // the event.
    interaction->Events.Fire(c.Event);
    EXPECT_EQ(shown(), c.Expected);
    if (c.Event == Events::Error) {
      EXPECT_EQ(overlay->serverErrorTitle->Text(), c.Title);
      // The message and its detail are joined by a line break, which stays when there is no
      // detail: "Busy" alone gives "Busy" and an empty second line.
      EXPECT_EQ(overlay->serverErrorDescription->Text(), c.Description);
    }
  }
  m.Frames(1);
  m.ExpectMatchesStored("network-interaction-error");
  m.Press(overlay->retryButton);
  // One after the whole test: neither showing the overlay nor the retry event among the cases sent
  // anything; the button's press did.
  EXPECT_EQ(sent, 1);
  // Pressed from the server error, the overlay returns to its waiting state and drops the title.
  EXPECT_EQ(shown(), (Shown{true, false, false, false}));
}

TEST(Intro, TheStartButtonHidesTheIntroThenRunsTheStepAfterIt) {
  MenuBench m;
  int shown = 0;
  bool hiddenFirst = false;
  m.services.IntroShown = [&] {
    ++shown;
    // Sampled inside the step itself, since the order is what matters: checked after the press, a
    // wrong order would look the same.
    hiddenFirst = !m.views.IsShown(ViewType::Menu_IntroScreen);
  };
  // Set to something other than the expected result, so Medium at the end shows that starting the
  // game wrote it.
  m.settings.Quality.Set(Torvane::Meta::Files::DisplayingQuality::Ultra);
  m.menu.StartIntro();
  m.Frames(2);
  auto* intro = m.Shown<IntroController>();
  ASSERT_NE(intro, nullptr);
  // The intro is shown alone, without the bar that the main menu brings.
  EXPECT_EQ(m.Shown<TopBarController>(), nullptr);
  m.ExpectMatchesStored("intro");
  m.Press(intro->startButton);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(hiddenFirst);
  EXPECT_FALSE(m.views.IsShown(ViewType::Menu_IntroScreen));
  // A new player starts on the medium display quality.
  EXPECT_EQ(m.settings.Quality.Get(), Torvane::Meta::Files::DisplayingQuality::Medium);
}

// The intro's backdrop slides by depth while its animation plays (the far sky least, the near
// fields most), and the animation's end starts the game as the button does.
// The intro shown on a bench that counts the game's starts.
struct ShownIntro {
  MenuBench m;
  int shown = 0;
  IntroController* intro = nullptr;
  IntroParallaxLayers* parallax = nullptr;
  ShownIntro() {
    // The step captures this object, so it must stay where it was made: the tests keep it as a
    // local and take references into it.
    m.services.IntroShown = [this] { ++shown; };
    m.menu.StartIntro();
    m.Frames(2);
    intro = m.Shown<IntroController>();
    // Null when the intro or its layers are missing; the tests assert on it before they use it.
    if (intro != nullptr) parallax = intro->Object().GetComponentInChildren<IntroParallaxLayers>();
  }
};

TEST(Intro, TheLayersSlideByDepthAndTheAnimationsEndStartsTheGame) {
  ShownIntro shownIntro;
  auto& m = shownIntro.m;
  // A reference, so it follows the count as the game is started; a copy would stay at 0.
  const int& shown = shownIntro.shown;
  auto* parallax = shownIntro.parallax;
  ASSERT_NE(parallax, nullptr);
  ASSERT_EQ(parallax->layers.size(), 4u);
  ASSERT_NE(parallax->animator, nullptr);
  EXPECT_NE(parallax->animator->Object().GetComponent<Torvane::Quarn::Game::Ui::IntroParallaxView>()->introController, nullptr);
  std::vector<float> before;
  for (auto* layer : parallax->layers) before.push_back(layer->AnchoredPosition().x);
  m.Frames(30);
  float last = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const float moved = before[i] - parallax->layers[i]->AnchoredPosition().x;
    // The layers are stored from far to near, and each must have moved further left than the one
    // before it. As last begins at 0, the farthest has to move as well.
    EXPECT_GT(moved, last) << "layer " << i;
    last = moved;
  }
  // Three seconds in, the animation is still running, so nothing has started the game yet.
  EXPECT_EQ(shown, 0);
  // The rest of the animation, quickly: its end starts the game once.
  parallax->animator->Speed = 40;
  // Bounded to 60 frames, so an animation that never ends fails at the next check and doesn't hang
  // the test.
  for (int i = 0; i < 60 && m.views.IsShown(ViewType::Menu_IntroScreen); ++i) m.Frames(1);
  EXPECT_FALSE(m.views.IsShown(ViewType::Menu_IntroScreen));
  EXPECT_EQ(shown, 1);
  m.Frames(5);
  // Further frames after the end mustn't start the game again.
  EXPECT_EQ(shown, 1);
}

// Whatever starts the game second (a press again before the intro has gone, the animation
// ending after the press) does nothing; a new showing of the intro can start again.
TEST(Intro, ASecondStartOfOneShowingDoesNothing) {
  // The two ways a second start can come: from the button's handler, or from the parallax view
  // when the animation leaves its state.
  enum class Second { PressAgain, AnimationEnds };
  for (const Second second : {Second::PressAgain, Second::AnimationEnds}) {
    SCOPED_TRACE(static_cast<int>(second));
    ShownIntro shownIntro;
    auto& m = shownIntro.m;
    const int& shown = shownIntro.shown;
    auto* intro = shownIntro.intro;
    ASSERT_NE(shownIntro.parallax, nullptr);
    auto* animator = shownIntro.parallax->animator;
    m.Press(intro->startButton);
    EXPECT_EQ(shown, 1);
    if (second == Second::PressAgain) {
      // The handler is called directly, as the first press has already hidden the button.
      intro->OnStartClick();
    } else {
      // The animation's state left after the press: the parallax view runs the start again.
      animator->Play("Still");
    }
    EXPECT_EQ(shown, 1);
    // A new showing must be able to start once more, so the block on a second start belongs to the
    // showing and not to the pooled view. The count therefore goes from 1 to 2.
    m.menu.StartIntro();
    m.Frames(2);
    ASSERT_NE(m.Shown<IntroController>(), nullptr);
    m.Press(m.Shown<IntroController>()->startButton);
    EXPECT_EQ(shown, 2);
  }
}

// ---- the templates ----

TEST(MenuTemplates, TheStoredFilesAreWhatTheGeneratorMakes) {
  for (const auto& [name, tree] : MenuTemplates::All()) {
    SCOPED_TRACE(name);
    // The path is relative, so the test has to run from the directory that holds resources. Binary
    // mode keeps line endings as stored, since the comparison is exact.
    std::ifstream in("resources/" + name + ".json", std::ios::binary);
    // A missing file ends the test at once, while a stale one is reported and the loop goes on, so
    // one run names the stale templates up to that point.
    ASSERT_TRUE(in) << "missing: run torvane-menu-templates resources";
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(stored.str(), Torvane::Platform::Templates::TemplateStore::Write(tree)) << "stale: run torvane-menu-templates resources";
  }
}

// The views have to bind their sample without services too, so a view that reads a service must
// cope with there being none.
TEST(MenuTemplates, EveryTemplateLinksItsViewAndBindsItsSampleWithAndWithoutServices) {
  MenuBench m;
  for (const bool installed : {false, true}) {
    // Installed for one round only; the scope ends with the loop's body, before the next round
    // installs its own.
    MenuContext::Scope scope(installed ? &m.services : nullptr);
    // The callback runs a frame of this bench, so the check can let a bound template update and
    // not just be created.
    ScreenBench::ExpectEveryTemplateLinksAndBinds(m.pool, m.store, MenuTemplates::All(), [&m] { m.Frames(1); },
                                                  installed ? "installed" : "bare");
  }
}

}  // namespace
}  // namespace MenusTests
