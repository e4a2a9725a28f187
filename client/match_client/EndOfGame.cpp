/*
 * Ends a match either on a result event or by giving it up. FinishGameHandler takes the event: it
 * queues the pop-ups, stores the other players' results, announces the local player's outcome and
 * then removes the units of the defeated. EndGamePopupsController shows its queue from the head,
 * moving on as elimination pop-ups close. EndGameController watches the state or the turn number,
 * depending on the game type, and aborts to the main menu.
 */
#include "match_client/EndOfGame.h"

#include <cmath>
#include <stdexcept>

#include "app/LangIds.h"
#include "app/Log.h"
#include "match_client/ICorePlayController.h"
#include "meta/rules/LandRules.h"
#include "meta_wire/LandRecords.h"
#include "model/enums/CompleteStatusEnum.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/ReasonPlayerEndGameEnum.h"
#include "model/enums/ResultGameActionTypeEnum.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "model/state/end_game/PlayerResultGame.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::MatchClient {

using CommonsEntity::CoreGame::EndGame::PlayerEndGame;
using CommonsEntity::CoreGame::EndGame::ReasonPlayerEndGameEnum;
using CommonsEntity::CoreGame::Enums::GameTypeEnum;
using CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum;
using CommonsEntity::PhaseEvents::Items::PlayerResultGamePhaseEvent;
using Core::View::ViewLayer;
using Core::View::ViewType;

namespace {

// A win fires both events of the pair; reaching the end step fires only Survive.
struct MetaEvents {
  MetaGameEventType Win, Survive;
};

// There is no default case, so a game type not listed here ends in the throw. Callers look the
// pair up before firing anything for the outcome, and a defeat never needs it.
MetaEvents MetaEventsOf(GameTypeEnum type) {
  switch (type) {
    case GameTypeEnum::Singleplayer:
      return {MetaGameEventType::WinSingleGame, MetaGameEventType::SurviveSingleGame};
    case GameTypeEnum::Multiplayer:
      return {MetaGameEventType::WinMultiplayerGame, MetaGameEventType::SurviveMultiplayerGame};
    case GameTypeEnum::Sandbox:
    case GameTypeEnum::Tutorial:  // a tutorial counts as a sandbox match for the meta game
      return {MetaGameEventType::WinSandboxGame, MetaGameEventType::SurviveSandboxGame};
    case GameTypeEnum::AITest:
      return {MetaGameEventType::WinAiTestGame, MetaGameEventType::SurviveAiTestGame};
    case GameTypeEnum::AttackLand:
      return {MetaGameEventType::WinAttackLandGame, MetaGameEventType::SurviveAttackLandGame};
    case GameTypeEnum::Journey:
      return {MetaGameEventType::WinJourneyGame, MetaGameEventType::SurviveJourneyGame};
  }
  throw std::invalid_argument("no metaGameEventType for game mode added");
}

}  // namespace

// ---- FinishGameHandler ----

void FinishGameHandler::Handle(const PlayerResultGamePhaseEvent& event) {
  corePlay.EndGamePopupsController->DisplayEventContent(event);
  auto& state = *corePlay.GameState;
  for (const auto& record : event.Players) {
    if (record->Status == ResultGameActionTypeEnum::Non) continue;
    // The local player's record goes to OnGameEnd instead of having its status stored here.
    if (record->Id == corePlay.PlayerId) {
      OnGameEnd(record);
      continue;
    }
    if (const auto* player = state.Players.Find(record->Id)) (*player)->ResultGameData->ResultGame = record->Status;
  }
  // A separate pass, so every status is stored and the local outcome announced before any units
  // go. The local player's own units are removed too if the record says Defeat.
  for (const auto& record : event.Players) {
    if (record->Status != ResultGameActionTypeEnum::Defeat) continue;
    const auto* found = state.Players.Find(record->Id);
    if (found == nullptr) continue;
    auto& player = **found;
    // The events run over a copy, so a listener that changes player.Units cannot break the loop.
    // The map is cleared only afterwards.
    std::vector<std::shared_ptr<CommonsEntity::CoreGame::Unit>> units;
    for (const auto& [id, unit] : player.Units) units.push_back(unit);
    for (const auto& unit : units) corePlay.UnitEvents.Fire(UnitsEventType::DestroyUnit, unit);
    player.Units.Clear();
  }
}

