/*
 * Holds upgrade costs and unlocks of three buildings as tables whose index is the level.
 * MetaBuildingsSettings owns one table object each for fortress, harbour and ship, and each table
 * holds a vector of shared rows. A lookup goes from GetLevelSettings into ClampedLevelRow, which
 * turns any level into an existing row or throws when the table is empty; GetNextLevelSettings
 * takes the same path with the level raised by one. Each row points to a
 * MetaBuildingsUpgradeSettings with the price and requirements. The Levels vectors must be filled
 * before the first lookup.
 */
#pragma once
// The level tables of the player's fortress, harbour and ship.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "model/enums/TechnologyEnum.h"
#include "model/meta_types/UnlockContentTypeEnum.h"
#include "model/settings/VersionSettingsData.h"

namespace Torvane::CommonsEntity::GameSettings::MetaBuildings {

using CoreGame::CoreGameEnums::TechnologyEnum;

// A level table: the row of a level clamped to the first and last rows.
template <class Row>
const std::shared_ptr<Row>& ClampedLevelRow(const std::vector<std::shared_ptr<Row>>& levels, std::int32_t level) {
  // The empty case has to come first: front() and back() on an empty vector are undefined
  // behaviour, and clamping has no row to fall back on.
  if (levels.empty()) throw std::out_of_range("Sequence contains no elements");
  // Negative levels are caught before the cast below. Converted to an unsigned size, -1 would
  // become a huge number and select the last row instead of the first.
  if (level < 0) return levels.front();
  // With three rows, level 5 gives 5 >= 3 and returns row 2, while level 2 passes on to the plain
  // index.
  if (static_cast<std::size_t>(level) >= levels.size()) return levels.back();
  // The result is a reference to the pointer stored in the vector, so it dangles once the vector
  // is destroyed or reallocated; copy the shared_ptr to keep the row longer. Clamping concerns the
  // index alone, so a null row in the table comes back as null.
  return levels[static_cast<std::size_t>(level)];
}

// What reaching a level costs and requires.
class MetaBuildingsUpgradeSettings {
 public:
  // A duration type, unlike the research time of the meta technologies, which is a plain count of
  // seconds.
  Common::TimeSpan TimeUpgrade;
  std::int32_t GoldPrice = 0;
  std::int32_t HammersPrice = 0;
  std::int32_t Experience = 0;
  // A list, so one level can require several technologies; empty by default, which names none.
  std::vector<TechnologyEnum> RequirementTechnologies;
  // The three requirement levels default to 0, which is also the index of the first row in the
  // level tables.
  std::int32_t RequirementShipLevel = 0;
  std::int32_t RequirementHarborLevel = 0;
  std::int32_t RequirementFortressLevel = 0;
  std::vector<MetaGame::Enums::UnlockContentTypeEnum> RequirementUnlockedContents;
  // Separate from RequirementHarborLevel above: each has its own string in Reflect, and setting
  // one leaves the other unchanged.
  std::int32_t HarborLevel = 0;

  // Lists the members by name for a visitor; a price or requirement missing from this list would
  // keep its default after loading through Reflect.
  template <class V>
  static void Reflect(V& v) {
    v.Field("TimeUpgrade", &MetaBuildingsUpgradeSettings::TimeUpgrade);
    v.Field("GoldPrice", &MetaBuildingsUpgradeSettings::GoldPrice);
    v.Field("HammersPrice", &MetaBuildingsUpgradeSettings::HammersPrice);
    v.Field("Experience", &MetaBuildingsUpgradeSettings::Experience);
    v.Field("RequirementTechnologies", &MetaBuildingsUpgradeSettings::RequirementTechnologies);
    v.Field("RequirementShipLevel", &MetaBuildingsUpgradeSettings::RequirementShipLevel);
    v.Field("RequirementHarborLevel", &MetaBuildingsUpgradeSettings::RequirementHarborLevel);
    v.Field("RequirementFortressLevel", &MetaBuildingsUpgradeSettings::RequirementFortressLevel);
    v.Field("RequirementUnlockedContents", &MetaBuildingsUpgradeSettings::RequirementUnlockedContents);
    v.Field("HarborLevel", &MetaBuildingsUpgradeSettings::HarborLevel);
  }
};
TORVANE_RECORD(MetaBuildingsUpgradeSettings, void, "Torvane.CommonsEntity.GameSettings.MetaBuildings.MetaBuildingsUpgradeSettings", "Torvane.CommonsEntity");

// One fortress level.
class MetaBuildingsFortressLevelSettings {
 public:
  MetaBuildingsFortressLevelSettings();  // out of line: its owned records are made in one source, not in every caller
  std::int32_t TerritorySlots = 0;
  std::int32_t StartGold = 0;
  // The initializer runs for each new row, so a row built in code starts with an upgrade record.
  // The pointer can still be replaced or reset later.
  std::shared_ptr<MetaBuildingsUpgradeSettings> UpgradeSettings =
      Common::IO::Serialize::MakeRecord<MetaBuildingsUpgradeSettings>();
  std::int32_t UnlockMaxLevelUnit = 0;
  std::int32_t UnlockMaxLevelChampion = 0;
  std::int32_t UnlockChampDeckSlots = 0;
  // Belongs to the fortress row itself, whereas RequirementTechnologies sits in the nested upgrade
  // record; the first lists unlocks, the second conditions.
  std::vector<TechnologyEnum> UnlockAvailableTechnologies;

