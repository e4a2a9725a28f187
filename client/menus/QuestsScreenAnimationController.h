#pragma once
// The quests screen's reward flight: when the meta game reports a claimed quest reward, gold
// bars and gems burst from that quest's card and fly to the top bar's gold and gems buttons,
// which pulse as each item lands. Bound to the screen's list (it finds the cards there); the
// flights end at once when it is unbound. Main thread only.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/MetaGameEvents.h"
#include "platform/Vector3.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/animation/AnimatedItem.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu::Quests {

class QuestsListScrollView;

#define TORVANE_QUESTS_SCREEN_ANIMATION_CONTROLLER_LINKS(L)                 \
  L(Platform::Templates::Stored<float>, goldsSize)                          \
  L(Platform::Templates::Stored<float>, gemsSize)                           \
  L(Platform::Templates::Stored<bool>, isRotate)                            \
  L(Platform::Templates::Stored<std::int32_t>, numberOfItems)               \
  L(Platform::Templates::Stored<float>, angleToRotateValue)                 \
  L(Platform::Templates::Stored<float>, timeToRotateFromZeroInSeconds)      \
  L(Platform::Templates::Stored<float>, timeToRotateToZeroInSeconds)        \
  L(Platform::Templates::Stored<float>, stepForIntervalBeforeDepartureInSeconds) \
  L(Platform::Templates::Stored<float>, timeToScaleOnStartInSeconds)        \
  L(Platform::Templates::Stored<float>, timeToMoveFromStartToDepartureInSeconds) \
  L(Platform::Templates::Stored<float>, timeForDepartureInSeconds)          \
  L(Platform::Templates::Stored<float>, beforeFlyToDestinationScaleValue)   \
  L(Platform::Templates::Stored<float>, onFlyToDestinationScaleValue)       \
  L(Platform::Templates::Stored<float>, intervalBeforeStartToEndpointInSeconds) \
  L(Platform::Templates::Stored<std::int32_t>, xAxisDeviationRange)         \
  L(Platform::Templates::Stored<std::int32_t>, yAxisDeviationRange)
class QuestsScreenAnimationController final : public ::Common::Quarn::Bind::BindableMono<QuestsListScrollView*> {
 public:
  using EaseParams = Utils::Animation::EaseParams;

  QuestsScreenAnimationController();
  ~QuestsScreenAnimationController() override;
  TORVANE_VIEW_LINKS(TORVANE_QUESTS_SCREEN_ANIMATION_CONTROLLER_LINKS)

  // The eases of the spin and of the flight (the look's; the engine's defaults unless set).
  EaseParams rotateFromZeroEase;
  EaseParams rotateToZeroEase;
  EaseParams departureFromStartEase;
  EaseParams flyFromStartToDestinationEase;
  EaseParams arriveToDestinationEase;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // Ends every running reward flight at once (each item lands).
  static void AbortAllAnimations();
  // The gold flight, then the gems flight, from that position.
  void ShowDoubleRewardClaimingAnimation(const Platform::Vector3& startPosition);

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnMetaGameEvent(const Core::Adapters::MetaGameEventType& type, const std::any& payload);
  void ShowFlight(bool gold, const Platform::Vector3& startPosition);
};

}  // namespace Torvane::Quarn::View::Menu::Quests

namespace Torvane::Quarn::View::Menu::Quests::Data {

TORVANE_LINK_RECORD(QuestsScreenAnimationControllerData, QuestsScreenAnimationController, TORVANE_QUESTS_SCREEN_ANIMATION_CONTROLLER_LINKS,
                    "Torvane.Quarn.View.Menu.Quests.QuestsScreenAnimationControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Quests::Data
