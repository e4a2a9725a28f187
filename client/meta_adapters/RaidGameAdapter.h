#pragma once
// The raid deck: a 3 by 3 grid of slots that the player fills with units of the profile's
// raid-unit pool before raiding a land. The ship level unlocks slots (in a fixed order, never
// locked again while the adapter lives), the harbour level bounds the deck's power (the sum of
// its units' tiers), and each slot's unit id is kept in the device's key-value preferences, so
// the deck comes back after a restart with the units the pool still holds. The deck's views do
// the checks before they place a unit (lock, power, duplicates); the adapter places what it is
// given. The land adapter sends the deck's army and empties the deck once a raid starts.
//
// Nothing of it is in the adapter files: the preferences are the game engine's, set by the game
// before Start (without them the deck lives in memory only). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameAdapter.h"
#include "data_keepers/Events.h"
#include "data_keepers/Guid.h"
#include "data_keepers/Holder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "meta_adapters/RaidDeckSlot.h"
#include "model/meta_types/AttackRaidArmyData.h"
#include "model/state/Tile.h"
#include "model/state/unit/Unit.h"

namespace Torvane::Platform {
class Preferences;
}
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::Core::Adapters {

class Profile;
class PresetsHolder;
class MetaBuildingsAdapter;

class RaidGameAdapter final : public GameAdapter {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  using Unit = CommonsEntity::CoreGame::Unit;
  using UnitInstance = CommonsEntity::UnitInstance;
  using Army = CommonsEntity::Lands::Army::AttackRaidArmyData;

  static constexpr const char* KEY_DECK_UNIT = "KEY_DECK_UNIT";
  static constexpr std::int32_t DECK_WIDTH_IN_SLOTS = 3;
  static constexpr std::int32_t DECK_HEIGHT_IN_SLOTS = 3;

  // Injected.
  Profile* profile = nullptr;
  PresetsHolder* presets = nullptr;
  MetaBuildingsAdapter* metaBuildingsAdapter = nullptr;
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&RaidGameAdapter::profile);
    v.Field(&RaidGameAdapter::presets);
    v.Field(&RaidGameAdapter::metaBuildingsAdapter);
  }
  // The engine's preferences, set by the game.
  Platform::Preferences* preferences = nullptr;

  // A view fires the unit chosen for the slot being edited (CurrentSelectedPlaceTile).
  Common::DataKeepers::Events<std::shared_ptr<Unit>> SelectedUnitEvent;
  // A slot's tile when its unit left the deck.
  Common::DataKeepers::Events<Tile> RemoveUnitEvent;
  // Slot tile to its display unit, in the order of placement.
  Common::DataKeepers::ObsDictionary<Tile, std::shared_ptr<Unit>> SelectedDeckUnits;
  Common::DataKeepers::Holder<Tile> CurrentSelectedPlaceTile;
  // A slot that became unlocked after Start.
  Common::DataKeepers::Events<std::shared_ptr<RaidDeckSlot>> DeckSlotEvent;
  std::vector<Tile> UnlockSlotsOrderList;

  // Builds the slots and follows the login (the deck comes back from the preferences), the
  // placing event and the profile syncs (more slots unlock).
  void Start() override;

  const Common::DataKeepers::ObsDictionary<Tile, std::shared_ptr<RaidDeckSlot>>& GetDeckSlotsWithLocks() const {
    return deckSlotsWithLocksByOrder;
  }
  std::int32_t GetDeckWidthInSlots() const { return DECK_WIDTH_IN_SLOTS; }
  std::int32_t GetDeckHeightInSlots() const { return DECK_HEIGHT_IN_SLOTS; }
  // The ship level's count; 0 while the buildings' settings are not loaded.
  std::int32_t GetUnlockedSlotsNumber() const;
  // The harbour level's limit; 0 while the buildings' settings are not loaded.
  std::int32_t GetMaxPowerDeck() const;
  std::int32_t CalculateAndGetPowerDeck() const;
  bool IsAvailableByPowerDeck(std::int32_t power) const;

  // The raid pool's units (the profile's); read only.
  const Common::DataKeepers::ObsList<std::shared_ptr<UnitInstance>>& UnitsDeckList() const;
  // The instance as a display unit: its id and kind, the kind's attribute at the player's unit
  // level (the profile's, not the instance's), owned by the player.
  std::shared_ptr<Unit> GetDeckUnit(const CommonsEntity::GameSettings::GameStateSettings& settings,
                                    const UnitInstance& instance) const;
  std::shared_ptr<UnitInstance> GetUnitInstanceById(const Common::Guid& id) const;
  bool IsExistUnit(const Unit& unit) const;
  bool IsExistAnySelectedUnits() const;
  bool IsExistAnyUnitsForSelect() const;

  // Empties the tile and its preference entry; fires nothing.
  void RemoveDeckUnitInTile(const Tile& tile);
  // The first tile holding a unit of that id is emptied, then RemoveUnitEvent fires with it.
  void RemoveDeckUnit(const Unit& unit);
  // RemoveUnitEvent for each tile, the entries emptied, the deck emptied.
  void ClearSelectedDeck();

  // The deck's pool instances in deck order, from the player, with the selected tribe.
  std::shared_ptr<Army> GetArmy() const;

  // Rebuilds an empty deck from the preferences (units gone from the pool are left out and
  // their entries stay).
  void LoadDeckFromCache();
  // The empty id for an empty or unreadable entry.
  Common::Guid GetDeckUnitInPref(const Tile& tile) const;
  void SaveDeckUnitInPref(const Tile& tile, const Common::Guid& id);
  void ClearDeckUnitInPref(const Tile& tile);
  static std::string GetKeyPrefDeck(const Tile& tile);

 private:
  void FillUnlockSlotsOrderList();
  void FillDeckSlotsWithLocks();
  void SetupDeckSlotsWithLocks();
  void AddUnlockedSlotsToDeck();
  void OnSelectedUnit(const std::shared_ptr<Unit>& unit);
  void WritePref(const Tile& tile, const std::string& value);
  std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> DeckSettings() const;

  Common::DataKeepers::ObsDictionary<Tile, std::shared_ptr<RaidDeckSlot>> deckSlotsWithLocksByOrder;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(RaidGameAdapter, 30);
}  // namespace Torvane::Core::Adapters
