/*
 * Draws a random tribe by number, sizing the range from the enum's registered entries.
 */
#include "model/state/player/TribesExtension.h"

#include "app_base/RandomGenerator.h"
#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::Tribes {

TribesEnum TribesExtension::GetRandomTribe() {
  const auto names = Common::IO::Serialize::EnumTypeOf<TribesEnum>().Entries.size();
  // Adding 1 skips value 0, so tribes must be numbered from 1 without gaps.
  return static_cast<TribesEnum>(1 + Torvane::Core::RandomGenerator::GetRandom(static_cast<std::int32_t>(names) - 1));
}

}  // namespace Torvane::CommonsEntity::CoreGame::Tribes
