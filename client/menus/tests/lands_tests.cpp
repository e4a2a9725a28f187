// The Lands page of the main menu on the real views and templates: its buttons pressed through
// the window, the PvP button's looks and player count, and the page's states.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "FakeMenuPvp.h"
#include "MenuFixture.h"
#include "match_popups/EmptyDeckWarningPopupView.h"
#include "match_popups/ShopPopupContext.h"
#include "menus/FirstOfferButtonView.h"
#include "meta_adapters/OffersAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_client/SynchronizedTime.h"
#include "menus/LandsScreenPvPButtonView.h"
#include "menus/LandsScreenUiView.h"
#include "menus/QuestsViewController.h"
#include "menus/MainMenuController.h"
#include "menus/MenuPvp.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace MenusTests {
namespace {

using Torvane::Core::Adapters::MenuScreen;
using Torvane::Quarn::View::GameModeEnum;
using Torvane::Quarn::View::MainMenuController;
using Torvane::Quarn::View::Menus::LandsScreenPvPButtonView;
using Torvane::Quarn::View::Menus::LandsScreenUiView;
using Torvane::Quarn::View::Menus::PvpEventType;
using Torvane::Quarn::View::Popups::EmptyDeckWarningPopupView;

// The main menu opened on the Lands page, signed in with the lobby unless the test says otherwise.
struct LandsBench {
  explicit LandsBench(bool signedIn = true, bool withPvp = true) {
    m.profile.Logined.Set(signedIn);
    m.login.OfflineMode.Set(!signedIn);
    if (withPvp) m.services.Pvp = &pvp;
    m.services.QuestsBadge = &questsBadge;
    m.menu.CurrentMenuScreen.Set(MenuScreen::Land);
  }
  LandsScreenUiView* Open() {
    m.ShowMainMenu();
    auto* main = m.Shown<MainMenuController>();
    return main != nullptr ? main->landsScreenUiView : nullptr;
  }
  // What the menu binds to outlives it.
  FakeMenuPvp pvp;
  Common::DataKeepers::BoolHolder questsBadge{false};
  MenuBench m;
};

const GameModeEnum* ShownMode(MenuBench& m) {
  auto shown = m.views.GetViewManager().Find(ViewType::Menu_GamePreferencesScreen);
  return shown ? shown->Model.ValueOf<GameModeEnum>() : nullptr;
}

TEST(LandsPage, ShowsOnTheLandsPageInPlaceOfUpcomingAndMatchesItsFrames) {
  LandsBench b;
  auto* page = b.Open();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->IsBound());
  EXPECT_TRUE(page->pvpGameButtonView->IsBound());
  EXPECT_TRUE(page->singlePlayerButton->Object().ActiveInHierarchy());
  EXPECT_FALSE(page->questsBadge->ActiveSelf());
  EXPECT_EQ(page->pvpGameButtonView->pvpSwitchText->Text(), "2 players");
  // The frame with the quests' badge and an open room announced.
  b.questsBadge.Set(true);
  b.pvp.availableRoom = true;
  b.pvp.events.Fire(PvpEventType::UpdateLobby);
  b.m.Frames(1);
  b.m.ExpectMatchesStored("lands-page-notified");
}

TEST(LandsPage, TheSinglePlayerButtonOpensTheGamePreferencesForABotMatchOnce) {
  LandsBench b(false, false);
  int deckChecks = 0;
  b.m.services.IsNeedShowEmptyDeckPopup = [&] {
    ++deckChecks;
    return true;
  };
  auto* page = b.Open();
  ASSERT_NE(page, nullptr);
  b.m.Press(page->singlePlayerButton);
  EXPECT_EQ(deckChecks, 1);
  // A second tap before any view opens or closes does nothing.
  page->singlePlayerButton->OnClick.Invoke();
  EXPECT_EQ(deckChecks, 1);
  // Once a view closed the button works again; with a full deck it opens the set-up at once.
  b.m.views.HidePopup();
  b.m.Frames(1);
  EXPECT_FALSE(page->isSinglePlayerButtonLocked);
  b.m.services.IsNeedShowEmptyDeckPopup = [] { return false; };
  b.m.Press(page->singlePlayerButton);
  EXPECT_EQ(b.m.views.Main.Get(), ViewType::Menu_GamePreferencesScreen);
  ASSERT_NE(ShownMode(b.m), nullptr);
  EXPECT_EQ(*ShownMode(b.m), GameModeEnum::Singleplayer);
  EXPECT_EQ(b.m.menu.GameModeHolder.Get(), GameModeEnum::Singleplayer);
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Menu_MainMenuScreen));
}

