#pragma once
// The stored forms of the battle results screens, their reward rows and the rating box.
#include <string>

#include "match_hud/HudData.h"
#include "match_hud/results/BattleResultsScreenView.h"
#include "match_hud/results/BattleResultsTransitionScreenView.h"
#include "match_hud/results/RewardRowView.h"
#include "match_hud/results/RewardsListView.h"
#include "match_hud/results/LandReplacingView.h"
#include "match_hud/results/LandsReplacingListScrollView.h"
#include "match_hud/results/RaidLootPanelItemView.h"
#include "match_hud/results/RaidLootPanelListView.h"
#include "match_hud/results/RaidResultScreenView.h"
#include "match_hud/BattleRanksView.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui::Data {

#define TORVANE_RESULTS_FIELD(Name) v.Field(#Name, &Self::Name)

class BattleRanksViewData : public T::ComponentRecord<BattleRanksViewData, BattleRanksView> {
 public:
  using Self = BattleRanksViewData;
  Ref oldScore, newScore, incScore;
  void Connect(BattleRanksView& c, const T::TemplateLinks& l) const {
    c.oldScore = Linked<Platform::UI::Label>(l, oldScore);
    c.newScore = Linked<Platform::UI::Label>(l, newScore);
    c.incScore = Linked<Platform::UI::Label>(l, incScore);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_RESULTS_FIELD(oldScore);
    TORVANE_RESULTS_FIELD(newScore);
    TORVANE_RESULTS_FIELD(incScore);
  }
};
TORVANE_RECORD(BattleRanksViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.BattleRanksViewData", "Torvane.Client");

class BattleResultsTransitionScreenViewData
    : public T::ComponentRecord<BattleResultsTransitionScreenViewData, BattleResultsTransitionScreenView> {
 public:
  using Self = BattleResultsTransitionScreenViewData;
  Ref battleResultValue, defeatReason, winIcon, defeatIcon, endStepIcon, continueButton, doneButton, waitingForResponseLocker,
      difficultyModifierValue, summaryScoresValue;
  // The score rows' objects: each holds "Value" and "Score".
  std::vector<Ref> rows;
  float responseWaitingLockTime = 5;
  void Apply(BattleResultsTransitionScreenView& c) const { c.responseWaitingLockTime = responseWaitingLockTime; }
  void Connect(BattleResultsTransitionScreenView& c, const T::TemplateLinks& l) const {
    c.battleResultValue = Linked<Platform::UI::Label>(l, battleResultValue);
    c.defeatReason = Linked<Platform::UI::Label>(l, defeatReason);
    c.winIcon = LinkedObject(l, winIcon);
    c.defeatIcon = LinkedObject(l, defeatIcon);
    c.endStepIcon = LinkedObject(l, endStepIcon);
    c.continueButton = Linked<Platform::UI::Button>(l, continueButton);
    c.doneButton = Linked<Platform::UI::Button>(l, doneButton);
    c.waitingForResponseLocker = LinkedObject(l, waitingForResponseLocker);
    c.difficultyModifierValue = Linked<Platform::UI::Label>(l, difficultyModifierValue);
    c.summaryScoresValue = Linked<Platform::UI::Label>(l, summaryScoresValue);
    for (std::size_t i = 0; i < rows.size() && i < c.rowValues.size(); ++i) {
      auto* row = LinkedObject(l, rows[i]);
      if (row == nullptr) continue;
      for (int k = 0; k < row->GetTransform().ChildCount(); ++k) {
        auto& child = row->GetTransform().GetChild(k).Object();
        if (child.Name() == "Value") c.rowValues[i] = child.GetComponent<Platform::UI::Label>();
        if (child.Name() == "Score") c.rowScores[i] = child.GetComponent<Platform::UI::Label>();
      }
    }
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_RESULTS_FIELD(battleResultValue);
    TORVANE_RESULTS_FIELD(defeatReason);
    TORVANE_RESULTS_FIELD(winIcon);
    TORVANE_RESULTS_FIELD(defeatIcon);
    TORVANE_RESULTS_FIELD(endStepIcon);
    TORVANE_RESULTS_FIELD(continueButton);
    TORVANE_RESULTS_FIELD(doneButton);
    TORVANE_RESULTS_FIELD(waitingForResponseLocker);
    TORVANE_RESULTS_FIELD(difficultyModifierValue);
    TORVANE_RESULTS_FIELD(summaryScoresValue);
    TORVANE_RESULTS_FIELD(rows);
    TORVANE_RESULTS_FIELD(responseWaitingLockTime);
  }
};
TORVANE_RECORD(BattleResultsTransitionScreenViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.BattleResultsTransitionScreenViewData",
               "Torvane.Client");

class RewardRowViewData : public T::ComponentRecord<RewardRowViewData, RewardRowView> {
 public:
  using Self = RewardRowViewData;
  Ref icon, glyph, count, title;
  void Connect(RewardRowView& c, const T::TemplateLinks& l) const {
    c.icon = Linked<Platform::UI::Image>(l, icon);
    c.glyph = Linked<Platform::UI::Label>(l, glyph);
    c.count = Linked<Platform::UI::Label>(l, count);
    c.title = Linked<Platform::UI::Label>(l, title);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_RESULTS_FIELD(icon);
    TORVANE_RESULTS_FIELD(glyph);
    TORVANE_RESULTS_FIELD(count);
    TORVANE_RESULTS_FIELD(title);
  }
};
TORVANE_RECORD(RewardRowViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.RewardRowViewData", "Torvane.Client");

class RewardsListViewData : public Common::Quarn::Generic::ListViewRecord<RewardsListViewData, RewardsListView> {};
TORVANE_RECORD(RewardsListViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.RewardsListViewData", "Torvane.Client");

class BattleResultsScreenViewData : public T::ComponentRecord<BattleResultsScreenViewData, BattleResultsScreenView> {
 public:
  using Self = BattleResultsScreenViewData;
  Ref headerText, scoresValueText, rewardsContainer, backToBaseButton, saveAsyncStateButton, problemsWithRewardMessage,
      battleRanksView, rewardsListView;
  void Connect(BattleResultsScreenView& c, const T::TemplateLinks& l) const {
    c.headerText = Linked<Platform::UI::Label>(l, headerText);
    c.scoresValueText = Linked<Platform::UI::Label>(l, scoresValueText);
    c.rewardsContainer = LinkedObject(l, rewardsContainer);
    c.backToBaseButton = Linked<Platform::UI::Button>(l, backToBaseButton);
    c.saveAsyncStateButton = Linked<Platform::UI::Button>(l, saveAsyncStateButton);
    c.problemsWithRewardMessage = LinkedObject(l, problemsWithRewardMessage);
    c.battleRanksView = Linked<BattleRanksView>(l, battleRanksView);
    c.rewardsListView = Linked<RewardsListView>(l, rewardsListView);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_RESULTS_FIELD(headerText);
    TORVANE_RESULTS_FIELD(scoresValueText);
    TORVANE_RESULTS_FIELD(rewardsContainer);
    TORVANE_RESULTS_FIELD(backToBaseButton);
    TORVANE_RESULTS_FIELD(saveAsyncStateButton);
    TORVANE_RESULTS_FIELD(problemsWithRewardMessage);
    TORVANE_RESULTS_FIELD(battleRanksView);
    TORVANE_RESULTS_FIELD(rewardsListView);
  }
};
TORVANE_RECORD(BattleResultsScreenViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.BattleResultsScreenViewData", "Torvane.Client");

class RaidLootPanelItemViewData : public T::ComponentRecord<RaidLootPanelItemViewData, RaidLootPanelItemView> {
 public:
  using Self = RaidLootPanelItemViewData;
  Ref item;
  T::StoredColor filledItem, emptyItem;
  void Apply(RaidLootPanelItemView& c) const {
    c.filledItem = filledItem.Get();
    c.emptyItem = emptyItem.Get();
  }
  void Connect(RaidLootPanelItemView& c, const T::TemplateLinks& l) const { c.item = Linked<Platform::UI::Image>(l, item); }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_RESULTS_FIELD(item);
    TORVANE_RESULTS_FIELD(filledItem);
    TORVANE_RESULTS_FIELD(emptyItem);
  }
};
TORVANE_RECORD(RaidLootPanelItemViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.RaidLootPanelItemViewData", "Torvane.Client");

class LandReplacingViewData : public T::ComponentRecord<LandReplacingViewData, LandReplacingView> {
 public:
  using Self = LandReplacingViewData;
  Ref goldValue, resValue, sizeMap, positionLand, lockedImage, replaceBtn;
  void Connect(LandReplacingView& c, const T::TemplateLinks& l) const {
    c.goldValue = Linked<Platform::UI::Label>(l, goldValue);
    c.resValue = Linked<Platform::UI::Label>(l, resValue);
    c.sizeMap = Linked<Platform::UI::Label>(l, sizeMap);
    c.positionLand = Linked<Platform::UI::Label>(l, positionLand);
    c.lockedImage = LinkedObject(l, lockedImage);
    c.replaceBtn = Linked<Platform::UI::Button>(l, replaceBtn);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_RESULTS_FIELD(goldValue);
    TORVANE_RESULTS_FIELD(resValue);
    TORVANE_RESULTS_FIELD(sizeMap);
    TORVANE_RESULTS_FIELD(positionLand);
    TORVANE_RESULTS_FIELD(lockedImage);
    TORVANE_RESULTS_FIELD(replaceBtn);
  }
};
TORVANE_RECORD(LandReplacingViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.LandReplacingViewData", "Torvane.Client");

class LandsReplacingListScrollViewData : public Common::Quarn::Generic::ListViewRecord<LandsReplacingListScrollViewData, LandsReplacingListScrollView> {};
TORVANE_RECORD(LandsReplacingListScrollViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.LandsReplacingListScrollViewData", "Torvane.Client");

class RaidLootPanelListViewData : public Common::Quarn::Generic::ListViewRecord<RaidLootPanelListViewData, RaidLootPanelListView> {};
TORVANE_RECORD(RaidLootPanelListViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.RaidLootPanelListViewData", "Torvane.Client");

class RaidResultScreenViewData : public T::ComponentRecord<RaidResultScreenViewData, RaidResultScreenView> {
 public:
  using Self = RaidResultScreenViewData;
  Ref okButton, raidLootPanelListView, recievedSacksValue, lootContainersObject, totalLootContainerObject, problemsWithRewardMessage;
  void Connect(RaidResultScreenView& c, const T::TemplateLinks& l) const {
    c.okButton = Linked<Platform::UI::Button>(l, okButton);
    c.raidLootPanelListView = Linked<RaidLootPanelListView>(l, raidLootPanelListView);
    c.recievedSacksValue = Linked<Platform::UI::Label>(l, recievedSacksValue);
    c.lootContainersObject = LinkedObject(l, lootContainersObject);
    c.totalLootContainerObject = LinkedObject(l, totalLootContainerObject);
    c.problemsWithRewardMessage = LinkedObject(l, problemsWithRewardMessage);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_RESULTS_FIELD(okButton);
    TORVANE_RESULTS_FIELD(raidLootPanelListView);
    TORVANE_RESULTS_FIELD(recievedSacksValue);
    TORVANE_RESULTS_FIELD(lootContainersObject);
    TORVANE_RESULTS_FIELD(totalLootContainerObject);
    TORVANE_RESULTS_FIELD(problemsWithRewardMessage);
  }
};
TORVANE_RECORD(RaidResultScreenViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.RaidResultScreenViewData", "Torvane.Client");

#undef TORVANE_RESULTS_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
