/*
 * Runs a countdown from frame time and opens the upgrade screen on a click. OnBind looks up the
 * buildings adapter, and SetupTimer then decides whether the countdown shows, again after each
 * completed sync. Update counts untilTick_ down and calls Tick, which writes the label and the
 * bar. SetupTimer and Tick call each other, but both test IsUpgrading first, so the calls end.
 */
#include "menus/HarbourAndShipUpgradeButtonView.h"

#include <algorithm>

#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "meta_adapters/HarbourAndShipUpgradeController.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/Profile.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menu::Raid {

using BuildingType = CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum;
using Core::Adapters::ProfileEventType;

HarbourAndShipUpgradeButtonView::HarbourAndShipUpgradeButtonView() = default;
HarbourAndShipUpgradeButtonView::~HarbourAndShipUpgradeButtonView() = default;

// The model is a pointer, so the sample is static to outlive this call.
Core::View::ViewModel HarbourAndShipUpgradeButtonView::SampleModel() const {
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void HarbourAndShipUpgradeButtonView::OnBind() {
  Core::Adapters::Menu* menu = Model();
  // The menu's own views come first; the current ones serve when the menu or its views are null.
  BindClick(showUpgradeScreenButton, [menu] {
    Core::View::IViews* views = menu != nullptr && menu->views != nullptr ? menu->views : Core::View::Views::Current();
    if (views != nullptr) {
      views->Show(Core::View::ViewType::Menu_HarbourAndShipUpgradeScreen, Core::View::ViewModel::Value(menu), Core::View::ViewLayer::Main,
                  true);
    }
  });
  const auto* services = Menus::MenuContext::Current();
  buildings_ = services != nullptr ? services->MetaBuildings : nullptr;
  // Cleared before SetupTimer, so a rebind during an upgrade counts as a fresh start and ticks at
  // once.
  isTimerWorks = false;
  SetupTimer();
  if (buildings_ != nullptr && buildings_->profile != nullptr) {
    BindEnumEvent(buildings_->profile->ProfileEvents, [this](const ProfileEventType& type, const std::any&) {
      if (type == ProfileEventType::SyncCompleted) SetupTimer();
    });
  }
}

void HarbourAndShipUpgradeButtonView::OnUnbind() {
  isTimerWorks = false;
  buildings_ = nullptr;
}

// False without an adapter, which is why Tick can use buildings_ after this test alone.
bool HarbourAndShipUpgradeButtonView::IsUpgrading() const {
  if (buildings_ == nullptr) return false;
  const auto& controller = buildings_->GetHarbourAndShipUpgradeController();
  return controller.IsHarbourUpgradeNow() || controller.IsShipUpgradeNow();
}

void HarbourAndShipUpgradeButtonView::SetupTimer() {
  if (IsUpgrading()) {
    if (endUpgradeTimer != nullptr) endUpgradeTimer->SetActive(true);
    // A sync that lands while the countdown runs leaves untilTick_ as it is, so the interval is
    // not restarted.
    if (!isTimerWorks) {
      // The first run at once, then one every interval.
      isTimerWorks = true;
      // At least 0.1 s, so a stored interval of 0 does not tick on every frame.
      untilTick_ = std::max(static_cast<float>(timerUpdateInterval), 0.1f);
      Tick();
    }
    return;
  }
  isTimerWorks = false;
  if (endUpgradeTimer != nullptr) endUpgradeTimer->SetActive(false);
}

void HarbourAndShipUpgradeButtonView::Update() {
  if (!IsBound() || !isTimerWorks) return;
  untilTick_ -= Host().DeltaTime();
  if (untilTick_ > 0) return;
  // Added rather than assigned, to carry the overshoot: 0.02 s left and a 0.05 s frame give -0.03,
  // so the next tick is due in 0.97 s. After a long frame the missed ticks follow one per frame.
  untilTick_ += std::max(static_cast<float>(timerUpdateInterval), 0.1f);
  Tick();
}

void HarbourAndShipUpgradeButtonView::Tick() {
  // The upgrade ended since the last tick; SetupTimer now takes its hiding branch and stops the
  // countdown.
  if (!IsUpgrading()) {
    SetupTimer();
    return;
  }
  auto& controller = buildings_->GetHarbourAndShipUpgradeController();
  const bool harbour = controller.IsHarbourUpgradeNow();
  const BuildingType type = harbour ? BuildingType::Harbor : BuildingType::Ship;
  const double remaining = std::max(controller.GetRemainingUpgradeTime(type).TotalSeconds(), 0.0);
  Popups::SetText(elapsedUpgradeTimeLabel, ::Common::Utils::ReadableAbbreviationTimeFormatter::GetFormattedTime(
                                               ::Common::Quarn::Utils::ViewsUtils::Locale(), remaining));
  const auto* next = harbour ? static_cast<const CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsBaseSecondaryLevelItemSettings*>(
                                   controller.GetNextLevelHarbourSettings().get())
                             : controller.GetNextLevelShipSettings().get();
  const double total = next != nullptr && next->UpgradeSettings ? next->UpgradeSettings->TimeUpgrade.TotalSeconds() : 0.0;
  if (upgradeProgressIndicator != nullptr) {
    // 90 s left of 360 s fills 0.25. An unknown or zero total gives an empty bar instead of a
    // division by zero, and the clamp holds a remainder above the total at a full bar.
    upgradeProgressIndicator->SetFillAmount(total > 0 ? static_cast<float>(std::clamp(remaining / total, 0.0, 1.0)) : 0.f);
  }
}

}  // namespace Torvane::Quarn::View::Menu::Raid
