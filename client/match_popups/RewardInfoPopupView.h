#pragma once
// The rank reward notice: the scrolls a rank reward gives, with the scrolls picture; its button
// closes it.
#include <memory>
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::CommonsEntity::RankSystem::Settings {
class RewardRankItemSettings;
}
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_REWARD_INFO_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, titleValue)            \
  L(Platform::UI::Label, descriptionValue)      \
  L(Platform::UI::Image, icon)                  \
  L(Platform::UI::Button, actionButton)
class RewardInfoPopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::RankSystem::Settings::RewardRankItemSettings>> {
 public:
  RewardInfoPopupView();
  ~RewardInfoPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_REWARD_INFO_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(RewardInfoPopupViewData, RewardInfoPopupView, TORVANE_REWARD_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.RewardInfoPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
