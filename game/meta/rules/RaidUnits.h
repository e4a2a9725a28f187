#pragma once
// Raid units as text, the raid pool's text form, and the comparison of unit kinds at a level.
#include <memory>
#include <optional>
#include <string>

#include "model/meta_types/RewardPools.h"
#include "model/meta_types/UnitTypeWithLevel.h"

namespace Torvane::Meta::Rules {

using CommonsEntity::UnitInstance;
using CommonsEntity::Lands::Army::UnitTypeWithLevel;

// Same exact kind of record (a plain unit kind never equals an owned unit), same kind and level;
// the owned unit's id takes no part; null equals nothing.
bool SameUnit(const UnitTypeWithLevel* a, const UnitTypeWithLevel* b);

// "<id>:<kind>:<level>" with the id as 36 lower-case characters.
std::string UnitToStringStorage(const UnitInstance& unit);
// Blank text gives an empty unit (empty id, None, level 0); parts after the third are ignored;
// a missing or malformed part fails with std::invalid_argument.
std::shared_ptr<UnitInstance> UnitFromStringStorage(const std::optional<std::string>& text);

// The units' text forms joined by ",".
std::string RaidUnitsToStringStorage(const CommonsEntity::MetaGame::RaidUnitsPool& pool);
// Blank text gives an empty pool; a malformed unit fails with std::invalid_argument.
std::shared_ptr<CommonsEntity::MetaGame::RaidUnitsPool> RaidUnitsFromStringStorage(const std::optional<std::string>& text);

}  // namespace Torvane::Meta::Rules
