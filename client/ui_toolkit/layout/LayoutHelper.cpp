/*
 * Answers the size queries by handing a rectangle's object and an axis on to LayoutSource, and
 * converts the screen size to canvas units. It keeps no state, so the sources and the screen are
 * asked anew on each call.
 */
#include "ui_toolkit/layout/LayoutHelper.h"

#include "platform/Engine.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/LayoutSource.h"
#include "platform_ui/RectTransform.h"

namespace Common::Quarn::Layout {

using Torvane::Platform::UI::LayoutSource;
using Torvane::Platform::UI::RectTransform;
using UiAxis = Torvane::Platform::UI::Axis;

namespace {
// Any axis other than 0 counts as vertical.
UiAxis ToAxis(int axis) { return axis == 0 ? UiAxis::Horizontal : UiAxis::Vertical; }
}  // namespace

float LayoutHelper::GetMinSize(const RectTransform* rect, int axis) {
  return rect == nullptr ? 0 : LayoutSource::Min(rect->Object(), ToAxis(axis));
}

float LayoutHelper::GetPreferredSize(const RectTransform* rect, int axis) {
  return rect == nullptr ? 0 : LayoutSource::Preferred(rect->Object(), ToAxis(axis));
}

float LayoutHelper::GetFlexibleSize(const RectTransform* rect, int axis) {
  return rect == nullptr ? 0 : LayoutSource::Flexible(rect->Object(), ToAxis(axis));
}

Size2 LayoutHelper::GetCanvasSize(const Torvane::Platform::UI::Canvas& canvas) {
  const auto& screen = canvas.Host().GetScreen();
  const float scale = canvas.ScaleFactor();
  // A 1920 by 1080 screen at a scale of 1.5 gives 1280 by 720.
  return {static_cast<float>(screen.Width) / scale, static_cast<float>(screen.Height) / scale};
}

}  // namespace Common::Quarn::Layout
