#pragma once
// A row of reward items bound to a reward: each bind empties the container (the old item views
// go at the end of the frame), parses the reward with a new factory and binds one new item view
// per item as a child binding, so the item views are unbound with the row.
#include <functional>
#include <memory>

#include "data_keepers/Bindable.h"
#include "ui_toolkit/rewards/MetaRewardItemFactory.h"
#include "ui_toolkit/rewards/RewardItem.h"

namespace Torvane::Platform {
class Transform;
}

namespace Torvane::Quarn::View::Shared {

class MetaRewardRow : public ::Common::Bind::Bindable<std::shared_ptr<const CommonsEntity::MetaGame::MetaReward>> {
 public:
  // Makes one item view (from the row's item template) under the container and answers it.
  using ItemViewMaker = std::function<::Common::Bind::IBindable<RewardItem>&(Platform::Transform& parent)>;

  MetaRewardRow(Platform::Transform& layoutContent, ItemViewMaker rewardTemplate, ChestSequenceSource chests = {})
      : layoutContent(&layoutContent), rewardTemplate(std::move(rewardTemplate)), chests_(std::move(chests)) {}
  ~MetaRewardRow() override { Unbind(); }

  Platform::Transform* layoutContent;
  ItemViewMaker rewardTemplate;

 protected:
  void OnBind() override;

 private:
  ChestSequenceSource chests_;
};

}  // namespace Torvane::Quarn::View::Shared
