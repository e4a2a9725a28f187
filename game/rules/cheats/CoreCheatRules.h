#pragma once
// Developer cheats inside a match: add (or, with a negative amount, take) coins or summon
// tokens. Only test matches accept cheat intents; the turn engine's door refuses them elsewhere.
#include <string_view>

#include "model/intents/items/CoreCheatTypeEnum.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace Torvane::CoreGameLogic::CoreRules {

class CoreCheatRules {
 public:
  CoreCheatRules() = default;

  // Adds the amount the decimal text holds to the player's coins or summon tokens. Fails with
  // std::invalid_argument for a text that is not a decimal 32-bit integer, std::out_of_range
  // for a type other than Coins or Summon (naming "cheatType") and for a player not in the
  // match; nothing changes then.
  // A sum past the 32-bit range stays at its end instead of wrapping.
  static void Cheat(CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::PlayerId& playerId,
                    CommonsEntity::Intents::Items::CoreCheatTypeEnum cheatType, std::string_view value);
  // Why Cheat would fail for this type and text ("cheatType" or "value"), empty when it would not.
  static std::string_view Refusal(CommonsEntity::Intents::Items::CoreCheatTypeEnum cheatType, std::string_view value);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
