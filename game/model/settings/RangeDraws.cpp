// The random draws of the two range records, from the shared random source.
#include "app_base/RandomGenerator.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/TableRangedAttribute.h"

namespace Torvane::CommonsEntity::GameSettings {

std::int32_t RangeEntity::GetRandomVal() const { return Torvane::Core::RandomGenerator::GetRandomFromInterval(Min, Max); }

std::int32_t TableRangedAttribute::GetCurrentRandomValue() const {
  return Torvane::Core::RandomGenerator::Range(MinValue, MaxValue + 1);
}

}  // namespace Torvane::CommonsEntity::GameSettings
