/*
 * Pairs each results view with a record that templates can fill in and that can be read field by
 * field. A record takes its link fields from the view's own link list, so the two cannot drift
 * apart. Connect turns the stored links into the view's pointers, Apply copies plain values such
 * as times and colours, and Reflect names the fields for a visitor. Views with links alone use the
 * one-line macro, and list views take their fields from a shared base.
 */
#pragma once
// The stored forms of the battle results screens, their reward rows and the rating box.
#include <string>

#include "match_hud/HudRecord.h"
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
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui::Data {

// The member's name is also its field name, so renaming a member changes the name the visitor
// sees. It needs `v` and `Self` in scope and is undefined again at the end of the header.
#define TORVANE_RESULTS_FIELD(Name) v.Field(#Name, &Self::Name)

// The quoted full name is written out by hand, so renaming the class does not change it.
TORVANE_LINK_RECORD(BattleRanksViewData, BattleRanksView, TORVANE_BATTLE_RANKS_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.BattleRanksViewData", "Torvane.Client");

// Written out in full because it has a number to copy besides its links, and because the labels
// inside each score row are found by name rather than linked.
class BattleResultsTransitionScreenViewData
    : public T::ComponentRecord<BattleResultsTransitionScreenViewData, BattleResultsTransitionScreenView> {
 public:
  using Self = BattleResultsTransitionScreenViewData;
  TORVANE_RECORD_LINKS(BattleResultsTransitionScreenViewData, TORVANE_BATTLE_RESULTS_TRANSITION_SCREEN_VIEW_LINKS)
  float responseWaitingLockTime = 5;
  void Apply(BattleResultsTransitionScreenView& c) const { c.responseWaitingLockTime = responseWaitingLockTime; }
  void Connect(BattleResultsTransitionScreenView& c, const T::TemplateLinks& l) const {
    // Must come first: the loop below reads the rows from the view.
    ConnectLinks(c, l);
    // Row i fills slot i, so the label of the fourth row lands in rowValues[3]. A null row is
    // skipped without shifting the rows after it.
    for (std::size_t i = 0; i < c.rows.size() && i < c.rowValues.size(); ++i) {
      auto* row = c.rows[i];
      if (row == nullptr) continue;
      for (int k = 0; k < row->GetTransform().ChildCount(); ++k) {
        auto& child = row->GetTransform().GetChild(k).Object();
        // These names must match the children that TransitionScreen in ResultsTemplates.cpp gives
        // each row. Only direct children are looked at, and a row without such a child leaves its
        // slot as it was.
        if (child.Name() == "Value") c.rowValues[i] = child.GetComponent<Platform::UI::Label>();
        if (child.Name() == "Score") c.rowScores[i] = child.GetComponent<Platform::UI::Label>();
      }
    }
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_RESULTS_FIELD(responseWaitingLockTime);
  }
};
TORVANE_RECORD(BattleResultsTransitionScreenViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.BattleResultsTransitionScreenViewData",
               "Torvane.Client");

TORVANE_LINK_RECORD(RewardRowViewData, RewardRowView, TORVANE_REWARD_ROW_VIEW_LINKS, "Torvane.Quarn.Game.Ui.RewardRowViewData",
                    "Torvane.Client");

// Holder and ViewPrefab, which the templates set on this record, come from the base.
class RewardsListViewData : public Common::Quarn::Generic::ListViewRecord<RewardsListViewData, RewardsListView> {};
TORVANE_RECORD(RewardsListViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.RewardsListViewData", "Torvane.Client");

TORVANE_LINK_RECORD(BattleResultsScreenViewData, BattleResultsScreenView, TORVANE_BATTLE_RESULTS_SCREEN_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.BattleResultsScreenViewData", "Torvane.Client");

class RaidLootPanelItemViewData : public T::ComponentRecord<RaidLootPanelItemViewData, RaidLootPanelItemView> {
 public:
  using Self = RaidLootPanelItemViewData;
  TORVANE_RECORD_LINKS(RaidLootPanelItemViewData, TORVANE_RAID_LOOT_PANEL_ITEM_VIEW_LINKS)
  T::StoredColor filledItem, emptyItem;
  // The colours are kept in a stored form and turned into platform colours here. They replace the
  // defaults written in the view.
  void Apply(RaidLootPanelItemView& c) const {
    c.filledItem = filledItem.Get();
    c.emptyItem = emptyItem.Get();
  }
  void Connect(RaidLootPanelItemView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_RESULTS_FIELD(filledItem);
    TORVANE_RESULTS_FIELD(emptyItem);
  }
};
TORVANE_RECORD(RaidLootPanelItemViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.RaidLootPanelItemViewData", "Torvane.Client");

TORVANE_LINK_RECORD(LandReplacingViewData, LandReplacingView, TORVANE_LAND_REPLACING_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.LandReplacingViewData", "Torvane.Client");

class LandsReplacingListScrollViewData : public Common::Quarn::Generic::ListViewRecord<LandsReplacingListScrollViewData, LandsReplacingListScrollView> {};
TORVANE_RECORD(LandsReplacingListScrollViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.LandsReplacingListScrollViewData", "Torvane.Client");

class RaidLootPanelListViewData : public Common::Quarn::Generic::ListViewRecord<RaidLootPanelListViewData, RaidLootPanelListView> {};
TORVANE_RECORD(RaidLootPanelListViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.RaidLootPanelListViewData", "Torvane.Client");

TORVANE_LINK_RECORD(RaidResultScreenViewData, RaidResultScreenView, TORVANE_RAID_RESULT_SCREEN_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.RaidResultScreenViewData", "Torvane.Client");

#undef TORVANE_RESULTS_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
