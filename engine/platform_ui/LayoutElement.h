/*
 * LayoutElement answers size queries straight from its public fields, so a new value counts from
 * the next query on. Nothing is clamped or checked here, and 0 is a real request for no size,
 * unlike the defaults.
 */
#pragma once
// Sizes an object asks of the layout group it sits in (below 0: no opinion).
#include "platform/Component.h"
#include "platform_ui/LayoutSource.h"

namespace Torvane::Platform::UI {

class LayoutElement : public Component, public LayoutSource {
 public:
  float MinWidth = -1, MinHeight = -1;
  float PreferredWidth = -1, PreferredHeight = -1;
  float FlexibleWidth = -1, FlexibleHeight = -1;
  int Priority = 1;
  // Takes the object out of its group's measuring and placing.
  bool Ignore = false;

  float MinSize(Axis a) const override { return a == Axis::Horizontal ? MinWidth : MinHeight; }
  float PreferredSize(Axis a) const override { return a == Axis::Horizontal ? PreferredWidth : PreferredHeight; }
  float FlexibleSize(Axis a) const override { return a == Axis::Horizontal ? FlexibleWidth : FlexibleHeight; }
  int LayoutPriority() const override { return Priority; }
  bool IgnoreLayout() const override { return Ignore; }
};

}  // namespace Torvane::Platform::UI
