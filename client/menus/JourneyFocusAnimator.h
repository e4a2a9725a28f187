#pragma once
// The focus animation of a level on the journey page: while focused (the level view sets
// "IsFocused" while one of the level's star rewards can be claimed) the object it sits on, the
// level's chest, pulses: it grows to `scale` times its size and back, every `period` seconds,
// without end. Unfocused, or while its object is hidden, it stands at the size it had.
#include <memory>
#include <string_view>

#include "menus/MenuRecord.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace Torvane::Platform::Tweening {
class Tween;
}

namespace Torvane::Quarn::View::Menu::Journey {

class JourneyFocusAnimator final : public Platform::Component {
 public:
  static constexpr std::string_view kFocused = "IsFocused";

  float scale = 1.15f;
  float period = 0.9f;

  JourneyFocusAnimator();
  ~JourneyFocusAnimator() override;

  void SetFocused(bool focused);
  bool IsFocused() const { return focused_; }
  bool IsPulsing() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartPulse();
  void StopPulse();

  bool focused_ = false;
  Platform::Vector3 restScale_{1, 1, 1};
  std::shared_ptr<Platform::Tweening::Tween> pulse_;
};

}  // namespace Torvane::Quarn::View::Menu::Journey

namespace Torvane::Quarn::View::Menu::Journey::Data {

class JourneyFocusAnimatorData
    : public Platform::Templates::ComponentRecord<JourneyFocusAnimatorData, JourneyFocusAnimator> {
 public:
  float scale = 1.15f;
  float period = 0.9f;
  void Apply(JourneyFocusAnimator& a) const {
    a.scale = scale;
    a.period = period;
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("scale", &JourneyFocusAnimatorData::scale);
    v.Field("period", &JourneyFocusAnimatorData::period);
  }
};
TORVANE_RECORD(JourneyFocusAnimatorData, Platform::Templates::ComponentData,
               "Torvane.Quarn.View.Menu.Journey.JourneyFocusAnimatorData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Journey::Data
