/*
 * Answers about units come from joining two sources: the unit settings, reached through Units(),
 * and the profile's opened units, levels, balances and deck. The private lookups throw when
 * settings or a price row are absent, so most questions need the presets loaded first. Deck edits
 * go through SetCell, which writes to the profile and then fires DeckEvent. An upgrade changes
 * nothing here until the server's reply has been synced into the profile, after which the same
 * questions give the new answers.
 */
#include "meta_adapters/DeckAdapter.h"

#include <algorithm>
#include <stdexcept>

#include "app/DependencyInjection.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "meta/rules/ProgressRules.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/enums/UnitGroupEnum.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(DeckAdapter, void);

namespace Units = CommonsEntity::GameSettings::Units;
using CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
using Meta::Rules::DeckRules;

void DeckAdapter::Start() {
  UpdateUnitsList();
  if (menu != nullptr) {
    menu->CurrentMenuScreen.AddListenerNotify([this](auto&, const MenuScreen& now, const MenuScreen&) { OnMenuChange(now); });
  }
}

void DeckAdapter::OnMenuChange(MenuScreen screen) {
  if (screen == MenuScreen::Deck) UpdateUnitsList();
}

void DeckAdapter::UpdateUnitsList() {
  // The list is refilled in place, so a reference taken from GetAvailableUnits keeps showing the
  // current units.
  UnitsList.Clear();
  for (const UnitTypeEnum unit : GetAvailableForPlayerUnits()) UnitsList.Add(unit);
}

std::vector<DeckAdapter::UnitTypeEnum> DeckAdapter::GetAvailableForPlayerUnits() const {
  std::vector<UnitTypeEnum> opened;
  std::vector<UnitTypeEnum> available;
  // Before the unit settings are loaded the list is empty: the start of the adapters goes on.
  if (presets == nullptr || !presets->UnitsGameSettings.Get()) return opened;
  // One pass fills both groups and keeps the settings' order within each. With A available, B
  // opened and C opened, in that order, the result is B, C, A. An opened unit is listed whatever
  // its AvailablePlayer says; one that is neither opened nor available is dropped.
  for (const auto& [unit, settings] : Units().Settings) {
    if (DeckRules::IsHiddenFromDeck(unit)) continue;
    if (IsUnitOpened(unit)) {
      opened.push_back(unit);
    } else if (settings && settings->MetaSettings && settings->MetaSettings->AvailablePlayer) {
      available.push_back(unit);
    }
  }
  opened.insert(opened.end(), available.begin(), available.end());
  return opened;
}

bool DeckAdapter::IsUnitOpened(UnitTypeEnum unit) const { return profile->OpenedUnits.Contains(unit); }

bool DeckAdapter::IsUnitAChampion(UnitTypeEnum unit) const {
  // The group is read from the attributes of the unit's present level, so this throws
  // std::logic_error while the unit settings are not loaded.
  const UnitGroupEnum group = Units().GetUnitAttribute(unit, LevelOf(unit))->UnitGroup;
  return group == UnitGroupEnum::Reinforcements || group == UnitGroupEnum::Champions;
}

bool DeckAdapter::IsUnitSummoned(UnitTypeEnum unit) const {
  DeckCellType cell = DeckCellType::None;
  return IsUnitPresentInAnyCell(unit, cell);
}

// An empty cell holds UnitTypeEnum::None, so asking for None finds the first empty cell and
// returns true. Callers that mean a real unit must not pass None.
bool DeckAdapter::IsUnitPresentInAnyCell(UnitTypeEnum unit, DeckCellType& cell) const {
  for (const auto& [type, held] : Deck()) {
    if (held == unit) {
      cell = type;
      return true;
    }
  }
  cell = DeckCellType::None;
  return false;
}

bool DeckAdapter::IsUnitALightUnit(UnitTypeEnum unit) const {
  // A deck without this cell gives false here, whereas IsDeckCellEmpty throws for it.
  const UnitTypeEnum* held = Deck().Find(DeckCellType::LightUnits);
  return held != nullptr && *held == unit;
}

std::vector<DeckAdapter::DeckCellType> DeckAdapter::GetDeckCellTypes() {
  return {DeckCellType::LightUnits, DeckCellType::HeavyUnits, DeckCellType::FreeUnitType, DeckCellType::RangedUnits,
          DeckCellType::SiegeUnits};
}

bool DeckAdapter::IsDeckCellEmpty(DeckCellType cell) const {
  const UnitTypeEnum* held = Deck().Find(cell);
  if (held == nullptr) throw std::out_of_range("No slot found at profile");
  return *held == UnitTypeEnum::None;
}

bool DeckAdapter::IsProfileDeckCellEmpty(UnitTypeEnum unit) const {
  // The deck must have the class cell the rules choose for the unit, otherwise the
  // std::out_of_range of IsDeckCellEmpty comes through.
  return IsDeckCellEmpty(DeckRules::GetSuitableDeckCellType(unit, Units()));
}