TEST(LandsPage, WithAnEmptyDeckBothRoadsWarnFirstAndTheWarningsFightStartsThem) {
  {
    LandsBench b;
    b.m.services.IsNeedShowEmptyDeckPopup = [] { return true; };
    auto* page = b.Open();
    ASSERT_NE(page, nullptr);
    b.m.Press(page->singlePlayerButton);
    auto* warning = b.m.Shown<EmptyDeckWarningPopupView>();
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Menu_GamePreferencesScreen));
    b.m.Press(warning->toBattleButton);
    b.m.Frames(1);
    EXPECT_TRUE(b.m.views.IsShown(ViewType::Menu_GamePreferencesScreen));
  }
  LandsBench b;
  b.m.services.IsNeedShowEmptyDeckPopup = [] { return true; };
  auto* page = b.Open();
  ASSERT_NE(page, nullptr);
  b.m.Press(page->pvpGameButtonView->pvpButton);
  EXPECT_TRUE(b.pvp.calls.empty());
  auto* warning = b.m.Shown<EmptyDeckWarningPopupView>();
  ASSERT_NE(warning, nullptr);
  b.m.Press(warning->toBattleButton);
  EXPECT_EQ(b.pvp.calls, (std::vector<std::string>{"quick 2"}));
}

// The warning's deck button takes the player to the Deck page of the main menu it stands over,
// and starts no battle; with no main menu bound it only closes.
TEST(LandsPage, TheEmptyDeckWarningsDeckButtonSlidesTheMainMenuToTheDeckPage) {
  EmptyDeckWarningPopupView::OpenDeck = &MainMenuController::SwitchActiveToDeck;
  {
    LandsBench b;
    b.m.services.IsNeedShowEmptyDeckPopup = [] { return true; };
    auto* page = b.Open();
    ASSERT_NE(page, nullptr);
    b.m.Press(page->singlePlayerButton);
    auto* warning = b.m.Shown<EmptyDeckWarningPopupView>();
    ASSERT_NE(warning, nullptr);
    b.m.Press(warning->toDeckButton);
    b.m.Frames(30);
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_EmptyDeckWarningPopup));
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Menu_GamePreferencesScreen));
    EXPECT_EQ(b.m.menu.CurrentMenuScreen.Get(), MenuScreen::Deck);
    b.m.views.Hide(ViewType::Menu_MainMenuScreen);
    b.m.Frames(2);
    EXPECT_EQ(MainMenuController::ActiveInstance(), nullptr);
  }
  MainMenuController::SwitchActiveToDeck();  // none bound: nothing to move, no crash
  EmptyDeckWarningPopupView::OpenDeck = nullptr;
}

TEST(LandsPage, TheQuestsButtonOpensTheQuestsScreenAndItsBadgeFollowsTheQuests) {
  LandsBench b;
  auto* page = b.Open();
  ASSERT_NE(page, nullptr);
  b.questsBadge.Set(true);
  EXPECT_TRUE(page->questsBadge->ActiveSelf());
  b.questsBadge.Set(false);
  EXPECT_FALSE(page->questsBadge->ActiveSelf());
  b.m.Press(page->questsButton);
  b.m.Frames(1);
  EXPECT_TRUE(b.m.views.IsShown(ViewType::Menu_QuestsScreen));
  EXPECT_NE(b.m.Shown<Torvane::Quarn::View::Menu::Quests::QuestsViewController>(), nullptr);
  b.m.views.OnBack();
  b.m.Frames(2);
  EXPECT_TRUE(b.m.views.IsShown(ViewType::Menu_MainMenuScreen));
}

