/*
 * Shows how a match ended, reports single-player and journey matches, then leaves the match and
 * opens the screen that follows. Binding locks the done button before reporting, and the answer or
 * the timeout, whichever comes first, unlocks it. Both callbacks watch alive_, which unbinding
 * sets to false, so late ones leave the screen alone. A single-player answer is stored in the
 * shared battle records, where LeadOn looks for it when the user moves on.
 */
#include "match_hud/results/BattleResultsTransitionScreenView.h"

#include "match_hud/results/BattleResults.h"
#include "match_hud/results/BattleResultsHelpers.h"
#include <exception>
#include <limits>
#include "app/LangIds.h"
#include "app/Log.h"
#include "match_client/MatchServices.h"
#include "match_hud/tech/TechTree.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/state/end_game/PlayerScores.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "ui_toolkit/IViews.h"
#include "match_hud/Footer.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

using CommonsEntity::CoreGame::Enums::GameTypeEnum;
using CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum;
using CommonsEntity::CoreGame::EndGame::ReasonPlayerEndGameEnum;
using Core::LangIds;
using Core::View::ViewLayer;
using Core::View::ViewType;

namespace {
std::string TextOf(const CorePlay* play, std::int32_t id) { return play != nullptr ? LocalText(*play, id) : std::string(); }

}  // namespace

Core::View::ViewModel BattleResultsTransitionScreenView::SampleModel() const {
  auto sample = std::make_shared<PlayerEndGame>();
  sample->Status = ResultGameActionTypeEnum::Win;
  sample->Scores = std::make_shared<CommonsEntity::CoreGame::EndGame::PlayerScores>();
  return Core::View::ViewModel(sample);
}

void BattleResultsTransitionScreenView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
  // These labels are not in the link list, so MissingLinks does not cover them. A row lacking
  // either label is reported once, the fourth one as "score row 3".
  for (std::size_t i = 0; i < rowValues.size(); ++i) {
    if (rowValues[i] == nullptr || rowScores[i] == nullptr) out.push_back("score row " + std::to_string(i));
  }
}

void BattleResultsTransitionScreenView::OnBind() {
  play_ = MatchOnScreen();
  const auto& result = Model();
  if (!result || play_ == nullptr || !play_->GameState) return;
  // A fresh flag for each bind, made before Lock and Report take weak references to it. Callbacks
  // from an earlier bind hold the old flag and cannot unlock this one.
  alive_ = std::make_shared<bool>(true);
  Show(waitingForResponseLocker, false);
  switch (result->Status) {
    case ResultGameActionTypeEnum::Win:
      if (battleResultValue != nullptr) battleResultValue->SetText(TextOf(play_, LangIds::TXT_VICTORY));
      Show(winIcon, true);
      Show(defeatIcon, false);
      Show(defeatReason, false);
      Show(endStepIcon, false);
      break;
    case ResultGameActionTypeEnum::Defeat: {
      if (battleResultValue != nullptr) battleResultValue->SetText(TextOf(play_, LangIds::TXT_DEFEAT));
      Show(defeatIcon, true);
      Show(defeatReason, true);
      Show(winIcon, false);
      Show(endStepIcon, false);
      // Four reasons share two messages; any other reason hides the line that was shown just
      // above.
      const auto reason = result->ReasonEndGame;
      if (reason == ReasonPlayerEndGameEnum::LostCapital || reason == ReasonPlayerEndGameEnum::LostAllCities) {
        defeatReason->SetText(TextOf(play_, LangIds::TXT_DEFEAT_LOST_CAPITAL_MSG));
      } else if (reason == ReasonPlayerEndGameEnum::LostLeader || reason == ReasonPlayerEndGameEnum::LostAllUnits) {
        defeatReason->SetText(TextOf(play_, LangIds::TXT_DEFEAT_LOST_LEADER_MSG));
      } else {
        Show(defeatReason, false);
      }
      break;
    }
    case ResultGameActionTypeEnum::EndStep:
      if (battleResultValue != nullptr) battleResultValue->SetText(TextOf(play_, LangIds::TXT_ENDSTEP));
      Show(endStepIcon, true);
      Show(winIcon, false);
      Show(defeatIcon, false);
      Show(defeatReason, false);
      break;
    default: break;
  }
  const auto type = play_->GameState->GameInfo->TypeGame;
  if (type == GameTypeEnum::Singleplayer || type == GameTypeEnum::Journey) {
    // Lock has to come first: the meta game may answer inside Report, as the local one does, and
    // locking afterwards would hide the done button again until the timeout.
    Lock();
    Report();
  }
  const std::string prefix = ColourTag(resultValuesColor);
  Show(continueButton, false);
  Show(difficultyModifierValue, false);
  if (summaryScoresValue != nullptr) summaryScoresValue->SetText(std::to_string(FinalScore(*result, *play_->GameState)));
  if (result->Scores) {
    const auto& s = *result->Scores;
    // The order must match the score rows. The ten entries equal the size of both label arrays, so
    // one index serves all three; a null pair shows as 0.
    const CommonsEntity::CoreGame::EndGame::ScorePair* pairs[] = {s.KillUnits.get(), s.KillChampion.get(), s.Buildings.get(),
                                                                   s.Technologies.get(), s.ExploredTerritory.get(), s.Cities.get(),
                                                                   s.Monuments.get(), s.Temples.get(), s.Elimination.get(),
                                                                   s.EarlyFinish.get()};
    for (std::size_t i = 0; i < rowValues.size(); ++i) {
      const int count = pairs[i] != nullptr ? pairs[i]->Count : 0;
      const int score = pairs[i] != nullptr ? pairs[i]->Score : 0;
      if (rowValues[i] != nullptr) rowValues[i]->SetText(std::to_string(count));
      // Closes the colour tag that prefix opened; without it the colour could run on past the
      // number.
      if (rowScores[i] != nullptr) rowScores[i]->SetText(prefix + std::to_string(score) + " </color>");
    }
  }
  BindClick(doneButton, [this] { OnDone(); });
}