  template <class V>
  static void Reflect(V& v) {
    v.Field("TerritorySlots", &MetaBuildingsFortressLevelSettings::TerritorySlots);
    v.Field("StartGold", &MetaBuildingsFortressLevelSettings::StartGold);
    v.Field("UpgradeSettings", &MetaBuildingsFortressLevelSettings::UpgradeSettings);
    v.Field("UnlockMaxLevelUnit", &MetaBuildingsFortressLevelSettings::UnlockMaxLevelUnit);
    v.Field("UnlockMaxLevelChampion", &MetaBuildingsFortressLevelSettings::UnlockMaxLevelChampion);
    v.Field("UnlockChampDeckSlots", &MetaBuildingsFortressLevelSettings::UnlockChampDeckSlots);
    v.Field("UnlockAvailableTechnologies", &MetaBuildingsFortressLevelSettings::UnlockAvailableTechnologies);
  }
};
TORVANE_RECORD(MetaBuildingsFortressLevelSettings, void, "Torvane.CommonsEntity.GameSettings.MetaBuildings.MetaBuildingsFortressLevelSettings", "Torvane.CommonsEntity");

// Base of the harbour and ship rows.
class MetaBuildingsBaseSecondaryLevelItemSettings {
 public:
  // Both derived rows inherit this pointer, so harbour and ship levels keep their price and
  // requirements in the same place as the fortress rows do.
  std::shared_ptr<MetaBuildingsUpgradeSettings> UpgradeSettings =
      Common::IO::Serialize::MakeRecord<MetaBuildingsUpgradeSettings>();
  // Virtual so that deleting a derived row through a base pointer is defined. Declaring the
  // destructor also suppresses the implicit move operations of this base, so moving a row copies
  // the UpgradeSettings pointer and both rows then share one upgrade record.
  virtual ~MetaBuildingsBaseSecondaryLevelItemSettings() = default;

  template <class V>
  static void Reflect(V& v) {
    v.Field("UpgradeSettings", &MetaBuildingsBaseSecondaryLevelItemSettings::UpgradeSettings);
  }
};
TORVANE_RECORD(MetaBuildingsBaseSecondaryLevelItemSettings, void, "Torvane.CommonsEntity.GameSettings.MetaBuildings.MetaBuildingsBaseSecondaryLevelItemSettings", "Torvane.CommonsEntity");

// One harbour level.
class MetaBuildingsHarborLevelSettings : public MetaBuildingsBaseSecondaryLevelItemSettings {
 public:
  std::int32_t UnlockPowerValue = 0;

  template <class V>
  static void Reflect(V& v) {
    // Visits UpgradeSettings before UnlockPowerValue; dropping the call would leave the harbour
    // rows with their default upgrade record.
    MetaBuildingsBaseSecondaryLevelItemSettings::Reflect(v);
    v.Field("UnlockPowerValue", &MetaBuildingsHarborLevelSettings::UnlockPowerValue);
  }
};
// The base named here matches the C++ base and the base Reflect call above; change the three
// together.
TORVANE_RECORD(MetaBuildingsHarborLevelSettings, MetaBuildingsBaseSecondaryLevelItemSettings, "Torvane.CommonsEntity.GameSettings.MetaBuildings.MetaBuildingsHarborLevelSettings", "Torvane.CommonsEntity");

// One ship level.
class MetaBuildingsShipLevelSettings : public MetaBuildingsBaseSecondaryLevelItemSettings {
 public:
  // A field of the ship row, distinct from the HarborLevel inside its UpgradeSettings record.
  std::int32_t HarborLevel = 0;
  std::int32_t UnlockSlotsCount = 0;

