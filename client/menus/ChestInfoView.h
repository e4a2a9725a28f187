#pragma once
// What a chest or crate may hold at the player's rank: three rows of reward ranges (gold,
// hammers and gems; common shards and experience; the guaranteed rare, epic and legendary
// shards), each item with its icon, its name and its range ("2 - 7", or "5" when both ends are
// equal; the shard cards prefixed with "x"). The ranges come from the container-rewards
// settings of the container's kind at the rank of the profile's rating; a kind or rank the
// settings lack leaves the rows empty.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "menus/MenuRecord.h"
#include "model/meta_types/MetaReward.h"
#include "model/settings/ContainerRewardsSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/rewards/RewardItem.h"

namespace Torvane::Platform::UI {
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Menus {

using RewardItemPtr = std::shared_ptr<Shared::RewardItem>;
using RewardItemList = Common::DataKeepers::ObsList<RewardItemPtr>;

// The three rows of a container's reward ranges.
struct ChestRewardRanges {
  std::vector<Shared::RewardItem> Top, Middle, Bottom;

  // The ranges of a chest or crate at the rank of `elo` (a container of another kind, a kind or
  // rank missing from the settings: all rows empty, the last two with their log line).
  static ChestRewardRanges Of(const CommonsEntity::RewardContainers::RewardContainer& container, std::int32_t elo,
                              const CommonsEntity::GameSettings::Meta::MetaGameSettings& meta,
                              const CommonsEntity::GameSettings::ContainerRewards::ContainerRewardsSettings& rewards);
  // "2 - 7", or the single number when both ends are equal.
  static std::string RangeText(const CommonsEntity::GameSettings::TableRangedAttribute& range);
};

#define TORVANE_CHEST_REWARD_INFO_CONTAINER_VIEW_LINKS(L) \
  L(Platform::UI::Image, icon)                            \
  L(Platform::UI::Label, label)                           \
  L(Platform::UI::Label, value)
// One reward range: its icon, its name and its range.
class ChestRewardInfoContainerView : public Common::Quarn::Bind::BindableMono<RewardItemPtr> {
 public:
  ChestRewardInfoContainerView();
  ~ChestRewardInfoContainerView() override;
  TORVANE_VIEW_LINKS(TORVANE_CHEST_REWARD_INFO_CONTAINER_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  // What the value shows before the range.
  virtual std::string Prefix() const { return {}; }
};

// A guaranteed shard card: the same, its range prefixed with "x".
class ChestCardRewardInfoContainerView final : public ChestRewardInfoContainerView {
 public:
  ChestCardRewardInfoContainerView();
  ~ChestCardRewardInfoContainerView() override;

 protected:
  std::string Prefix() const override { return "x"; }
};

class ChestRewardInfoContainersListView final : public Common::Quarn::Bind::ObsListAdapter<RewardItemPtr, ChestRewardInfoContainerView> {
 public:
  ChestRewardInfoContainersListView();
  ~ChestRewardInfoContainersListView() override;
  Core::View::ViewModel SampleModel() const override;
};

class ChestCardRewardInfoContainersListView final
    : public Common::Quarn::Bind::ObsListAdapter<RewardItemPtr, ChestCardRewardInfoContainerView> {
 public:
  ChestCardRewardInfoContainersListView();
  ~ChestCardRewardInfoContainersListView() override;
  Core::View::ViewModel SampleModel() const override;
};

#define TORVANE_CHEST_INFO_VIEW_LINKS(L)                           \
  L(ChestRewardInfoContainersListView, topListView)                \
  L(ChestRewardInfoContainersListView, middleListView)             \
  L(ChestCardRewardInfoContainersListView, bottomListView)
class ChestInfoView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::RewardContainers::RewardContainer>> {
 public:
  ChestInfoView();
  ~ChestInfoView() override;
  TORVANE_VIEW_LINKS(TORVANE_CHEST_INFO_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The rows shown.
  const RewardItemList& Top() const { return *top_; }
  const RewardItemList& Middle() const { return *middle_; }
  const RewardItemList& Bottom() const { return *bottom_; }

 protected:
  void OnBind() override;

 private:
  std::shared_ptr<RewardItemList> top_ = std::make_shared<RewardItemList>();
  std::shared_ptr<RewardItemList> middle_ = std::make_shared<RewardItemList>();
  std::shared_ptr<RewardItemList> bottom_ = std::make_shared<RewardItemList>();
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(ChestRewardInfoContainerViewData, ChestRewardInfoContainerView, TORVANE_CHEST_REWARD_INFO_CONTAINER_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.ChestRewardInfoContainerViewData", "Torvane.Client");
TORVANE_LINK_RECORD(ChestCardRewardInfoContainerViewData, ChestCardRewardInfoContainerView,
                    TORVANE_CHEST_REWARD_INFO_CONTAINER_VIEW_LINKS, "Torvane.Quarn.View.Menus.ChestCardRewardInfoContainerViewData",
                    "Torvane.Client");
class ChestRewardInfoContainersListViewData
    : public ::Common::Quarn::Generic::ListViewRecord<ChestRewardInfoContainersListViewData, ChestRewardInfoContainersListView> {};
TORVANE_RECORD(ChestRewardInfoContainersListViewData, T::ComponentData, "Torvane.Quarn.View.Menus.ChestRewardInfoContainersListViewData",
               "Torvane.Client");
class ChestCardRewardInfoContainersListViewData
    : public ::Common::Quarn::Generic::ListViewRecord<ChestCardRewardInfoContainersListViewData, ChestCardRewardInfoContainersListView> {};
TORVANE_RECORD(ChestCardRewardInfoContainersListViewData, T::ComponentData,
               "Torvane.Quarn.View.Menus.ChestCardRewardInfoContainersListViewData", "Torvane.Client");
TORVANE_LINK_RECORD(ChestInfoViewData, ChestInfoView, TORVANE_CHEST_INFO_VIEW_LINKS, "Torvane.Quarn.View.Menus.ChestInfoViewData",
                    "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