void BattleResultsTransitionScreenView::OnUnbind() {
  // An answer or a lock task that comes after the screen has gone finds nothing to lift.
  if (alive_) *alive_ = false;
  alive_.reset();
  if (lockTask_ != nullptr && play_ != nullptr && play_->Services().Scheduler != nullptr) play_->Services().Scheduler->Cancel(lockTask_);
  lockTask_ = nullptr;
  // Closed some other way than its done button while the match is still on: the match has no
  // other way to its results, so it leads on as done would, on the next frame (out of the hide).
  if (play_ != nullptr && play_->Playing.Get() && play_->GameState && Model()) {
    // Captures only locals, because the view may be gone by the next frame; the copied model
    // pointer keeps the end record alive. The Playing test above keeps a match that is no longer
    // running from being led on again.
    CorePlay* play = play_;
    play->RunNextFrame([play, result = Model()] { LeadOn(*play, result); });
  }
}

void BattleResultsTransitionScreenView::Lock() {
  Show(doneButton, false);
  Show(waitingForResponseLocker, true);
  // On the process's scheduler itself: the match's own tasks are cancelled when it is left,
  // this one must still lift the lock.
  auto* scheduler = play_->Services().Scheduler;
  // With no scheduler there is no timeout, and only the answer lifts the lock.
  if (scheduler == nullptr) return;
  std::weak_ptr<bool> alive = alive_;
  lockTask_ = scheduler->ScheduleAfterSec(
      [this, alive] {
        // Checked before any member is touched, since the view may no longer exist. The weak
        // pointer has expired if the view was unbound or destroyed.
        if (auto a = alive.lock(); a && *a) {
          // The task has run, so its handle is dropped: Locked() turns false and nobody tries to
          // cancel it later.
          lockTask_ = nullptr;
          Unlock();
        }
      },
      responseWaitingLockTime);
}

void BattleResultsTransitionScreenView::Unlock() {
  Show(doneButton, true);
  Show(waitingForResponseLocker, false);
}

