/*
 * Shows what a raid brought in and leads the player back to the main menu. OnBind looks up the
 * battle's records by BattleId and shows either the loot or the problem message. OnOk then works
 * from the reward kept by OnBind: it opens the crates if there are some and goes to the menu
 * afterwards, or goes there at once.
 */
#include "match_hud/results/RaidResultScreenView.h"

#include "match_hud/results/RaidLootPanelListView.h"
#include "match_hud/results/RaidResults.h"
#include "match_hud/results/RaidResultsHelpers.h"
#include "app/Log.h"
#include "match_hud/results/RaidLoot.h"
#include "ui_toolkit/view/Views.h"
#include "match_hud/results/BattleResults.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

using Core::View::ViewLayer;
using Core::View::ViewType;

namespace {
// Leaves the screen for the main menu; the battle's records with the meta game go.
void GoToMainMenu(const BattleResult& result) {
  // The records go before the views are looked up, so they are dropped even when there is no
  // screen to switch to. The caller must have finished with the map entry by then.
  BattleResultsMeta().BattleRewards().erase(result.BattleId);
  auto* views = result.Match != nullptr ? result.Match->Services().Views : nullptr;
  if (views == nullptr) return;
  views->ClearHistory();
  views->Show(ViewType::Menu_MainMenuScreen, nullptr, ViewLayer::Main, true);
}

}  // namespace

Core::View::ViewModel RaidResultScreenView::SampleModel() const { return Core::View::ViewModel(std::make_shared<BattleResult>()); }

void RaidResultScreenView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void RaidResultScreenView::OnBind() {
  // What an earlier battle left is dropped before the null check, so a bind without a model cannot
  // show or open old rewards.
  metaReward_.reset();
  raidRewards_.reset();
  sacks_->Clear();
  if (!Model()) return;
  auto& rewards = BattleResultsMeta().BattleRewards();
  const auto it = rewards.find(Model()->BattleId);
  const bool hasRaid = it != rewards.end() && it->second.RaidResult != nullptr;
  const bool hasReward = it != rewards.end() && it->second.Applied != nullptr;
  // Both records are needed. With just one of them the members stay null, the message shows, and
  // OnOk takes its path without crates.
  if (hasRaid && hasReward) {
    metaReward_ = it->second.Applied;
    raidRewards_ = it->second.RaidResult;
    Show(lootContainersObject, true);
    Show(totalLootContainerObject, true);
    Show(problemsWithRewardMessage, false);
    // One icon per sack: 3 received of a maximum of 5 adds three full items and two empty ones.
    for (const float f : RaidSacks::Result(raidRewards_->CountReceivedSacks, raidRewards_->MaxCountSack)) {
      sacks_->Add(std::make_shared<RaidLootPanelItem>(f));
    }
    if (recievedSacksValue != nullptr) recievedSacksValue->SetText(std::to_string(raidRewards_->CountReceivedSacks));
    BindBindable(sacks_, static_cast<Common::Bind::IBindable<std::shared_ptr<RaidSackList>>*>(raidLootPanelListView));
  } else {
    if (!hasReward) Warn("No raid applied meta reward founded! Display reward recieve problem message.");
    if (!hasRaid) Warn("No raid result reward founded! Display reward recieve problem message.");
    Show(lootContainersObject, false);
    Show(totalLootContainerObject, false);
    Show(problemsWithRewardMessage, true);
  }
  // Bound on both paths, so the player can also leave from the problem message.
  BindClick(okButton, [this] { OnOk(); });
}

void RaidResultScreenView::OnUnbind() { sacks_->Clear(); }

void RaidResultScreenView::OnOk() {
  if (!Model()) return;
  const std::string battle = Model()->BattleId.ToString();
  // Each test guards the next one, and front() may be read only after the list is known not to be
  // empty. Only the first crate is checked before all are opened.
  if (metaReward_ && metaReward_->Crates && !metaReward_->Crates->empty() && metaReward_->Crates->front()) {
    // The result travels with the callback: the screen may be gone when the crates are open.
    BattleResultsMeta().OpenAllCrates([result = Model()] { GoToMainMenu(*result); });
    return;
  }
  if (!metaReward_) {
    Warn("metaReward for battle " + battle + " is null");
  } else if (!metaReward_->Crates) {
    Warn("metaReward crates list for battle " + battle + " is null");
  } else {
    // Reached both when the list is empty and when its first entry is null.
    Warn("metaReward crate 0 for battle " + battle + " is null");
  }
  GoToMainMenu(*Model());
}

}  // namespace Torvane::Quarn::Game::Ui
