#include "menus/LandsScreenUiView.h"

#include <functional>
#include <memory>

#include "menus/MenuContext.h"
#include "meta_adapters/Profile.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

using Core::View::IViews;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;

namespace {

IViews* NavigationOf(Core::Adapters::Menu* menu) {
  if (menu != nullptr && menu->views != nullptr) return menu->views;
  return Core::View::Views::Current();
}

}  // namespace

ViewModel LandsScreenUiView::SampleModel() const {
  static Core::Adapters::Menu sample;
  return ViewModel::Value(&sample);
}

void LandsScreenUiView::OnBind() {
  Core::Adapters::Menu* menu = Model();
  IViews* views = NavigationOf(menu);
  const auto* services = MenuContext::Current();
  BindClick(questsButton, [views, services] {
    if (views == nullptr) return;
    // The quests screen's model is the match controller; without one the view-type rule gives it.
    auto* play = services != nullptr ? services->Play : nullptr;
    views->Show(ViewType::Menu_QuestsScreen, play != nullptr ? ViewModel::Value(play) : nullptr, ViewLayer::Main, true);
  });
  // The quests screen is still to come in some builds: its button is left out there.
  if (questsButton != nullptr && services != nullptr) questsButton->Object().SetActive(services->Has(ViewType::Menu_QuestsScreen));
  BindClick(laboratoryButton, [views] {
    if (views != nullptr) views->Show(ViewType::Menu_LaboratoryScreen, nullptr, ViewLayer::Main, true);
  });
  if (laboratoryButton != nullptr) {
    laboratoryButton->Object().SetActive(services != nullptr && services->MetaTechnologies != nullptr && services->Has(ViewType::Menu_LaboratoryScreen));
  }
  BindClick(fortressButton, [views, menu] {
    if (views != nullptr) views->Show(ViewType::Menu_FortressScreen, ViewModel::Value(menu), ViewLayer::Main, true);
  });
  if (fortressButton != nullptr) {
    fortressButton->Object().SetActive(services != nullptr && services->MetaBuildings != nullptr && services->Has(ViewType::Menu_FortressScreen));
  }
  // The harbour-and-ship screen stands on the menu state, as this page does.
  BindClick(harbourButton, [views, menu] {
    if (views != nullptr) views->Show(ViewType::Menu_HarbourAndShipUpgradeScreen, ViewModel::Value(menu), ViewLayer::Main, true);
  });
  if (harbourButton != nullptr) {
    harbourButton->Object().SetActive(services != nullptr && services->MetaBuildings != nullptr &&
                                      services->Has(ViewType::Menu_HarbourAndShipUpgradeScreen));
  }
  BindBindable(menu, pvpGameButtonView);
  BindBindable(menu, firstOfferButton);
  // The chest slots show the profile's pool; without a profile they keep the template's look.
  auto* profile = services != nullptr ? services->Profile : nullptr;
  if (profile != nullptr && profile->ChestPool) BindBindable(profile->ChestPool.get(), chestPoolView);
  isSinglePlayerButtonLocked = false;
  if (views != nullptr) {
    BindEnumEvent(views->Events, [this](const Core::View::ViewsEventType&, const ViewType&) { isSinglePlayerButtonLocked = false; });
  }
  auto* badge = services != nullptr ? services->QuestsBadge : nullptr;
  if (badge != nullptr) {
    BindHolderEventNotify(badge, [this](auto&, const bool& shown, const bool&) {
      if (questsBadge != nullptr) questsBadge->SetActive(shown);
    });
  } else if (questsBadge != nullptr) {
    questsBadge->SetActive(false);
  }
  BindClick(singlePlayerButton, [this] { OnSinglePlayerClick(); });
}

void LandsScreenUiView::OnSinglePlayerClick() {
  if (isSinglePlayerButtonLocked) return;
  Core::Adapters::Menu* menu = Model();
  IViews* views = NavigationOf(menu);
  if (views == nullptr) return;
  std::function<void()> start = [menu, views] {
    if (menu != nullptr) menu->GameModeHolder.Set(GameModeEnum::Singleplayer);
    views->Show(ViewType::Menu_GamePreferencesScreen, ViewModel::Value(GameModeEnum::Singleplayer), ViewLayer::Main, true);
  };
  const auto* services = MenuContext::Current();
  if (services != nullptr && services->IsNeedShowEmptyDeckPopup && services->IsNeedShowEmptyDeckPopup()) {
    views->Show(ViewType::Popup_EmptyDeckWarningPopup, ViewModel(std::make_shared<std::function<void()>>(std::move(start))),
                ViewLayer::Popups, false);
  } else {
    start();
  }
  isSinglePlayerButtonLocked = true;
}

LandsScreenUiView::LandsScreenUiView() = default;
LandsScreenUiView::~LandsScreenUiView() = default;

}  // namespace Torvane::Quarn::View::Menus
