#pragma once
// A unit type's combat values at the player's stored level and at the next level, and what the
// step adds; read once from the unit settings when made (later changes are not followed). At
// the last level the next level is the level itself, so every difference is 0.
#include <cstdint>

#include "model/enums/UnitTypeEnum.h"

namespace Torvane::Core::Adapters {
class DeckAdapter;
class PresetsHolder;
class Profile;
}  // namespace Torvane::Core::Adapters

namespace Torvane::Quarn::View::Popups::DeckUnit {

class UnitUpLevelParameters {
 public:
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  // All zero, for None (the template checks' sample).
  UnitUpLevelParameters() = default;
  UnitUpLevelParameters(const Core::Adapters::Profile& profile, const Core::Adapters::PresetsHolder& presets, UnitTypeEnum unit);

  UnitTypeEnum UnitType = UnitTypeEnum::None;
  std::int32_t CurrentLevel = 0;
  std::int32_t CurrentHealthValue = 0, UpgradedHealthValue = 0, DifferenceHealthValue = 0;
  std::int32_t CurrentMeleeValue = 0, UpgradedMeleeValue = 0, DifferenceMeleeValue = 0;
  std::int32_t CurrentMeleeStrikesValue = 0, UpgradedMeleeStrikesValue = 0, DifferenceMeleeStrikesValue = 0;
  std::int32_t CurrentRangeValue = 0, UpgradedRangeValue = 0, DifferenceRangeValue = 0;
  std::int32_t CurrentDistanceValue = 0, UpgradedDistanceValue = 0, DifferenceDistanceValue = 0;
  std::int32_t CurrentSpeedValue = 0, UpgradedSpeedValue = 0, DifferenceSpeedValue = 0;
  std::int32_t CurrentExploreValue = 0, UpgradedExploreValue = 0, DifferenceExploreValue = 0;
  std::int32_t ShardsPriceForNextLevel = 0;
};

// The player's shards of the unit: the champions' collection for a champion (or a
// reinforcement), the units' otherwise.
std::int32_t PlayerShards(const Core::Adapters::DeckAdapter& deck, CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum unit);
// A shard bar's fill: 0 without shards, 1 above the price, else the fraction of it.
float ShardsProgress(std::int32_t owned, std::int32_t price);

}  // namespace Torvane::Quarn::View::Popups::DeckUnit
