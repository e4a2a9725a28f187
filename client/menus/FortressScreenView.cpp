/*
 * Fills the fortress screen from the buildings adapter and the profile, and keeps two countdowns
 * going while it is bound. OnBind wires the buttons first; then, if there is a fortress
 * controller, it fills everything through BindValues and repeats that after each completed profile
 * sync. BindValues calls the narrower fills and starts or stops the upgrade timer and the speed-up
 * cost. Update counts both down and calls their ticks, which reread the controller and stop
 * themselves once no upgrade runs. BindValues, BindTimer and the ticks rely on fortress being set.
 */
#include "menus/FortressScreenView.h"

#include <algorithm>
#include <any>

#include "app/Log.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/FortressController.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/MetaTechnologiesAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/text_builders/DescriptionCreators.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

namespace {

using Building = Core::Adapters::MetaBuildingsAdapter::BuildingType;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using Popups::SetText;
using TribesEnum = CommonsEntity::CoreGame::TribesEnum;

// The tribes there are: every value of the enumeration but Non.
constexpr int kTribes = 4;

void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
void Fraction(Platform::UI::Image* bar, int part, int whole) {
  // The cast comes before the division, which would otherwise be between integers: 3 of 4 gives
  // 0.75, not 0. A whole of zero or less gives an empty bar, a part above the whole a full one.
  if (bar != nullptr) bar->SetFillAmount(whole > 0 ? std::clamp(static_cast<float>(part) / whole, 0.0f, 1.0f) : 0.0f);
}
std::string Format(std::string_view key, const std::string& value) { return Core::StringHelper::Format(MenuText(key), value); }
std::string Time(double seconds) {
  return Common::Utils::ReadableAbbreviationTimeFormatter(::Common::Quarn::Utils::ViewsUtils::Locale()).GetFormattedTimeFromSeconds(seconds);
}
// An empty key stands for Non and for values not listed; BindTribe takes it as no tribe.
std::string TribeNameKey(TribesEnum tribe) {
  switch (tribe) {
    case TribesEnum::Persians: return "TXT_PERSIANS";
    case TribesEnum::Europeans: return "TXT_EUROPEANS";
    case TribesEnum::Japanese: return "TXT_JAPANESE";
    case TribesEnum::Tribal: return "TXT_TRIBAL";
    default: return {};
  }
}
Core::Adapters::MetaBuildingsAdapter* Buildings() {
  const auto* services = MenuContext::Current();
  return services != nullptr ? services->MetaBuildings : nullptr;
}
// The screen goes and the next one comes on the main layer, in the history, with the model its
// view type takes (the tribe screen and the laboratory read the menu state).
void Leave(ViewType next) {
  auto* views = Core::View::Views::Current();
  if (views == nullptr) return;
  views->Hide(ViewType::Menu_FortressScreen);
  views->Show(next, nullptr, ViewLayer::Main, true);
}

}  // namespace

ViewModel FortressScreenView::SampleModel() const {
  static Core::Adapters::Menu sample;
  return ViewModel::Value(&sample);
}

int FortressScreenView::TechnologiesInTree() {
  const auto* services = MenuContext::Current();
  const auto& meta = services != nullptr && services->Presets != nullptr ? services->Presets->MetaGameSettings.Get() : nullptr;
  // Without settings the total is 0, which Fraction turns into an empty bar.
  if (meta == nullptr) return 0;
  return static_cast<int>(std::count_if(meta->Technologies.begin(), meta->Technologies.end(), [](const auto& entry) {
    constexpr float unused = Core::Adapters::MetaTechnologiesAdapter::UNUSED_TECH_COORDINATE;
    // One unused coordinate is enough to leave an entry out. The comparison is exact, as the
    // marker is a fixed constant and not a computed position.
    return entry.second != nullptr && entry.second->X != unused && entry.second->Y != unused;
  }));
}

