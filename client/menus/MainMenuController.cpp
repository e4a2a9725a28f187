/*
 * Hands the menu model to the page views and ties the pager to it: the model's current screen
 * picks the starting page, and page changes go back through SwitchTab. The menu bound last is the
 * active instance, which the static deck shortcut uses.
 */
#include "menus/MainMenuController.h"

namespace Torvane::Quarn::View {

Core::View::ViewModel MainMenuController::SampleModel() const {
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void MainMenuController::OnBind() {
  Core::Adapters::Menu* menu = Model();
  BindBindable(menu, navigationBarView);
  for (auto* upcoming : upcomingScreenViews) BindBindable(menu, upcoming);
  BindBindable(menu, landsScreenUiView);
  BindBindable(menu, deckViewController);
  BindBindable(menu, shopScreenView);
  BindBindable(menu, journeyView);
  BindBindable(menu, lobbyPageView);
  BindBindable(menu, roomsNotificationsButtonView);
  activeInstance_ = this;
  // Another main menu may have bound since; its entry must survive this one's unbinding.
  AddUnbind([this] {
    if (activeInstance_ == this) activeInstance_ = nullptr;
  });
  if (screenSwipe == nullptr || menu == nullptr) return;
  // MenuScreen counts from 1 and the pager from 0: screen 3 opens page 2, and the listener adds
  // the 1 back.
  screenSwipe->startingScreen = static_cast<int>(menu->CurrentMenuScreen.Get()) - 1;
  ScreenSwipe* swipe = screenSwipe;
  const auto key = swipe->onScreenChanged.AddListener(
      [menu, swipe](int) { menu->SwitchTab(static_cast<Core::Adapters::MenuScreen>(swipe->currentScreen + 1)); });
  // The pager may be gone before the unbinding runs, so it is looked up again then.
  Platform::ObjectRef<ScreenSwipe> ref(swipe);
  AddUnbind([ref, key] {
    if (auto* s = ref.Get()) s->onScreenChanged.RemoveListener(key);
  });
  // Shown again from the pool: the pager has started already and opens on the page named now.
  if (swipe->Started()) swipe->JumpToStart();
}

void MainMenuController::SwitchActiveToDeck() {
  if (activeInstance_ != nullptr) activeInstance_->SwitchToScreen(Core::Adapters::MenuScreen::Deck);
}

void MainMenuController::SwitchToScreen(Core::Adapters::MenuScreen screen) {
  if (screenSwipe != nullptr) screenSwipe->GoToScreen(screen);
}

MainMenuController::MainMenuController() = default;
MainMenuController::~MainMenuController() {
  if (activeInstance_ == this) activeInstance_ = nullptr;
}

}  // namespace Torvane::Quarn::View