DeckAdapter::UnitTypeEnum DeckAdapter::GetUnitTypeInDeckCell(DeckCellType cell) const {
  const UnitTypeEnum* held = Deck().Find(cell);
  if (held == nullptr) throw std::out_of_range("No deck cell type for searching unit found");
  return *held;
}

// Only the named cell changes. A unit already held by another cell stays there as well, so a
// caller that wants it in one place checks IsUnitPresentInAnyCell first, as the menu builder does.
void DeckAdapter::SetCell(DeckCellType cell, UnitTypeEnum unit) {
  if (!Deck().ContainsKey(cell)) return;
  profile->DeckUnits.Set(cell, unit);
  // Fired after the write, so a listener reading the deck finds the new unit. It also fires when
  // the cell already held that unit.
  DeckEvent.Fire(DeckEventType::DeckCellsUpdated, std::any(cell));
}

void DeckAdapter::SetInProfileDeckCell(UnitTypeEnum unit) { SetCell(DeckRules::GetSuitableDeckCellType(unit, Units()), unit); }

void DeckAdapter::SetInFreeTypeDeckCell(UnitTypeEnum unit) { SetCell(DeckCellType::FreeUnitType, unit); }

void DeckAdapter::SetNoneForCellType(DeckCellType cell) { SetCell(cell, UnitTypeEnum::None); }

bool DeckAdapter::IsNeedShowEmptyDeckPopup() const {
  for (const DeckCellType cell : GetDeckCellTypes()) {
    // A deck without the cell has no empty cell there to fill.
    const UnitTypeEnum* held = Deck().Find(cell);
    // An empty cell alone is not enough: the popup is wanted only if the player owns something to
    // put there.
    if (held != nullptr && *held == UnitTypeEnum::None && IsPresentUnitForEmptyDeckCell(cell)) return true;
  }
  return false;
}

// A matching class settles it at once; otherwise the number of opened units decides. Five cell
// types less one is 4, so 5 opened units give true for any cell, while 4 give true only for a cell
// that one of them fits.
bool DeckAdapter::IsPresentUnitForEmptyDeckCell(DeckCellType cell) const {
  for (const UnitTypeEnum unit : profile->OpenedUnits.List()) {
    // An opened unit without a settings entry is passed over here, before the rules are asked
    // about it, but it still counts in the total below.
    if (Units().Settings.Find(unit) != nullptr && DeckRules::GetSuitableDeckCellType(unit, Units()) == cell) return true;
  }
  // The four class cells (all but None and FreeUnitType) cannot hold every opened unit.
  return profile->OpenedUnits.Count() > static_cast<int>(GetDeckCellTypes().size()) - 1;
}

// The first failing check names the reason, so the order matters to whoever shows it. A unit at
// its last level that also lacks shards reports NotEnoughShards; MaxLevel appears only when
// shards, gold and hammers all suffice. The price checks run before the level check, so a price
// row must be found even for a unit at its last level, or std::out_of_range is thrown.
bool DeckAdapter::IsUnitUpgradeAvailable(UnitTypeEnum unit, UnitUpgradeBlockReason& reason) const {
  reason = UnitUpgradeBlockReason::None;
  // None passes before the profile or the settings are consulted.
  if (unit == UnitTypeEnum::None) return true;
  if (!IsUnitOpened(unit)) {
    reason = UnitUpgradeBlockReason::NotOpened;
  } else if (!IsGotEnoughShards(unit)) {
    reason = UnitUpgradeBlockReason::NotEnoughShards;
  } else if (!IsGotEnoughCurrency(unit)) {
    reason = UnitUpgradeBlockReason::NotEnoughCurrency;
  } else if (IsUnitHaveMaxLevel(unit)) {
    reason = UnitUpgradeBlockReason::MaxLevel;
  }
  return reason == UnitUpgradeBlockReason::None;
}

bool DeckAdapter::IsGotEnoughShards(UnitTypeEnum unit) const {
  const auto& shards = IsUnitAChampion(unit) ? *profile->ShardsChampions : *profile->ShardsUnits;
  return shards.Get(unit) >= NextLevelPrices(unit).ShardsPrice;
}

bool DeckAdapter::IsGotEnoughCurrency(UnitTypeEnum unit) const {
  const auto& prices = NextLevelPrices(unit);
  // Both balances must cover their price, and an equal balance is enough: 100 gold and 5 hammers
  // meet prices of 100 and 5, but 4 hammers do not.
  return profile->Gold.Get() >= prices.GoldBarsPrice && profile->Hammers.Get() >= prices.HammersPrice;
}

bool DeckAdapter::IsUnitHaveMaxLevel(UnitTypeEnum unit) const {
  // Levels count from 0, so with 10 rows the last level is 9: level 8 gives false and 9 gives
  // true. The size is made signed before the subtraction; with no rows the limit is then -1 and
  // level 0 already counts as the last, where an unsigned size would wrap to a huge number.
  return LevelOf(unit) >= static_cast<std::int32_t>(SettingsOf(unit).InitSettings.size()) - 1;
}

