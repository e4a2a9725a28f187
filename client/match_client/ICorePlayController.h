#pragma once
// The one interface through which the client's match talks to the authoritative side: five event
// channels and the operations of the user's steps, intents, preparation and the match's clock.
// Events reach their listeners on the main thread; the EndStep and CancelEndStep callbacks may
// run on any thread (callers post them to the main thread).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data_keepers/Events.h"
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/DateTime.h"
#include "model/enums/PhaseBattleEnum.h"
#include "model/intents/IntentContainer.h"
#include "turn_engine/network/OnResultPhaseResponse.h"
#include "turn_engine/network/OnRoomChangePhaseResponse.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace Torvane::MatchClient {

class CorePlay;

// The state the authoritative side prepared, as this client may see it; Get answers a new
// object on every call.
class OnGamePreparedResponse {
 public:
  std::function<std::shared_ptr<CommonsEntity::CoreGame::GameState>()> State;
};

// Events to play before a phase, packed as a phase result.
class OnPrePhaseEventResponse {
 public:
  CommonsEntity::NetworkCommunication::NetworkResultPhaseData Data;
};

// An intent the engine refused.
class OnNotValidIntentResponse {
 public:
  Common::Guid IdIntent;
  std::int32_t TypeIntent = 0;
  std::string Data;
  std::string PlayerId;
};

// Developer operations a transport may offer.
enum class CheatKind : std::int32_t { None = 0 };

class ICorePlayController {
 public:
  template <class... A>
  using Events = Common::DataKeepers::Events<A...>;
  using Callback = std::function<void()>;

  virtual ~ICorePlayController() = default;

  // Not a slot of the contract: the match hands itself over before OnStartGame, so that
  // EndStep and FinishedViewActionPhase can read its turn and state.
  virtual void AttachTo(CorePlay& corePlay) = 0;

  virtual Events<CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse>& GetPhaseChangeEvent() = 0;
  virtual Events<CommonsEntity::NetworkCommunication::OnResultPhaseResponse>& GetResultRoundEvent() = 0;
  virtual Events<OnPrePhaseEventResponse>& GetPrePhaseEventEvent() = 0;
  virtual Events<OnGamePreparedResponse>& GetGamePreparedEvent() = 0;
  virtual Events<OnNotValidIntentResponse>& GetNotValidIntentResponse() = 0;
  // The local player ends the current phase of the current turn; `done` runs once, also after a
  // failure.
  virtual void EndStep(Callback done) = 0;
  virtual void CancelEndStep(Callback done) = 0;
  // The client has played back the current action phase.
  virtual void FinishedViewActionPhase() = 0;
  virtual void FinishedViewActionPhase(std::int32_t turn, CommonsEntity::CoreGame::PhaseBattleEnum phase) = 0;
  virtual void SendIntent(const CommonsEntity::Intents::IntentContainer& intent) = 0;
  virtual void CancelIntent(const Common::Guid& intentId) = 0;
  virtual void FinishedPrepareGame() = 0;
  // Stops, releasing every subscription and task of its own.
  virtual void OnQuitGame() = 0;
  virtual void OnStartGame() = 0;
  virtual Common::DateTime GetTimeNow() const = 0;
  virtual void Cheat(CheatKind kind, Callback done) = 0;
  virtual void ContinueAfterWin(std::function<void(bool)> done) = 0;
  // True only in builds or rooms that allow developer actions; ForceDebugFinish is refused
  // (std::logic_error) everywhere else.
  virtual bool AllowsDeveloperActions() const = 0;
  // Ends the match at once as a win or a defeat of the local player.
  virtual void ForceDebugFinish(bool win) = 0;

 protected:
  ICorePlayController() = default;
  ICorePlayController(const ICorePlayController&) = delete;
  ICorePlayController& operator=(const ICorePlayController&) = delete;
};

}  // namespace Torvane::MatchClient
