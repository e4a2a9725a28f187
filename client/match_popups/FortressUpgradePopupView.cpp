/*
 * Shows what the next fortress level costs, needs and brings, and lets the player start the
 * upgrade or speed up a running one. OnBind takes the fortress controller from the shared
 * buildings context, not from the bound model, and FillAll writes the popup from it, again after
 * each completed profile sync. While an upgrade runs, Update counts down two separate intervals,
 * one for the time left and one for the speed-up price. A flag for each keeps a refill from
 * starting it twice. The upgrade and speed-up buttons close the popup right after sending their
 * request.
 */
#include "match_popups/FortressUpgradePopupView.h"

#include <algorithm>
#include <any>

#include "match_popups/BuildingPopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/FortressController.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/text_builders/DescriptionCreators.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popups {

namespace {

using Building = Core::Adapters::MetaBuildingsAdapter::BuildingType;
using Core::View::ViewType;

void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
std::string Time(double seconds) {
  return Common::Utils::ReadableAbbreviationTimeFormatter(Common::Quarn::Utils::ViewsUtils::Locale()).GetFormattedTimeFromSeconds(seconds);
}
void Close() {
  if (auto* views = Core::View::Views::Current()) views->Hide(ViewType::Popup_FortressUpgradePopup);
}

}  // namespace

