#include "match_popups/RewardContainerView.h"

#include <algorithm>

#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/RewardListItem.h"
#include "match_popups/PopupHelpers.h"
#include "model/meta_types/MetaReward.h"
#include "model/settings/UnitAttribute.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_templates/Template.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/animation/AnimationHelper.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

using CommonsEntity::RewardContainers::ChestType;

// ---- a chest's or crate's pictures ----

void RewardContainerView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel RewardContainerView::SampleModel() const {
  auto chest = std::make_shared<CommonsEntity::RewardContainers::Chest>();
  chest->Type = ChestType::BattleChest;
  return std::shared_ptr<CommonsEntity::RewardContainers::RewardContainer>(chest);
}

void RewardContainerView::OnBind() {
  // Without the meta game's chest pictures (tools, checks) the template shows as it stands.
  if (RewardRowContext::ChestIcons == nullptr) return;
  const auto& container = Model();
  Shared::ContainerSprites sprites;
  if (const auto* crate = dynamic_cast<const CommonsEntity::RewardContainers::Crate*>(container.get())) {
    sprites = RewardRowContext::ChestIconsOrNone().GetCrateSprites(crate->CrateType);
  } else if (const auto* chest = dynamic_cast<const CommonsEntity::RewardContainers::Chest*>(container.get())) {
    sprites = RewardRowContext::ChestIconsOrNone().GetChestSprites(chest->Type);
  }
  if (openedImage != nullptr) openedImage->SetSprite(sprites.second);
  if (closedImage != nullptr) closedImage->SetSprite(sprites.first);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
RewardContainerView::RewardContainerView() = default;
RewardContainerView::~RewardContainerView() = default;

}  // namespace Torvane::Quarn::View::Popups
