#pragma once
// The main menu (Menu_MainMenuScreen): the pager with the five pages, the navigation bar, the
// Lands page's overlay, the Deck page, the open-room button and the Upcoming view of each page
// whose screen is not built yet. It opens on the page the menu state names
// (Menu::CurrentMenuScreen) and writes every page the pager reports back to it; it does not
// follow later changes of that state (SwitchToScreen moves it).
#include <string>
#include <vector>

#include "menus/DeckViewController.h"
#include "menus/JourneyView.h"
#include "menus/LandsScreenUiView.h"
#include "menus/LobbyPageView.h"
#include "menus/MenuRecord.h"
#include "menus/NavigationBarView.h"
#include "menus/RoomsNotificationsButtonView.h"
#include "menus/ScreenSwipe.h"
#include "menus/ShopScreenView.h"
#include "menus/UpcomingScreenView.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View {

#define TORVANE_MAIN_MENU_CONTROLLER_LINKS(L)         \
  L(ScreenSwipe, screenSwipe)                         \
  L(Menu::MainMenu::NavigationBarView, navigationBarView) \
  L(Platform::Templates::ListOf<Menu::UpcomingScreenView>, upcomingScreenViews) \
  L(Menus::LandsScreenUiView, landsScreenUiView) \
  L(Menu::Deck::DeckViewController, deckViewController) \
  L(CommonElements::RoomsNotificationsButtonView, roomsNotificationsButtonView) \
  L(Menu::Shop::ShopScreenView, shopScreenView) \
  L(Menu::Journey::JourneyView, journeyView) \
  L(LobbyView::LobbyPageView, lobbyPageView)
class MainMenuController final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  MainMenuController();
  ~MainMenuController() override;
  TORVANE_VIEW_LINKS(TORVANE_MAIN_MENU_CONTROLLER_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // Slides to the screen's page with its tab selected, as a tap on the tab does.
  void SwitchToScreen(Core::Adapters::MenuScreen screen);
  // The main menu bound now, or null.
  static MainMenuController* ActiveInstance() { return activeInstance_; }
  // The empty-deck warning's road to the deck: the bound main menu slides to its Deck page
  // (nothing without one). The game installs it as EmptyDeckWarningPopupView::OpenDeck.
  static void SwitchActiveToDeck();

 protected:
  void OnBind() override;

 private:
  static inline MainMenuController* activeInstance_ = nullptr;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

TORVANE_LINK_RECORD(MainMenuControllerData, MainMenuController, TORVANE_MAIN_MENU_CONTROLLER_LINKS,
                    "Torvane.Quarn.View.MainMenuControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
