/*
 * Draws one reward as a row and keeps its chest signs current. Binding switches between the unit
 * group and the other group, fills the chosen one, then sets the signs and subscribes to the
 * pending chest list, whose changes redraw them. Icons, attributes, pending chests and counter
 * positions come from the static members of RewardRowContext, shared by the rows; an unset one
 * leads to an empty holder, a skipped step or a zero position. The flight reuses the picture that
 * binding put on the row, so it has to follow a bind.
 */
#include "match_popups/RewardListItem.h"

#include <algorithm>

#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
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

namespace {
const Shared::IconsHolder& RewardIcons() {
  // Static, so the reference handed out stays valid after the return and callers need no null
  // check.
  static const Shared::IconsHolder none;
  return RewardRowContext::Icons != nullptr ? *RewardRowContext::Icons : none;
}
// Changes alpha alone by writing back the colour it read; null is accepted because links such as
// the frame are optional.
void Alpha(Platform::UI::Graphic* graphic, float alpha) {
  if (graphic == nullptr) return;
  auto colour = graphic->GetColor();
  colour.a = alpha;
  graphic->SetColor(colour);
}
void Show(Platform::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
}  // namespace

// ---- a reward row ----

const Shared::ChestIconHolder& RewardRowContext::ChestIconsOrNone() {
  static const Shared::ChestIconHolder none;
  return ChestIcons != nullptr ? *ChestIcons : none;
}

void RewardListItem::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel RewardListItem::SampleModel() const {
  auto item = std::make_shared<RewardItem>();
  item->RewardType = RewardType::Gems;
  item->Count = 25;
  return item;
}

void RewardListItem::OnBind() {
  const RewardItem& item = *Model();
  // The glow is switched on from outside through the same method, so a row bound again starts
  // without the glow of its previous reward.
  ActiveBackgroundGlow(false);
  const bool unit = item.RewardType == RewardType::UnitShard;
  // Both groups are set on every bind, so a row that goes from a unit to a currency hides the one
  // it showed before.
  Show(unitGroup, unit);
  Show(nonUnitGroup, !unit);
  const auto sprite = Common::Quarn::Utils::ViewsUtils::GetRewardIcon(RewardIcons(), RewardRowContext::ChestIconsOrNone(), item);
  // A count of 25 reads "x25", in whichever group's label is shown.
  const std::string count = "x" + std::to_string(item.Count);
  if (unit) {
    if (unitIcon != nullptr) unitIcon->SetSprite(sprite);
    SetText(shardCountLabel, count);
    // The function is tested first because calling an empty std::function throws.
    const auto attribute = RewardRowContext::UnitAttributeOf ? RewardRowContext::UnitAttributeOf(item.UnitType) : nullptr;
    if (attribute != nullptr) {
      // The frame comes from the popup icons and the class picture from the row icons, so either
      // can be drawn without the other.
      if (const auto* icons = PopupContext::Icons(); icons != nullptr && unitCardFrame != nullptr) {
        unitCardFrame->SetSprite(icons->GetUnitCardFrameByTier(attribute->Tier));
      }
      if (unitClassIcon != nullptr) unitClassIcon->SetSprite(Common::Quarn::Utils::ViewsUtils::GetUnitClassIcon(RewardIcons(), *attribute));
    }
  } else {
    SetText(countLabel, count);
    if (icon != nullptr) icon->SetSprite(sprite);
  }
  // Runs ahead of the subscription, so the signs are also cleared when there is no pending list to
  // listen to.
  DrawPendingChestSigns();
  ShowState(true);
  if (auto* pending = RewardRowContext::PendingChests) {
    BindListEvent(pending, [this](const auto&, const auto&) {
      // For EmptyChest the signs were hidden at bind and a redraw would hide them again, so the
      // event is ignored.
      if (Model()->ChestType != ChestType::EmptyChest) DrawPendingChestSigns();
    });
  }
}

// Hides both signs first, so the early return leaves them off. With a BattleChest row, one
// BattleChest among the pending chests shows both; a list holding other types, or null entries,
// shows neither.
void RewardListItem::DrawPendingChestSigns() {
  SetActive(noSlotsLabel, false);
  if (warningSign != nullptr) warningSign->Object().SetActive(false);
  const auto type = Model()->ChestType;
  const auto* pending = RewardRowContext::PendingChests;
  if (type == ChestType::EmptyChest || pending == nullptr || pending->Count() == 0) return;
  const bool waiting = std::any_of(pending->begin(), pending->end(), [type](const auto& chest) { return chest && chest->Type == type; });
  SetActive(noSlotsLabel, waiting);
  if (warningSign != nullptr) warningSign->Object().SetActive(waiting);
}

void RewardListItem::ActiveBackgroundGlow(bool isEnable) {
  if (backgroundGlow != nullptr) backgroundGlow->Object().SetActive(isEnable);
}

// Dims just these three graphics; the unit group's pictures and shard count keep their alpha.
void RewardListItem::ShowState(bool isActive) {
  const float alpha = isActive ? 1.0f : 0.5f;
  Alpha(frame, alpha);
  Alpha(icon, alpha);
  Alpha(countLabel, alpha);
}

// An unset callback and an empty answer both give the zero vector, so a caller cannot tell them
// from a counter at the origin.
Platform::Vector3 RewardListItem::FlyTarget(RewardType type) {
  if (!RewardRowContext::CounterPosition) return {};
  return RewardRowContext::CounterPosition(type).value_or(Platform::Vector3{});
}

// Without a parent there is nowhere to start from, so the callback runs at once, before this
// method returns; otherwise it is handed to the animation. Callers must cope with both timings.
void RewardListItem::ShowFlyToIndicatorAnimation(std::function<void()> onAnimationEnd) {
  if (parentObject == nullptr) {
    if (onAnimationEnd) onAnimationEnd();
    return;
  }
  // A copy of the flying template under the parent, showing the reward's own picture.
  auto& copy = Common::Quarn::Generic::ItemTemplates().Load(flyingObject)->Instantiate(Host(), &parentObject->GetTransform());
  // Picks the image that OnBind filled for this kind of reward, so the copy carries the same
  // sprite as the row.
  const auto* shown = Model()->RewardType == RewardType::UnitShard ? unitIcon : icon;
  if (auto* picture = copy.GetComponent<Platform::UI::Image>(); picture != nullptr && shown != nullptr) picture->SetSprite(shown->GetSprite());
  Quarn::View::Utils::AnimationHelper::RunFlyObjectAnimation(copy, parentObject, parentObject->GetTransform().Position(),
                                                             FlyTarget(Model()->RewardType), flyTime, std::move(onAnimationEnd));
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
RewardListItem::RewardListItem() = default;
RewardListItem::~RewardListItem() = default;

}  // namespace Torvane::Quarn::View::Popups
