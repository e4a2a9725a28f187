/*
 * Keeps two maps keyed by tile: the units placed in the deck, and the slots with their locks.
 * Placing or removing a unit changes the first map and writes through to that tile's preference
 * entry, and a login rebuilds an empty map from those entries. The slot map is filled once from
 * the unlock order list, after which completed syncs open further slots in it. Deck units are tied
 * to the raid pool by id alone, so queries and the army look each one up in the pool again.
 */
#include "meta_adapters/RaidGameAdapter.h"

#include <stdexcept>

#include "app/DependencyInjection.h"
#include "app/Log.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/settings/GameStateSettings.h"
#include "platform/Preferences.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(RaidGameAdapter, void);

void RaidGameAdapter::Start() {
  // The order list comes first because the slot map is built by walking it; with an empty list
  // there would be no slots to unlock later.
  FillUnlockSlotsOrderList();
  FillDeckSlotsWithLocks();
  if (profile != nullptr) {
    profile->Logined.AddListener([this](auto&, const bool& now, const bool&) {
      // Only the change to logged in acts; a logout leaves the deck as it is.
      if (now) LoadDeckFromCache();
    });
    profile->ProfileEvents.AddListener([this](const ProfileEventType& type, const std::any&) {
      if (type == ProfileEventType::SyncCompleted) SetupDeckSlotsWithLocks();
    });
  }
  SelectedUnitEvent.AddListener([this](const std::shared_ptr<Unit>& unit) { OnSelectedUnit(unit); });
}

// The bottom row first, left to right, then the middle row, then the top one.
void RaidGameAdapter::FillUnlockSlotsOrderList() {
  UnlockSlotsOrderList.clear();
  // With y running 2, 1, 0 the list reads (0,2), (1,2), (2,2), (0,1) and so on up to (2,0).
  for (std::int32_t y = DECK_HEIGHT_IN_SLOTS - 1; y >= 0; --y)
    for (std::int32_t x = 0; x < DECK_WIDTH_IN_SLOTS; ++x) UnlockSlotsOrderList.emplace_back(x, y);
}

void RaidGameAdapter::FillDeckSlotsWithLocks() {
  deckSlotsWithLocksByOrder.Clear();
  const std::int32_t unlocked = GetUnlockedSlotsNumber();
  for (std::size_t i = 0; i < UnlockSlotsOrderList.size(); ++i) {
    const Tile& tile = UnlockSlotsOrderList[i];
    // The position in the unlock order decides the lock: with 4 unlocked, indexes 0 to 3 are open,
    // which is the bottom row and (0,1), and the other five start locked.
    deckSlotsWithLocksByOrder.Add(tile, std::make_shared<RaidDeckSlot>(tile, static_cast<std::int32_t>(i) >= unlocked));
  }
}

// Slots only ever unlock: a lower count leaves them as they are. A count above the nine
// slots unlocks them all.
void RaidGameAdapter::SetupDeckSlotsWithLocks() {
  std::int32_t unlocked = 0;
  for (const auto& [tile, slot] : deckSlotsWithLocksByOrder) unlocked += slot->GetIsLocked() ? 0 : 1;
  const std::int32_t wanted = GetUnlockedSlotsNumber();
  // Each pass opens one slot: with 3 open and 5 wanted it runs for i = 3 and 4. Passes beyond the
  // last locked slot find nothing and fire nothing.
  for (std::int32_t i = unlocked; i < wanted; ++i) AddUnlockedSlotsToDeck();
}

// Opens the first locked slot it meets. This follows the unlock order only because the map
// iterates in insertion order and was filled in that order. The lock is cleared before the event,
// so listeners see the slot open, and the return ends the iteration once they have run.
void RaidGameAdapter::AddUnlockedSlotsToDeck() {
  for (const auto& [tile, slot] : deckSlotsWithLocksByOrder) {
    if (!slot->GetIsLocked()) continue;
    slot->SetIsLocked(false);
    DeckSlotEvent.Fire(slot);
    return;
  }
}

std::int32_t RaidGameAdapter::GetUnlockedSlotsNumber() const {
  if (metaBuildingsAdapter == nullptr) return 0;
  // A throw becomes a count of zero, so Start can still build the grid with each slot locked, and
  // a later completed sync opens them.
  try {
    return metaBuildingsAdapter->GetUnlockedDeckSlotsForCurrentShipLevel();
  } catch (const std::exception& e) {
    Log::Warn(std::string("No raid deck slots unlocked: ") + e.what());
    return 0;
  }
}

