#include "match_popups/RewardInfoPopupView.h"

#include "app/StringHelper.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/settings/RankSystemSettings.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;

Core::View::ViewModel RewardInfoPopupView::SampleModel() const {
  auto reward = std::make_shared<CommonsEntity::RankSystem::Settings::RewardRankItemSettings>();
  reward->ScrollsReward = 3;
  return reward;
}

void RewardInfoPopupView::OnBind() {
  const auto& reward = *Model();
  SetText(titleValue, Core::StringHelper::Format(PopupText("TXT_REWARD_SCROLLS"), reward.ScrollsReward));
  SetText(descriptionValue, std::to_string(reward.ScrollsReward));
  if (const auto* icons = PopupContext::Icons()) SetIcon(icon, icons->GetScrollsIcon());
  BindClick(actionButton, [] { HideView(ViewType::Popup_RewardInfoPopup); });
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
RewardInfoPopupView::RewardInfoPopupView() = default;
RewardInfoPopupView::~RewardInfoPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
