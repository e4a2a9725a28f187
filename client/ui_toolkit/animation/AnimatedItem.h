#pragma once
// The records of the distribution effect: how its items look, how many there are, where they
// burst from and fly to, and how they spin and fly. Ease parameter sets are the tweening
// library's; a set applied to a sequence eases its whole timeline.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenParams.h"
#include "platform_ui/Sprite.h"

namespace Torvane::Quarn::View::Utils::Animation {

using EaseParams = Platform::Tweening::TweenParams;
using SequencePtr = std::shared_ptr<Platform::Tweening::Sequence>;

class AnimatedItem {
 public:
  explicit AnimatedItem(Platform::SceneObject& item) : itemObject(&item) {}

  Platform::ObjectRef<Platform::SceneObject> itemObject;
  std::vector<SequencePtr> executingAnimations;
  bool IsLastInSequence = false;
  std::function<void()> CallbackOnLastInSequence;

  void AddInExecutingSequencesList(SequencePtr sequence) { executingAnimations.push_back(std::move(sequence)); }
  // Completes each sequence in order (one that loops forever cannot be completed).
  void ForceCompleteExecutingSequences() {
    for (const auto& sequence : executingAnimations) {
      if (sequence) sequence->Complete();
    }
  }
};

struct AnimatedItemSettings {
  Platform::SceneObject* parentObject = nullptr;
  Platform::UI::SpriteRef icon;
  Platform::Vector2 size;
  bool isRotate = false;
  std::function<void()> callbackOnFinish;
};

struct AnimatedItemRotateSettings {
  float angleToRotateValue = 0;
  float timeToRotateFromZeroInSeconds = 0;
  EaseParams rotateFromZeroEase;
  float timeToRotateToZeroInSeconds = 0;
  EaseParams rotateToZeroEase;
};

struct AnimatedItemCoordinatesSettings {
  Platform::Vector3 startPosition;
  std::int32_t xAxisDeviationRangeFromStartPosition = 0;
  std::int32_t yAxisDeviationRangeFromStartPosition = 0;
  Platform::Vector3 endPosition;
};

struct AnimatedItemFlySettings {
  // Carried for the callers; the effect does not read it.
  float stepForIntervalBeforeDepartureInSeconds = 0;
  float timeToScaleOnStartInSeconds = 0;
  float timeToMoveFromStartToDepartureInSeconds = 0;
  EaseParams departureFromStartEase;
  float timeForDepartureInSeconds = 0;
  float beforeFlyToDestinationScaleValue = 1;
  float onFlyToDestinationScaleValue = 1;
  float intervalBeforeStartToEndpointInSeconds = 0;
  EaseParams flyFromStartToDestinationEase;
  EaseParams arriveToDestinationEase;
};

class AnimatedItemAnimationsSettings {
 public:
  AnimatedItemAnimationsSettings(std::int32_t numberOfItems, std::optional<AnimatedItemRotateSettings> rotateSettings,
                                 AnimatedItemFlySettings flySettings)
      : rotateSettings(std::move(rotateSettings)), flySettings(std::move(flySettings)), numberOfItems(numberOfItems) {}

  const AnimatedItemFlySettings& GetAnimatedItemFlySettings() const { return flySettings; }
  // The neutral record (no turn, unset eases) when none was given.
  AnimatedItemRotateSettings GetAnimatedItemRotateSettings() const { return rotateSettings.value_or(AnimatedItemRotateSettings{}); }

  std::optional<AnimatedItemRotateSettings> rotateSettings;
  AnimatedItemFlySettings flySettings;
  std::int32_t numberOfItems;
};

// The spin (when `s.isRotate`) and the flight of a view that keeps the effect's values under
// their names here, as the fly-in views do.
template <class S>
std::optional<AnimatedItemRotateSettings> RotateSettingsOf(const S& s) {
  if (!s.isRotate) return std::nullopt;
  return AnimatedItemRotateSettings{s.angleToRotateValue, s.timeToRotateFromZeroInSeconds, s.rotateFromZeroEase,
                                    s.timeToRotateToZeroInSeconds, s.rotateToZeroEase};
}
template <class S>
AnimatedItemFlySettings FlySettingsOf(const S& s) {
  AnimatedItemFlySettings fly;
  fly.stepForIntervalBeforeDepartureInSeconds = s.stepForIntervalBeforeDepartureInSeconds;
  fly.timeToScaleOnStartInSeconds = s.timeToScaleOnStartInSeconds;
  fly.timeToMoveFromStartToDepartureInSeconds = s.timeToMoveFromStartToDepartureInSeconds;
  fly.departureFromStartEase = s.departureFromStartEase;
  fly.timeForDepartureInSeconds = s.timeForDepartureInSeconds;
  fly.beforeFlyToDestinationScaleValue = s.beforeFlyToDestinationScaleValue;
  fly.onFlyToDestinationScaleValue = s.onFlyToDestinationScaleValue;
  fly.intervalBeforeStartToEndpointInSeconds = s.intervalBeforeStartToEndpointInSeconds;
  fly.flyFromStartToDestinationEase = s.flyFromStartToDestinationEase;
  fly.arriveToDestinationEase = s.arriveToDestinationEase;
  return fly;
}

}  // namespace Torvane::Quarn::View::Utils::Animation