void FortressScreenView::OnBind() {
  auto* buildings = Buildings();
  fortress = buildings != nullptr ? &buildings->GetFortressController() : nullptr;
  // Hidden before the early return below, because without a fortress BindValues never runs to
  // decide it.
  Show(speedUpButton, false);
  // The menu is captured at bind time, while the views are looked up at each click.
  const auto openPopup = [menu = Model()] {
    if (auto* views = Core::View::Views::Current()) views->Show(ViewType::Popup_FortressUpgradePopup, ViewModel::Value(menu), ViewLayer::Popups, false);
  };
  BindClick(upgradeButton, openPopup);
  BindClick(speedUpButton, openPopup);
  BindClick(colletedTribesButton, [] { Leave(ViewType::Menu_TribeSelectionScreen); });
  BindClick(techTreeButton, [] { Leave(ViewType::Menu_LaboratoryScreen); });
  const auto* services = MenuContext::Current();
  auto* research = services != nullptr ? services->MetaTechnologies : nullptr;
  if (research != nullptr) {
    BindHolderEventNotify(&research->IsTechAvailableToPurchasePresent, [this](auto&, const bool& shown, const bool&) { Show(techTreeButtonBadge, shown); });
  } else {
    Show(techTreeButtonBadge, false);
  }
  if (fortress == nullptr) return;
  auto* profile = buildings->profile;
  // The list follows the profile's own: the profile outlives the screen.
  BindBindable(std::shared_ptr<::Common::DataKeepers::ObsList<std::shared_ptr<ResearchTechnology>>>(
                   std::shared_ptr<void>(), &profile->ResearchingTechnologies),
               techsListView);
  // A change in the research list is the cue to reread the count of opened technologies, which has
  // no subscription of its own here.
  BindListEvent(&profile->ResearchingTechnologies, [this](const auto&, const auto&) { BindTechnologies(); });
  BindValues();
  BindEnumEvent(profile->ProfileEvents, [this](const Core::Adapters::ProfileEventType& type, const std::any&) {
    if (type == Core::Adapters::ProfileEventType::SyncCompleted) BindValues();
  });
}

void FortressScreenView::OnUnbind() {
  // Cleared so that the next bind's BindTimer starts with a tick at once. The speed-up flag needs
  // no reset: BindValues sets it either way, and Update does nothing while unbound.
  isTimerWorks = false;
  Show(upgradeTimerContainer, false);
}

void FortressScreenView::BindValues() {
  auto* buildings = Buildings();
  const auto& current = *fortress->GetCurrentLevelSettings();
  const int level = fortress->GetCurrentFortressLevel();
  // Levels count from zero: level 0 reads as 1.
  SetText(levelLabel, Format("TXT_LEVEL_STRING_WITH_VALUE", std::to_string(level + 1)));
  SetText(startGoldInfo, Format("TXT_FORTRESS_START_GOLD_INFO", std::to_string(current.StartGold)));
  Fraction(startGoldIndicator, current.StartGold, fortress->GetMaxGoldValue());
  SetText(startTerritorySlotsInfo, Format("TXT_FORTRESS_SLOTS_INFO", std::to_string(current.TerritorySlots)));
  if (slotsIndicator != nullptr) {
    slotsIndicator->IsShowAvaliableSlots(false);
    // BindValues runs again on each sync, when the indicator may be bound already: it then gets
    // the fortress directly instead of going through BindBindable once more.
    if (slotsIndicator->IsBound()) {
      slotsIndicator->Bind(fortress);
    } else {
      BindBindable(fortress, slotsIndicator);
    }
  }
  const bool maxLevel = buildings->IsMaxLevelReached(Building::Fortress);
  if (maxLevel) Show(upgradeButton, false);
  Show(maxLevelReachedLabel, maxLevel);
  BindTribe();
  BindTechnologies();
  BindTimer();
  const bool upgrading = fortress->IsUpgradeNow();
  // The two buttons exclude each other: this one needs that no upgrade runs, the speed-up one that
  // an upgrade does. At the highest level this one stays hidden and no price is read.
  Show(upgradeButton, !maxLevel && !upgrading);
  if (!maxLevel && !upgrading) {
    SetText(upgradeCostLabel, Utils::PriceAsStringCreator().GetPriceFromHammersAndGoldBars(fortress->GetUpgradeCostInHammers(),
                                                                                           fortress->GetUpgradeCostInGold()));
  }
  if (upgrading) {
    Show(speedUpButton, true);
    isSpeedUpRecalculate = true;
    // Called on each fill, so the cost is written at once and its wait starts again, whereas
    // BindTimer leaves a timer that already runs alone.
    SpeedUpTick();
  } else {
    isSpeedUpRecalculate = false;
    Show(speedUpButton, false);
  }
}

