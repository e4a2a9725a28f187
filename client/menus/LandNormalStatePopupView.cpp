/*
 * Fills the labels once when a land model is bound, then rewrites only the attack countdown from
 * Update. The adapter, settings and clock are looked up through MenuContext at each use and may be
 * absent, in which case the popup shows less but can still be closed. Both buttons end in GoBack,
 * which announces a newly won land before it hides the popup.
 */
#include "menus/LandNormalStatePopupView.h"

#include "match_popups/PopupHelpers.h"
#include "menus/LandModelFacts.h"
#include "menus/MenuContext.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/LandsHelper.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_client/SynchronizedTime.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

using Core::Adapters::LandsHelper;
using Core::View::ViewType;
using Menu::Lands::LandModelFacts;
using Status = CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;

namespace {

Core::Adapters::LandGameAdapter* Lands() {
  const auto* services = MenuContext::Current();
  return services != nullptr ? services->Lands : nullptr;
}

// Null when the context, the adapter, its presets or the settings themselves are missing; callers
// test this one pointer for all four.
const CommonsEntity::GameSettings::Land::LandsGameSettings* Settings() {
  auto* lands = Lands();
  return lands != nullptr && lands->presets != nullptr ? lands->presets->LandGameSettings.Get().get() : nullptr;
}

::Common::DateTime Now() {
  // Without an adapter or a synchronized clock the device's UTC time is used, so callers get a
  // time in either case.
  auto* lands = Lands();
  return lands != nullptr && lands->synchronizedTime != nullptr ? lands->synchronizedTime->GetSynchronizedTime()
                                                                : ::Common::DateTime::UtcNow();
}

}  // namespace

LandNormalStatePopupView::LandNormalStatePopupView() = default;
LandNormalStatePopupView::~LandNormalStatePopupView() = default;

void LandNormalStatePopupView::OnBind() {
  // The buttons are bound before the early return below, so the popup can be closed even without a
  // model or settings.
  BindClick(actionButton, [this] { GoBack(); });
  BindClick(backButton, [this] { GoBack(); });
  updateTimer = 0;
  const auto& model = Model();
  if (failedAttackedStateContainer != nullptr) failedAttackedStateContainer->SetActive(model && LandModelFacts::IsWasFailedAttacked(*model));
  // Hidden first and shown again only at the end, so the early return cannot leave the attack
  // block of an earlier land visible.
  if (attackedState != nullptr) attackedState->SetActive(false);
  const auto* settings = Settings();
  if (!model || !model->LandData || settings == nullptr) return;
  const auto& land = *model->LandData;
  // The same land.Rank picks the storage row further down.
  Popups::SetText(playerRank, std::to_string(land.Rank));
  const auto* statistic = land.LandInfo && land.LandInfo->StateStatistic ? land.LandInfo->StateStatistic.get() : nullptr;
  Popups::SetText(totalCities, std::to_string(statistic != nullptr ? statistic->CountCity : 0));
  Popups::SetText(unitLimits, std::to_string(statistic != nullptr ? statistic->TotalUnitLimitCount : 0));
  Popups::SetText(armyCamps, std::to_string(LandModelFacts::GetArmyCamp(*model)));
  Popups::SetText(castles, std::to_string(LandModelFacts::GetCastles(*model)));
  const auto perHour = LandModelFacts::RewardPerHour(*model, *settings);
  Popups::SetText(hammerGeneration, std::to_string(perHour ? perHour->Hammers : 0));
  // The storage text needs a row for the land's rank; without one the label keeps its text. With
  // 35 hammers accrued and a MaxHammersValue of 120 it reads "35/120".
  if (settings->GenerationLandReward) {
    const auto* row = settings->GenerationLandReward->Values.Find(static_cast<CommonsEntity::RankSystem::RankIdEnum>(land.Rank));
    if (row != nullptr && *row) {
      const auto accrued = LandsHelper::GetReward(*model, *settings, Now());
      Popups::SetText(storageHammer, std::to_string(accrued->Hammers) + "/" + std::to_string((*row)->MaxHammersValue));
    }
  }
  if (attackedState != nullptr) attackedState->SetActive(IsAttackedState());
  Popups::SetText(nameAttacked, LandModelFacts::GetPlayerIdAttacked(*model));
}

// Stricter than the check of the same name in LandModelFacts: the status must be attacked and the
// countdown still above zero. It also confirms the model and settings that Update dereferences.
bool LandNormalStatePopupView::IsAttackedState() const {
  const auto& model = Model();
  const auto* settings = Settings();
  return model && settings != nullptr && LandModelFacts::IsAttackedState(*model) &&
         LandModelFacts::GetTimeToEndAttack(*model, *settings, Now()).Ticks() > 0;
}

void LandNormalStatePopupView::Update() {
  if (!IsBound() || !IsAttackedState()) return;
  updateTimer += Host().DeltaTime();
  if (updateTimer < 1) return;
  // The part above one second is dropped, which does not make the countdown drift, because the
  // time left is computed from the clock and not from this timer.
  updateTimer = 0;
  const auto left = LandModelFacts::GetTimeToEndAttack(*Model(), *Settings(), Now());
  Popups::SetText(timeAttacked, ::Common::Utils::ReadableAbbreviationTimeFormatter(::Common::Quarn::Utils::ViewsUtils::Locale())
                                    .GetFormattedTimeFromSeconds(left.TotalSeconds()));
}

void LandNormalStatePopupView::GoBack() {
  // The model is held locally, so the flag below is cleared on the same model that went out with
  // the event, even if a handler binds another one.
  const auto model = Model();
  if (model && model->IsNewLand) {
    // The land just won arrives on the board once.
    if (auto* lands = Lands()) lands->ChangeLandEvent.Fire(Core::Adapters::LandEventType::New, model);
  }
  // Cleared after the event, so handlers still see the land as new, and a second closing does not
  // announce it again.
  if (model) model->IsNewLand = false;
  if (auto* views = Core::View::Views::Current()) views->Hide(ViewType::Popup_LandNormalStatePopup);
}

}  // namespace Torvane::Quarn::View::Menus
