#include "match_hud/results/BattleResults.h"

#include <algorithm>
#include <cmath>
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

namespace Torvane::Quarn::Game::Ui {

using CommonsEntity::CoreGame::Enums::GameTypeEnum;
using CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum;
using CommonsEntity::CoreGame::EndGame::ReasonPlayerEndGameEnum;
using Core::LangIds;
using Core::View::ViewLayer;
using Core::View::ViewType;
using View::Shared::RewardType;

namespace {
IBattleResultsMeta* g_meta = nullptr;

void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
std::string TextOf(const CorePlay* play, std::int32_t id) { return play != nullptr ? LocalText(*play, id) : std::string(); }
void Warn(const std::string& text) {
  if (Core::Log::Logger() != nullptr) Core::Log::Warn(text);
}
}  // namespace

IBattleResultsMeta& BattleResultsMeta() {
  static LocalBattleResultsMeta local;
  return g_meta != nullptr ? *g_meta : local;
}
void SetBattleResultsMeta(IBattleResultsMeta* meta) { g_meta = meta; }

void LocalBattleResultsMeta::PlayerEndSingleGame(const Wire::PlayerEndSingleGameRequest& request,
                                                 std::function<void(const Wire::PlayerEndSingleGameResponse&)> answered) {
  // Offline there is no meta server: the battle is answered at once and applies nothing.
  Wire::PlayerEndSingleGameResponse answer;
  answer.Result = Wire::PlayerEndSingleGameResultEnum::Ok;
  answer.IdBattle = request.IdBattle;
  answer.AppliedReward = std::make_shared<AppliedMetaReward>();
  if (answered) answered(answer);
}

std::int32_t FinalScore(const PlayerEndGame& result, const CommonsEntity::CoreGame::GameState& state) {
  const std::int32_t sum = result.Scores ? result.Scores->TotalScores() : 0;
  float modifier = 1;
  if (state.GameSettings && state.GameSettings->Meta && state.GameSettings->Meta->SingleGameDifficulty && state.GameInfo) {
    modifier = state.GameSettings->Meta->SingleGameDifficulty->GetScorePowerForSingleGame(state.GameInfo->SingleGameDifficulty);
  }
  const double value = std::trunc(static_cast<double>(sum) * static_cast<double>(modifier));
  // Out of range (or not a number) saturates instead of being undefined.
  if (!(value == value)) return 0;
  return static_cast<std::int32_t>(std::clamp(value, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

std::vector<RewardItem> RewardRows(const AppliedMetaReward& r) {
  std::vector<RewardItem> rows;
  auto add = [&rows](RewardType type, std::int32_t count) {
    RewardItem item;
    item.RewardType = type;
    item.Count = count;
    rows.push_back(item);
    return &rows.back();
  };
  for (const auto& [type, amount] : {std::pair{RewardType::Gold, r.Gold}, {RewardType::Gems, r.Gems}, {RewardType::Experience, r.Experience},
                                     {RewardType::Hammers, r.Hammers}, {RewardType::Fame, r.Fames}, {RewardType::Scroll, r.Scrolls}}) {
    if (amount > 0) add(type, amount);
  }
  if (r.Tribe != CommonsEntity::CoreGame::TribesEnum::Non) add(RewardType::Tribe, 0)->TribesEnum = r.Tribe;
  if (r.BattlePoints > 0) add(RewardType::BattlePoints, r.BattlePoints);
  if (r.EloRating != 0) add(RewardType::EloRating, r.EloRating);
  // Groups in the order of first appearance, each counted.
  auto grouped = [&rows, &add](RewardType type, const auto& list, auto key, auto unitOf) {
    std::vector<decltype(key(list.front()))> seen;
    std::vector<std::size_t> at;
    for (const auto& entry : list) {
      const auto k = key(entry);
      const auto it = std::find(seen.begin(), seen.end(), k);
      if (it != seen.end()) {
        ++rows[at[static_cast<std::size_t>(it - seen.begin())]].Count;
        continue;
      }
      seen.push_back(k);
      at.push_back(rows.size());
      add(type, 1)->UnitType = unitOf(entry);
    }
  };
  if (r.RaidUnits && !r.RaidUnits->empty()) {
    std::vector<std::shared_ptr<CommonsEntity::UnitInstance>> units;
    for (const auto& u : *r.RaidUnits) {
      if (u) units.push_back(u);
    }
    if (!units.empty()) {
      grouped(RewardType::RaidUnits, units, [](const auto& u) { return std::pair{u->TypeUnit, u->Level}; },
              [](const auto& u) { return u->TypeUnit; });
    }
  }
  for (const auto* shards : {&r.UnitShards, &r.ChampionShards}) {
    if (*shards && !(*shards)->empty()) {
      grouped(RewardType::UnitShard, **shards, [](const auto& u) { return u; }, [](const auto& u) { return u; });
    }
  }
  if (r.ChestTypeList && !r.ChestTypeList->empty()) {
    std::vector<CommonsEntity::RewardContainers::ChestType> seen;
    for (const auto chest : *r.ChestTypeList) {
      const auto it = std::find(seen.begin(), seen.end(), chest);
      if (it != seen.end()) {
        for (auto& row : rows) {
          if (row.RewardType == RewardType::Chest && row.ChestType == chest) ++row.Count;
        }
        continue;
      }
      seen.push_back(chest);
      add(RewardType::Chest, 1)->ChestType = chest;
    }
  }
  return rows;
}

// ---- transition screen ----

Core::View::ViewModel BattleResultsTransitionScreenView::SampleModel() const {
  auto sample = std::make_shared<PlayerEndGame>();
  sample->Status = ResultGameActionTypeEnum::Win;
  sample->Scores = std::make_shared<CommonsEntity::CoreGame::EndGame::PlayerScores>();
  return Core::View::ViewModel(sample);
}

void BattleResultsTransitionScreenView::MissingReferences(std::vector<std::string>& out) const {
  Require(battleResultValue, "battleResultValue", out);
  Require(defeatReason, "defeatReason", out);
  Require(doneButton, "doneButton", out);
  Require(waitingForResponseLocker, "waitingForResponseLocker", out);
  Require(summaryScoresValue, "summaryScoresValue", out);
  for (std::size_t i = 0; i < rowValues.size(); ++i) {
    if (rowValues[i] == nullptr || rowScores[i] == nullptr) out.push_back("score row " + std::to_string(i));
  }
}

void BattleResultsTransitionScreenView::OnBind() {
  play_ = MatchOnScreen();
  const auto& result = Model();
  if (!result || play_ == nullptr || !play_->GameState) return;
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
    Lock();
    Report();
  }
  const std::string prefix = ColourTag(resultValuesColor);
  Show(continueButton, false);
  Show(difficultyModifierValue, false);
  if (summaryScoresValue != nullptr) summaryScoresValue->SetText(std::to_string(FinalScore(*result, *play_->GameState)));
  if (result->Scores) {
    const auto& s = *result->Scores;
    const CommonsEntity::CoreGame::EndGame::ScorePair* pairs[] = {s.KillUnits.get(), s.KillChampion.get(), s.Buildings.get(),
                                                                   s.Technologies.get(), s.ExploredTerritory.get(), s.Cities.get(),
                                                                   s.Monuments.get(), s.Temples.get(), s.Elimination.get(),
                                                                   s.EarlyFinish.get()};
    for (std::size_t i = 0; i < rowValues.size(); ++i) {
      const int count = pairs[i] != nullptr ? pairs[i]->Count : 0;
      const int score = pairs[i] != nullptr ? pairs[i]->Score : 0;
      if (rowValues[i] != nullptr) rowValues[i]->SetText(std::to_string(count));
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
  if (scheduler == nullptr) return;
  std::weak_ptr<bool> alive = alive_;
  lockTask_ = scheduler->ScheduleAfterSec(
      [this, alive] {
        if (auto a = alive.lock(); a && *a) {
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
  auto lift = [this, alive] {
    if (auto a = alive.lock(); !a || !*a) return;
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
    request.EndCountRounds = state.TurnInfo ? state.TurnInfo->TurnNumber : 0;
    request.IdBattle = state.IdBattle;
    request.Scores = score;
    request.SingleGameDifficulty = state.GameInfo->SingleGameDifficulty;
    request.CountEliminationEnemy = result.Scores && result.Scores->Elimination ? result.Scores->Elimination->Count : 0;
    CorePlay* play = play_;
    meta.PlayerEndSingleGame(request, [play, lift, &meta](const Wire::PlayerEndSingleGameResponse& answer) {
      try {
        meta.BattleRewards()[answer.IdBattle] = BattleRewardRecord{answer.AppliedReward, std::nullopt, nullptr};
        meta.SyncProfile(answer);
      } catch (const std::exception& e) {
        Warn(std::string("Battle results response error: ") + e.what());
        if (auto* toasts = play->Services().Toasts) toasts->ShowToast(LocalText(*play, LangIds::TXT_FAILED));
      }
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

void BattleResultsTransitionScreenView::LeadOn(CorePlay& match, const std::shared_ptr<PlayerEndGame>& end) {
  CorePlay* play = &match;
  const auto type = play->GameState->GameInfo->TypeGame;
  auto result = std::make_shared<BattleResult>();
  result->BattleId = play->GameState->IdBattle;
  result->PlayerEndGame = end;
  result->GameType = type;
  result->JourneyId = play->GameState->GameInfo->JourneyId;
  result->FinalScore = FinalScore(*end, *play->GameState);
  result->Match = play;
  auto* views = play->Services().Views;
  play->QuitGame();
  if (views == nullptr) return;
  if (type == GameTypeEnum::Tutorial || type == GameTypeEnum::Journey) {
    views->ClearHistory();
    views->Show(ViewType::Menu_MainMenuScreen, nullptr, ViewLayer::Main, true);
  } else if (type == GameTypeEnum::AttackLand) {
    views->SwitchMain(ViewType::Game_RaidResultScreen, Core::View::ViewModel(result), ViewLayer::Main);
  } else {
    auto& rewards = BattleResultsMeta().BattleRewards();
    if (const auto it = rewards.find(result->BattleId); it != rewards.end() && it->second.Applied) {
      result->AppliedMetaReward = it->second.Applied;
      result->RankResult = it->second.Rank;
    }
    views->SwitchMain(ViewType::Game_BattleResultsScreen, Core::View::ViewModel(result), ViewLayer::Main);
  }
  views->Hide(ViewType::Game_BattleResultsTransitionScreen, nullptr);
}

// ---- results screen ----

void RewardRowView::OnBind() {
  const auto& item = Model();
  if (!item) return;
  // Each kind its glyph and colour; the count signed for the rating.
  struct Look {
    RewardType type;
    const char* glyph;
    Platform::Color colour;
    const char* title;
  };
  static const Look looks[] = {
      {RewardType::Gold, "$", {0.98f, 0.78f, 0.2f, 1}, "Gold"},
      {RewardType::Gems, "\u25C6", {0.35f, 0.8f, 0.95f, 1}, "Gems"},
      {RewardType::Experience, "\u2605", {0.55f, 0.85f, 0.45f, 1}, "Experience"},
      {RewardType::Hammers, "\u2692", {0.75f, 0.6f, 0.45f, 1}, "Hammers"},
      {RewardType::Fame, "\u265B", {0.95f, 0.55f, 0.3f, 1}, "Fame"},
      {RewardType::Scroll, "\u2709", {0.9f, 0.85f, 0.7f, 1}, "Scrolls"},
      {RewardType::Tribe, "\u2691", {0.85f, 0.4f, 0.4f, 1}, "Tribe"},
      {RewardType::BattlePoints, "\u2694", {0.9f, 0.45f, 0.35f, 1}, "Battle points"},
      {RewardType::EloRating, "\u2191", {0.6f, 0.6f, 0.95f, 1}, "Rating"},
      {RewardType::RaidUnits, "\u265E", {0.65f, 0.7f, 0.8f, 1}, "Raid units"},
      {RewardType::UnitShard, "\u25B2", {0.7f, 0.5f, 0.9f, 1}, "Shards"},
      {RewardType::Chest, "\u25A3", {0.8f, 0.55f, 0.25f, 1}, "Chests"},
  };
  const Look* look = &looks[0];
  for (const auto& l : looks) {
    if (l.type == item->RewardType) look = &l;
  }
  if (icon != nullptr) icon->SetColor(look->colour);
  if (glyph != nullptr) glyph->SetText(look->glyph);
  if (title != nullptr) title->SetText(look->title);
  if (count != nullptr) {
    const bool signedCount = item->RewardType == RewardType::EloRating;
    count->SetText(item->RewardType == RewardType::Tribe ? std::string()
                   : signedCount && item->Count > 0 ? "+" + std::to_string(item->Count)
                   : item->RewardType == RewardType::EloRating ? std::to_string(item->Count)
                                                               : "x" + std::to_string(item->Count));
  }
}

void BattleResultsScreenView::MissingReferences(std::vector<std::string>& out) const {
  Require(scoresValueText, "scoresValueText", out);
  Require(rewardsContainer, "rewardsContainer", out);
  Require(backToBaseButton, "backToBaseButton", out);
  Require(problemsWithRewardMessage, "problemsWithRewardMessage", out);
  Require(battleRanksView, "battleRanksView", out);
  Require(rewardsListView, "rewardsListView", out);
}

void BattleResultsScreenView::OnBind() {
  const auto& result = Model();
  if (!result) return;
  if (result->AppliedMetaReward) {
    Show(rewardsContainer, true);
    Show(problemsWithRewardMessage, false);
    rewards_->Clear();
    if (rewardsListView != nullptr) BindBindable(rewards_, rewardsListView);
    for (const auto& row : RewardRows(*result->AppliedMetaReward)) rewards_->Add(std::make_shared<RewardItem>(row));
  } else {
    Show(rewardsContainer, false);
    Show(problemsWithRewardMessage, true);
    Warn("No after battle applied meta reward founded! Display reward recieve problem message.");
  }
  if (scoresValueText != nullptr) {
    Show(scoresValueText, result->PlayerEndGame != nullptr);
    if (result->PlayerEndGame) scoresValueText->SetText(std::to_string(result->FinalScore));
  }
  if (result->GameType == GameTypeEnum::Singleplayer || result->GameType == GameTypeEnum::Journey) {
    BattleResultsMeta().RemoveStoredGame(result->GameType, result->JourneyId);
  }
  Show(saveAsyncStateButton, false);
  if (result->RankResult && battleRanksView != nullptr) {
    BindBindable(*result->RankResult, battleRanksView);
    Show(battleRanksView, true);
  } else {
    Show(battleRanksView, false);
  }
  BindClick(backToBaseButton, [this] { OnBackToBase(); });
  if (result->Match != nullptr && result->Match->Services().Sounds != nullptr) {
    result->Match->Services().Sounds->PlaySound(Core::Audio::SoundType::Result01);
  }
}

void BattleResultsScreenView::OnBackToBase() {
  auto& meta = BattleResultsMeta();
  meta.BattleRewards().erase(Model()->BattleId);
  auto* views = Model()->Match != nullptr ? Model()->Match->Services().Views : nullptr;
  if (views == nullptr) return;
  if (meta.PendingChests() > 0) {
    views->Show(ViewType::Popup_PendingChestPopup, nullptr, ViewLayer::Popups, true);
    return;
  }
  views->ClearHistory();
  views->Show(ViewType::Menu_MainMenuScreen, nullptr, ViewLayer::Main, true);
}

}  // namespace Torvane::Quarn::Game::Ui
