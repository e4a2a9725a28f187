/*
 * Builds tweens that drive transforms and UI elements through getter and setter pairs, and defines
 * two tween classes of its own for jumping and typing. Value tweens go through Make, which creates
 * them on the engine's TweenManager and sets their target; the jump and typing factories
 * construct, target and register theirs by hand. End values are fixed at the call, while a value
 * tween reads its start value only when it starts.
 */
#include "platform_tween/Tweens.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Mathf.h"
#include "platform_tween/TweenManager.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/Graphic.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/RichText.h"

namespace Torvane::Platform::Tweening::Tweens {

namespace {

TweenManager& ManagerOf(SceneObject& o) { return o.Host().System<TweenManager>(); }

// To already registers the tween, so no Add follows here. The callers' lambdas hold components by
// reference, and the target set here ties the tween's life to the object that owns them.
template <class T, class Get, class Set>
TweenPtr Make(SceneObject& target, Get get, Set set, T to, float duration) {
  auto tween = ManagerOf(target).To<T>(std::function<T()>(get), std::function<void(const T&)>(set), to, duration);
  tween->SetTarget(target);
  return tween;
}

class JumpTween : public Tween {
 public:
  // A jump count of zero or less becomes one, so the path has at least one arc.
  JumpTween(TweenManager& m, Transform& t, Vector3 end, float power, int jumps, float duration, bool local)
      : Tween(m, duration), t_(&t), end_(end), power_(power), jumps_(std::max(1, jumps)), local_(local) {}

 protected:
  void Startup() override { from_ = local_ ? t_->LocalPosition() : t_->Position(); }
  void Apply(float local, float eased, float, bool) override {
    const float d = Duration();
    // A zero duration goes straight to the end position instead of dividing by zero.
    const float travel = d > 0 ? eased / d : 1;
    const float raw = d > 0 ? local / d : 1;
    Vector3 p = Vector3::Lerp(from_, end_, travel);
    // Each arc has its own fraction f, and 4 * f * (1 - f) is a parabola that peaks at 1. With 2
    // jumps, raw 0.25 gives f 0.5 and the full power_, while raw 0.5 gives f 0, back on the
    // straight path. At raw 1 the height is left out, so no rounding error lifts the end position.
    const float f = Mathf::Repeat(raw * static_cast<float>(jumps_), 1.0f);
    if (raw < 1) p.y += power_ * 4 * f * (1 - f);
    if (local_) {
      t_->SetLocalPosition(p);
    } else {
      t_->SetPosition(p);
    }
  }

 private:
  Transform* t_;
  Vector3 from_, end_;
  float power_;
  int jumps_;
  bool local_;
};

class TypeTween : public Tween {
 public:
  // The count reads the member text_, not the moved-from parameter, which works because text_ is
  // declared before count_.
  TypeTween(TweenManager& m, UI::Label& label, std::string text, float duration)
      : Tween(m, duration), label_(&label), text_(std::move(text)), count_(UI::RichText::CountVisible(text_)) {}

 protected:
  void Apply(float, float eased, float, bool) override {
    const float d = Duration();
    // An ease that overshoots can leave the range 0 to 1; the clamp keeps the character count
    // within 0 to count_.
    const float progress = d > 0 ? std::clamp(eased / d, 0.0f, 1.0f) : 1;
    const int shown = static_cast<int>(std::round(progress * static_cast<float>(count_)));
    // Leaves the label alone in frames that reveal no further character. The initial -1 equals no
    // count, so the first call sets the label even when it shows 0 characters.
    if (shown == shown_) return;
    shown_ = shown;
    label_->SetText(shown >= count_ ? text_ : UI::RichText::VisiblePrefix(text_, shown));
  }

