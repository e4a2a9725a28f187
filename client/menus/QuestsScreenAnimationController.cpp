/*
 * Answers a claimed reward with flying currency pictures. OnBind subscribes to the meta game
 * events; OnMetaGameEvent finds the quest's card in the bound list, takes the position of its
 * reward container and starts one flight per currency. ShowFlight joins that start with the top
 * bar's target, the icon and this component's stored settings, and hands them to AnimationHelper.
 * The top bar is looked up at each flight, so it need not exist when the controller is bound.
 */
#include "menus/QuestsScreenAnimationController.h"

#include <memory>
#include <optional>

#include "app/Log.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "menus/MenuContext.h"
#include "menus/QuestItemView.h"
#include "menus/QuestsListScrollView.h"
#include "menus/TopBarController.h"
#include "meta_adapters/QuestsAdapter.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui_toolkit/animation/AnimationHelper.h"

namespace Torvane::Quarn::View::Menu::Quests {

namespace Anim = Utils::Animation;
namespace Q = CommonsEntity::GameQuests;
using Core::Adapters::MetaGameEventType;
using View::Common::TopBarController;

// The sample is a null list of the right type, so OnMetaGameEvent has to allow for a null Model().
Core::View::ViewModel QuestsScreenAnimationController::SampleModel() const {
  return Core::View::ViewModel::Value(static_cast<QuestsListScrollView*>(nullptr));
}

void QuestsScreenAnimationController::OnBind() {
  const auto* services = Menus::MenuContext::Current();
  auto* adapter = services != nullptr ? services->Quests : nullptr;
  if (adapter != nullptr && adapter->metaGameEvents != nullptr) {
    BindEnumEvent(*adapter->metaGameEvents, [this](const MetaGameEventType& type, const std::any& payload) { OnMetaGameEvent(type, payload); });
  }
}

void QuestsScreenAnimationController::OnUnbind() { AbortAllAnimations(); }

void QuestsScreenAnimationController::AbortAllAnimations() { Utils::AnimationHelper::AbortAllAnimations(); }

void QuestsScreenAnimationController::OnMetaGameEvent(const MetaGameEventType& type, const std::any& payload) {
  if (type != MetaGameEventType::QuestRewardClaimed) return;
  const auto* quest = std::any_cast<std::shared_ptr<Q::GameQuestParameters>>(&payload);
  if (quest == nullptr || *quest == nullptr || Model() == nullptr) return;
  const auto& list = *Model();
  // The position lookup gives the zero vector for a quest without a card, so without this check
  // the flight would start from the origin.
  if (!list.IsQuestItemViewExist((*quest)->IdQuest)) return;
  const Platform::Vector3 start = list.GetQuestItemViewRewardContainerPosition((*quest)->IdQuest);
  const auto& reward = *(*quest)->Reward;
  if (!QuestItemView::IsSingleValueReward(reward)) {
    ShowDoubleRewardClaimingAnimation(start);
  } else {
    // One amount is zero here, so the gold amount alone decides: 0 gold with 5 gems flies gems.
    ShowFlight(reward.Gold >= 1, start);
  }
}

void QuestsScreenAnimationController::ShowDoubleRewardClaimingAnimation(const Platform::Vector3& startPosition) {
  ShowFlight(true, startPosition);
  ShowFlight(false, startPosition);
}

void QuestsScreenAnimationController::ShowFlight(bool gold, const Platform::Vector3& startPosition) {
  auto* topBar = TopBarController::GetActiveInstance();
  if (topBar == nullptr) {
    if (Core::Log::Logger() != nullptr) Core::Log::Warn("No topbar instance for animation target scroll at topbar requesting");
    return;
  }
  Platform::Transform* target = gold ? topBar->GetGoldTransform() : topBar->GetGemsTransform();
  Platform::Transform* root = topBar->GetEffectsRoot();
  if (target == nullptr || root == nullptr) return;

  Anim::AnimatedItemSettings item;
  item.parentObject = &root->Object();
  if (const auto* icons = Popups::PopupContext::Icons()) item.icon = gold ? icons->GetGoldsIcon() : icons->GetGemsIcon();
  const float size = gold ? goldsSize : gemsSize;
  item.size = {size, size};
  item.isRotate = isRotate;
  // The callback runs later, when the top bar may be gone. It therefore holds an ObjectRef and
  // tests it, rather than keeping the raw pointer.
  const Platform::ObjectRef<TopBarController> bar(topBar);
  item.callbackOnFinish = [bar, gold] {
    if (auto* b = bar.Get()) gold ? b->ShowGoldAnimation() : b->ShowGemAnimation();
  };

  // Both ends are read once, at the start. A top bar button that moves during the flight is not
  // followed.
  Anim::AnimatedItemCoordinatesSettings where;
  where.startPosition = startPosition;
  where.xAxisDeviationRangeFromStartPosition = xAxisDeviationRange;
  where.yAxisDeviationRangeFromStartPosition = yAxisDeviationRange;
  where.endPosition = target->Position();

  // The number of items comes from the settings, not from the reward: 5 gold and 500 gold send
  // equally many.
  Utils::AnimationHelper::ShowMultiplyDistributionAnimation(item, where, Anim::AnimatedItemAnimationsSettings(numberOfItems, Anim::RotateSettingsOf(*this), Anim::FlySettingsOf(*this)),
                                                            nullptr);
}

QuestsScreenAnimationController::QuestsScreenAnimationController() = default;
QuestsScreenAnimationController::~QuestsScreenAnimationController() = default;

}  // namespace Torvane::Quarn::View::Menu::Quests