void FinishGameHandler::OnGameEnd(const std::shared_ptr<PlayerEndGame>& record) {
  // Set before any event fires, so listeners to the outcome already see the match as finished. A
  // status without a case below still sets it but fires nothing.
  corePlay.Finished.Set(true);
  const GameTypeEnum type = corePlay.GameState->GameInfo->TypeGame;
  // The raid is reported for any status that gets here, a defeat included; whether it was won is
  // taken from the end reason, not from the status.
  if (type == GameTypeEnum::AttackLand) SetupAttackResult(*record);
  IMetaGame* meta = corePlay.Services().MetaGame;
  const auto fire = [this, meta](MetaGameEventType event, const std::shared_ptr<PlayerEndGame>& line) {
    // The meta service is optional; the match's own channel gets the event either way, without the
    // record.
    if (meta) meta->Fire(event, line);
    corePlay.MetaGameEvents.Fire(event);
  };
  switch (record->Status) {
    case ResultGameActionTypeEnum::Win: {
      const MetaEvents events = MetaEventsOf(type);
      corePlay.GameEvents.Fire(GameEventType::Win);
      fire(events.Win, record);
      fire(events.Survive, record);
      break;
    }
    case ResultGameActionTypeEnum::EndStep: {
      const MetaEvents events = MetaEventsOf(type);
      corePlay.GameEvents.Fire(GameEventType::EndStep);
      fire(events.Survive, record);
      break;
    }
    case ResultGameActionTypeEnum::Defeat:
      corePlay.GameEvents.Fire(GameEventType::Defeat);
      fire(MetaGameEventType::DefeatGame, record);
      break;
    default:
      break;
  }
}

void FinishGameHandler::SetupAttackResult(const PlayerEndGame& record) {
  const auto report = Meta::Rules::CalculateCountSackRules::ParseStateToResultAttackRaidLandData(
      *corePlay.GameState, record.ReasonEndGame == ReasonPlayerEndGameEnum::Winner);
  IRaids* raids = corePlay.Services().Raids;
  if (raids == nullptr) {
    if (Core::Log::Logger() != nullptr) Core::Log::Warn("No meta game to report the raid to");
    return;
  }
  // The answer may come after the match has been left: it needs only the service and the id.
  const ::Common::Guid battle = corePlay.GameState->IdBattle;
  raids->EndGame(report, [raids, battle](const IRaids::Answer& answer) {
    using Wire = CommonsEntity::NetworkCommunication::ServerClientDataEntities::ResultAttackRaidLandResultEnum;
    // Any answer but Ok leaves both kinds of rewards as they were.
    if (answer.Result != Wire::Ok) {
      if (Core::Log::Logger() != nullptr) {
        Core::Log::Warn("Result attack is " + std::to_string(static_cast<std::int32_t>(answer.Result)));
      }
      return;
    }
    raids->UpdateRaidRewards(battle, answer.Reward);
    raids->UpdateBattleRewards(battle, answer.MetaReward, answer.PlayerMeta);
  });
}

// ---- EndGamePopupsController ----

void EndGamePopupsController::OnStartGame() {
  // Only closing the elimination pop-up takes the head off the queue. A results screen entry stays
  // there until OnQuitGame clears the queue.
  subs_.Add(corePlay.Services().Views->Events, [this](const Core::View::ViewsEventType& type, const ViewType& view) {
    if (type == Core::View::ViewsEventType::CloseView && view == ViewType::Popup_PlayerEliminatedPopup &&
        popupsToOpen_.Count() > 0) {
      popupsToOpen_.RemoveAt(0);
    }
  });
  // Shows whatever is at the head after a change. With A at the head, adding B shows A again; B
  // gets its turn once A is removed.
  subs_.Add(popupsToOpen_, [this](const Common::DataKeepers::ObsEventType& type, const auto&) {
    if (type == Common::DataKeepers::ObsEventType::RemoveBefore || popupsToOpen_.Count() == 0) return;
    const PopupToOpen& first = popupsToOpen_[0];
    corePlay.Services().Views->Show(first.ViewType, first.Model, ViewLayer::Popups, true);
  });
}

void EndGamePopupsController::OnQuitGame() {
  // The subscriptions go first, so clearing the queue cannot reach the listener that shows its
  // head.
  subs_.Clear();
  popupsToOpen_.Clear();
}