void FortressScreenView::BindTribe() {
  const auto* profile = Buildings()->profile;
  const TribesEnum tribe = profile->SelectedTribe.Get();
  const std::string key = TribeNameKey(tribe);
  if (key.empty()) Core::Log::Warn("No localized reward name for tribe found");
  SetText(currentTribeNameLabel, key.empty() ? std::string() : MenuText(key));
  // No tribe: no emblem either.
  Show(currentTribeIcon, !key.empty());
  if (const auto* icons = Popups::PopupContext::Icons(); icons != nullptr && !key.empty()) {
    Popups::SetIcon(currentTribeIcon, icons->GetTribeIcon(tribe));
  }
  const int opened = profile->OpenedTribes.Count();
  SetText(collectedTribesValueLabel, Core::StringHelper::Format(MenuText("TXT_COLLECTED_VALUES_INFO"), opened, kTribes));
  Fraction(collectedTribesIndicator, opened, kTribes);
}

void FortressScreenView::BindTechnologies() {
  const int opened = Buildings()->profile->OpenedTechnologies.Count();
  const int total = TechnologiesInTree();
  SetText(collectedTechesValueLabel, Core::StringHelper::Format(MenuText("TXT_COLLECTED_VALUES_INFO"), opened, total));
  Fraction(collectedTechesIndicator, opened, total);
}

void FortressScreenView::BindTimer() {
  if (fortress->IsUpgradeNow()) {
    Show(upgradeTimerContainer, true);
    if (!isTimerWorks) {
      // Set before the tick: TimerTick and BindTimer can call each other, and the flag keeps a
      // second entry from ticking again.
      isTimerWorks = true;
      TimerTick();
    }
    return;
  }
  isTimerWorks = false;
  // With no upgrade running the label takes the next level's full upgrade time, though its
  // container is hidden.
  SetText(upgradeTimerLabel, Time(fortress->GetNextLevelUpgradeTimeValueInSeconds()));
  Show(upgradeTimerContainer, false);
}

// The time left; a tick that finds the upgrade over lays the timer out again.
void FortressScreenView::TimerTick() {
  // The wait restarts in full and drops any overshoot. An interval of zero or below would tick on
  // every frame, so one second is used instead.
  untilTimer_ = timerUpdateInterval > 0 ? static_cast<float>(timerUpdateInterval) : 1.0f;
  if (!fortress->IsUpgradeNow()) {
    BindTimer();
    return;
  }
  // Should the time left fall below zero while the controller still reports an upgrade, the text
  // stays at zero.
  SetText(upgradeTimerLabel, Time(std::max(0.0, fortress->GetRemainingUpgradeTime().TotalSeconds())));
}

void FortressScreenView::SpeedUpTick() {
  untilSpeedUp_ = speedUpCostUpdateInterval > 0 ? static_cast<float>(speedUpCostUpdateInterval) : 1.0f;
  if (!fortress->IsUpgradeNow()) {
    // With the flag cleared, Update leaves this tick alone until BindValues finds an upgrade
    // running.
    isSpeedUpRecalculate = false;
    Show(speedUpButton, false);
    return;
  }
  SetText(speedUpCostLabel, std::to_string(fortress->GetSpeedUpUpgradeCostInGems()));
}

void FortressScreenView::Update() {
  if (!IsBound() || fortress == nullptr) return;
  const float dt = Host().DeltaTime();
  // The short circuit lets a wait shrink only while its task runs. From a wait of 1, frames of 0.4
  // s give 0.6, 0.2 and -0.2, so the third frame ticks.
  if (isTimerWorks && (untilTimer_ -= dt) <= 0) TimerTick();
  if (isSpeedUpRecalculate && (untilSpeedUp_ -= dt) <= 0) SpeedUpTick();
}

FortressScreenView::FortressScreenView() = default;
FortressScreenView::~FortressScreenView() = default;

}  // namespace Torvane::Quarn::View::Menus
