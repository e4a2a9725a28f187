/*
 * Turns a cheat request, given as a kind and a text amount, into an addition to one player's
 * summon tokens or coins. The text is parsed in full before a balance is touched, so text that is
 * not a number throws std::invalid_argument and leaves the balance as it was. A kind other than
 * these two throws std::out_of_range without reading the text.
 */
#include "rules/cheats/CoreCheatRules.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {

// A decimal 32-bit integer with an optional sign, blanks allowed around it.
std::int32_t ParseAmount(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus, so the plus is dropped first: "+25" is read as
  // "25".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    throw std::invalid_argument("Value was either too large or too small for an Int32.");
  }
  // std::from_chars stops quietly at the first character it cannot use, so "12x" would pass as 12
  // without the comparison of end.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("Input string was not in a correct format.");
  }
  return value;
}

}  // namespace

void CoreCheatRules::Cheat(CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::PlayerId& playerId,
                           CommonsEntity::Intents::Items::CoreCheatTypeEnum cheatType, std::string_view value) {
  using CommonsEntity::Intents::Items::CoreCheatTypeEnum;
  auto& player = *CommonsEntity::CoreGame::GameStateExtention::GetPlayer(state, playerId);
  switch (cheatType) {
    case CoreCheatTypeEnum::Summon:
      player.SummonToken.Add(ParseAmount(value));
      return;
    case CoreCheatTypeEnum::Coins:
      player.Coins.Add(ParseAmount(value));
      return;
    default:
      throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'cheatType')"
                              " Actual value was " +
                              std::to_string(static_cast<int>(cheatType)) + ".");
  }
}

}  // namespace Torvane::CoreGameLogic::CoreRules