  template <class V>
  static void Reflect(V& v) {
    MetaBuildingsBaseSecondaryLevelItemSettings::Reflect(v);
    v.Field("HarborLevel", &MetaBuildingsShipLevelSettings::HarborLevel);
    v.Field("UnlockSlotsCount", &MetaBuildingsShipLevelSettings::UnlockSlotsCount);
  }
};
TORVANE_RECORD(MetaBuildingsShipLevelSettings, MetaBuildingsBaseSecondaryLevelItemSettings, "Torvane.CommonsEntity.GameSettings.MetaBuildings.MetaBuildingsShipLevelSettings", "Torvane.CommonsEntity");

// Fortress levels, from 0.
class MetaBuildingsFortressSettings {
 public:
  // A row carries no level number of its own: its position is its level, so inserting or
  // reordering rows renumbers those after the change.
  std::vector<std::shared_ptr<MetaBuildingsFortressLevelSettings>> Levels;
  // Throws std::out_of_range on an empty table; otherwise the level is clamped, so an out-of-range
  // level raises no error.
  const std::shared_ptr<MetaBuildingsFortressLevelSettings>& GetLevelSettings(std::int32_t level) const { return ClampedLevelRow(Levels, level); }
  // At the top level this returns the current row again: with three rows, level 2 asks for 3 and
  // gets row 2. Compare the level with GetCountLevels to learn whether a next level exists. Level
  // -1 gives row 0.
  const std::shared_ptr<MetaBuildingsFortressLevelSettings>& GetNextLevelSettings(std::int32_t level) const { return GetLevelSettings(level + 1); }
  // A count and not the highest level: three rows give 3, and the last valid level is 2.
  std::int32_t GetCountLevels() const { return static_cast<std::int32_t>(Levels.size()); }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Levels", &MetaBuildingsFortressSettings::Levels);
  }
};
TORVANE_RECORD(MetaBuildingsFortressSettings, void, "Torvane.CommonsEntity.GameSettings.MetaBuildings.MetaBuildingsFortressSettings", "Torvane.CommonsEntity");

// Harbour levels, from 0.
class MetaBuildingsHarborSettings {
 public:
  std::vector<std::shared_ptr<MetaBuildingsHarborLevelSettings>> Levels;
  // The returned reference is const, but the row it points to is not, so a write through it
  // changes the table for every holder of that row.
  const std::shared_ptr<MetaBuildingsHarborLevelSettings>& GetLevelSettings(std::int32_t level) const { return ClampedLevelRow(Levels, level); }
  const std::shared_ptr<MetaBuildingsHarborLevelSettings>& GetNextLevelSettings(std::int32_t level) const { return GetLevelSettings(level + 1); }
  std::int32_t GetCountLevels() const { return static_cast<std::int32_t>(Levels.size()); }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Levels", &MetaBuildingsHarborSettings::Levels);
  }
};
TORVANE_RECORD(MetaBuildingsHarborSettings, void, "Torvane.CommonsEntity.GameSettings.MetaBuildings.MetaBuildingsHarborSettings", "Torvane.CommonsEntity");

// Ship levels, from 0.
class MetaBuildingsShipSettings {
 public:
  std::vector<std::shared_ptr<MetaBuildingsShipLevelSettings>> Levels;
  // Follows the same clamping as the other two buildings, so a change to ClampedLevelRow affects
  // all three.
  const std::shared_ptr<MetaBuildingsShipLevelSettings>& GetLevelSettings(std::int32_t level) const { return ClampedLevelRow(Levels, level); }
  const std::shared_ptr<MetaBuildingsShipLevelSettings>& GetNextLevelSettings(std::int32_t level) const { return GetLevelSettings(level + 1); }
  std::int32_t GetCountLevels() const { return static_cast<std::int32_t>(Levels.size()); }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Levels", &MetaBuildingsShipSettings::Levels);
  }
};
TORVANE_RECORD(MetaBuildingsShipSettings, void, "Torvane.CommonsEntity.GameSettings.MetaBuildings.MetaBuildingsShipSettings", "Torvane.CommonsEntity");

// The meta buildings part.
class MetaBuildingsSettings : public BaseGameSettings {
 public:
  MetaBuildingsSettings();  // out of line: its owned records are made in one source, not in every caller
  // The three table objects are created with the settings, but their Levels start empty, so a
  // lookup on freshly built settings throws until rows are added.
  std::shared_ptr<MetaBuildingsFortressSettings> Fortress =
      Common::IO::Serialize::MakeRecord<MetaBuildingsFortressSettings>();
  std::shared_ptr<MetaBuildingsHarborSettings> Harbor =
      Common::IO::Serialize::MakeRecord<MetaBuildingsHarborSettings>();
  std::shared_ptr<MetaBuildingsShipSettings> Ship = Common::IO::Serialize::MakeRecord<MetaBuildingsShipSettings>();

  template <class V>
  static void Reflect(V& v) {
    // Base fields come first, then the three buildings, each visited as a nested record that lists
    // its own Levels.
    BaseGameSettings::Reflect(v);
    v.Field("Fortress", &MetaBuildingsSettings::Fortress);
    v.Field("Harbor", &MetaBuildingsSettings::Harbor);
    v.Field("Ship", &MetaBuildingsSettings::Ship);
  }
};
TORVANE_RECORD(MetaBuildingsSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.MetaBuildings.MetaBuildingsSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::MetaBuildings