std::int32_t DeckAdapter::GetUnitTier(UnitTypeEnum unit) const { return Units().GetUnitAttribute(unit, LevelOf(unit))->Tier; }

bool DeckAdapter::IsUnitNaval(UnitTypeEnum unit) const { return Units().GetUnitAttribute(unit, LevelOf(unit))->IsShip(); }

// Counts by the AvailablePlayer flag alone: units hidden from the deck list are included, and it
// does not matter whether a unit is opened.
int DeckAdapter::GetAllAvailableToPlayerUnitsNumber() const {
  return static_cast<int>(std::count_if(Units().Settings.begin(), Units().Settings.end(), [](const auto& entry) {
    return entry.second && entry.second->MetaSettings && entry.second->MetaSettings->AvailablePlayer;
  }));
}

int DeckAdapter::GetCollectedUnitsNumber() const {
  // The walk is over the settings rather than OpenedUnits, so an opened unit that has no settings
  // entry is not counted. AvailablePlayer is not asked here.
  return static_cast<int>(std::count_if(Units().Settings.begin(), Units().Settings.end(),
                                        [this](const auto& entry) { return IsUnitOpened(entry.first); }));
}

void DeckAdapter::ShowPopup(UnitTypeEnum unit) {
  if (views == nullptr) views = DependencyInjection::Resolve<View::Views>();
  if (views != nullptr) views->Show(View::ViewType::Popup_DeckUnitPopup, View::ViewModel::Value(unit), View::ViewLayer::Popups, false);
}

void DeckAdapter::ShowFailed() const {
  View::Toasts* toasts = toast != nullptr ? toast : View::Toasts::Current();
  if (toasts != nullptr) toasts->ShowToast(LangIds::TXT_FAILED);
}

void DeckAdapter::UpLevelUnit(UnitTypeEnum unit, std::function<void()> onResponse) {
  if (metaServerApi == nullptr) {
    // Offline: the upgrade is refused and the player told so.
    Log::Warn("A unit upgrade needs the meta server: offline");
    ShowFailed();
    if (onResponse) onResponse();
    return;
  }
  auto request = std::make_shared<Api::Wire::UpgradeUnitLevelRequest>();
  request->TypeUnit = unit;
  // The reply comes after this method has returned, so the callback owns onResponse and the unit
  // by value. It also uses this adapter, which must still exist then.
  NetworkInteraction::Create(views)->StartConnection(
      *metaServerApi, &Api::MetaServerApi::UpgradeUnitLevel, request,
      Api::MetaServerApi::OnSuccess<UpgradeReply>([this, unit, onResponse = std::move(onResponse)](const std::shared_ptr<UpgradeReply>& reply) {
        // An Ok without MetaData is treated as a failure, because there is no new profile to take.
        if (reply->Result == Api::Wire::ResultCommonEnum::Ok && reply->MetaData) {
          // Synced before the event, so that listeners of UnitUpgraded read the new level and
          // balances.
          profile->Sync(reply->MetaData);
          DeckEvent.Fire(DeckEventType::UnitUpgraded, std::any(unit));
        } else {
          ShowFailed();
        }
        if (onResponse) onResponse();
      }));
}

std::int32_t DeckAdapter::LevelOf(UnitTypeEnum unit) const {
  const auto& meta = profile->PlayerMeta.Get();
  // Without a stored profile or its levels each unit counts as level 0, the first row of the
  // settings.
  return meta && meta->UnitsLevels ? meta->UnitsLevels->GetLevelUnit(unit) : 0;
}

const Units::UnitSettings& DeckAdapter::SettingsOf(UnitTypeEnum unit) const {
  const auto* entry = Units().Settings.Find(unit);
  // A unit with no entry and one whose entry is null end in the same exception, so callers can use
  // the reference unchecked.
  if (entry == nullptr || *entry == nullptr) throw std::out_of_range("no unit settings for the unit");
  return **entry;
}

const Units::CoreUnitSettings& DeckAdapter::NextLevelPrices(UnitTypeEnum unit) const {
  const auto& row = SettingsOf(unit).GetSettingsForNextLevel(LevelOf(unit));
  if (!row || !row->Core) throw std::out_of_range("no level row for the unit");
  return *row->Core;
}

// The reference points into the object held by the presets. Use it within the call and do not
// store it, as it is good only while those settings are kept.
const Units::UnitsGameSettings& DeckAdapter::Units() const {
  const auto& units = presets != nullptr ? presets->UnitsGameSettings.Get() : nullptr;
  if (!units) throw std::logic_error("the unit settings are not loaded");
  return *units;
}

const Common::DataKeepers::ObsDictionary<DeckAdapter::DeckCellType, DeckAdapter::UnitTypeEnum>& DeckAdapter::Deck() const {
  return profile->DeckUnits;
}

}  // namespace Torvane::Core::Adapters