void EndGamePopupsController::DisplayEventContent(const PlayerResultGamePhaseEvent& event) {
  // Stays null when the event does not name the local player. The reason filter below is then off,
  // and every record gets an elimination pop-up.
  std::shared_ptr<PlayerEndGame> mine;
  for (const auto& record : event.Players) {
    if (record->Id == corePlay.PlayerId) mine = record;
  }
  for (const auto& record : event.Players) {
    if (record == mine) continue;
    const auto reason = record->ReasonEndGame;
    if (mine && (reason == ReasonPlayerEndGameEnum::None || reason == ReasonPlayerEndGameEnum::Unknown ||
                 reason == ReasonPlayerEndGameEnum::EndTurn || reason == ReasonPlayerEndGameEnum::Winner)) {
      continue;
    }
    popupsToOpen_.Add({ViewType::Popup_PlayerEliminatedPopup, record});
  }
  // Queued last, so the results follow the eliminations. With own record, one player whose reason
  // is Winner and one with a reason outside the filter, the queue is that last player's pop-up,
  // then the results screen.
  if (mine) popupsToOpen_.Add({ViewType::Game_BattleResultsTransitionScreen, mine});
}

// ---- EndGameController ----

void EndGameController::OnStartGame() {
  checking_ = true;
  task_.reset();
  // Multiplayer watches for a start that never comes, the next three types for the turn limit; the
  // remaining types get no watcher.
  switch (corePlay.GameState->GameInfo->TypeGame) {
    case GameTypeEnum::Multiplayer:
      subs_.Add(corePlay.State, [this](auto&, const CorePlayState& state, const CorePlayState&) { OnStateChange(state); });
      break;
    case GameTypeEnum::Singleplayer:
    case GameTypeEnum::Sandbox:
    case GameTypeEnum::AttackLand:
      subs_.Add(corePlay.TurnNumber, [this](auto&, const int& turn, const int&) {
        const auto& state = *corePlay.GameState;
        // The comparison is strict: with a limit of 30, turn 30 is still played and turn 31
        // aborts, unless the status is AfterWin.
        if (turn > state.GameInfo->MaxCountStep &&
            state.CompleteStatus != CommonsEntity::CoreGame::CoreGameEnums::CompleteStatusEnum::AfterWin) {
          // AbortGame quits the match, and OnQuitGame clears the subscriptions, this one included.
          // Waiting a frame lets the current notice finish first.
          corePlay.RunNextFrame([this] { AbortGame(); });
        }
      });
      break;
    default:
      break;
  }
}

void EndGameController::OnQuitGame() {
  subs_.Clear();
  checking_ = true;
}

void EndGameController::OnStateChange(CorePlayState state) {
  if (!checking_ || state == CorePlayState::Initialize || state == CorePlayState::LoadingScreen) return;
  if (state == CorePlayState::WaitingOtherPlayer) {
    const auto left = corePlay.GameState->PhaseData->TimeEndPhase - controller().GetTimeNow();
    // The time left is cut towards zero before the allowance is added: 12.9 seconds left count as
    // 12, and a phase that ended 3.4 seconds ago counts as -3.
    const auto seconds = static_cast<int>(std::trunc(left.TotalSeconds())) + ADDITIONAL_SECONDS_NUMBER_FOR_WAITING;
    task_ = corePlay.Tasks().ScheduleAfterSec([this] { AbortGame(); }, static_cast<float>(seconds));
    return;
  }
  // The first state past waiting means the match has begun: the pending abort is cancelled, and
  // later changes return at the top until the next OnStartGame.
  corePlay.Tasks().Cancel(task_);
  checking_ = false;
}

// The match is left before the menu is shown, and the view history is emptied in between. The
// toast needs both of its services; without them the player still reaches the menu.
void EndGameController::AbortGame() {
  corePlay.QuitGame();
  auto& views = *corePlay.Services().Views;
  views.ClearHistory();
  views.Show(ViewType::Menu_MainMenuScreen, nullptr, ViewLayer::Main, true);
  if (corePlay.Services().Toasts && corePlay.Services().Locale) {
    corePlay.Services().Toasts->ShowToast(corePlay.Services().Locale->Get(static_cast<std::uint32_t>(Core::LangIds::TXT_ERROR)));
  }
}

}  // namespace Torvane::MatchClient
