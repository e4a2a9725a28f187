/*
 * Turns an amount given as text into a change of a player's coins or summon tokens. Cheat and
 * Refusal share one parser, so a text that Refusal accepts is one that Cheat can read; Cheat turns
 * a parse failure into an exception, while Refusal returns the name of the bad argument. The new
 * total is clamped to the 32-bit range before it is stored.
 */
#include "rules/cheats/CoreCheatRules.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {

enum class Parse { Ok, Format, Range };

// A decimal 32-bit integer with an optional sign, blanks allowed around it.
Parse TryParseAmount(std::string_view text, std::int32_t& value) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // std::from_chars reads a minus sign but not a plus, so a leading plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) return Parse::Range;
  // A number followed by other characters is refused: for "12x" parsing stops at the x, before the
  // end of the text.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return Parse::Format;
  return Parse::Ok;
}

std::int32_t ParseAmount(std::string_view text) {
  std::int32_t value = 0;
  switch (TryParseAmount(text, value)) {
    case Parse::Range: throw std::invalid_argument("Value was either too large or too small for an Int32.");
    case Parse::Format: throw std::invalid_argument("Input string was not in a correct format.");
    case Parse::Ok: break;
  }
  return value;
}

std::int32_t SaturatedSum(std::int32_t held, std::int32_t amount) {
  // Added in 64 bits so the sum itself cannot overflow: 2147483647 + 1 gives 2147483648, which is
  // then clamped back to 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(held) + amount;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Must list the same types as the switch in Cheat, or Refusal and Cheat would disagree.
bool IsKnownCheat(CommonsEntity::Intents::Items::CoreCheatTypeEnum type) {
  using CommonsEntity::Intents::Items::CoreCheatTypeEnum;
  return type == CoreCheatTypeEnum::Coins || type == CoreCheatTypeEnum::Summon;
}

}  // namespace

void CoreCheatRules::Cheat(CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::PlayerId& playerId,
                           CommonsEntity::Intents::Items::CoreCheatTypeEnum cheatType, std::string_view value) {
  using CommonsEntity::Intents::Items::CoreCheatTypeEnum;
  auto& player = *CommonsEntity::CoreGame::GameStateExtention::GetPlayer(state, playerId);
  switch (cheatType) {
    case CoreCheatTypeEnum::Summon:
      // The amount is parsed before Set runs, so a bad text throws with the tokens unchanged.
      player.SummonToken.Set(SaturatedSum(player.SummonToken.Get(), ParseAmount(value)));
      return;
    case CoreCheatTypeEnum::Coins:
      player.Coins.SetValue(SaturatedSum(player.Coins.GetValue(), ParseAmount(value)));
      return;
    default:
      throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'cheatType')"
                              " Actual value was " +
                              std::to_string(static_cast<int>(cheatType)) + ".");
  }
}

std::string_view CoreCheatRules::Refusal(CommonsEntity::Intents::Items::CoreCheatTypeEnum cheatType,
                                         std::string_view value) {
  // The type is tested first, so an unknown type with a bad text gives "cheatType". The player is
  // not looked at here.
  if (!IsKnownCheat(cheatType)) return "cheatType";
  std::int32_t amount = 0;
  return TryParseAmount(value, amount) == Parse::Ok ? std::string_view() : std::string_view("value");
}

}  // namespace Torvane::CoreGameLogic::CoreRules
