#pragma once
// The per-type navigation rules: menu views, companions, default layers and the views a match
// must be running for.
#include <span>

#include "ui_toolkit/ViewType.h"

namespace Torvane::Core::View {

class ViewTypeExtension {
 public:
  ViewTypeExtension() = delete;

  // The companions of every menu view but the intro, loading and debug screens.
  static constexpr ViewType UiViewsDependency[] = {ViewType::Common_TopBarScreen, ViewType::Common_FooterScreen};

  // The name begins with "Menu".
  static bool IsMenuView(ViewType type);
  // The views that open and close with `type`, in order (empty: none).
  static std::span<const ViewType> GetDependency(ViewType type);
  // The top bar and the footer go to OverMain, everything else to Main.
  static ViewLayer ResolveLayer(ViewType type);
  // False for the views that may stand on the Main layer only while a match runs.
  static bool IsAllowedMain(ViewType type, bool playing);
};

}  // namespace Torvane::Core::View