std::int32_t RaidGameAdapter::GetMaxPowerDeck() const {
  if (metaBuildingsAdapter == nullptr) return 0;
  try {
    return metaBuildingsAdapter->GetDeckPowerForCurrentLevel();
  } catch (const std::exception& e) {
    Log::Warn(std::string("No raid deck power: ") + e.what());
    return 0;
  }
}

std::int32_t RaidGameAdapter::CalculateAndGetPowerDeck() const {
  std::int32_t power = 0;
  // A unit without an attribute adds nothing to the power.
  for (const auto& [tile, unit] : SelectedDeckUnits)
    if (unit && unit->Attribute) power += unit->Attribute->Tier;
  return power;
}

bool RaidGameAdapter::IsAvailableByPowerDeck(std::int32_t power) const {
  // The limit itself is allowed: with a limit of 10 and a deck of 7, a tier 3 unit fits and a tier
  // 4 unit does not.
  return CalculateAndGetPowerDeck() + power <= GetMaxPowerDeck();
}

const Common::DataKeepers::ObsList<std::shared_ptr<RaidGameAdapter::UnitInstance>>& RaidGameAdapter::UnitsDeckList() const {
  return profile->RaidUnitsPool->Units;
}

std::shared_ptr<RaidGameAdapter::Unit> RaidGameAdapter::GetDeckUnit(const CommonsEntity::GameSettings::GameStateSettings& settings,
                                                                    const UnitInstance& instance) const {
  auto unit = std::make_shared<Unit>();
  // The display unit keeps the pool instance's id, which is what later leads from the deck back to
  // the pool.
  unit->Id = instance.Id;
  unit->UnitType = instance.TypeUnit;
  const auto& meta = profile->PlayerMeta.Get();
  std::shared_ptr<CommonsEntity::CoreGame::UnitAttribute> attribute;
  if (settings.Units) {
    // Without the player's unit levels the attribute is that of level 0; without unit settings it
    // stays null.
    attribute = meta && meta->UnitsLevels ? settings.Units->GetUnitAttribute(instance.TypeUnit, *meta->UnitsLevels)
                                          : settings.Units->GetUnitAttribute(instance.TypeUnit, 0);
  }
  // Both fields share one attribute object, so a change made through one shows in the other.
  unit->Attribute = attribute;
  unit->RealAttribute = attribute;
  unit->PlayerId = profile->UserId.Get();
  return unit;
}

std::shared_ptr<RaidGameAdapter::UnitInstance> RaidGameAdapter::GetUnitInstanceById(const Common::Guid& id) const {
  for (const auto& instance : UnitsDeckList())
    if (instance && instance->Id == id) return instance;
  return nullptr;
}

bool RaidGameAdapter::IsExistUnit(const Unit& unit) const {
  for (const auto& [tile, held] : SelectedDeckUnits)
    if (held && held->Id == unit.Id) return true;
  return false;
}

// A deck unit counts only while the pool still holds its id, the same condition under which
// GetArmy includes it.
bool RaidGameAdapter::IsExistAnySelectedUnits() const {
  for (const auto& instance : UnitsDeckList()) {
    if (!instance) continue;
    for (const auto& [tile, held] : SelectedDeckUnits)
      if (held && held->Id == instance->Id) return true;
  }
  return false;
}

// The display units need only the unit settings: without core settings loaded the deck still
// shows its units.
std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> RaidGameAdapter::DeckSettings() const {
  try {
    return presets->GetGameStateSettings();
  } catch (const std::logic_error&) {
    // GetDeckUnit reads nothing but Units, so this partial object is enough for it. Exceptions
    // outside std::logic_error still reach the caller.
    auto settings = std::make_shared<CommonsEntity::GameSettings::GameStateSettings>();
    settings->Units = presets->UnitsGameSettings.Get();
    return settings;
  }
}

// Looks for a pool unit that is not yet in the deck and whose tier still fits the power limit.
// Free or locked slots play no part in the answer.
bool RaidGameAdapter::IsExistAnyUnitsForSelect() const {
  const auto settings = DeckSettings();
  for (const auto& instance : UnitsDeckList()) {
    if (!instance) continue;
    const auto unit = GetDeckUnit(*settings, *instance);
    if (IsExistUnit(*unit)) continue;
    if (IsAvailableByPowerDeck(unit->Attribute ? unit->Attribute->Tier : 0)) return true;
  }
  return false;
}

void RaidGameAdapter::OnSelectedUnit(const std::shared_ptr<Unit>& unit) {
  if (!unit) return;
  // The event carries only the unit, so the tile must be set before it is fired. A unit already on
  // that tile is replaced in both the deck and the preferences.
  const Tile tile = CurrentSelectedPlaceTile.Get();
  SelectedDeckUnits.Set(tile, unit);
  SaveDeckUnitInPref(tile, unit->Id);
}

