/*
 * Flies sack pictures from the centre of effectsRoot into the loot indicator when the animation
 * controller reports a raid reward. OnBind clears old sacks and subscribes; the event leads to
 * ShowSacks, which builds each sack with NewSack and gives it a flight and a shrink that run side
 * by side. The view keeps no list of sacks: each one is destroyed at the end of its flight, and
 * Flying counts the live children of effectsRoot.
 */
#include "match_hud/RaidLootRewardAnimationView.h"

#include "match_hud/RewardFlyHelpers.h"
#include "app/Log.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CameraNavigation.h"
#include "match_client/PhaseSequencer.h"
#include "match_hud/TopBar.h"
#include "match_hud/actions/ActionsBar.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStatisticsManager.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform/ObjectRef.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Image.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using MatchClient::AnimationsEventType;
using RewardFlyHelpers::LiveChildren;

// ---- raid loot

void RaidLootRewardAnimationView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

int RaidLootRewardAnimationView::Flying() const { return LiveChildren(effectsRoot); }

void RaidLootRewardAnimationView::OnBind() {
  // Sacks left from an earlier bind are removed before the match is tested, so they go even when
  // there is no live match.
  if (effectsRoot != nullptr) {
    const auto children = effectsRoot->GetTransform().Children();
    for (auto* t : children) Host().Destroy(t->Object());
  }
  if (!Live() || !Play().AnimationController) return;
  BindEnumEvent(Play().AnimationController->AnimationEvent, [this](const AnimationsEventType& type, const std::any& payload) {
    if (type != AnimationsEventType::RaidLootReward) return;
    // The pointer form of any_cast gives null for another type instead of throwing. An int32 of 5
    // flies five sacks, an int32 of 0 flies none, and a payload of another type falls back to
    // numberOfSacks.
    const auto* count = std::any_cast<std::int32_t>(&payload);
    ShowSacks(count != nullptr ? *count : numberOfSacks);
  });
}

Platform::SceneObject& RaidLootRewardAnimationView::NewSack() {
  auto& sack = Host().NewObject("Sack", &effectsRoot->GetTransform());
  sack.AddComponent<Platform::UI::RectTransform>().SetSizeDelta({iconSize, iconSize});
  auto& image = sack.AddComponent<Platform::UI::Image>();
  image.SetSprite(sackEffect);
  image.PreserveAspect = true;
  // The sack is decoration and must not take pointer input from the widgets it passes over.
  image.RaycastTarget = false;
  sack.GetTransform().SetLocalPosition({0, 0, 0});
  // The shrink in ShowSacks starts from this scale: at an iconSize of 40 the sack is first drawn
  // 16 wide.
  sack.GetTransform().SetLocalScale({0.4f, 0.4f, 0});
  return sack;
}

void RaidLootRewardAnimationView::ShowSacks(int count) {
  if (count < 1 || effectsRoot == nullptr || indicatorObject == nullptr) return;
  auto& tweens = Host().System<Tw::TweenManager>();
  for (int i = 0; i < count; ++i) {
    auto& sack = NewSack();
    // The target is read once at launch, so an indicator that moves later is not followed.
    const Platform::Vector3 target = indicatorObject->GetTransform().Position();
    // All sacks are made at once and wait in the middle for their turn. With the default times
    // three sacks leave at 0, 0.3 and 0.6, and the last lands at 2.6.
    const float delay = delayBetweenEffects * static_cast<float>(i);
    auto jump = Tw::Tweens::JumpTo(sack.GetTransform(), target, curveFactor, numberOfJumps, movingTimeFromScreenMiddle);
    if (easingAnimation.Empty()) {
      jump->SetEase(Tw::Ease::Linear);
    } else {
      jump->SetEase(easingAnimation);
    }
    auto seq = tweens.NewSequence();
    seq->AppendInterval(delay);
    seq->Append(jump);
    // The callback runs later, when the sack may already be gone, for example after a new bind, so
    // it holds a checked reference instead of a plain pointer.
    Platform::ObjectRef<Platform::SceneObject> ref(&sack);
    seq->AppendCallback([ref] {
      if (auto* o = ref.Get()) o->Host().Destroy(*o);
    });
    seq->SetLink(sack);
    // Uses the same delay and duration as the flight, so the sack reaches zero size just as it
    // arrives. Change both together.
    auto shrink = tweens.NewSequence();
    shrink->AppendInterval(delay);
    auto scale = Tw::Tweens::ScaleTo(sack.GetTransform(), {0, 0, 0}, movingTimeFromScreenMiddle);
    scale->SetEase(Tw::Ease::Linear);
    shrink->Append(scale);
    shrink->SetLink(sack);
  }
}

// Made and destroyed here, not inline in the header: the hud's record source makes every view,
// and an inline constructor compiled the view's bindable bases and members there.
RaidLootRewardAnimationView::RaidLootRewardAnimationView() = default;
RaidLootRewardAnimationView::~RaidLootRewardAnimationView() = default;

}  // namespace Torvane::Quarn::Game::Ui
