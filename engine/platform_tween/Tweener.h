#pragma once
// A tween of one value from what it is when the tween starts to an end value.
#include <functional>
#include <utility>

#include "platform_tween/Interpolate.h"
#include "platform_tween/Tween.h"

namespace Torvane::Platform::Tweening {

template <class T>
class Tweener : public Tween {
 public:
  Tweener(TweenManager& manager, std::function<T()> getter, std::function<void(const T&)> setter, T to, float duration)
      : Tween(manager, duration), get_(std::move(getter)), set_(std::move(setter)), to_(std::move(to)) {}

  const T& StartValue() const { return from_; }
  const T& EndValue() const { return to_; }

 protected:
  void Startup() override { from_ = get_(); }
  void Apply(float, float eased, float, bool) override {
    set_(Interpolate(from_, to_, Duration() > 0 ? eased / Duration() : 1.0f));
  }

 private:
  std::function<T()> get_;
  std::function<void(const T&)> set_;
  T from_{};
  T to_;
};

}  // namespace Torvane::Platform::Tweening