// The first-time offer's button: hidden with no offer service and before the offer starts;
// once started it shows with the time left on the server's clock and opens the offer's popup;
// when the server's clock passes the offer's end its next tick hides it.
TEST(LandsPage, TheFirstOfferButtonShowsWhileTheOfferRunsAndOpensTheOffer) {
  namespace Shop = Torvane::CommonsEntity::GameSettings::Shop;
  using Torvane::Core::Adapters::OfferEventType;
  auto& services = Torvane::Quarn::View::Popups::ShopPopupServices::Current();
  {
    LandsBench b;
    auto* page = b.Open();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->firstOfferButton->offerButton->ActiveSelf());
  }
  std::int64_t now = Common::DateTime::UtcNow().Ticks();
  Torvane::Api::SynchronizedTime clock{nullptr, [&now] { return now; }};
  Torvane::Core::Adapters::PresetsHolder presets;
  auto shop = std::make_shared<Shop::ShopSettings>();
  auto offer = std::make_shared<Shop::OfferShopSettings>();
  offer->Title = "TXT_FIRST_OFFER_TITLE";
  offer->TimeLimit = Common::TimeSpan::FromHours(2);
  shop->Offers->Items.push_back(offer);
  presets.ShopSettings.Set(shop);
  Torvane::Core::Adapters::OffersAdapter offers;
  offers.presets = &presets;
  offers.synchronizedTime = &clock;
  std::vector<OfferEventType> fired;
  offers.OfferEvent.AddListener([&](const OfferEventType& e) { fired.push_back(e); });
  services.Offers = &offers;
  {
    LandsBench b;
    auto* page = b.Open();
    ASSERT_NE(page, nullptr);
    auto& button = *page->firstOfferButton;
    EXPECT_TRUE(button.IsBound());
    EXPECT_FALSE(button.offerButton->ActiveSelf());  // not started
    offers.SetStartFirstOfferDateToNow();
    b.m.Frames(1);
    EXPECT_TRUE(button.offerButton->ActiveInHierarchy());
    EXPECT_EQ(button.label->Text(), "2h");
    b.m.Press(button.actionButton);
    b.m.Frames(1);
    EXPECT_TRUE(b.m.views.IsShown(ViewType::Popup_FirstOfferPopup));
    EXPECT_EQ(fired, std::vector<OfferEventType>{OfferEventType::FirstTimeOfferOpenClick});
    b.m.views.HidePopup();
    b.m.Frames(1);
    // Past its end: the next tick (a second later) hides the button.
    now += Common::TimeSpan::FromHours(3).Ticks();
    for (int i = 0; i < 40 && button.offerButton->ActiveSelf(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      b.m.Frames(1);
    }
    EXPECT_FALSE(button.offerButton->ActiveSelf());
    EXPECT_FALSE(offers.IsFirstOfferActive.Get());
    b.m.views.GetViewManager().HideAll();  // before the adapter it listens to goes
  }
  services.Offers = nullptr;
}

TEST(LandsPage, ThePvpButtonCanBePressedOnlySignedInWithTheLobby) {
  struct Case {
    const char* Name;
    bool SignedIn;
    bool WithPvp;
    bool Shown;
    bool Pressable;
  };
  for (const auto& c : std::vector<Case>{{"offline", false, true, true, false},
                                         {"signed in", true, true, true, true},
                                         {"no lobby", true, false, false, false},
                                         {"offline without the lobby", false, false, false, false}}) {
    SCOPED_TRACE(c.Name);
    LandsBench b(c.SignedIn, c.WithPvp);
    auto* page = b.Open();
    ASSERT_NE(page, nullptr);
    auto* pvp = page->pvpGameButtonView;
    EXPECT_EQ(pvp->Object().ActiveInHierarchy(), c.Shown);
    EXPECT_EQ(pvp->pvpButton->Interactable, c.Pressable);
    if (c.Shown) {
      // Dimmed while it cannot be pressed.
      EXPECT_FLOAT_EQ(pvp->background->GetColor().r, c.Pressable ? 1.0f : LandsScreenPvPButtonView::kDimmedShade);
      if (!c.SignedIn) b.m.ExpectMatchesStored("lands-page-offline");
      b.m.Press(pvp->pvpButton);
      EXPECT_EQ(b.pvp.calls.size(), c.Pressable ? 1u : 0u);
    }
    // The single-player road stays open in every state.
    b.m.Press(page->singlePlayerButton);
    EXPECT_TRUE(b.m.views.IsShown(ViewType::Menu_GamePreferencesScreen));
  }
  // Signing in while the page is shown opens the button, also in the notified look; signing out
  // closes it again.
  LandsBench b(false, true);
  auto* pvp = b.Open()->pvpGameButtonView;
  b.pvp.availableRoom = true;
  b.pvp.events.Fire(PvpEventType::UpdateLobby);
  EXPECT_FLOAT_EQ(pvp->background->GetColor().r, LandsScreenPvPButtonView::kDimmedShade);
  b.m.profile.Logined.Set(true);
  EXPECT_TRUE(pvp->pvpButton->Interactable);
  EXPECT_FLOAT_EQ(pvp->background->GetColor().r, 1.0f);
  EXPECT_EQ(pvp->background->GetSprite(), pvp->notificatedPvpBackground);
  b.m.profile.Logined.Set(false);
  EXPECT_FALSE(pvp->pvpButton->Interactable);
}