void RaidGameAdapter::RemoveDeckUnitInTile(const Tile& tile) {
  if (SelectedDeckUnits.ContainsKey(tile)) SelectedDeckUnits.Remove(tile);
  // The entry is cleared even when the deck has nothing on the tile, since a unit that left the
  // pool can still have one.
  ClearDeckUnitInPref(tile);
}

void RaidGameAdapter::RemoveDeckUnit(const Unit& unit) {
  for (const auto& [tile, held] : SelectedDeckUnits) {
    if (!held || held->Id != unit.Id) continue;
    // The tile is copied because the reference points into the entry about to be removed, while
    // the event still needs it. The return matters too: the iteration must not go on after the
    // removal.
    const Tile found = tile;
    RemoveDeckUnitInTile(found);
    RemoveUnitEvent.Fire(found);
    return;
  }
}

void RaidGameAdapter::ClearSelectedDeck() {
  // The tiles are gathered first so that listeners do not run during an iteration over the deck.
  // Here they run while the deck is still filled, whereas RemoveDeckUnit fires after its unit is
  // gone.
  std::vector<Tile> tiles;
  for (const auto& [tile, held] : SelectedDeckUnits) tiles.push_back(tile);
  for (const Tile& tile : tiles) {
    RemoveUnitEvent.Fire(tile);
    ClearDeckUnitInPref(tile);
  }
  SelectedDeckUnits.Clear();
}

std::shared_ptr<RaidGameAdapter::Army> RaidGameAdapter::GetArmy() const {
  auto army = Common::IO::Serialize::MakeRecord<Army>();
  army->AttackerId = profile->UserId.Get();
  army->AttackerTribe = profile->SelectedTribe.Get();
  for (const auto& [tile, held] : SelectedDeckUnits) {
    if (!held) continue;
    // The army takes the pool's own instances, not the display units; a unit the pool no longer
    // holds is left out, so the army can be empty.
    if (auto instance = GetUnitInstanceById(held->Id)) army->Units.push_back(instance);
  }
  return army;
}

void RaidGameAdapter::LoadDeckFromCache() {
  // A deck that already has units wins over the stored one, so another login does not overwrite
  // it.
  if (SelectedDeckUnits.Count() > 0) return;
  const auto settings = DeckSettings();
  // Tiles are restored column by column, (0,0), (0,1), (0,2), (1,0) and so on, so after a restart
  // the army's order can differ from the order in which the units were placed.
  for (std::int32_t x = 0; x < DECK_WIDTH_IN_SLOTS; ++x) {
    for (std::int32_t y = 0; y < DECK_HEIGHT_IN_SLOTS; ++y) {
      const Tile tile(x, y);
      const Common::Guid id = GetDeckUnitInPref(tile);
      if (id.IsEmpty()) continue;
      if (auto instance = GetUnitInstanceById(id)) SelectedDeckUnits.Set(tile, GetDeckUnit(*settings, *instance));
    }
  }
}

// An entry that is not an id (a damaged preferences file) counts as an empty slot.
Common::Guid RaidGameAdapter::GetDeckUnitInPref(const Tile& tile) const {
  if (preferences == nullptr) return Common::Guid();
  const std::string text = preferences->GetString(GetKeyPrefDeck(tile), "");
  if (text.empty()) return Common::Guid();
  return Common::Guid::TryParse(text).value_or(Common::Guid());
}

void RaidGameAdapter::SaveDeckUnitInPref(const Tile& tile, const Common::Guid& id) { WritePref(tile, id.ToString()); }

void RaidGameAdapter::ClearDeckUnitInPref(const Tile& tile) { WritePref(tile, ""); }

void RaidGameAdapter::WritePref(const Tile& tile, const std::string& value) {
  if (preferences == nullptr) return;
  preferences->SetString(GetKeyPrefDeck(tile), value);
  // A failed save is only logged; the change to the deck in memory stands.
  try {
    preferences->Save();
  } catch (const std::exception& e) {
    Log::Warn(std::string("The raid deck is not saved: ") + e.what());
  }
}

// The tile's text is part of the key, giving each tile its own entry. Changing the prefix or that
// text would leave stored decks unfound.
std::string RaidGameAdapter::GetKeyPrefDeck(const Tile& tile) { return std::string(KEY_DECK_UNIT) + tile.ToString(); }

}  // namespace Torvane::Core::Adapters
