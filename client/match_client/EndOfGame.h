#pragma once
// Closing a match on the client. FinishGameHandler takes the player-result event: it marks the
// local player's end, fires the win, defeat or end events and the meta-game events, records the
// results of the other players and removes the units of the defeated. EndGamePopupsController
// turns the same event into a queue of popups (each eliminated player, then the local player's
// battle result). EndGameController aborts matches that cannot go on: local matches past their
// turn limit, and PvP matches whose other players never start.
#include <memory>
#include <vector>

#include "data_keepers/ObsList.h"
#include "match_client/CorePlay.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {
class PlayerResultGamePhaseEvent;
}
namespace Torvane::CommonsEntity::CoreGame::EndGame {
class PlayerEndGame;
}

namespace Torvane::MatchClient {

class FinishGameHandler final : public CorePlayImplementer {
 public:
  using CorePlayImplementer::CorePlayImplementer;
  // Every record is handled: the local player's ends the match for it, and the records after it
  // still get their result and lose their units as the ones before it.
  void Handle(const CommonsEntity::PhaseEvents::Items::PlayerResultGamePhaseEvent& event);

 private:
  void OnGameEnd(const std::shared_ptr<CommonsEntity::CoreGame::EndGame::PlayerEndGame>& record);
  // A raid's report, built from the match, goes to the meta game; an accepted one brings back
  // the battle's sacks and reward, a refused one only a warning in the log.
  void SetupAttackResult(const CommonsEntity::CoreGame::EndGame::PlayerEndGame& record);
};

class EndGamePopupsController final : public ListeningImplementer {
 public:
  struct PopupToOpen {
    Core::View::ViewType ViewType = Core::View::ViewType::None;
    std::shared_ptr<CommonsEntity::CoreGame::EndGame::PlayerEndGame> Model;
    bool operator==(const PopupToOpen&) const = default;
  };
  using ListeningImplementer::ListeningImplementer;

  void OnStartGame() override;
  void OnQuitGame() override;
  void DisplayEventContent(const CommonsEntity::PhaseEvents::Items::PlayerResultGamePhaseEvent& event);
  const Common::DataKeepers::ObsList<PopupToOpen>& PopupsToOpen() const { return popupsToOpen_; }

 private:
  Common::DataKeepers::ObsList<PopupToOpen> popupsToOpen_;
};

class EndGameController final : public ListeningImplementer {
 public:
  static constexpr int ADDITIONAL_SECONDS_NUMBER_FOR_WAITING = 5;
  using ListeningImplementer::ListeningImplementer;

  void OnStartGame() override;
  void OnQuitGame() override;
  // Quits the match and goes back to the main menu with an error toast.
  void AbortGame();
  bool IsCheckingConnectionsExpireTimeNeeded() const { return checking_; }
  const IScheduler::Handle& CheckingConnectionsExpireTimeTask() const { return task_; }

 private:
  void OnStateChange(CorePlayState state);
  bool checking_ = true;
  IScheduler::Handle task_;
};

}  // namespace Torvane::MatchClient
