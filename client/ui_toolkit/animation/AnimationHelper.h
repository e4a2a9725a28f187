#pragma once
// The small tween animations the views share: a wait, a delayed destroy, a ballistic throw,
// scale in, out and pulse, a single icon flying along an arc, and the distribution effect (a
// batch of icons bursts out of a point, scatters, may spin, and flies one after another to a
// counter). Main thread only; the tweens are those of the engine that owns the objects.
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Vector3.h"
#include "platform_tween/Tween.h"
#include "ui_toolkit/animation/AnimatedItem.h"

namespace Torvane::Platform {
class Transform;
class SceneObject;
namespace UI {
class Image;
}
namespace Render {
class MeshRenderer;
}
}  // namespace Torvane::Platform

namespace Torvane::Quarn::View::Utils {

class AnimationHelper {
 public:
  using Callback = std::function<void()>;
  using SequencePtr = Animation::SequencePtr;

  AnimationHelper() = delete;

  // An empty sequence that starts after `time` seconds and then runs onComplete.
  static SequencePtr AnimationWait(float time, Callback onComplete);
  static void DestroyAfterTime(Platform::SceneObject& drivenObject, float time);
  // One arc to endPosition, `height` high, over `speed` seconds, linear; then the object is
  // destroyed when asked and onComplete runs.
  static void AnimationBallistic(const Platform::Vector3& endPosition, Platform::SceneObject& drivenObject, float speed,
                                 float height, bool destroyOnComplete, Callback onComplete);
  // From zero to `scale` (1 when not given).
  static void StartScaleInAnimation(Platform::Transform& transform, float scaleTime, std::optional<float> scale = {});
  static void StartScaleOutAnimation(Platform::Transform& transform, float scaleTime, Callback onComplete);
  // The pulse: to (a + 0.1) on every axis and back to a over 0.12 s each, a being the x scale.
  static void StartScaleAnimation(Platform::Transform& transform, Callback onComplete = nullptr);
  // The same pulse on a mesh renderer's transform, without callback (a template, so this
  // library needs no part of the renderer but its header where it is used).
  template <std::same_as<Platform::Render::MeshRenderer> R>
  static void StartScaleAnimation(R& meshRenderer) {
    StartScaleAnimation(meshRenderer.Object().GetTransform(), nullptr);
  }

  // Instantiates the template under the parent at its origin, then RunFlyObjectAnimation.
  static Platform::SceneObject& CreateAndRunFlyObjectAnimation(const std::string& flyItemTemplate, Platform::SceneObject& parent,
                                                               const Platform::Vector3& startPosition,
                                                               const Platform::Vector3& endPosition, float time,
                                                               Callback callbackFinish);
  // One arc from start to end over `time`; the icon is then destroyed and callbackFinish runs.
  // Without a parent: the warning "parent object is null" and nothing moves.
  static Platform::SceneObject& RunFlyObjectAnimation(Platform::SceneObject& iconObject, Platform::SceneObject* parent,
                                                      const Platform::Vector3& startPosition,
                                                      const Platform::Vector3& endPosition, float time,
                                                      Callback callbackFinish);

  // The distribution effect. Each item finishes once: when it arrives, when AbortAllAnimations
  // completes its flight, or when its object is destroyed on the way. Finishing destroys the
  // item, forgets its flight and runs callbackOnFinish (and, for the last item, the batch's
  // callback after it). A negative deviation range is refused (std::invalid_argument).
  static void ShowMultiplyDistributionAnimation(const Animation::AnimatedItemSettings& itemSettings,
                                                const Animation::AnimatedItemCoordinatesSettings& coordinatesSettings,
                                                const Animation::AnimatedItemAnimationsSettings& animationsSettings,
                                                Callback callbackOnLastInSequence);
  // Completes every running flight of the effect, first started first, finishing each item.
  static void AbortAllAnimations();
  // The flights of the effect still running, oldest first.
  static const std::vector<SequencePtr>& PlayingSequences();

  // Reseeds the generator of the scatter and the spin waits (it starts from the clock).
  static void SetRandomSeed(std::uint32_t seed);
};

// An image changing its sprite by cross-fading through a temporary child of its own (found
// again by a later cross-fade of the same image). The image takes the new sprite at the end;
// the child goes when the tween ends either way.
Platform::Tweening::TweenPtr DOCrossfadeImage(Platform::UI::Image& image, Platform::UI::SpriteRef to, float duration,
                                              std::function<void()> OnComplete = nullptr);

}  // namespace Torvane::Quarn::View::Utils
