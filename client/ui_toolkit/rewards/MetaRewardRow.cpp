/*
 * Binds one view per parsed item; the factory is a named local because the list returned by
 * reference must live through the loop.
 */
#include "ui_toolkit/rewards/MetaRewardRow.h"

#include "model/meta_types/MetaReward.h"
#include "ui_toolkit/utils/ViewExtensions.h"

namespace Torvane::Quarn::View::Shared {

void MetaRewardRow::OnBind() {
  Game::MapRender::Units::ViewExtensions::CleanChildren(*layoutContent);
  MetaRewardItemFactory factory(chests_);
  for (const RewardItem& item : factory.ParseRewardsList(*Model)) BindBindable(item, rewardTemplate(*layoutContent));
}

}  // namespace Torvane::Quarn::View::Shared
