#include "menus/LandsScreenUiView.h"

#include <functional>
#include <memory>

#include "menus/LandsScreenController.h"
#include "menu_tutorial/TutorialLock.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "menus/ScreenSwipe.h"
#include "meta_adapters/Profile.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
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
  // With the lands board the fortress is the board's city land.
  if (fortressButton != nullptr) {
    fortressButton->Object().SetActive(services != nullptr && services->MetaBuildings != nullptr && services->Lands == nullptr &&
                                       services->Has(ViewType::Menu_FortressScreen));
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
  BindBoard(menu);
  BindAsyncGameButton();
}

void LandsScreenUiView::BindAsyncGameButton() {
  if (asyncGameButton == nullptr) return;
  const auto* services = MenuContext::Current();
  const auto* profile = services != nullptr ? services->Profile : nullptr;
  const auto meta = profile != nullptr ? profile->PlayerMeta.Get() : nullptr;
  asyncGameButton->Object().SetActive(meta != nullptr && meta->IsDeveloper && services->Lands != nullptr &&
                                      services->Has(ViewType::Popup_LandDebugGamePopup));
  // The template's lock (the raids' tour): a press while locked says why.
  auto* lock = asyncGameButton->Object().GetComponent<Core::Tutorial::TutorialLock>();
  Platform::ObjectRef<Core::Tutorial::TutorialLock> ref(lock);
  BindClick(asyncGameButton, [ref] {
    auto* l = ref.Get();
    if (l != nullptr && l->GetIsLocked()) {
      MenuToast(l->GetLockedMessage());
      return;
    }
    if (auto* views = Core::View::Views::Current()) views->Show(ViewType::Popup_LandDebugGamePopup, ViewModel::Value(true), ViewLayer::Popups, true);
  });
}

void LandsScreenUiView::BindBoard(Core::Adapters::Menu* menu) {
  const auto* services = MenuContext::Current();
  // The raids start from the raid deck screen: without it the button would lead nowhere.
  if (raidButton != nullptr) {
    raidButton->Object().SetActive(services != nullptr && services->Lands != nullptr && services->Has(ViewType::Menu_RaidDeckScreen));
  }
  if (services == nullptr || services->Lands == nullptr) return;
  auto* board = board_.Get();
  if (board == nullptr) {
    // A root of the 3D scene, not a part of the interface; made inactive so that it wakes with
    // its links set.
    auto& object = Host().NewObject("LandsBoard");
    object.SetActive(false);
    board = &object.AddComponent<Menu::Lands::LandsScreenController>();
    board_ = board;
    board->screenSwipe = Object().GetComponentInParent<ScreenSwipe>();
    // The menu's backdrop: the picture of the screen the pager stands in.
    if (board->screenSwipe != nullptr && board->screenSwipe->GetTransform().Parent() != nullptr) {
      board->backdrop = board->screenSwipe->GetTransform().Parent()->Object().GetComponent<Platform::UI::Image>();
    }
  }
  board->raidButton = raidButton;
  board->raidButtonTutorialLock = RaidButtonLock();
  board->fortressIndicator = fortressIndicator;
  board->metaBuildingsAdapter = services->MetaBuildings;
  board->landsAdapter = services->Lands;
  board->navigation = NavigationOf(menu);
  board->Object().SetActive(true);
  board->Bind(menu);
}

// The raid button's lock, as the page's template places it (none: the raids are open).
Core::Tutorial::TutorialLock* LandsScreenUiView::RaidButtonLock() {
  return raidButton != nullptr ? raidButton->Object().GetComponent<Core::Tutorial::TutorialLock>() : nullptr;
}

void LandsScreenUiView::OnUnbind() {
  auto* board = board_.Get();
  if (board == nullptr) return;
  board->Unbind();
  board->Object().SetActive(false);
}

void LandsScreenUiView::OnDestroy() {
  BindableMono::OnDestroy();
  if (auto* board = board_.Get()) Host().Destroy(board->Object());
  board_ = nullptr;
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