 private:
  UI::Label* label_;
  std::string text_;
  int count_;
  int shown_ = -1;
};

// Returns a reference so that one helper serves both reading and writing an axis.
float& Component(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Moves one axis of the world or local position, leaving the others as they are each frame.
TweenPtr MoveAxis(Transform& t, int axis, float to, float duration, bool local) {
  return Make<float>(
      t.Object(),
      [&t, axis, local] {
        Vector3 p = local ? t.LocalPosition() : t.Position();
        return Component(p, axis);
      },
      [&t, axis, local](const float& v) {
        // Reads the position afresh before each write, so tweens on different axes of one
        // transform can run together.
        Vector3 p = local ? t.LocalPosition() : t.Position();
        Component(p, axis) = v;
        if (local) {
          t.SetLocalPosition(p);
        } else {
          t.SetPosition(p);
        }
      },
      to, duration);
}

// Fast interpolates quaternions, so a yaw from 350 to 30 degrees turns 40 degrees through 0. The
// other mode interpolates the Euler angles as plain numbers, so 0 to 720 passes 288 at 40 percent.
TweenPtr Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode, bool local) {
  SceneObject& o = t.Object();
  if (mode == RotateMode::Fast) {
    const Quaternion to = Quaternion::Euler(euler);
    if (local) {
      return Make<Quaternion>(
          o, [&t] { return t.LocalRotation(); }, [&t](const Quaternion& q) { t.SetLocalRotation(q); }, to, duration);
    }
    return Make<Quaternion>(o, [&t] { return t.Rotation(); }, [&t](const Quaternion& q) { t.SetRotation(q); }, to, duration);
  }
  if (local) {
    return Make<Vector3>(
        o, [&t] { return t.LocalEulerAngles(); }, [&t](const Vector3& e) { t.SetLocalEulerAngles(e); }, euler, duration);
  }
  return Make<Vector3>(o, [&t] { return t.EulerAngles(); }, [&t](const Vector3& e) { t.SetEulerAngles(e); }, euler, duration);
}

}  // namespace

TweenPtr MoveTo(Transform& t, const Vector3& world, float duration) {
  return Make<Vector3>(t.Object(), [&t] { return t.Position(); }, [&t](const Vector3& p) { t.SetPosition(p); }, world, duration);
}

TweenPtr MoveXTo(Transform& t, float x, float duration) { return MoveAxis(t, 0, x, duration, false); }
TweenPtr MoveYTo(Transform& t, float y, float duration) { return MoveAxis(t, 1, y, duration, false); }
TweenPtr MoveZTo(Transform& t, float z, float duration) { return MoveAxis(t, 2, z, duration, false); }

TweenPtr LocalMoveTo(Transform& t, const Vector3& local, float duration) {
  return Make<Vector3>(
      t.Object(), [&t] { return t.LocalPosition(); }, [&t](const Vector3& p) { t.SetLocalPosition(p); }, local, duration);
}

TweenPtr LocalMoveXTo(Transform& t, float x, float duration) { return MoveAxis(t, 0, x, duration, true); }
TweenPtr LocalMoveYTo(Transform& t, float y, float duration) { return MoveAxis(t, 1, y, duration, true); }

TweenPtr JumpTo(Transform& t, const Vector3& end, float power, int jumps, float duration, bool local) {
  TweenManager& m = ManagerOf(t.Object());
  auto tween = std::make_shared<JumpTween>(m, t, end, power, jumps, duration, local);
  tween->SetTarget(t.Object());
  // Constructing the tween directly does not register it as To does; without this it would not
  // play.
  m.Add(tween);
  return tween;
}

TweenPtr RotateTo(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
  return Rotate(t, euler, duration, mode, false);
}

TweenPtr LocalRotateTo(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
  return Rotate(t, euler, duration, mode, true);
}

// Direction, pitch and roll are sampled at the call, so later movement of the object does not
// change the end rotation. Yaw is measured from +Z towards +X: an offset of (1, 0, 0) gives 90
// degrees.
TweenPtr LookAtY(Transform& t, const Vector3& point, float duration) {
  const Vector3 d = point - t.Position();
  const float yaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
  const Vector3 e = t.EulerAngles();
  return RotateTo(t, {e.x, yaw, e.z}, duration, RotateMode::Fast);
}

TweenPtr ScaleTo(Transform& t, float uniform, float duration) { return ScaleTo(t, Vector3{uniform, uniform, uniform}, duration); }

TweenPtr ScaleTo(Transform& t, const Vector3& scale, float duration) {
  return Make<Vector3>(
      t.Object(), [&t] { return t.LocalScale(); }, [&t](const Vector3& s) { t.SetLocalScale(s); }, scale, duration);
}

TweenPtr AnchorPosTo(UI::RectTransform& r, Vector2 anchored, float duration) {
  return Make<Vector2>(
      r.Object(), [&r] { return r.AnchoredPosition(); }, [&r](const Vector2& v) { r.SetAnchoredPosition(v); }, anchored,
      duration);
}

TweenPtr AnchorPosXTo(UI::RectTransform& r, float x, float duration) {
  return Make<float>(
      r.Object(), [&r] { return r.AnchoredPosition().x; }, [&r](const float& v) { r.SetAnchoredPositionX(v); }, x, duration);
}

TweenPtr SizeTo(UI::RectTransform& r, Vector2 sizeDelta, float duration) {
  return Make<Vector2>(
      r.Object(), [&r] { return r.SizeDelta(); }, [&r](const Vector2& v) { r.SetSizeDelta(v); }, sizeDelta, duration);
}

// Tweens the actual width, whereas SizeTo tweens the size delta.
TweenPtr WidthTo(UI::RectTransform& r, float width, float duration) {
  return Make<float>(
      r.Object(), [&r] { return r.Size().x; },
      [&r](const float& v) { r.SetSizeWithCurrentAnchors(UI::Axis::Horizontal, v); }, width, duration);
}

TweenPtr FadeTo(UI::Graphic& g, float alpha, float duration) {
  return Make<float>(g.Object(), [&g] { return g.Alpha(); }, [&g](const float& a) { g.SetAlpha(a); }, alpha, duration);
}

TweenPtr FadeTo(UI::CanvasGroup& group, float alpha, float duration) {
  return Make<float>(
      group.Object(), [&group] { return group.Alpha; }, [&group](const float& a) { group.Alpha = a; }, alpha, duration);
}

TweenPtr ColorTo(UI::Graphic& g, const Color& color, float duration) {
  return Make<Color>(g.Object(), [&g] { return g.GetColor(); }, [&g](const Color& c) { g.SetColor(c); }, color, duration);
}

TweenPtr TypeText(UI::Label& label, std::string text, float duration) {
  TweenManager& m = ManagerOf(label.Object());
  auto tween = std::make_shared<TypeTween>(m, label, std::move(text), duration);
  tween->SetTarget(label.Object());
  m.Add(tween);
  return tween;
}

}  // namespace Torvane::Platform::Tweening::Tweens
