#pragma once
// Tweens of scene objects and UI elements. Each targets its object: destroying the object
// kills the tween. Every tween starts from the value the object has when the tween starts.
#include <string>

#include "platform/Color.h"
#include "platform/Transform.h"
#include "platform_tween/Tweener.h"

namespace Torvane::Platform::UI {
class CanvasGroup;
class Graphic;
class Label;
class RectTransform;
}  // namespace Torvane::Platform::UI

namespace Torvane::Platform::Tweening::Tweens {

enum class RotateMode {
  Fast,           // the shortest way to the end rotation
  FastBeyond360,  // the Euler angles themselves, so 720 turns twice
};

TweenPtr MoveTo(Transform& t, const Vector3& world, float duration);
TweenPtr MoveXTo(Transform& t, float x, float duration);
TweenPtr MoveYTo(Transform& t, float y, float duration);
TweenPtr MoveZTo(Transform& t, float z, float duration);
TweenPtr LocalMoveTo(Transform& t, const Vector3& local, float duration);
TweenPtr LocalMoveXTo(Transform& t, float x, float duration);
TweenPtr LocalMoveYTo(Transform& t, float y, float duration);
// Travels in a straight line on X and Z while rising and falling on Y in `jumps` arcs that
// peak `power` above the straight path; the ease bends the travel, not the arcs.
TweenPtr JumpTo(Transform& t, const Vector3& end, float power, int jumps, float duration, bool local = false);
TweenPtr RotateTo(Transform& t, const Vector3& eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr LocalRotateTo(Transform& t, const Vector3& eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
// Turns about the vertical axis only, to face `point`.
TweenPtr LookAtY(Transform& t, const Vector3& point, float duration);
TweenPtr ScaleTo(Transform& t, float uniform, float duration);
TweenPtr ScaleTo(Transform& t, const Vector3& scale, float duration);

TweenPtr AnchorPosTo(UI::RectTransform& rect, Vector2 anchored, float duration);
TweenPtr AnchorPosXTo(UI::RectTransform& rect, float x, float duration);
TweenPtr SizeTo(UI::RectTransform& rect, Vector2 sizeDelta, float duration);
TweenPtr WidthTo(UI::RectTransform& rect, float width, float duration);
TweenPtr FadeTo(UI::Graphic& graphic, float alpha, float duration);
TweenPtr FadeTo(UI::CanvasGroup& group, float alpha, float duration);
TweenPtr ColorTo(UI::Graphic& graphic, const Color& color, float duration);
// Types `text` into the label, one shown character at a time; rich-text tags appear whole.
TweenPtr TypeText(UI::Label& label, std::string text, float duration);

}  // namespace Torvane::Platform::Tweening::Tweens
