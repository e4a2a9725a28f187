/*
 * Shows the fortress's state over the city and counts down a running upgrade. OnBind takes the
 * controller from the model, draws everything once and redraws after each completed profile sync.
 * UpdateIndicator decides whether the countdown runs; Update then calls Tick at each interval, and
 * Tick stops the countdown when the upgrade is over. controller_ is dropped on unbind, which is
 * why ShowLabel and IsUpgrading test it.
 */
#include "menus/FortressIndicator.h"

#include <algorithm>

#include "app/StringHelper.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/FortressController.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/MetaTechnologiesAdapter.h"
#include "meta_adapters/Profile.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Menu::Lands {

using Core::Adapters::ProfileEventType;
using Tribe = CommonsEntity::CoreGame::TribesEnum;

FortressIndicator::FortressIndicator() = default;
FortressIndicator::~FortressIndicator() = default;

Core::View::ViewModel FortressIndicator::SampleModel() const {
  // Static, because the model carries a plain pointer that has to stay valid after the return.
  static Core::Adapters::MetaBuildingsAdapter sample;
  return Core::View::ViewModel::Value(&sample);
}

void FortressIndicator::OnBind() {
  auto* buildings = Model();
  // Set before the fills below: with no controller ShowLabel returns early and IsUpgrading answers
  // false.
  controller_ = &buildings->GetFortressController();
  ShowIcon();
  ShowLabel();
  if (upgradeIndicatorContainer != nullptr) upgradeIndicatorContainer->SetActive(false);
  // A flag left set would make UpdateIndicator return before its first Tick.
  isIndicationUpdate = false;
  UpdateIndicator();
  if (auto* profile = buildings->profile) {
    BindHolderEvent(&profile->SelectedTribe, [this](auto&, const Tribe&, const Tribe&) { ShowIcon(); });
    BindEnumEvent(profile->ProfileEvents, [this](const ProfileEventType& type, const std::any&) {
      if (type != ProfileEventType::SyncCompleted) return;
      ShowLabel();
      ShowIcon();
      UpdateIndicator();
    });
  }
  const auto* services = Menus::MenuContext::Current();
  auto* technologies = services != nullptr ? services->MetaTechnologies : nullptr;
  if (technologies != nullptr) {
    BindHolderEventNotify(&technologies->IsTechAvailableToPurchasePresent, [this](auto&, const bool& present, const bool&) {
      if (badge != nullptr) badge->SetActive(present);
    });
  } else if (badge != nullptr) {
    badge->SetActive(false);
  }
}

void FortressIndicator::OnUnbind() {
  Stop();
  controller_ = nullptr;
}

void FortressIndicator::ShowIcon() {
  const auto* icons = Popups::PopupContext::Icons();
  const auto* profile = Model() != nullptr ? Model()->profile : nullptr;
  if (icons == nullptr) return;
  Tribe tribe = profile != nullptr ? profile->SelectedTribe.Get() : Tribe::Non;
  // With no profile or no tribe chosen, the European emblem is drawn.
  if (tribe == Tribe::Non) tribe = Tribe::Europeans;
  Popups::SetIcon(icon, icons->GetTribeIcon(tribe));
}

void FortressIndicator::ShowLabel() {
  if (controller_ == nullptr) return;
  // The controller counts levels from zero: level 0 is shown as 1.
  Popups::SetText(indicatorLabel, Core::StringHelper::Format(Menus::MenuText("TXT_LEVEL_ABBERVATION_WITH_VALUE"),
                                                             std::to_string(controller_->GetCurrentFortressLevel() + 1)));
}

bool FortressIndicator::IsUpgrading() const {
  // The flag alone is not enough: an upgrade still reported as running but with no time left
  // counts as over.
  return controller_ != nullptr && controller_->IsUpgradeNow() && controller_->GetRemainingUpgradeTime().TotalSeconds() > 0;
}

void FortressIndicator::UpdateIndicator() {
  if (!IsUpgrading()) {
    Stop();
    return;
  }
  if (upgradeIndicatorContainer != nullptr) upgradeIndicatorContainer->SetActive(true);
  // A sync during a running countdown ends here, so the wait for the next tick is not restarted.
  if (isIndicationUpdate) return;
  isIndicationUpdate = true;
  untilTick_ = TIMER_UPDATE_INTERVAL_IN_SECONDS;
  Tick();
}

void FortressIndicator::Update() {
  if (!IsBound() || !isIndicationUpdate) return;
  untilTick_ -= Host().DeltaTime();
  if (untilTick_ > 0) return;
  // Adding the interval keeps the overshoot: at -0.02 the next wait is 0.98 s, so ticks do not
  // drift. After a frame longer than the interval the wait can stay below zero, and the next frame
  // ticks again.
  untilTick_ += TIMER_UPDATE_INTERVAL_IN_SECONDS;
  Tick();
}

void FortressIndicator::Tick() {
  if (!IsUpgrading()) {
    Stop();
    UpdateIndicator();
    return;
  }
  totalUpgradeTimeInSeconds = static_cast<float>(controller_->GetNextLevelUpgradeTimeValueInSeconds());
  remainingUpgradeTimeInSeconds = static_cast<float>(controller_->GetRemainingUpgradeTime().TotalSeconds());
  elapsedUpgradeTime = totalUpgradeTimeInSeconds - remainingUpgradeTimeInSeconds;
  Popups::SetText(remainingUpgradeTimeLabel, ::Common::Utils::ReadableAbbreviationTimeFormatter::GetFormattedTime(
                                                 ::Common::Quarn::Utils::ViewsUtils::Locale(), remainingUpgradeTimeInSeconds));
  if (upgradeProgressBarIndicator != nullptr) {
    // A 600 s upgrade with 450 s left has 150 s spent, a share of 0.25. The test avoids a division
    // by zero, and the clamp holds the bar at 0 if the time left exceeds the total.
    const float share = totalUpgradeTimeInSeconds > 0 ? std::clamp(elapsedUpgradeTime / totalUpgradeTimeInSeconds, 0.f, 1.f) : 0.f;
    upgradeProgressBarIndicator->SetFillAmount(share);
  }
}

void FortressIndicator::Stop() {
  isIndicationUpdate = false;
  if (upgradeIndicatorContainer != nullptr) upgradeIndicatorContainer->SetActive(false);
}

}  // namespace Torvane::Quarn::View::Menu::Lands
