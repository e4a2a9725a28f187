/*
 * Works out what raising a unit by one level changes and how far the player's shards go towards
 * it. The constructor reads the player's level from the profile, looks up the unit's settings for
 * that level and the next, and stores each stat as current, upgraded and difference. The two free
 * functions supply the owned shards and the filled share of the price.
 */
#include "match_popups/UnitUpLevelParameters.h"

#include <stdexcept>

#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/ShardsCollection.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitsGameSettings.h"

namespace Torvane::Quarn::View::Popups::DeckUnit {

UnitUpLevelParameters::UnitUpLevelParameters(const Core::Adapters::Profile& profile, const Core::Adapters::PresetsHolder& presets,
                                             UnitTypeEnum unit)
    : UnitType(unit) {
  const auto& meta = profile.PlayerMeta.Get();
  // A missing profile meta or level list counts as level 0, so the comparison then starts from the
  // lowest stored level.
  CurrentLevel = meta && meta->UnitsLevels ? meta->UnitsLevels->GetLevelUnit(unit) : 0;
  const auto& units = presets.UnitsGameSettings.Get();
  const auto* settings = units ? units->Settings.Find(unit) : nullptr;
  // Missing settings throw instead of leaving zeros, so a finished object always holds values read
  // from real settings.
  if (settings == nullptr || *settings == nullptr) throw std::out_of_range("no unit settings for the unit");
  const auto& now = *(*settings)->GetSettingsForLevel(CurrentLevel)->Core;
  const auto& next = *(*settings)->GetSettingsForNextLevel(CurrentLevel)->Core;
  const auto distance = [](const CommonsEntity::GameSettings::Units::CoreUnitSettings& c) {
    return c.RangedManualDistance ? c.RangedManualDistance->Max : 0;
  };
  // The difference is upgraded minus current: 10 and 12 give 2, and a stat that drops gives a
  // negative number.
  const auto set = [](std::int32_t& current, std::int32_t& upgraded, std::int32_t& difference, std::int32_t a, std::int32_t b) {
    current = a;
    upgraded = b;
    difference = b - a;
  };
  set(CurrentHealthValue, UpgradedHealthValue, DifferenceHealthValue, now.Health, next.Health);
  set(CurrentMeleeValue, UpgradedMeleeValue, DifferenceMeleeValue, now.MeleeDamage, next.MeleeDamage);
  set(CurrentMeleeStrikesValue, UpgradedMeleeStrikesValue, DifferenceMeleeStrikesValue, now.StrikeCount, next.StrikeCount);
  set(CurrentRangeValue, UpgradedRangeValue, DifferenceRangeValue, now.RangedManualDamage, next.RangedManualDamage);
  set(CurrentDistanceValue, UpgradedDistanceValue, DifferenceDistanceValue, distance(now), distance(next));
  set(CurrentSpeedValue, UpgradedSpeedValue, DifferenceSpeedValue, now.Speed, next.Speed);
  set(CurrentExploreValue, UpgradedExploreValue, DifferenceExploreValue, now.Explore, next.Explore);
  ShardsPriceForNextLevel = next.ShardsPrice;
}

// Champions and ordinary units keep their shards in separate collections, so the deck has to
// classify the unit first.
std::int32_t PlayerShards(const Core::Adapters::DeckAdapter& deck, CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum unit) {
  const auto& collection = deck.IsUnitAChampion(unit) ? *deck.profile->ShardsChampions : *deck.profile->ShardsUnits;
  return collection.Get(unit);
}

float ShardsProgress(std::int32_t owned, std::int32_t price) {
  if (owned <= 0) return 0;
  // Together with the check above, this keeps the result between 0 and 1 and rules out a division
  // by zero: any owned shard exceeds a price of 0 and returns 1 here. Owning 5 of 20 gives 0.25.
  if (owned > price) return 1;
  return static_cast<float>(owned) / static_cast<float>(price);
}

}  // namespace Torvane::Quarn::View::Popups::DeckUnit
