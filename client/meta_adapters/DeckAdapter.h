#pragma once
// The deck screen's questions about the player's units (which the deck list shows, which are
// opened, which cell a unit fits, whether and why not a unit can be upgraded) over the unit
// settings of the presets holder and the profile, the edits of the deck cells (the device's
// own state, kept in the profile's file), and the upgrade of a unit's level, which the meta
// server decides: the profile takes the server's answer. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/GameAdapter.h"
#include "data_keepers/Events.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "meta_adapters/DeckItemMenuBuilder.h"
#include "meta_client/MetaServerApi.h"
#include "model/meta_types/DeckCellType.h"
#include "model/settings/UnitsGameSettings.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Core::View {
class Toasts;
}  // namespace Torvane::Core::View

namespace Torvane::Core::Adapters {

class Menu;
class PresetsHolder;
class Profile;
enum class MenuScreen : std::int32_t;

// The deck views fire the other kinds on the same channel; this adapter fires DeckCellsUpdated
// (payload: the DeckCellType) and UnitUpgraded (payload: the UnitTypeEnum).
enum class DeckEventType : std::int32_t {
  None = 0,
  CanUpgradeUnitsListUpdated = 1,
  SummonedUnitsListUpdated = 2,
  CanUpgradeUnitsListItemChanged = 3,
  DeckCellsUpdated = 4,
  ItemSelected = 5,
  UnitUpgraded = 6,
  ItemUnselected = 7,
};

enum class UnitUpgradeBlockReason : std::int32_t {
  None = 0,
  NotOpened = 1,
  NoRequiredMetaBuildingLevel = 2,
  NotEnoughShards = 3,
  NotEnoughCurrency = 4,
  MaxLevel = 5,
};

class DeckAdapter final : public GameAdapter {
 public:
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using DeckCellType = CommonsEntity::MetaGame::Enums::DeckCellType;
  using UpgradeReply = Api::Wire::UpgradeUnitLevelResponse;

  Common::DataKeepers::Events<DeckEventType, std::any> DeckEvent;
  // The deck list's units: opened ones first, then those the player may still open.
  Common::DataKeepers::ObsList<UnitTypeEnum> UnitsList;
  // The deck screen's context menu entries over this adapter.
  DeckItemMenuBuilder MenuBuilder{this};

  // Injected.
  PresetsHolder* presets = nullptr;
  Adapters::Profile* profile = nullptr;
  Adapters::Menu* menu = nullptr;
  // Set by whoever connects the client to the meta server.
  Api::MetaServerApi* metaServerApi = nullptr;
  // The toast queue; null: the one that lives.
  View::Toasts* toast = nullptr;
  // The navigation facade; null: the registry's.
  View::IViews* views = nullptr;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&DeckAdapter::presets);
    v.Field(&DeckAdapter::profile);
    v.Field(&DeckAdapter::menu);
  }

  // The deck itself lives in the profile's file: the adapter's own file holds nothing.
  bool IsPersistent() const override { return true; }
  // Fills the list and follows the menu's tab: entering the deck screen fills it again.
  void Start() override;

  void OnMenuChange(MenuScreen screen);
  void UpdateUnitsList();
  const Common::DataKeepers::ObsList<UnitTypeEnum>& GetAvailableUnits() const { return UnitsList; }
  // In the unit settings' order, without the units the deck never shows; empty while no unit
  // settings are loaded (the other questions fail then).
  std::vector<UnitTypeEnum> GetAvailableForPlayerUnits() const;

  bool IsUnitOpened(UnitTypeEnum unit) const;
  // Champions and reinforcements take their shards from the champions' collection.
  bool IsUnitAChampion(UnitTypeEnum unit) const;
  bool IsUnitSummoned(UnitTypeEnum unit) const;
  // The first cell holding the unit, else false and None.
  bool IsUnitPresentInAnyCell(UnitTypeEnum unit, DeckCellType& cell) const;
  bool IsUnitALightUnit(UnitTypeEnum unit) const;
  // Every cell but None, in value order.
  static std::vector<DeckCellType> GetDeckCellTypes();
  // std::out_of_range "No slot found at profile" when the deck lacks the cell.
  bool IsDeckCellEmpty(DeckCellType cell) const;
  bool IsProfileDeckCellEmpty(UnitTypeEnum unit) const;
  bool IsFreeTypeDeckCellEmpty() const { return IsDeckCellEmpty(DeckCellType::FreeUnitType); }
  // std::out_of_range "No deck cell type for searching unit found" when the deck lacks the cell.
  UnitTypeEnum GetUnitTypeInDeckCell(DeckCellType cell) const;
  // The setters change only a cell the deck has, and then announce it.
  void SetInProfileDeckCell(UnitTypeEnum unit);
  void SetInFreeTypeDeckCell(UnitTypeEnum unit);
  void SetNoneForCellType(DeckCellType cell);
  bool IsNeedShowEmptyDeckPopup() const;
  // Some opened unit fits the cell, or there are more opened units than the four class cells.
  bool IsPresentUnitForEmptyDeckCell(DeckCellType cell) const;

  // Checks in order: None (available), opened, shards, gold and hammers, the last level.
  bool IsUnitUpgradeAvailable(UnitTypeEnum unit, UnitUpgradeBlockReason& reason) const;
  bool IsGotEnoughShards(UnitTypeEnum unit) const;
  bool IsGotEnoughCurrency(UnitTypeEnum unit) const;
  bool IsUnitHaveMaxLevel(UnitTypeEnum unit) const;
  bool IsCanUpgradeUnitPresent() const { return true; }
  std::int32_t GetUnitTier(UnitTypeEnum unit) const;
  bool IsUnitNaval(UnitTypeEnum unit) const;
  int GetAllAvailableToPlayerUnitsNumber() const;
  int GetCollectedUnitsNumber() const;

  void ShowPopup(UnitTypeEnum unit);
  // Asks the meta server for the unit's next level behind the blocking overlay. Ok: the profile
  // takes the server's profile and UnitUpgraded fires; Failed: the "TXT_FAILED" toast and no
  // change. onResponse (may be empty) runs after either; a lost connection or a server error
  // stays with the overlay and does not reach it. Offline (no meta server client): the toast,
  // no change, then onResponse.
  void UpLevelUnit(UnitTypeEnum unit, std::function<void()> onResponse = {});

 private:
  // The "TXT_FAILED" toast on the set queue, else the game's.
  void ShowFailed() const;
  std::int32_t LevelOf(UnitTypeEnum unit) const;
  const CommonsEntity::GameSettings::Units::UnitSettings& SettingsOf(UnitTypeEnum unit) const;
  const CommonsEntity::GameSettings::Units::CoreUnitSettings& NextLevelPrices(UnitTypeEnum unit) const;
  const CommonsEntity::GameSettings::Units::UnitsGameSettings& Units() const;
  const Common::DataKeepers::ObsDictionary<DeckCellType, UnitTypeEnum>& Deck() const;
  void SetCell(DeckCellType cell, UnitTypeEnum unit);
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(DeckAdapter, 16);
}  // namespace Torvane::Core::Adapters