TEST(LandsPage, TheSwitchChoosesTwoOrFourPlayersWithAPopOfTheIcon) {
  LandsBench b;
  auto* pvp = b.Open()->pvpGameButtonView;
  auto& icon = pvp->icon->GetTransform();
  b.m.Press(pvp->pvpSwitchButton);
  EXPECT_EQ(pvp->currentCountPlayers, 4);
  EXPECT_EQ(pvp->pvpSwitchText->Text(), "4 players");
  EXPECT_EQ(pvp->icon->GetSprite(), pvp->normal4PvpIcon);
  b.m.Frames(4);
  EXPECT_GT(icon.LocalScale().x, 1.15f);
  b.m.Frames(6);
  EXPECT_FLOAT_EQ(icon.LocalScale().x, 1);
  b.m.Press(pvp->pvpButton);
  // Twice returns to two players.
  b.m.Press(pvp->pvpSwitchButton);
  EXPECT_EQ(pvp->pvpSwitchText->Text(), "2 players");
  EXPECT_EQ(pvp->icon->GetSprite(), pvp->normal2PvpIcon);
  b.m.Press(pvp->pvpButton);
  EXPECT_EQ(b.pvp.calls, (std::vector<std::string>{"quick 4", "quick 2"}));
  // Leaving the page mid-pop completes it.
  b.m.Press(pvp->pvpSwitchButton);
  b.m.Frames(2);
  EXPECT_NE(icon.LocalScale().x, 1);
  b.m.views.Hide(ViewType::Menu_MainMenuScreen);
  b.m.Frames(1);
  EXPECT_FLOAT_EQ(icon.LocalScale().x, 1);
}

TEST(LandsPage, ThePvpButtonFollowsTheLobbyAndJoinsAnAnnouncedRoom) {
  LandsBench b;
  b.pvp.notifications = true;
  auto* pvp = b.Open()->pvpGameButtonView;
  // An invitation at bind: the normal look, but a press joins the open room.
  EXPECT_FALSE(pvp->badge->ActiveSelf());
  EXPECT_EQ(pvp->icon->GetSprite(), pvp->normal2PvpIcon);
  EXPECT_EQ(pvp->background->GetSprite(), pvp->normalPvpBackground);
  b.m.Press(pvp->pvpButton);
  EXPECT_EQ(b.pvp.calls, (std::vector<std::string>{"join"}));

  struct Step {
    PvpEventType Event;
    bool Room;
    bool Notified;
  };
  for (const auto& s : std::vector<Step>{{PvpEventType::UpdateLobby, true, true},
                                         {PvpEventType::StartUpdateLobbyStatus, false, true},
                                         {PvpEventType::UpdateLobby, false, false}}) {
    b.pvp.availableRoom = s.Room;
    b.pvp.events.Fire(s.Event);
    EXPECT_EQ(pvp->badge->ActiveSelf(), s.Notified);
    EXPECT_EQ(pvp->icon->GetSprite(), s.Notified ? pvp->notificatedPvpIcon : pvp->normal2PvpIcon);
    EXPECT_EQ(pvp->background->GetSprite(), s.Notified ? pvp->notificatedPvpBackground : pvp->normalPvpBackground);
    EXPECT_EQ(pvp->isNotificatedPvpPresent, s.Notified);
  }
  b.m.Press(pvp->pvpButton);
  EXPECT_EQ(b.pvp.calls, (std::vector<std::string>{"join", "quick 2"}));
}

TEST(LandsPage, APvpPressPlaysAnOpenJourneyLevelBeforeMultiplayerFirst) {
  LandsBench b;
  int journeyStarts = 0;
  bool levelOpen = true;
  b.m.services.StartTutorialIfCan = [&] {
    if (!levelOpen) return false;
    ++journeyStarts;
    return true;
  };
  auto* pvp = b.Open()->pvpGameButtonView;
  b.m.Press(pvp->pvpButton);
  EXPECT_EQ(journeyStarts, 1);
  EXPECT_TRUE(b.pvp.calls.empty());
  levelOpen = false;
  b.m.Press(pvp->pvpButton);
  EXPECT_EQ(b.pvp.calls, (std::vector<std::string>{"quick 2"}));
}

}  // namespace
}  // namespace MenusTests
