/*
 * Shows the report of a destroyed land and handles its three buttons. OnBind connects the clicks
 * before it looks at the model, so back works without a report too. Restore waits for the server's
 * answer before it closes the popup, while Revenge records the land to raid, closes and moves on
 * to the raid deck screen.
 */
#include "menus/LandAttackedStatePopupView.h"

#include "data_keepers/Guid.h"
#include "match_popups/PopupHelpers.h"
#include "menus/LandModelFacts.h"
#include "menus/MenuContext.h"
#include "meta_adapters/LandGameAdapter.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using Menu::Lands::LandModelFacts;

namespace {

void Close() {
  if (auto* views = Core::View::Views::Current()) views->Hide(ViewType::Popup_LandAttackedStatePopup);
}

// Null while there are no menu services; both callers check for that.
Core::Adapters::LandGameAdapter* Lands() {
  const auto* services = MenuContext::Current();
  return services != nullptr ? services->Lands : nullptr;
}

}  // namespace

LandAttackedStatePopupView::LandAttackedStatePopupView() = default;
LandAttackedStatePopupView::~LandAttackedStatePopupView() = default;

void LandAttackedStatePopupView::OnBind() {
  BindClick(actionButton, [this] { Restore(); });
  BindClick(backButton, [] { Close(); });
  BindClick(revengeButton, [this] { Revenge(); });
  const auto& model = Model();
  const auto report = model ? LandModelFacts::GetDestroyLandResultData(*model) : nullptr;
  // With no model or no report the labels and the revenge button stay as they were.
  if (!report) return;
  if (revengeButton != nullptr) {
    revengeButton->Interactable = LandModelFacts::IsAvailableRevenge(*model);
    // The revenge is raided from the raid deck screen: without it the button would lead nowhere.
    const auto* services = MenuContext::Current();
    revengeButton->Object().SetActive(services == nullptr || services->Has(ViewType::Menu_RaidDeckScreen));
  }
  Popups::SetText(nameAttacker, report->PlayerName.value_or(""));
  Popups::SetText(citiesPlundered, std::to_string(report->CityDestroyed));
  Popups::SetText(unitsKilled, std::to_string(report->UnitKilled));
  Popups::SetText(looted, std::to_string(report->CountReceivedSacks));
}

void LandAttackedStatePopupView::Restore() {
  auto* lands = Lands();
  const auto model = Model();
  if (lands == nullptr || !model) return;
  // The callback holds the adapter and the model but not the popup, which may be gone by the time
  // the answer arrives.
  lands->RestoreLand(model->LandPositionEnum, [lands, model](auto, const std::shared_ptr<CommonsEntity::MetaGame::PlayerLands>& answer, std::int32_t) {
    // An answer without lands leaves the popup open.
    if (!answer) return;
    lands->ChangeLandEvent.Fire(Core::Adapters::LandEventType::New, model);
    Close();
  });
}

void LandAttackedStatePopupView::Revenge() {
  auto* lands = Lands();
  const auto model = Model();
  if (lands == nullptr || !model || !model->LandData || !model->LandData->LandInfo) return;
  model->LandData->LandInfo->History->RetributionAttack(::Common::Guid::NewGuid());
  // Set before the raid deck screen is shown, so the target is already there when the screen
  // opens.
  lands->CurrentRaidLand.Set(model);
  Close();
  const auto* services = MenuContext::Current();
  if (auto* views = Core::View::Views::Current()) {
    views->Show(ViewType::Menu_RaidDeckScreen, ViewModel::Value(services != nullptr ? services->Menu : nullptr), ViewLayer::Main, true);
  }
}

}  // namespace Torvane::Quarn::View::Menus