void BattleResultsTransitionScreenView::Report() {
  const auto& state = *play_->GameState;
  const auto& result = *Model();
  idBattle_ = state.IdBattle;
  auto& meta = BattleResultsMeta();
  std::weak_ptr<bool> alive = alive_;
  // Serves as the way out for both kinds of report. If the timeout came first, lockTask_ is
  // already null and Unlock merely sets the same visibility again.
  auto lift = [this, alive] {
    if (auto a = alive.lock(); !a || !*a) return;
    // A set lockTask_ means that Lock found a scheduler, so it is used here without a test.
    if (lockTask_ != nullptr) play_->Services().Scheduler->Cancel(lockTask_);
    lockTask_ = nullptr;
    Unlock();
  };
  const std::int32_t score = FinalScore(result, state);
  if (state.GameInfo->TypeGame == GameTypeEnum::Journey) {
    meta.FinishJourney(result.Status == ResultGameActionTypeEnum::Win, score, lift);
  } else {
    Wire::PlayerEndSingleGameRequest request;
    request.MaxPlayerInRoom = state.GameInfo->MaxPlayers;
    request.PlaceResult = result.Place;
    request.MaxCountRounds = state.GameInfo->MaxCountStep;
    // Turn info and elimination scores may be missing; their counts are then sent as 0.
    request.EndCountRounds = state.TurnInfo ? state.TurnInfo->TurnNumber : 0;
    request.IdBattle = state.IdBattle;
    request.Scores = score;
    request.SingleGameDifficulty = state.GameInfo->SingleGameDifficulty;
    request.CountEliminationEnemy = result.Scores && result.Scores->Elimination ? result.Scores->Elimination->Count : 0;
    CorePlay* play = play_;
    // Only lift looks at alive, so the reward is recorded even after the screen has gone. For that
    // reason play and meta are captured directly instead of being read from the view, and both
    // must outlive a pending answer.
    meta.PlayerEndSingleGame(request, [play, lift, &meta](const Wire::PlayerEndSingleGameResponse& answer) {
      try {
        // Stored before SyncProfile, so an exception there still leaves the reward for LeadOn. The
        // key is the id in the answer, which has to equal the match's own id to be found; the
        // local meta game copies it from the request.
        meta.BattleRewards()[answer.IdBattle] = BattleRewardRecord{answer.AppliedReward, std::nullopt, nullptr};
        meta.SyncProfile(answer);
      } catch (const std::exception& e) {
        Warn(std::string("Battle results response error: ") + e.what());
        if (auto* toasts = play->Services().Toasts) toasts->ShowToast(LocalText(*play, LangIds::TXT_FAILED));
      }
      // Outside the try block, so a failure while handling the answer also gives the done button
      // back.
      lift();
    });
  }
  // Only this match's saved slot goes; other saved matches stay.
  meta.RemoveStoredGame(state.GameInfo->TypeGame, state.GameInfo->JourneyId);
}

void BattleResultsTransitionScreenView::OnDone() {
  if (play_ == nullptr || !play_->GameState || !Model()) return;
  const std::shared_ptr<PlayerEndGame> end = Model();  // leaving the match unbinds this screen
  LeadOn(*play_, end);
}

// Static, with all it needs passed in, because OnUnbind also runs it from a next-frame task when
// the view may be gone.
void BattleResultsTransitionScreenView::LeadOn(CorePlay& match, const std::shared_ptr<PlayerEndGame>& end) {
  CorePlay* play = &match;
  const auto type = play->GameState->GameInfo->TypeGame;
  // The id, type, journey id and score are taken before QuitGame, so nothing after that call needs
  // the game state.
  auto result = std::make_shared<BattleResult>();
  result->BattleId = play->GameState->IdBattle;
  result->PlayerEndGame = end;
  result->GameType = type;
  result->JourneyId = play->GameState->GameInfo->JourneyId;
  result->FinalScore = FinalScore(*end, *play->GameState);
  result->Match = play;
  auto* views = play->Services().Views;
  play->QuitGame();
  // Tested only after QuitGame, so the match is left even when there is no way to show another
  // screen.
  if (views == nullptr) return;
  if (type == GameTypeEnum::Tutorial || type == GameTypeEnum::Journey) {
    views->ClearHistory();
    views->Show(ViewType::Menu_MainMenuScreen, nullptr, ViewLayer::Main, true);
  } else if (type == GameTypeEnum::AttackLand) {
    views->SwitchMain(ViewType::Game_RaidResultScreen, Core::View::ViewModel(result), ViewLayer::Main);
  } else {
    auto& rewards = BattleResultsMeta().BattleRewards();
    // Looked up once, at this moment. With the default lock of 5 seconds, a click at 6 seconds and
    // an answer at 7, the model goes out without a reward; had the user clicked at 8, the stored
    // record would be found.
    if (const auto it = rewards.find(result->BattleId); it != rewards.end() && it->second.Applied) {
      result->AppliedMetaReward = it->second.Applied;
      result->RankResult = it->second.Rank;
    }
    views->SwitchMain(ViewType::Game_BattleResultsScreen, Core::View::ViewModel(result), ViewLayer::Main);
  }
  // Shared by all three branches and placed last, so the next screen has been requested before
  // this one is hidden.
  views->Hide(ViewType::Game_BattleResultsTransitionScreen, nullptr);
}

}  // namespace Torvane::Quarn::Game::Ui
