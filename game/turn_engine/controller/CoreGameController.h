#pragma once
// The authoritative turn engine of one match. It is handed a prepared match state and drives it
// through the phases of each turn: it takes intents from players and bots, resolves computed
// phases into phase events and reports everything through its event channels. It has no thread,
// timer or lock: time moves only when the host calls OnTick, and every event fires inside the
// host call that caused it. Every call draws from the match's own seeded random stream.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "app_base/RandomExtension.h"
#include "data_keepers/Events.h"
#include "data_keepers/Guid.h"
#include "data_keepers/Holder.h"
#include "model/enums/PhaseBattleEnum.h"
#include "model/enums/ReasonServerClosedRoomEnum.h"
#include "model/intents/NotValidIntentEventArgs.h"
#include "model/state/PlayerId.h"
#include "model/state/game/PhaseLog.h"
#include "turn_engine/controller/CoreGameControllerOptions.h"
#include "turn_engine/controller/PlayerEndGameEventEntity.h"
#include "turn_engine/network/OnResultPhaseResponse.h"
#include "turn_engine/network/OnRewardSeedResponse.h"
#include "turn_engine/network/OnRoomChangePhaseResponse.h"

namespace Torvane::CommonsEntity::CoreGame {
class Player;
class ServerGameState;
class StepIntents;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Intents {
class IIntent;
}
namespace Torvane::CommonsEntity::NetworkCommunication {
class ResultPhaseData;
}

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

class BotsController;
class ForceFinishPhaseController;
class IntentsController;
class PhaseController;
class PhaseResultController;
class SeenAfterMoveController;

class CoreGameController {
 public:
  template <class... A>
  using Events = Common::DataKeepers::Events<A...>;

  explicit CoreGameController(std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> state,
                              CoreGameControllerOptions options = {});
  ~CoreGameController();
  CoreGameController(const CoreGameController&) = delete;
  CoreGameController& operator=(const CoreGameController&) = delete;

  // The queued intents, just before a computation.
  Events<CommonsEntity::CoreGame::StepIntents> BeforeResultPhaseEvent;
  // The whole result of a computed phase, for the host's own record; a player of a match with
  // fog receives OnPlayerResultPhaseEvent instead. Packed only while someone listens.
  Events<CommonsEntity::NetworkCommunication::OnResultPhaseResponse> OnResultPhaseEvent;
  // The result one player may receive (see CalculateFilterPhaseEvents), fired for every player of
  // the match in seat order after OnResultPhaseEvent.
  Events<CommonsEntity::CoreGame::PlayerId, CommonsEntity::NetworkCommunication::OnResultPhaseResponse>
      OnPlayerResultPhaseEvent;
  // Whose results OnPlayerResultPhaseEvent carries; none: every player's. A host that hands
  // results to some seats only names them, so that the others' are neither filtered nor packed.
  std::function<bool(const CommonsEntity::CoreGame::Player&)> ResultReceivers;
  // The result of a computed phase just before it is packed for OnResultPhaseEvent: the match's
  // own records, for a host that counts what a match publishes without unpacking it again. A
  // listener only reads them, and keeps nothing.
  Events<CommonsEntity::NetworkCommunication::ResultPhaseData> OnResultPhaseData;
  Events<CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse> OnRoomChangePhaseEvent;
  // Each planning, every player's own reward seed for the turn, fired once per player in seat
  // order just before OnRoomChangePhaseEvent announces the planning. A host hands each payload
  // to the named player only: the seed of another player is a secret.
  Events<CommonsEntity::CoreGame::PlayerId, CommonsEntity::NetworkCommunication::OnRewardSeedResponse>
      OnPlayerRewardSeedEvent;
  // A failure outside the calculators' own guard, or of the AI.
  Events<std::exception> OnError;
  Events<PlayerEndGameEventEntity> OnPlayerEndGame;
  Events<CommonsEntity::CoreGame::PhaseLog> OnLog;
  Events<CommonsEntity::NotValidIntentEventArgs> OnNotValidIntent;
  // For hosts; the engine never fires it.
  Events<CommonsEntity::CoreGame::Enums::ReasonServerClosedRoomEnum> OnServerClosedRoom;

  std::unique_ptr<class BotsController> BotsController;
  std::unique_ptr<class PhaseController> PhaseController;
  std::unique_ptr<IntentsController> Intents;
  std::unique_ptr<PhaseResultController> ResultController;
  std::unique_ptr<class ForceFinishPhaseController> ForceFinishPhaseController;
  // Seen-tile answers to submitted moves; the first listener of OnRoomChangePhaseEvent.
  std::unique_ptr<class SeenAfterMoveController> SeenAfterMoveController;

  std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> ServerGameState;
  // The current phase; set on every phase change.
  Common::DataKeepers::Holder<CommonsEntity::CoreGame::PhaseBattleEnum> Phase{
      CommonsEntity::CoreGame::PhaseBattleEnum::Planning};

  void StartGame();
  void OnTick();
  bool AddIntent(const CommonsEntity::CoreGame::PlayerId& player,
                 const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent);
  bool CancelIntent(const CommonsEntity::CoreGame::PlayerId& player, const Common::Guid& intentId);
  // The player is done with the phase `phase` of turn `numberRound`; only a finish of the
  // current phase counts, and only a finish of the current planning records the player's end
  // time for the speed bonus.
  void ForceFinishPhase(const CommonsEntity::CoreGame::PlayerId& player, std::int32_t numberRound,
                        CommonsEntity::CoreGame::PhaseBattleEnum phase);
  // Takes back the player's finish and its recorded end time.
  void CancelForceFinishPhase(const CommonsEntity::CoreGame::PlayerId& player);
  bool ContinueGameAfterWin(const CommonsEntity::CoreGame::PlayerId& player);
  void ForceDebugFinish(bool win);

  const IClock& Clock() const { return *clock_; }
  const CalculatorSetup& Setup() const { return setup_; }
  // The match's random stream and its seed.
  Core::RandomExtension& Random() { return random_; }
  std::int32_t Seed() const { return seed_; }

 private:
  std::shared_ptr<IClock> clock_;
  CalculatorSetup setup_;
  std::int32_t seed_;
  Core::RandomExtension random_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
