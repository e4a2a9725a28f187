/*
 * Each call takes sixteen values from the random stream, one per byte.
 */
#include "rules/utils/MatchGuid.h"

#include <array>
#include <cstdint>

#include "app/RandomGenerator.h"

namespace Torvane::CoreGameLogic::CoreRules {

Common::Guid MatchGuid::New() {
  std::array<std::uint8_t, 16> bytes{};
  for (auto& b : bytes) b = static_cast<std::uint8_t>(Torvane::Core::RandomGenerator::GetRandom(256));
  // Byte 7 gets the version nibble and byte 8 the variant bits: 0xAB becomes 0x4B, and 0xFF
  // becomes 0xBF.
  bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return Common::Guid(bytes);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