Core::View::ViewModel FortressUpgradePopupView::SampleModel() const {
  // Static because the model is given only a pointer, which must stay valid after the return;
  // every call gives the same object.
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void FortressUpgradePopupView::OnBind() {
  auto* buildings = BuildingPopupContext::Buildings();
  // Null when there are no building adapters; the close button then still works, but nothing is
  // filled and the other two buttons do nothing.
  fortress = buildings != nullptr ? &buildings->GetFortressController() : nullptr;
  isTimerWorks = false;
  isSpeedUpRecalculate = false;
  unlockingElements->Clear();
  requirementItems->Clear();
  BindBindable(unlockingElements, unlockListView);
  BindBindable(requirementItems, requirementsListView);
  if (slotsIndicator != nullptr) slotsIndicator->IsShowAvaliableSlots(true);
  BindBindable(fortress, slotsIndicator);
  BindClick(closeButton, [] { Close(); });
  BindClick(upgradeButton, [this] {
    // The button is only pressable while the upgrade is available; the server checks it again.
    if (fortress == nullptr || !fortress->IsUpgradeAvailable()) return;
    BuildingPopupContext::Buildings()->OnStartUpgradeRequest(Building::Fortress);
    Close();
  });
  BindClick(speedUpButton, [this] {
    if (fortress == nullptr || !fortress->IsUpgradeNow()) return;
    fortress->OnSpeedUpUpgradeRequest();
    Close();
  });
  if (fortress == nullptr) return;
  BindEnumEvent(buildings->profile->ProfileEvents, [this](const Core::Adapters::ProfileEventType& type, const std::any&) {
    if (type != Core::Adapters::ProfileEventType::SyncCompleted) return;
    if (slotsIndicator != nullptr) slotsIndicator->Bind(fortress);
    FillAll();
  });
  FillAll();
}

void FortressUpgradePopupView::OnUnbind() {
  StopTimer();
  StopSpeedUp();
  fortress = nullptr;
}

void FortressUpgradePopupView::FillAll() {
  auto* buildings = BuildingPopupContext::Buildings();
  const auto& current = *fortress->GetCurrentLevelSettings();
  const auto& next = *fortress->GetNextLevelSettings();
  const int level = fortress->GetCurrentFortressLevel();
  // Levels count from zero in the data and from one on screen: a stored 4 gives 6 in this title,
  // the level being bought, and 5 in the label below.
  SetText(headerLabel, BuildingFormat("TXT_UPGRADE_FORTRESS_TO_LEVEL_MSG", std::to_string(level + 2)));
  SetText(levelLabel, BuildingFormat("TXT_LEVEL_STRING_WITH_VALUE", std::to_string(level + 1)));
  SetText(startGoldLabel, BuildingFormat("TXT_FORTRESS_START_GOLD_INFO", std::to_string(current.StartGold)));
  SetText(startGoldAdditionLabel, "+" + std::to_string(next.StartGold - current.StartGold));
  const int maxGold = fortress->GetMaxGoldValue();
  // The cast keeps the division from being done in whole numbers: 300 of 1200 fills 0.25. A
  // maximum of zero or less leaves the bar empty rather than dividing by it.
  if (startGoldIndicator != nullptr) startGoldIndicator->SetFillAmount(maxGold > 0 ? static_cast<float>(current.StartGold) / maxGold : 0);
  SetText(territorySlotsLabel, BuildingFormat("TXT_FORTRESS_SLOTS_INFO", std::to_string(current.TerritorySlots)));
  SetText(territorySlotsAdditionLabel, "+" + std::to_string(next.TerritorySlots - current.TerritorySlots));
  FillTimers();
  FillUnlocks();
  FillRequirements();
  const bool upgrading = fortress->IsUpgradeNow();
  const bool available = fortress->IsUpgradeAvailable();
  const bool maxLevel = buildings->IsMaxLevelReached(Building::Fortress);
  // At the last level the max-level sign says why nothing can be bought, not the requirements note.
  Show(notMeetRequirementsLabel, !upgrading && !available && !maxLevel);
  Show(maxLevelReachedLabel, maxLevel && !available);
  Show(upgradeButton, !upgrading);
  // During an upgrade the button is hidden, so its state, lock and price are left as they were.
  if (!upgrading) {
    if (upgradeButton != nullptr) upgradeButton->Interactable = available;
    Show(upgradeButtonLock, !available);
    SetText(upgradeCostLabel, Utils::PriceAsStringCreator().GetPriceFromHammersAndGoldBars(
                                  fortress->GetUpgradeCostInHammers(), fortress->GetUpgradeCostInGold()));
  }
  if (upgrading) {
    Show(speedUpButton, true);
    // The first tick runs at once so that the price does not wait an interval; a later refill
    // finds the flag set and leaves the running count alone.
    if (!isSpeedUpRecalculate) {
      isSpeedUpRecalculate = true;
      SpeedUpTick();
    }
  } else {
    StopSpeedUp();
  }
}

// FillTimers and TimerTick call each other. With an upgrade running, the flag is set before the
// tick, and the tick returns here only once the upgrade is over, where the whole duration of the
// next level replaces the time left.
void FortressUpgradePopupView::FillTimers() {
  if (fortress->IsUpgradeNow()) {
    if (!isTimerWorks) {
      isTimerWorks = true;
      TimerTick();
    }
    return;
  }
  StopTimer();
  SetText(upgradeTimeLabel, Time(fortress->GetNextLevelUpgradeTimeValueInSeconds()));
  Show(remainingTimeGroup, false);
}

// The time left into both texts; once no upgrade runs, the timers' layout is filled again.
void FortressUpgradePopupView::TimerTick() {
  // An interval of zero or less counts as one second; otherwise Update would tick on every frame.
  untilTimer_ = timerUpdateInterval > 0 ? static_cast<float>(timerUpdateInterval) : 1.0f;
  if (fortress == nullptr) return;
  if (!fortress->IsUpgradeNow()) {
    FillTimers();
    return;
  }
  Show(remainingTimeGroup, true);
  // The upgrade may still count as running when its time is up, so a remainder of -2 seconds is
  // shown as 0.
  const std::string left = Time(std::max(0.0, fortress->GetRemainingUpgradeTime().TotalSeconds()));
  SetText(upgradeTimeLabel, left);
  SetText(remainingTimeLabel, left);
}

void FortressUpgradePopupView::SpeedUpTick() {
  untilSpeedUp_ = speedUpCostUpdateInterval > 0 ? static_cast<float>(speedUpCostUpdateInterval) : 1.0f;
  if (fortress == nullptr || !fortress->IsUpgradeNow()) {
    StopSpeedUp();
    return;
  }
  SetText(speedUpCostLabel, std::to_string(fortress->GetSpeedUpUpgradeCostInGems()));
}

void FortressUpgradePopupView::StopTimer() {
  isTimerWorks = false;
  Show(remainingTimeGroup, false);
}

void FortressUpgradePopupView::StopSpeedUp() {
  isSpeedUpRecalculate = false;
  Show(speedUpButton, false);
}

void FortressUpgradePopupView::FillUnlocks() {
  unlockingElements->Clear();
  const auto& next = *fortress->GetNextLevelSettings();
  if (const int slots = fortress->GetAdditionalTerritorySlotsForNextLevel(); slots > 0) {
    UnlockItem item;
    item.UnlockTerritorySlots = slots;
    unlockingElements->Add(item);
  }
  // The ship's and the harbour's rows straight from the adapter: the harbour-and-ship controller
  // would outlive the profile it listens to when the adapters go (the profile goes first).
  auto* buildings = BuildingPopupContext::Buildings();
  const int ship = buildings->GetCurrentShipLevel();
  // Compares the ship's own next level with its current one, not the fortress levels: 4 slots
  // after 3 give a row of 1, and no gain gives no row.
  if (const int deck = buildings->GetShipLevelSettings(ship + 1)->UnlockSlotsCount - buildings->GetShipLevelSettings(ship)->UnlockSlotsCount;
      deck > 0) {
    UnlockItem item;
    item.UnlockChampDeckSlots = deck;
    unlockingElements->Add(item);
  }
  const auto& harbour = buildings->GetHarbourLevelSettings(buildings->GetCurrentHarbourLevel() + 1);
  // Equality picks the harbour level that this very upgrade opens: with the fortress at 4, a
  // requirement of 5 adds the row, while 4 is already met and 6 is still out of reach.
  if (harbour->UpgradeSettings->RequirementFortressLevel == fortress->GetCurrentFortressLevel() + 1) {
    UnlockItem item;
    item.UnlockHarbourLevel = 1;
    unlockingElements->Add(item);
  }
  for (const auto technology : next.UnlockAvailableTechnologies) {
    UnlockItem item;
    item.Technology = technology;
    // A technology the settings name twice is listed once (the list shows each row once).
    if (!unlockingElements->Contains(item)) unlockingElements->Add(item);
  }
}

void FortressUpgradePopupView::FillRequirements() {
  requirementItems->Clear();
  const bool upgrading = fortress->IsUpgradeNow();
  Show(requirementsGroup, !upgrading);
  // The list is already cleared, so a running upgrade leaves it empty under a hidden group.
  if (upgrading) return;
  auto* buildings = BuildingPopupContext::Buildings();
  RequirementsBuilder builder(Common::Quarn::Utils::ViewsUtils::Locale(), *buildings->profile, *buildings->presets,
                              fortress->GetNextLevelSettings()->UpgradeSettings);
  for (const RequirementItem& item : builder.GetRequirementItems()) {
    // Settings that name a requirement twice give one row.
    if (!requirementItems->Contains(item)) requirementItems->Add(item);
  }
}

void FortressUpgradePopupView::Update() {
  if (!IsBound() || fortress == nullptr) return;
  const float dt = Host().DeltaTime();
  // The flag is tested first, so a stopped timer does not count down. Each tick sets a whole
  // interval again: with an interval of 1, a frame of 2.5 seconds gives one tick, not two, and the
  // overshoot is dropped.
  if (isTimerWorks && (untilTimer_ -= dt) <= 0) TimerTick();
  if (isSpeedUpRecalculate && (untilSpeedUp_ -= dt) <= 0) SpeedUpTick();
}

FortressUpgradePopupView::FortressUpgradePopupView() = default;
FortressUpgradePopupView::~FortressUpgradePopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
