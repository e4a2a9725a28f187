#pragma once
// The base buildings' upgrades and the profile's timers: which upgrade a building's next level
// asks for, whether the profile meets it, and the settling of researches and upgrades whose end
// has come. Shared by the client and the meta server; the server settles on its own clock.
#include <cstdint>

#include "data_keepers/serialize/DateTime.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/MetaBuildingsSettings.h"
#include "model/settings/MetaGameSettings.h"

namespace Torvane::Meta::Rules {

using CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsSettings;
using CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsUpgradeSettings;
using CommonsEntity::MetaGame::MetaBuildings::MetaBuilding;
using CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum;

struct MetaBuildingRules {
  // The profile's building of the kind; null for None or an unknown kind.
  static MetaBuilding* Building(CommonsEntity::MetaGame::PlayerMeta& meta, MetaBuildingTypeEnum type);
  // The upgrade settings of the level after the building's current one; null at the last level
  // (or without rows).
  static const MetaBuildingsUpgradeSettings* NextUpgrade(const MetaBuilding& building, MetaBuildingTypeEnum type,
                                                         const MetaBuildingsSettings& settings);
  // Required technologies and contents (None entries ignored), the ship, harbour and fortress
  // levels, then gold and hammers (a price of 0 asks nothing).
  static bool IsUpgradeAvailable(const CommonsEntity::MetaGame::PlayerMeta& meta, const MetaBuildingsUpgradeSettings& upgrade);
  // Finishes every research and upgrade whose end lies before `now`: the technology joins the
  // owned ones, the building gains its level and the upgrade's experience. True when anything
  // changed.
  static bool SettleTimers(CommonsEntity::MetaGame::PlayerMeta& meta, Common::DateTime now,
                           const CommonsEntity::GameSettings::Meta::MetaGameSettings& metaSettings,
                           const MetaBuildingsSettings& buildings);
  // Finishes the building's upgrade at once (level + 1, experience); false when none runs.
  static bool FinishUpgrade(CommonsEntity::MetaGame::PlayerMeta& meta, MetaBuildingTypeEnum type,
                            const MetaBuildingsSettings& buildings);
};

}  // namespace Torvane::Meta::Rules
