/*
 * Runs the Views facade through show, hide, back, loading and popup requests and checks what each
 * leaves behind: the manager's shown list, the announced events, the Main holder and the history.
 * Most cases start from a fresh Navigation, which subscribes to the facade before the first
 * request, so its log covers the whole case unless the case clears it. Two cases do without it:
 * one checks a bare facade's own default models, the other the fixed rules per view type. The last
 * case puts the toast queue on top of the same facade and drives its main-thread check by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "ui_toolkit/view/Views.h"
#include "ui_toolkit/view/ViewTypeExtension.h"

namespace Torvane::Core::View::Testing {
namespace {

using Common::DataKeepers::ObsEventType;

// The facade with its announcements and the manager's shown list written down.
struct Navigation {
  // The facade is handed a pointer to playing, and both listeners keep this, so a Navigation has
  // to stay where it was built; a copy or a move would leave them pointing at the old object.
  Views views;
  Common::DataKeepers::Holder<bool> playing{false};
  std::vector<std::string> events;  // "Open Menu_DeckScreen"
  int mainChanges = 0;
  Navigation() {
    views.Playing = &playing;
    // The adapters of the menus stand behind the default models of the menu screens.
    views.DefaultModels = [](ViewType) { return ViewModel(std::make_shared<std::string>("adapter")); };
    views.Events.AddListener([this](const ViewsEventType& type, const ViewType& view) {
      // Indexed by the number of the event type, so the order here must follow the enumerators of
      // ViewsEventType, and a new enumerator needs its name added at the same position.
      static const char* names[] = {"Open", "Close", "CloseLoading", "AllPopupsClosed"};
      events.push_back(std::string(names[static_cast<int>(type)]) + " " + ViewTypeName(view));
    });
    // Counts notifications of the Main holder, not Show calls; the two differ when the same view
    // is shown again.
    views.Main.AddListener([this](auto&, const ViewType&, const ViewType&) { ++mainChanges; });
  }
  // "Menu_DeckScreen@1" for every shown instance, bottom first.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    // The layer is printed as its number: in the expectations below, 1 is Main, 2 OverMain, 3
    // Popups and 5 the layer of the loading screen.
    for (const auto& i : views.GetViewManager().List)
      out.push_back(std::string(ViewTypeName(i->ViewId)) + "@" + std::to_string(static_cast<int>(i->Layer)));
    return out;
  }
};

TEST(Views, SwitchingMenuScreensHidesAndReshowsTheirCompanions) {
  Navigation n;
  n.views.Show(ViewType::Menu_MainMenuScreen);
  // One request yields three instances: the screen itself on layer 1 and its two companions on the
  // layer above.
  EXPECT_EQ(n.Shown(), (std::vector<std::string>{"Menu_MainMenuScreen@1", "Common_TopBarScreen@2", "Common_FooterScreen@2"}));
  n.events.clear();
  n.views.Show(ViewType::Menu_DeckScreen);
  EXPECT_EQ(n.Shown(), (std::vector<std::string>{"Menu_DeckScreen@1", "Common_TopBarScreen@2", "Common_FooterScreen@2"}));
  // Only the two main screens appear here. The companions leave and return without an
  // announcement, so a listener can't follow them through Events.
  EXPECT_EQ(n.events, (std::vector<std::string>{"Close Menu_MainMenuScreen", "Open Menu_DeckScreen"}));
  EXPECT_EQ(n.views.Main.Get(), ViewType::Menu_DeckScreen);
  EXPECT_EQ(n.views.history, (std::vector<ViewType>{ViewType::Menu_MainMenuScreen, ViewType::Menu_DeckScreen}));
  // The companions are bound to the facade itself.
  const auto topBar = n.views.GetViewManager().Find(ViewType::Common_TopBarScreen);
  EXPECT_TRUE(topBar->Model.Same(n.views.SelfModel()));
}

TEST(Views, BackShowsThePreviousMainViewWithoutAddingHistory) {
  Navigation n;
  int backs = 0;
  n.views.GetViewManager().OnBackEvent.AddListener([&backs](const int&) { ++backs; });
  n.views.Show(ViewType::Game_CoreGameScreen);
  n.views.Show(ViewType::Game_BattleResultsScreen, std::make_shared<int>(1));
  EXPECT_TRUE(n.views.CanBack());
  // The history goes from two entries to one: the results screen is dropped and the core game
  // screen is shown without being appended a second time.
  n.views.OnBack();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(n.views.Main.Get(), ViewType::Game_CoreGameScreen);
  EXPECT_EQ(n.views.history, (std::vector<ViewType>{ViewType::Game_CoreGameScreen}));
  n.views.OnBack();  // one entry: only the top view hears it
  // The back event is raised even though there is no earlier view to go to, so its count rises
  // while Main and the history stay as they were.
  EXPECT_EQ(backs, 2);
  EXPECT_EQ(n.views.Main.Get(), ViewType::Game_CoreGameScreen);
  EXPECT_FALSE(n.views.CanBack());
}

TEST(Views, ShowingTheMainViewAgainRebuildsItAndRepeatsItInTheHistory) {
  Navigation n;
  n.views.Show(ViewType::Game_CoreGameScreen);
  // Kept to compare instances, since the view type is the same before and after and could not show
  // that the view was rebuilt.
  const auto before = n.views.GetViewManager().Find(ViewType::Game_CoreGameScreen);
  n.events.clear();
  n.mainChanges = 0;
  n.views.Show(ViewType::Game_CoreGameScreen);
  EXPECT_EQ(n.events, (std::vector<std::string>{"Close Game_CoreGameScreen", "Open Game_CoreGameScreen"}));
  EXPECT_NE(n.views.GetViewManager().Find(ViewType::Game_CoreGameScreen), before);
  // Main holds the same value before and after, so its listeners hear nothing, while the events
  // and the history both record the second request.
  EXPECT_EQ(n.mainChanges, 0);
  EXPECT_EQ(n.views.history.size(), 2u);
}

// A request made while the manager's list notifies (a view's bind) waits and runs right after
// the change in progress, with the arguments it was made with, the history flag included.
TEST(Views, ARequestFromInsideABindIsReplayedAfterwardsWithItsOwnHistoryFlag) {
  struct Case {
    bool addToHistory;
    std::vector<ViewType> history;
  };
  for (const Case& c : {Case{true, {ViewType::Game_CoreGameScreen, ViewType::Menu_SettingsScreen}},
                        Case{false, {ViewType::Game_CoreGameScreen}}}) {
    Navigation n;
    bool asked = false;
    // AddAfter is raised while the outer Show is still changing the list, which is the moment a
    // view's bind would make its own request. The asked flag limits this to one request per case.
    n.views.GetViewManager().List.AddListener([&](const ObsEventType& type, const auto& data) {
      if (type != ObsEventType::AddAfter || data.Element->ViewId != ViewType::Game_CoreGameScreen || asked) return;
      asked = true;
      n.views.Show(ViewType::Menu_SettingsScreen, nullptr, ViewLayer::Main, c.addToHistory);
      // Checked inside the notification: a count of 1 here proves that the request was queued and
      // not carried out in the middle of the list change.
      EXPECT_EQ(n.views.PendingCount(), 1u);
    });
    n.views.Show(ViewType::Game_CoreGameScreen);
    // The queue is already drained when the outer Show returns, so the caller sees the settings
    // screen as Main and never has to trigger the replay itself.
    EXPECT_EQ(n.views.PendingCount(), 0u);
    EXPECT_EQ(n.views.Main.Get(), ViewType::Menu_SettingsScreen);
    // With the flag false, the settings screen still becomes Main, but the history keeps only the
    // core game screen. If the replay lost the flag, one of the two cases would fail.
    EXPECT_EQ(n.views.history, c.history) << "addToHistory " << c.addToHistory;
    EXPECT_EQ(n.events, (std::vector<std::string>{"Open Game_CoreGameScreen", "Close Game_CoreGameScreen",
                                                  "Open Menu_SettingsScreen"}));
  }
}

TEST(Views, MatchOnlyViewsAreRefusedOnMainOutsideAMatch) {
  Navigation n;
  // Playing is false here, so the request is dropped without an exception, an event or an entry in
  // the list.
  n.views.Show(ViewType::Popup_MenuPopup, nullptr, ViewLayer::Main);
  EXPECT_TRUE(n.Shown().empty());
  EXPECT_TRUE(n.events.empty());
  // The same view is accepted on the popup layer while Playing is still false: the restriction
  // concerns the Main layer alone.
  n.views.Show(ViewType::Popup_MenuPopup, nullptr, ViewLayer::Popups);
  EXPECT_EQ(n.Shown(), (std::vector<std::string>{"Popup_MenuPopup@3"}));
  n.playing.Set(true);
  n.views.Show(ViewType::Popup_TileInfoPopup, std::make_shared<int>(1), ViewLayer::Main);
  EXPECT_EQ(n.views.Main.Get(), ViewType::Popup_TileInfoPopup);
}

TEST(Views, ClosingTheLastPopupIsAnnouncedOnceBeforeItsClose) {
  Navigation n;
  n.views.Show(ViewType::Popup_HelpPopup, nullptr, ViewLayer::Popups);
  n.views.Show(ViewType::Popup_MenuPopup, nullptr, ViewLayer::Popups);
  n.events.clear();
  n.views.HidePopup();  // the topmost
  n.views.Hide(ViewType::Popup_HelpPopup);
  // Hiding a view that isn't shown still announces a Close for it, but no second AllPopupsClosed,
  // since the last popup went with the call before.
  n.views.Hide(ViewType::Popup_CityInfoPopup);  // not shown
  // The first close leaves the help popup up, so nothing else is announced with it. The second
  // empties the layer, and AllPopupsClosed, naming the popup that is about to go, comes ahead of
  // its Close.
  EXPECT_EQ(n.events, (std::vector<std::string>{"Close Popup_MenuPopup", "AllPopupsClosed Popup_HelpPopup",
                                                "Close Popup_HelpPopup", "Close Popup_CityInfoPopup"}));
  EXPECT_TRUE(n.views.IsAllPopupViewClosed());
}

TEST(Views, RemovingTheViewsAboveMainLeavesMainAlone) {
  Navigation n;
  n.views.Show(ViewType::Game_CoreGameScreen);
  n.views.Show(ViewType::Popup_HelpPopup, nullptr, ViewLayer::Popups);
  n.views.Show(ViewType::Toast_ToastView, std::make_shared<std::string>("hi"), ViewLayer::Toast);
  EXPECT_EQ(n.views.GetTopView(), ViewType::Toast_ToastView);
  n.views.RemoveNotMainLayerViews();
  EXPECT_EQ(n.Shown(), (std::vector<std::string>{"Game_CoreGameScreen@1"}));
  EXPECT_EQ(n.views.GetMainView(), ViewType::Game_CoreGameScreen);
}

TEST(Views, LoadingScreens) {
  Navigation n;
  int calls = 0;
  n.views.ShowLoading(TransitionType::None, [&calls] { ++calls; });
  EXPECT_EQ(calls, 1);  // run at once without a cloud
  n.views.ShowLoadingWithTransition([&calls] { ++calls; });
  EXPECT_EQ(calls, 2);  // a loading screen is up already: no second one, the callback at once
  EXPECT_EQ(n.Shown(), (std::vector<std::string>{"Menu_LoadingScreen@5"}));
  n.views.HideLoading();
  EXPECT_FALSE(n.views.IsShownLoading());

  // No loading screen is up any more, so this time the transition screen is really shown and the
  // callback is held back: the count stays at 2.
  n.views.ShowLoadingWithTransition([&calls] { ++calls; });
  EXPECT_EQ(calls, 2);  // the transition screen runs it when its cloud has closed
  const auto screen = n.views.GetViewManager().Find(ViewType::Menu_LoadingTransitionScreen);
  ASSERT_NE(screen, nullptr);
  // Stands in for the screen's animation by calling the model's callback directly, which then runs
  // the action given to ShowLoadingWithTransition.
  screen->Model.Record<LoadingScreenData>()->FinishCloudCLosing();
  EXPECT_EQ(calls, 3);
  n.events.clear();
  n.views.HideLoading();  // the screen animates out and hides itself
  EXPECT_EQ(n.events, (std::vector<std::string>{"CloseLoading Menu_LoadingTransitionScreen"}));
  // HideLoading only announces the wish to close for a transition screen; the view remains in the
  // list until it hides itself, so callers must not take it as gone.
  EXPECT_TRUE(n.views.IsShownLoading());
  EXPECT_TRUE(n.views.history.empty());
}

TEST(Views, TheInfoPopupCarriesAButtonPerActionGiven) {
  Navigation n;
  int pressed = 0;
  // Three label and action pairs are passed, but only the first has an action. The label "No"
  // comes with a null action and so gets no button; the last argument becomes Closeable.
  n.views.ShowInfoPopup("Quit?", "The match is lost.", "Yes", [&pressed] { ++pressed; }, "No", nullptr, nullptr, false);
  const auto popup = n.views.GetViewManager().Find(ViewType::Popup_InfoPopupView);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Layer, ViewLayer::Popups);
  const auto data = popup->Model.Record<InfoPopupData>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Title, "Quit?");
  EXPECT_FALSE(data->Closeable);
  ASSERT_EQ(data->Buttons.Count(), 1);
  EXPECT_EQ(data->Buttons[0]->Text, "Yes");
  data->Buttons[0]->Action();
  EXPECT_EQ(pressed, 1);
}

TEST(Views, TheCoresErrorPopupRequestArrivesTyped) {
  Navigation n;
  auto data = std::make_shared<Core::ErrorPopupData>();
  // Goes through the core's interface with the core's own view and layer values, which the facade
  // has to turn into ViewType and ViewLayer. The model must arrive as the very same record, not as
  // a copy.
  static_cast<Core::IViewRequests&>(n.views).Show(Core::CoreViews::Popup_ErrorPopupView, data, Core::CoreViews::Toast, true);
  const auto popup = n.views.GetViewManager().Find(ViewType::Popup_ErrorPopupView);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Layer, ViewLayer::Toast);
  EXPECT_EQ(popup->Model.Record<Core::ErrorPopupData>(), data);
}

TEST(Views, DefaultModelsAndTheirAbsence) {
  // A bare facade, because Navigation installs a DefaultModels function that answers for any view
  // type and would hide a missing model.
  Views views;
  EXPECT_EQ(*views.ResolveModel(ViewType::Popup_TournamentPopup).ValueOf<bool>(), true);
  EXPECT_EQ(*views.ResolveModel(ViewType::Popup_TribalTokensFlawPopup).ValueOf<int>(), 0);
  EXPECT_TRUE(views.ResolveModel(ViewType::Test_Capture).Same(views.SelfModel()));
  try {
    views.Show(ViewType::Popup_UnitInfoPopup, nullptr, ViewLayer::Popups);
    FAIL() << "shown without a model";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "can't resolve model for type Popup_UnitInfoPopup");
  }
  // The model is resolved before anything changes, so a failed Show leaves both the list and Main
  // untouched.
  EXPECT_EQ(views.GetViewManager().List.Count(), 0);
  EXPECT_EQ(views.Main.Get(), ViewType::None);
}

TEST(ViewTypeRules, CompanionsLayersAndMatchOnlyViews) {
  using E = ViewTypeExtension;
  // Compared as an ordered list: the top bar has to come before the footer.
  const std::vector<ViewType> both{ViewType::Common_TopBarScreen, ViewType::Common_FooterScreen};
  for (ViewType t : {ViewType::Menu_MainMenuScreen, ViewType::Menu_ShopScreenView, ViewType::Menu_UpcomingScreen,
                     ViewType::Menu_DebugDeckScreen}) {
    const auto deps = E::GetDependency(t);
    EXPECT_EQ(std::vector<ViewType>(deps.begin(), deps.end()), both) << ViewTypeName(t);
  }
  for (ViewType t : {ViewType::Menu_IntroScreen, ViewType::Menu_LoadingScreen, ViewType::Menu_LoadingTransitionScreen,
                     ViewType::Game_CoreGameScreen, ViewType::Common_TopBarScreen}) {
    EXPECT_TRUE(E::GetDependency(t).empty()) << ViewTypeName(t);
  }
  ASSERT_EQ(E::GetDependency(ViewType::Menu_DebugScreen).size(), 1u);
  EXPECT_EQ(E::GetDependency(ViewType::Menu_DebugScreen)[0], ViewType::Common_FooterScreen);
  EXPECT_EQ(E::ResolveLayer(ViewType::Common_FooterScreen), ViewLayer::OverMain);
  // A popup type resolves to Main by default, which is why the cases above pass ViewLayer::Popups
  // explicitly.
  EXPECT_EQ(E::ResolveLayer(ViewType::Popup_HelpPopup), ViewLayer::Main);

  // 55 listed match-only types plus the four numbers outside 1..155 other than the debug deck
  // (the rewarded ad, 156, among them: it shows on the popup layer, where this does not apply).
  int refused = 0;
  for (ViewType t : AllViewTypes()) refused += E::IsAllowedMain(t, false) ? 0 : 1;
  // 59 of the 151 types are refused, which leaves 92 allowed on Main outside a match. A new view
  // type changes the total below and, if it is match-only, this count too.
  EXPECT_EQ(refused, 55 + 4);
  EXPECT_TRUE(E::IsAllowedMain(ViewType::Menu_DebugDeckScreen, false));
  EXPECT_FALSE(E::IsAllowedMain(ViewType::Popup_WaitingPopup, false));
  EXPECT_TRUE(E::IsAllowedMain(ViewType::Popup_WaitingPopup, true));
  EXPECT_EQ(AllViewTypes().size(), 151u);
}

TEST(Toasts, OneAtATimeInTheOrderAsked) {
  Navigation n;
  std::vector<std::function<void()>> posted;
  bool mainThread = true;
  Toasts toasts(
      n.views, [](std::int32_t hash) -> const std::string* {
        // Static because the look-up returns a pointer, which has to stay valid after the function
        // has returned.
        static const std::string text = "Saved";
        return hash == 7 ? &text : nullptr;
      },
      [&posted](std::function<void()> f) { posted.push_back(std::move(f)); }, [&mainThread] { return mainThread; });
  auto shownText = [&] {
    const auto toast = n.views.GetViewManager().Find(ViewType::Toast_ToastView);
    return toast ? *toast->Model.Record<std::string>() : std::string("-");
  };
  toasts.ShowToast(std::string("one"));
  toasts.ShowToast(std::string("two"));
  toasts.ShowToast(7);
  toasts.ShowToast(8);  // no text for that key
  toasts.ShowToast(std::string());
  EXPECT_EQ(shownText(), "one");
  // "one" is on screen and so no longer waits. The unknown key 8 and the empty string are dropped
  // and take no place in the queue.
  EXPECT_EQ(toasts.Waiting(), (std::vector<std::string>{"two", "Saved"}));
  for (const char* expected : {"two", "Saved", "-"}) {
    n.views.Hide(ViewType::Toast_ToastView);
    // The queue moves on when it is told that the toast is hidden. The third round finds nothing
    // waiting, so no toast is shown.
    toasts.OnToastHide();
    EXPECT_EQ(shownText(), expected);
  }

  mainThread = false;  // asked from a worker: placed on the main thread's next update
  toasts.ShowToast(std::string("late"));
  EXPECT_EQ(shownText(), "-");
  ASSERT_EQ(posted.size(), 1u);
  mainThread = true;
  // Runs the posted function as the main thread would; the flag is set back first so that the
  // thread check lets the toast through.
  posted[0]();
  EXPECT_EQ(shownText(), "late");
}

}  // namespace
}  // namespace Torvane::Core::View::Testing
