/*
 * Fills the final results screen from its model and leads the user back to the base. Binding
 * chooses between the reward block and the problem message, then sets the score, the rating and
 * the back button. A click on that button drops the battle's record before choosing between the
 * chest popup and the main menu. The model's match pointer serves only to reach sounds and views.
 */
#include "match_hud/results/BattleResultsScreenView.h"
#include "match_hud/BattleRanksView.h"

#include "match_hud/results/RewardsListView.h"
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
using Core::View::ViewLayer;
using Core::View::ViewType;

void BattleResultsScreenView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void BattleResultsScreenView::OnBind() {
  const auto& result = Model();
  if (!result) return;
  if (result->AppliedMetaReward) {
    // A battle that paid nothing (a practice match) shows no empty "Rewards" block.
    const auto rows = RewardRows(*result->AppliedMetaReward);
    Show(rewardsContainer, !rows.empty());
    Show(problemsWithRewardMessage, false);
    // The same list is kept across binds, so without clearing it a second bind would append to the
    // earlier rows.
    rewards_->Clear();
    if (rewardsListView != nullptr) BindBindable(rewards_, rewardsListView);
    for (const auto& row : rows) rewards_->Add(std::make_shared<RewardItem>(row));
  } else {
    // A missing reward differs from an empty one: LeadOn leaves it null when the battle has no
    // record with a reward, for example because the user moved on before the answer came.
    Show(rewardsContainer, false);
    Show(problemsWithRewardMessage, true);
    Warn("No after battle applied meta reward founded! Display reward recieve problem message.");
  }
  if (scoresValueText != nullptr) {
    // Hidden without an end record, when FinalScore may be no more than its default 0.
    Show(scoresValueText, result->PlayerEndGame != nullptr);
    if (result->PlayerEndGame) scoresValueText->SetText(std::to_string(result->FinalScore));
  }
  if (result->GameType == GameTypeEnum::Singleplayer || result->GameType == GameTypeEnum::Journey) {
    // The transition screen's Report makes the same call, so the slot may already be gone.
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
  // Comes before the views test, so the record goes even when no screen can be shown. A second
  // click finds nothing to erase, which is allowed.
  meta.BattleRewards().erase(Model()->BattleId);
  auto* views = Model()->Match != nullptr ? Model()->Match->Services().Views : nullptr;
  if (views == nullptr) return;
  if (meta.PendingChests() > 0) {
    // The menu is not opened on this path; a later click reaches it once no chests are pending.
    views->Show(ViewType::Popup_PendingChestPopup, nullptr, ViewLayer::Popups, true);
    return;
  }
  views->ClearHistory();
  views->Show(ViewType::Menu_MainMenuScreen, nullptr, ViewLayer::Main, true);
}

}  // namespace Torvane::Quarn::Game::Ui
