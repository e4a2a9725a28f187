#pragma once
// The opened and closed pictures of a chest or crate.
#include <memory>
#include <string>
#include <vector>

#include "platform_templates/ViewLinks.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/rewards/RewardItem.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Image;
}

namespace Torvane::Quarn::View::Popups {

using Shared::RewardItem;
using Shared::RewardType;

#define TORVANE_REWARD_CONTAINER_VIEW_LINKS(L) \
  L(Platform::UI::Image, openedImage) \
  L(Platform::UI::Image, closedImage)
class RewardContainerView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::RewardContainers::RewardContainer>> {
 public:
  RewardContainerView();
  ~RewardContainerView() override;
  TORVANE_VIEW_LINKS(TORVANE_REWARD_CONTAINER_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(RewardContainerViewData, RewardContainerView, TORVANE_REWARD_CONTAINER_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.RewardContainerViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
