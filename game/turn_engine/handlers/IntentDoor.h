#pragma once
// The engine's own checks of a queued intent before its handler sees it: the sender is a player
// of this match and the one whose queue holds it, the unit, city or building it acts with is
// that player's own, and cheats come only in test rooms. A failed check is a refusal like a
// rule's (a "[NotValid]" line and a notice), never an exception, so one malformed intent cannot
// stop the calculation for anybody else.
#include <string_view>

namespace Torvane::CommonsEntity::CoreGame {
class PlayerId;
class ServerGameState;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Intents {
class IIntent;
}

namespace Torvane::CoreGameLogic::CoreRules {

enum class IntentDoorReason {
  None = 0,
  NoIntent,
  UnknownPlayer,
  NotQueueOwner,
  UnknownUnit,
  UnknownCity,
  UnknownBuilding,
  CheatNotAllowed,
};

class IntentDoor {
 public:
  IntentDoor() = delete;

  // The first failing check, None when the intent may go to its handler. `queueOwner` is the
  // player under whose queue the intent stands.
  static IntentDoorReason Check(const CommonsEntity::CoreGame::ServerGameState& state,
                                const CommonsEntity::CoreGame::PlayerId& queueOwner,
                                const CommonsEntity::Intents::IIntent* intent);
  // The checks that need no queue: a known sender, and cheats only in test rooms.
  static IntentDoorReason CheckSender(const CommonsEntity::CoreGame::ServerGameState& state,
                                      const CommonsEntity::CoreGame::PlayerId& sender,
                                      const CommonsEntity::Intents::IIntent* intent);
  // CheckSender, then whether the unit, city or building the intent acts with is the sender's:
  // what the intake of the match refuses before it queues an intent. A unit the sender's queue
  // creates as its first unit counts as the sender's (it may act in the phase that makes it).
  static IntentDoorReason CheckIntake(const CommonsEntity::CoreGame::ServerGameState& state,
                                      const CommonsEntity::CoreGame::PlayerId& sender,
                                      const CommonsEntity::Intents::IIntent* intent);
  static std::string_view Name(IntentDoorReason reason);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
